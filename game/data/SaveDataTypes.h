#pragma once

#include "engine/base/Variant.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// One save request's snapshot: table name -> row key -> the row that the target encoded.
// Both levels are ordered, so the file is written in ascending table and key order.
using SaveRowMap = std::map<int, engine::VariantMap>;
using SaveTableRows = std::map<std::string, SaveRowMap>;

// Rows read back from a save, in document order, before any target exists for them.
struct SaveTableRead {
    std::string table;
    std::vector<std::pair<int, engine::VariantMap>> rows;
};
using SaveDocumentRows = std::vector<SaveTableRead>;
