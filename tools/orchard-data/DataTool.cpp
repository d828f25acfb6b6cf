/*
 * Checks JSON table sources against the game's record classes, and converts between such JSON and
 * the base64 files the game uses. check parses the source and hands known tables to a TableCheck,
 * which adds to one shared report. encode goes through check first and produces a file only if the
 * report has no errors. decode works the other way and finds the kind of file by trying the codecs
 * in turn.
 */
#include "tools/orchard-data/DataTool.h"

#include "game/data/Base64Codec.h"
#include "game/data/DecimalKey.h"
#include "game/data/PrototypeData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <map>
#include <set>

namespace {

using Value = rapidjson::Value;

// Uses the stored length, because a JSON string may hold a zero character that would cut a plain C
// string short.
std::string nameOf(const Value& name) {
    return std::string(name.GetString(), name.GetStringLength());
}

// Integer means a number written as a whole and within the range of int: 3 passes, 3.0 and
// 2147483648 do not. Float takes both 3 and 3.5, so whole numbers need no decimal point there.
bool hasKind(const Value& cell, CellKind kind) {
    switch (kind) {
    case CellKind::Integer:
        return cell.IsInt();
    case CellKind::Float:
        return cell.IsNumber();
    case CellKind::Text:
        return cell.IsString();
    }
    return false;
}

// Checks one table of a known record class.
class TableCheck {
public:
    // The column list and the report are held by reference and must outlive this object. An object
    // serves one table, since the positions and width it gathers belong to that table.
    TableCheck(const std::string& table, const PrototypeColumnList& expected,
               DataTool::Report& report)
        : _table(table), _expected(expected), _report(report) {}

    // The columns are read before the rows, because checkRow finds its cells through the positions
    // gathered there. Rows may therefore stand before "columnNames" in the source.
    void run(const Value& object) {
        if (!object.IsObject()) {
            error("is not an object");
            return;
        }
        auto names = object.FindMember("columnNames");
        if (names == object.MemberEnd() || !readColumns(names->value)) {
            return;
        }
        std::set<int> seen;
        for (const auto& member : object.GetObject()) {
            std::string name = nameOf(member.name);
            if (name != "columnNames") {
                checkRow(name, member.value, seen);
            }
        }
    }

private:
    bool readColumns(const Value& names) {
        if (!names.IsArray()) {
            error("\"columnNames\" is not an array of strings");
            return false;
        }
        for (const auto& column : names.GetArray()) {
            // Gives each name its index and counts the width in the same step: ["keyId", "price"]
            // leaves keyId at 0, price at 1 and a width of 2. emplace refuses a name that is
            // already there, which is how a repeat is noticed.
            if (!column.IsString() || !_positions.emplace(nameOf(column), _width++).second) {
                error("\"columnNames\" holds a non-string or repeated name");
                return false;
            }
        }
        std::set<std::string> known;
        for (const auto& column : _expected) {
            known.insert(column.name);
            if (!_positions.count(column.name)) {
                error("lacks the column \"" + column.name + "\"");
            }
        }
        // Looks the other way round, for columns in the source that the record does not have.
        // These are warnings and do not stop encoding.
        for (const auto& [name, position] : _positions) {
            if (!known.count(name)) {
                _report.warnings.push_back(_table + ": unknown column \"" + name + "\"");
            }
        }
        return _report.errors.empty();
    }

    // A row with a bad key or the wrong number of cells gets no cell checks. Otherwise all its
    // cells are checked, so one run can report several faults of a row.
    void checkRow(const std::string& name, const Value& row, std::set<int>& seen) {
        auto key = parseDecimalKey(name);
        if (!key) {
            error("row name \"" + name + "\" is not a decimal key");
            return;
        }
        // The set holds parsed keys, not names. RapidJSON keeps repeated members of an object, so
        // a row given twice does arrive here twice.
        if (!seen.insert(*key).second) {
            error("row " + name + " appears twice");
        }
        // The exact size also guards the lookup below: positions are smaller than _width, so
        // row[position] stays within the array.
        if (!row.IsArray() || row.Size() != _width) {
            error("row " + name + " does not hold " + std::to_string(_width) + " cells");
            return;
        }
        for (const auto& column : _expected) {
            auto position = _positions.find(column.name);
            if (position == _positions.end()) {
                continue;
            }
            const Value& cell = row[position->second];
            // The kind is tested first; a cell that fails it gets that one error and is not
            // compared with the row key.
            if (!hasKind(cell, column.kind)) {
                error("row " + name + ", column \"" + column.name + "\": expected " +
                      cellKindName(column.kind));
            } else if (column.name == "keyId" && cell.GetInt() != *key) {
                error("row " + name + ": keyId differs from the row key");
            }
        }
    }

