/*
 * Feeds a JSON document to a TableVisitor in a single pass, as the events of RapidJSON's streaming
 * reader arrive. Handler follows the nesting root, table, then column names or row, and collects
 * the cells of one row at a time. TableState stands between Handler and the visitor: it holds rows
 * back until the table has begun, then passes them on if the visitor wants that table. Values of
 * an unexpected shape are stepped over by counting depth, so one odd row or table does not stop
 * the load. A parse error can come after rows were delivered, so visit() then tells the visitor to
 * restart.
 */
#include "game/data/PrototypeJsonStream.h"

#include "engine/base/Log.h"
#include "game/data/DecimalKey.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <optional>
#include <vector>

namespace {

constexpr const char* TAG = "data";

// Text cells point into the text parsed in place, which outlives the whole pass.
class StreamRowCells : public PrototypeDataSource::RowCells {
public:
    // A position past the end is legal: with three cells, cell(3) gives a default view, which
    // reads as the integer -1.
    std::vector<CellView> cells;

    CellView cell(size_t position) const override {
        return position < cells.size() ? cells[position] : CellView{};
    }
};

// Where the reader stands.
enum class Place { Start, Root, Table, Columns, Row, Done };

// The rows of a table are handed over once its columns are known; rows that come before
// "columnNames" wait for it.
class TableState {
public:
    explicit TableState(PrototypeDataSource::TableVisitor& visitor) : _visitor(visitor) {}

    // Runs at each name in the root, before the value is seen. Every per-table flag and list has
    // to be cleared here, or rows of the previous table would show up under the new name.
    void reset(std::string name) {
        _name = std::move(name);
        _columns.clear();
        _columnsSeen = false;
        _begun = false;
        _wanted = false;
        _waiting.clear();
    }
    const std::string& name() const { return _name; }
    bool columnsSeen() const { return _columnsSeen; }
    void markColumnsSeen() { _columnsSeen = true; }
    void addColumn(std::string column) { _columns.push_back(std::move(column)); }

    // The columns are settled: the table begins and the waiting rows go.
    void begin() {
        // Reached when the column names close and again when the table closes. The second call
        // does nothing after the first, but it is what begins a table that has no "columnNames",
        // with an empty column list.
        if (_begun) {
            return;
        }
        _begun = true;
        _wanted = _visitor.beginTable(_name, _columns);
        // Waiting rows go out in file order and before any later row, so a repeated key is still
        // won by its last row.
        for (auto& [key, cells] : _waiting) {
            _row.cells = std::move(cells);
            deliver(key);
        }
        _waiting.clear();
    }

    // Before the table has begun the cells are copied, since the caller reuses its vector.
    // Afterwards the vector is lent to _row by a swap and taken back by a second one, so its
    // capacity survives from row to row without copying.
    void row(int key, std::vector<CellView>& cells) {
        if (!_begun) {
            _waiting.emplace_back(key, cells);
            return;
        }
        _row.cells.swap(cells);
        deliver(key);
        _row.cells.swap(cells);
    }

private:
    void deliver(int key) {
        if (_wanted) {
            _visitor.row(key, _row);
        }
    }

    PrototypeDataSource::TableVisitor& _visitor;
    std::string _name;
    std::vector<std::string> _columns;
    bool _columnsSeen = false;
    bool _begun = false;
    bool _wanted = false;
    std::vector<std::pair<int, std::vector<CellView>>> _waiting;
    StreamRowCells _row;
};

// Each event returns true to go on; false makes the reader stop with an error. The events not
// defined here (null, booleans, 64-bit integers) reach Default() through the base class.
class Handler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Handler> {
public:
    explicit Handler(PrototypeDataSource::TableVisitor& visitor) : _table(visitor) {}

    bool rootIsNotAnObject() const { return _rootIsNotAnObject; }

    bool StartObject() { return open(true); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(false); }
    bool EndArray(rapidjson::SizeType) { return close(); }
    // Names inside a skipped value are dropped here, so key() sees just the names of the root and
    // of a table.
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        return _skipDepth > 0 || key(std::string_view(text, length));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        CellView view;
        view.kind = CellView::Kind::Text;
        view.text = std::string_view(text, length);
        return scalar(view);
    }
    bool Int(int value) {
        CellView view;
        view.kind = CellView::Kind::Integer;
        view.integer = value;
        return scalar(view);
    }
    // The reader reports non-negative integers through this event and negative ones through Int.
    // So 5 arrives here and is passed on, while 2147483648 does not fit an int and becomes a cell
    // of no kind.
    bool Uint(unsigned value) {
        return value <= 0x7FFFFFFFu ? Int(static_cast<int>(value)) : Default();
    }
    bool Double(double value) {
        CellView view;
        view.kind = CellView::Kind::Double;
        view.number = value;
        return scalar(view);
    }
    // Booleans, nulls and 64-bit integers are cells of no kind.
    bool Default() { return scalar(CellView{}); }

private:
    bool open(bool isObject) {
        // Inside a skipped value only the depth counts; _place stays where the skipping began.
        if (_skipDepth > 0) {
            ++_skipDepth;
            return true;
        }
        switch (_place) {
        case Place::Start:
            _place = Place::Root;
            // Recorded before the reader is stopped, so that visit() can tell this case from a
            // syntax error.
            _rootIsNotAnObject = !isObject;
            return isObject;
        case Place::Root:
            if (isObject) {
                _place = Place::Table;
                return true;
            }
            return skipValue();
        case Place::Table:
            if (_inColumns && !isObject) {
                _place = Place::Columns;
                return true;
            }
            if (_rowKey && !isObject) {
                _cells.clear();
                _place = Place::Row;
                return true;
            }
            return skipValue();
        default:
            // A value nested in a row or in the column names stands for one cell of no kind.
            _skipDepth = 1;
            // The row [1,[2,3],4] thus gives three cells, and 4 stays at position 2 under its own
            // column.
            _skippedCell = true;
            return true;
        }
    }

