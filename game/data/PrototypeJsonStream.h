#pragma once

#include "game/data/PrototypeDataSource.h"

#include <string>

// One pass over the text of a prototype document, straight into a table visitor, without
// building the document tree: loading needs every row exactly once. The text is parsed in
// place (it is spoilt afterwards). It reads every document as the tree-based queries of
// PrototypeDataJson do, and says what it cannot read in the debug log.
class PrototypeJsonStream {
public:
    // False when the text does not parse; the visitor has then been told to start over.
    static bool visit(std::string& text, PrototypeDataSource::TableVisitor& visitor,
                      const std::string& origin);
};