    void error(const std::string& message) { _report.errors.push_back(_table + ": " + message); }

public:
    // The text columns the game reads as lists of whole numbers: a piece that is not one is
    // read as its leading number (0 when it has none), which is rarely what the designer
    // meant, so it is worth a warning.
    void lintIntegerLists(const Value& table) {
        // Works from the column positions, so run must come first, and the table must be an
        // object. The separators form a set of characters, any of which ends a piece: with ",:"
        // the text "3:5,4:1" has four pieces.
        struct ListColumn {
            const char* table;
            const char* column;
            const char* separators;
        };
        static constexpr ListColumn kColumns[] = {
            {"Platform", "goldToRmb", ","},  {"Activity", "param", ","},
            {"BuyDisposable", "param", ","}, {"Level", "starScore", ","},
            {"Level", "levelLimit", ","},    {"Level", "targetList", ",:"},
            {"Level", "refreshList", ",:"},  {"TutorialList", "tutorialList", ","},
            {"Item", "price", ":"},          {"Commodity", "price", ":"},
        };
        for (const ListColumn& list : kColumns) {
            auto position = _positions.find(list.column);
            if (_table != list.table || position == _positions.end()) {
                continue;
            }
            for (const auto& row : table.GetObject()) {
                const Value& cells = row.value;
                // Tests the row's shape again, because this pass also runs over tables in which
                // run has found errors. Rows that do not fit are passed over without a message.
                if (nameOf(row.name) == "columnNames" || !cells.IsArray() ||
                    position->second >= cells.Size() || !cells[position->second].IsString()) {
                    continue;
                }
                const std::string text = cells[position->second].GetString();
                if (!isIntegerList(text, list.separators)) {
                    _report.warnings.push_back(_table + ": row " + nameOf(row.name) +
                                               ", column \"" + list.column + "\": \"" + text +
                                               "\" has a piece that is not a whole number");
                }
            }
        }
    }

private:
    // Spaces around a piece and one leading minus are allowed, so " 12, -3" passes. "1,,2" fails
    // on its empty piece, "1.5" on the point and "1 2" on the inner space. An empty text is one
    // empty piece and fails too.
    static bool isIntegerList(const std::string& text, const char* separators) {
        size_t start = 0;
        while (true) {
            size_t cut = text.find_first_of(separators, start);
            std::string piece = text.substr(start, cut == std::string::npos ? cut : cut - start);
            size_t digits = piece.find_first_not_of(' ') == std::string::npos
                                ? 0
                                : piece.find_first_not_of(' ');
            if (digits < piece.size() && piece[digits] == '-') {
                ++digits;
            }
            size_t end = piece.find_last_not_of(' ');
            // digits is the first place after the sign and end the last character that is not a
            // space. A lone "-" has digits 1 and end 0 and is refused. Trailing spaces lie beyond
            // end and do no harm, and npos, meaning digits to the last, is larger than end.
            if (end == std::string::npos || digits > end ||
                piece.find_first_not_of("0123456789", digits) <= end) {
                return false;
            }
            if (cut == std::string::npos) {
                return true;
            }
            start = cut + 1;
        }
    }

    std::string _table;
    const PrototypeColumnList& _expected;
    DataTool::Report& _report;
    // Column name to cell index, in the order of the source's "columnNames", which need not be the
    // record's order.
    std::map<std::string, rapidjson::SizeType> _positions;
    rapidjson::SizeType _width = 0;
};

// Text that is not valid UTF-8 is damage (one changed symbol of an encoded file gives such
// bytes), never a document.
bool parse(const std::string& text, rapidjson::Document& document, std::string& problem) {
    // RapidJSON does not validate the encoding of strings unless this flag is given.
    document.Parse<rapidjson::kParseValidateEncodingFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        problem = "does not parse at offset " + std::to_string(document.GetErrorOffset()) + ": " +
                  rapidjson::GetParseError_En(document.GetParseError());
        return false;
    }
    if (!document.IsObject()) {
        problem = "the root is not an object";
        return false;
    }
    return true;
}

} // namespace

DataTool::Report DataTool::check(const std::string& sourceJson) {
    Report report;
    rapidjson::Document document;
    std::string problem;
    if (!parse(sourceJson, document, problem)) {
        report.errors.push_back(problem);
        return report;
    }
    const auto& classMap = PrototypeData::initPrototypeDataClassMap();
    std::set<std::string> tables;
    for (const auto& member : document.GetObject()) {
        std::string table = nameOf(member.name);
        // A repeated table is reported and its second body is not checked.
        if (!tables.insert(table).second) {
            report.errors.push_back(table + ": the table appears twice");
            continue;
        }
        auto entry = classMap.find(table);
        if (entry == classMap.end()) {
            report.warnings.push_back(table + (table == "Constant"
                                                   ? ": skipped by the game (constants are in code)"
                                                   : ": unknown table, skipped by the game"));
            continue;
        }
        TableCheck tableCheck(table, entry->second.columns, report);
        tableCheck.run(member.value);
        if (member.value.IsObject()) {
            tableCheck.lintIntegerLists(member.value);
        }
    }
    return report;
}

// Replaces whatever the report held. Warnings alone do not stop the encoding, and they stay in the
// report for the caller to show.
std::optional<std::string> DataTool::encode(const std::string& sourceJson, Report& report) {
    report = check(sourceJson);
    if (!report.ok()) {
        return std::nullopt;
    }
    // Parses again because check keeps its document to itself. Errors need no test here, as the
    // same text has just parsed.
    rapidjson::Document document;
    document.Parse(sourceJson.data(), sourceJson.size());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return Base64Codec::dataFileCodec().encode({buffer.GetString(), buffer.GetSize()});
}

// A codec fits when its output is a non-empty, valid JSON object; that test, not a mark in the
// file, tells the kinds apart. The data codec is tried first.
std::optional<DataTool::Decoded> DataTool::decode(const std::string& fileContent) {
    const std::pair<const char*, const Base64Codec*> kinds[] = {
        {"data", &Base64Codec::dataFileCodec()}, {"save", &Base64Codec::saveFileCodec()}};
    for (const auto& [kind, codec] : kinds) {
        std::string text = codec->decode(fileContent);
        rapidjson::Document document;
        std::string problem;
        if (text.empty() || !parse(text, document, problem)) {
            continue;
        }
        rapidjson::StringBuffer buffer;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 2);
        document.Accept(writer);
        return Decoded{kind, std::string(buffer.GetString(), buffer.GetSize())};
    }
    return std::nullopt;
}