    bool close() {
        if (_skipDepth > 0) {
            // The depth is already back at 0 when afterSkipped() runs; otherwise scalar() would
            // take the replacement cell for a part of the skipped value and drop it.
            return --_skipDepth > 0 || afterSkipped();
        }
        switch (_place) {
        case Place::Columns:
            _inColumns = false;
            _place = Place::Table;
            _table.begin();
            return true;
        case Place::Row:
            _place = Place::Table;
            endRow();
            return true;
        case Place::Table:
            _table.begin();
            _place = Place::Root;
            return true;
        case Place::Root:
            _place = Place::Done;
            return true;
        default:
            return false;
        }
    }

    bool key(std::string_view name) {
        if (_place == Place::Root) {
            _table.reset(std::string(name));
            return true;
        }
        // Both marks are cleared first, so the value of a rejected row name or of a repeated
        // "columnNames" matches neither case in open() and is passed over.
        _rowKey.reset();
        _inColumns = false;
        if (name == "columnNames") {
            // Only the first "columnNames" of a table counts.
            _inColumns = !_table.columnsSeen();
            _table.markColumnsSeen();
            return true;
        }
        _rowKey = parseDecimalKey(name);
        if (!_rowKey) {
            ORCHARD_LOGW(TAG, "table \"%s\": row name \"%.*s\" is not a key, skipped",
                         _table.name().c_str(), static_cast<int>(name.size()), name.data());
        }
        return true;
    }

    bool scalar(const CellView& view) {
        if (_skipDepth > 0) {
            return true;
        }
        switch (_place) {
        // A name that is not a text still takes its place as an empty string, which keeps the
        // following columns lined up with their cells.
        case Place::Columns:
            _table.addColumn(view.kind == CellView::Kind::Text ? std::string(view.text)
                                                               : std::string());
            return true;
        case Place::Row:
            _cells.push_back(view);
            return true;
        case Place::Table:
            return wholeValueOfNoKind();
        case Place::Root:
            return wholeValueOfNoKind();
        default:
            return false;
        }
    }

    // Skips a container that stands where a whole table, row or column list belongs;
    // afterSkipped() then treats it as it would a single scalar there.
    bool skipValue() {
        _skipDepth = 1;
        _skippedCell = false;
        return true;
    }

    bool afterSkipped() { return _skippedCell ? scalar(CellView{}) : wholeValueOfNoKind(); }

    // A table, a row or the column names given as something else than they should be.
    bool wholeValueOfNoKind() {
        if (_place == Place::Root) {
            ORCHARD_LOGW(TAG, "table \"%s\" is not an object: no rows", _table.name().c_str());
            // The table is still begun, so the visitor hears of it, with no columns and no rows.
            _table.begin();
        } else if (_inColumns) {
            ORCHARD_LOGW(TAG, "table \"%s\": \"columnNames\" is not an array",
                         _table.name().c_str());
            _inColumns = false;
            _table.begin();
        } else if (_rowKey) {
            // A row that is not an array has no cells.
            _cells.clear();
            endRow();
        }
        return true;
    }

    void endRow() {
        if (_rowKey) {
            _table.row(*_rowKey, _cells);
        }
        _rowKey.reset();
    }

    TableState _table;
    Place _place = Place::Start;
    // True from the name "columnNames" until its value has ended.
    bool _inColumns = false;
    // The row whose value is awaited or being read; empty for a name that is not a key.
    std::optional<int> _rowKey;
    std::vector<CellView> _cells;
    // Containers open within the value being skipped; 0 when nothing is skipped.
    int _skipDepth = 0;
    bool _skippedCell = false;
    bool _rootIsNotAnObject = false;
};

} // namespace

bool PrototypeJsonStream::visit(std::string& text, PrototypeDataSource::TableVisitor& visitor,
                                const std::string& origin) {
    // An empty text counts as read: the visitor is not called at all, not even to restart.
    if (text.empty()) {
        ORCHARD_LOGW(TAG, "%s holds no data: no tables", origin.c_str());
        return true;
    }
    Handler handler(visitor);
    rapidjson::Reader reader;
    // The reader unescapes strings inside this buffer, and the text cells point into it, so the
    // text must not be changed or freed while the visit runs.
    rapidjson::InsituStringStream stream(text.data());
    rapidjson::ParseResult result = reader.Parse<rapidjson::kParseInsituFlag>(stream, handler);
    if (!result.IsError()) {
        return true;
    }
    visitor.restart();
    if (handler.rootIsNotAnObject()) {
        ORCHARD_LOGE(TAG, "%s: the root is not an object", origin.c_str());
    } else {
        ORCHARD_LOGE(TAG, "%s does not parse at offset %zu: %s", origin.c_str(), result.Offset(),
                     rapidjson::GetParseError_En(result.Code()));
    }
    return false;
}
