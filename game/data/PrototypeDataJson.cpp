#include "game/data/PrototypeDataJson.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/data/Base64Codec.h"
#include "game/data/DecimalKey.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <unordered_map>

namespace {

constexpr const char* TAG = "data";
constexpr const char* kColumnNames = "columnNames";

engine::Variant cellOf(const rapidjson::Value& cell) {
    if (cell.IsString()) {
        return engine::Variant(std::string(cell.GetString(), cell.GetStringLength()));
    }
    if (cell.IsInt()) {
        return engine::Variant(cell.GetInt());
    }
    if (cell.IsDouble()) {
        return engine::Variant(cell.GetDouble());
    }
    return engine::Variant(-1);
}

std::string nameOf(const rapidjson::Value& name) {
    return std::string(name.GetString(), name.GetStringLength());
}

} // namespace

struct PrototypeDataJson::Table {
    std::string name;
    const rapidjson::Value* object = nullptr;
    bool indexed = false;
    std::vector<std::string> columns;
    std::vector<int> keys;
    std::unordered_map<int, const rapidjson::Value*> rows;

    void index();
    void readColumns(const rapidjson::Value& names);
};

struct PrototypeDataJson::Document {
    // Parsed in place: the document's strings point into this buffer.
    std::string buffer;
    rapidjson::Document json;
    std::vector<Table> tables;
    Table* last = nullptr;

    void parse(const std::string& origin);
};

void PrototypeDataJson::Table::index() {
    indexed = true;
    if (!object->IsObject()) {
        ORCHARD_LOGW(TAG, "table \"%s\" is not an object: no rows", name.c_str());
        return;
    }
    rows.reserve(object->MemberCount());
    keys.reserve(object->MemberCount());
    for (const auto& member : object->GetObject()) {
        std::string_view memberName(member.name.GetString(), member.name.GetStringLength());
        if (memberName == kColumnNames) {
            readColumns(member.value);
            continue;
        }
        auto key = parseDecimalKey(memberName);
        if (!key) {
            ORCHARD_LOGW(TAG, "table \"%s\": row name \"%.*s\" is not a key, skipped", name.c_str(),
                         static_cast<int>(memberName.size()), memberName.data());
            continue;
        }
        // A later row with the same key replaces the earlier one.
        if (rows.insert_or_assign(*key, &member.value).second) {
            keys.push_back(*key);
        }
    }
}

// A column whose name is not a string keeps its place but is read by nobody.
void PrototypeDataJson::Table::readColumns(const rapidjson::Value& names) {
    if (!names.IsArray()) {
        ORCHARD_LOGW(TAG, "table \"%s\": \"columnNames\" is not an array", name.c_str());
        return;
    }
    for (const auto& column : names.GetArray()) {
        columns.push_back(column.IsString() ? nameOf(column) : std::string());
    }
}

void PrototypeDataJson::Document::parse(const std::string& origin) {
    json.SetObject();
    if (buffer.empty()) {
        return;
    }
    rapidjson::Document parsed;
    parsed.ParseInsitu(buffer.data());
    if (parsed.HasParseError()) {
        ORCHARD_LOGE(TAG, "%s does not parse at offset %zu: %s", origin.c_str(),
                     parsed.GetErrorOffset(), rapidjson::GetParseError_En(parsed.GetParseError()));
        return;
    }
    if (!parsed.IsObject()) {
        ORCHARD_LOGE(TAG, "%s: the root is not an object", origin.c_str());
        return;
    }
    json.Swap(parsed);
    tables.reserve(json.MemberCount());
    for (const auto& member : json.GetObject()) {
        Table& table = tables.emplace_back();
        table.name = nameOf(member.name);
        table.object = &member.value;
    }
}

PrototypeDataJson::PrototypeDataJson(std::string path) : _path(std::move(path)) {}

PrototypeDataJson::~PrototypeDataJson() = default;

void PrototypeDataJson::initDataSource(const std::string& path) {
    _path = path;
    auto bytes = engine::FileUtils::readFile(path);
    if (!bytes) {
        ORCHARD_LOGW(TAG, "cannot read the data file \"%s\"", path.c_str());
    }
    initDataSourceFromText(bytes ? std::move(*bytes) : std::string());
}

void PrototypeDataJson::initDataSourceFromText(std::string text) {
    _document = std::make_unique<Document>();
    if (!_encoded) {
        _document->buffer = std::move(text);
    } else if (!Base64Codec::dataFileCodec().decodeInto(text, _document->buffer)) {
        ORCHARD_LOGE(TAG, "data file \"%s\" does not decode", _path.c_str());
    }
    _document->parse(_path.empty() ? std::string("data document") : _path);
}

PrototypeDataJson::Document& PrototypeDataJson::document() {
    if (!_document) {
        initDataSource(_path);
    }
    return *_document;
}

PrototypeDataJson::Table* PrototypeDataJson::findTable(const std::string& name) {
    Document& doc = document();
    if (doc.last && doc.last->name == name) {
        return doc.last;
    }
    for (auto& table : doc.tables) {
        if (table.name == name) {
            if (!table.indexed) {
                table.index();
            }
            doc.last = &table;
            return &table;
        }
    }
    return nullptr;
}

void PrototypeDataJson::getTableNames(std::vector<std::string>& names) {
    for (const auto& table : document().tables) {
        names.push_back(table.name);
    }
}

void PrototypeDataJson::getTableRowKeyIds(const std::string& table, std::vector<int>& keys) {
    if (Table* t = findTable(table)) {
        keys.insert(keys.end(), t->keys.begin(), t->keys.end());
    }
}

void PrototypeDataJson::getTableColumnName(const std::string& table,
                                           std::vector<std::string>& names) {
    if (Table* t = findTable(table)) {
        names.insert(names.end(), t->columns.begin(), t->columns.end());
    }
}

engine::Variant PrototypeDataJson::getTableColumnValue(const std::string& table, int rowKey,
                                                       const std::string& column) {
    Table* t = findTable(table);
    if (!t) {
        return engine::Variant(-1);
    }
    auto row = t->rows.find(rowKey);
    size_t position = 0;
    while (position < t->columns.size() && t->columns[position] != column) {
        ++position;
    }
    if (row == t->rows.end() || !row->second->IsArray() || position >= row->second->Size()) {
        return engine::Variant(-1);
    }
    return cellOf((*row->second)[static_cast<rapidjson::SizeType>(position)]);
}

void PrototypeDataJson::getTableRowValues(const std::string& table, int rowKey,
                                          const std::vector<engine::Variant*>& cells) {
    Table* t = findTable(table);
    const rapidjson::Value* row = nullptr;
    if (t) {
        auto found = t->rows.find(rowKey);
        row = found == t->rows.end() ? nullptr : found->second;
    }
    size_t present = row && row->IsArray() ? row->Size() : 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) {
            continue;
        }
        *cells[i] =
            i < present ? cellOf((*row)[static_cast<rapidjson::SizeType>(i)]) : engine::Variant(-1);
    }
}

void PrototypeDataJson::clearDataSource() {
    _document.reset();
}
