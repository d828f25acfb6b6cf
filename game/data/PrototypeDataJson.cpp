/*
 * Answers table queries from one JSON text, or streams the whole text to a visitor in a single
 * pass. Each query goes through text(), document() and findTable(), which load the text, parse it
 * and index a table's rows only when that has not been done yet. Both parsing and streaming
 * rewrite the buffer, so one buffer serves either the tree or one stream. After a stream the next
 * query loads the stored path again. Tables, row indexes and cell views all point into the current
 * Document and end with it.
 */
#include "game/data/PrototypeDataJson.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/data/Base64Codec.h"
#include "game/data/DecimalKey.h"
#include "game/data/PrototypeJsonStream.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <unordered_map>

namespace {

constexpr const char* TAG = "data";
constexpr std::string_view kColumnNames = "columnNames";

// An integer that does not fit an int, a boolean, null or a nested value matches no branch and
// leaves the view at its defaults. So 7 becomes an Integer, 7.0 a Double, and 3000000000 neither.
// The text is borrowed from the document's buffer, not copied.
CellView viewOf(const rapidjson::Value& cell) {
    CellView view;
    if (cell.IsString()) {
        view.kind = CellView::Kind::Text;
        view.text = std::string_view(cell.GetString(), cell.GetStringLength());
    } else if (cell.IsInt()) {
        view.kind = CellView::Kind::Integer;
        view.integer = cell.GetInt();
    } else if (cell.IsDouble()) {
        view.kind = CellView::Kind::Double;
        view.number = cell.GetDouble();
    }
    return view;
}

// Copies the text, so the result may outlive the document. The default case also takes views whose
// kind was not set and passes on their initial integer.
engine::Variant variantOf(const CellView& view) {
    switch (view.kind) {
    case CellView::Kind::Text:
        return engine::Variant(std::string(view.text));
    case CellView::Kind::Double:
        return engine::Variant(view.number);
    default:
        return engine::Variant(view.integer);
    }
}

std::string_view nameOf(const rapidjson::Value& name) {
    return std::string_view(name.GetString(), name.GetStringLength());
}

class JsonRowCells : public PrototypeDataSource::RowCells {
public:
    // A row that is not an array is held as null, so its cells read as default views, just like
    // positions past the end of a short row.
    explicit JsonRowCells(const rapidjson::Value& row) : _row(row.IsArray() ? &row : nullptr) {}
    CellView cell(size_t position) const override {
        return _row && position < _row->Size()
                   ? viewOf((*_row)[static_cast<rapidjson::SizeType>(position)])
                   : CellView{};
    }

private:
    const rapidjson::Value* _row;
};

} // namespace

struct PrototypeDataJson::Table {
    std::string name;
    const rapidjson::Value* object = nullptr;
    bool indexed = false;
    std::vector<std::string> columns;
    std::vector<int> keys;
    // Points at values in the document tree; `keys` holds the same keys in the order in which each
    // first appeared.
    std::unordered_map<int, const rapidjson::Value*> rows;

    void readColumns();
    void index();
    // Calls `visit` with the key and value of every row member, in file order.
    template <typename Visit>
    void forEachRow(Visit visit) const;
};

struct PrototypeDataJson::Document {
    // Parsed in place: once `parsed`, the document's strings point into this buffer.
    std::string buffer;
    bool parsed = false;
    // Set once a stream has rewritten the buffer; text() then replaces this Document instead of
    // reusing it.
    bool consumed = false;
    std::string origin;
    rapidjson::Document json;
    std::vector<Table> tables;
    // The table found last, which saves the search when one table is queried repeatedly. It points
    // into `tables`, so that vector must not grow after parse().
    Table* last = nullptr;

    void parse();
};

// A column whose name is not a string keeps its place but is read by nobody.
void PrototypeDataJson::Table::readColumns() {
    if (!object->IsObject()) {
        ORCHARD_LOGW(TAG, "table \"%s\" is not an object: no rows", name.c_str());
        return;
    }
    // A table without this member gets no columns and no warning; its rows can still be visited
    // and its keys listed.
    auto names = object->FindMember("columnNames");
    if (names == object->MemberEnd()) {
        return;
    }
    if (!names->value.IsArray()) {
        ORCHARD_LOGW(TAG, "table \"%s\": \"columnNames\" is not an array", name.c_str());
        return;
    }
    for (const auto& column : names->value.GetArray()) {
        columns.push_back(column.IsString() ? std::string(nameOf(column)) : std::string());
    }
}

template <typename Visit>
void PrototypeDataJson::Table::forEachRow(Visit visit) const {
    if (!object->IsObject()) {
        return;
    }
    for (const auto& member : object->GetObject()) {
        std::string_view memberName = nameOf(member.name);
        if (memberName == kColumnNames) {
            continue;
        }
        // With members "12" and "007", only 12 is visited: the second is not canonical decimal
        // text, so it is logged and passed over.
        if (auto key = parseDecimalKey(memberName)) {
            visit(*key, member.value);
        } else {
            ORCHARD_LOGW(TAG, "table \"%s\": row name \"%.*s\" is not a key, skipped", name.c_str(),
                         static_cast<int>(memberName.size()), memberName.data());
        }
    }
}

void PrototypeDataJson::Table::index() {
    indexed = true;
    // The key is listed only when it is new, so rows 5, 7, 5 give the keys 5 and 7, with 5
    // pointing at the third row.
    forEachRow([this](int key, const rapidjson::Value& row) {
        // A later row with the same key replaces the earlier one.
        if (rows.insert_or_assign(key, &row).second) {
            keys.push_back(key);
        }
    });
}

void PrototypeDataJson::Document::parse() {
    // Set before any early return, because a failed parse may already have altered the buffer and
    // must not be repeated. Making the root an empty object leaves a failed document with no
    // tables, so queries on it simply find nothing.
    parsed = true;
    json.SetObject();
    if (buffer.empty()) {
        ORCHARD_LOGW(TAG, "%s holds no data: no tables", origin.c_str());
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
    // The table pointers are taken after the swap, from the member that lives as long as the
    // Document; the local one is destroyed on return.
    json.Swap(parsed);
    tables.reserve(json.MemberCount());
    for (const auto& member : json.GetObject()) {
        Table& table = tables.emplace_back();
        table.name = std::string(nameOf(member.name));
        table.object = &member.value;
        table.readColumns();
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
    // An unreadable file still yields a Document, with empty text, so later queries do not try the
    // file again.
    initDataSourceFromText(bytes ? std::string_view(*bytes) : std::string_view());
}

void PrototypeDataJson::initDataSourceFromText(std::string_view text) {
    // Replaces the earlier Document along with its tables and indexes. The encoded flag is read
    // here, so setEncoded() has to come before the text is given.
    _document = std::make_unique<Document>();
    if (!_encoded) {
        _document->buffer = std::string(text);
    } else if (!Base64Codec::dataFileCodec().decodeInto(text, _document->buffer)) {
        ORCHARD_LOGE(TAG, "data file \"%s\" does not decode", _path.c_str());
    }
    _document->origin = !_sourceName.empty() ? _sourceName
                        : _path.empty()      ? std::string("data document")
                                             : _path;
}

PrototypeDataJson::Document& PrototypeDataJson::text() {
    // Covers both a source that was never loaded or has been cleared and one whose text was used
    // up by a stream.
    if (!_document || _document->consumed) {
        initDataSource(_path);
    }
    return *_document;
}

PrototypeDataJson::Document& PrototypeDataJson::document() {
    Document& doc = text();
    if (!doc.parsed) {
        doc.parse();
    }
    return doc;
}

PrototypeDataJson::Table* PrototypeDataJson::findTable(const std::string& name, bool indexed) {
    Document& doc = document();
    // The loop runs only when the remembered table does not match. It stops at the first table of
    // that name, so a later duplicate cannot be reached by name. A failed search leaves the
    // remembered table in place.
    Table* found = doc.last && doc.last->name == name ? doc.last : nullptr;
    for (size_t i = 0; !found && i < doc.tables.size(); ++i) {
        found = doc.tables[i].name == name ? &doc.tables[i] : nullptr;
    }
    if (found && indexed && !found->indexed) {
        found->index();
    }
    doc.last = found ? found : doc.last;
    return found;
}

void PrototypeDataJson::getTableNames(std::vector<std::string>& names) {
    for (const auto& table : document().tables) {
        names.push_back(table.name);
    }
}

void PrototypeDataJson::getTableRowKeyIds(const std::string& table, std::vector<int>& keys) {
    if (Table* t = findTable(table, true)) {
        keys.insert(keys.end(), t->keys.begin(), t->keys.end());
    }
}

void PrototypeDataJson::getTableColumnName(const std::string& table,
                                           std::vector<std::string>& names) {
    if (Table* t = findTable(table, false)) {
        names.insert(names.end(), t->columns.begin(), t->columns.end());
    }
}

engine::Variant PrototypeDataJson::getTableColumnValue(const std::string& table, int rowKey,
                                                       const std::string& column) {
    // Unknown table, row and column all give -1, which a caller cannot tell from a stored -1. With
    // columns "rate" and "drop" and the row [10], "drop" is position 1, past the row's end, so the
    // cell reads as a default view.
    Table* t = findTable(table, true);
    if (!t) {
        return engine::Variant(-1);
    }
    size_t position = 0;
    while (position < t->columns.size() && t->columns[position] != column) {
        ++position;
    }
    auto row = t->rows.find(rowKey);
    if (row == t->rows.end() || position == t->columns.size()) {
        return engine::Variant(-1);
    }
    return variantOf(JsonRowCells(*row->second).cell(position));
}

void PrototypeDataJson::visitTableRows(const std::string& table, const RowVisitor& visit) {
    if (Table* t = findTable(table, false)) {
        // Rows with a repeated key are each visited here, since no index merges them. The cells
        // object is a temporary, so a visitor must not keep a reference to it.
        t->forEachRow(
            [&visit](int key, const rapidjson::Value& row) { visit(key, JsonRowCells(row)); });
    }
}

void PrototypeDataJson::visitAllTables(TableVisitor& visitor) {
    Document& doc = text();
    // Once the tree exists the buffer is no longer plain JSON text, so the pass goes through the
    // base class instead.
    if (doc.parsed) {
        PrototypeDataSource::visitAllTables(visitor);
        return;
    }
    // The pass parses the text in place; later queries read the source afresh.
    doc.consumed = true;
    PrototypeJsonStream::visit(doc.buffer, visitor, doc.origin);
}

void PrototypeDataJson::clearDataSource() {
    // The path, source name and encoded flag stay, so a later query loads the stored path again.
    _document.reset();
}
