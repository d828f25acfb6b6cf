/*
 * Checks JSON table sources against the column lists of the game's record classes and converts
 * between readable JSON and the encoded files. check() parses the source and hands each known
 * table to a TableCheck, which collects its findings in one shared report. encode() goes on only
 * when that report has no errors, then writes the JSON compactly through the data codec. decode()
 * goes the other way, trying the data codec and then the save codec until one yields a JSON
 * object.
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

// Passing the length keeps names that contain a NUL character whole.
std::string nameOf(const Value& name) {
    return std::string(name.GetString(), name.GetStringLength());
}

// A Float column takes whole numbers too, so 3 passes there, but 3.0 fails in an Integer column.
// IsInt also demands the 32-bit signed range, so 3000000000 fails.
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
    // The column list and the report are kept by reference and must outlive the checker, which
    // check() uses as a temporary within one statement.
    TableCheck(const std::string& table, const PrototypeColumnList& expected,
               DataTool::Report& report)
        : _table(table), _expected(expected), _report(report) {}

    void run(const Value& object) {
        if (!object.IsObject()) {
            error("is not an object");
            return;
        }
        auto names = object.FindMember("columnNames");
        if (names == object.MemberEnd() || !readColumns(names->value)) {
            return;
        }
        // Shared by all rows of this table, so that a repeated key is noticed.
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
            // Each name is stored with its index: ["keyId","price"] gives keyId 0, price 1 and a
            // width of 2, the cell count every row must have. emplace refuses a name that is
            // already there, which is how a repeat is found.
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
        for (const auto& [name, position] : _positions) {
            // A column the record does not have is only a warning, so it does not block encoding.
            if (!known.count(name)) {
                _report.warnings.push_back(_table + ": unknown column \"" + name + "\"");
            }
        }
        return _report.errors.empty();
    }

    void checkRow(const std::string& name, const Value& row, std::set<int>& seen) {
        auto key = parseDecimalKey(name);
        if (!key) {
            error("row name \"" + name + "\" is not a decimal key");
            return;
        }
        // Compares the parsed numbers, not the row names. A repeated row is reported and its cells
        // are still checked.
        if (!seen.insert(*key).second) {
            error("row " + name + " appears twice");
        }
        // This must come before the cells are read, since the stored positions are valid indexes
        // only in a row of exactly this width.
        if (!row.IsArray() || row.Size() != _width) {
            error("row " + name + " does not hold " + std::to_string(_width) + " cells");
            return;
        }
        for (const auto& column : _expected) {
            auto position = _positions.find(column.name);
            if (position == _positions.end()) {
                continue;
            }
            // The position comes from the table's own "columnNames", so a source may list its
            // columns in another order than the record does.
            const Value& cell = row[position->second];
            if (!hasKind(cell, column.kind)) {
                error("row " + name + ", column \"" + column.name + "\": expected " +
                      cellKindName(column.kind));
            } else if (column.name == "keyId" && cell.GetInt() != *key) {
                error("row " + name + ": keyId differs from the row key");
            }
        }
    }

    void error(const std::string& message) { _report.errors.push_back(_table + ": " + message); }

    std::string _table;
    const PrototypeColumnList& _expected;
    DataTool::Report& _report;
    std::map<std::string, rapidjson::SizeType> _positions;
    rapidjson::SizeType _width = 0;
};

// Fills `problem` only on failure. The root must be an object because check() walks its members as
// tables.
bool parse(const std::string& text, rapidjson::Document& document, std::string& problem) {
    document.Parse(text.data(), text.size());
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
        // rapidjson keeps repeated members of an object, so they have to be caught here. The
        // second copy is reported and not checked further.
        if (!tables.insert(table).second) {
            report.errors.push_back(table + ": the table appears twice");
            continue;
        }
        auto entry = classMap.find(table);
        // A table without a record class gives a warning only, and encode() still writes it to the
        // output.
        if (entry == classMap.end()) {
            report.warnings.push_back(table + (table == "Constant"
                                                   ? ": skipped by the game (constants are in code)"
                                                   : ": unknown table, skipped by the game"));
            continue;
        }
        TableCheck(table, entry->second.columns, report).run(member.value);
    }
    return report;
}

std::optional<std::string> DataTool::encode(const std::string& sourceJson, Report& report) {
    // Replaces whatever the caller's report held before.
    report = check(sourceJson);
    if (!report.ok()) {
        return std::nullopt;
    }
    rapidjson::Document document;
    // The same text has already parsed in check(), so the result needs no second test.
    document.Parse(sourceJson.data(), sourceJson.size());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return Base64Codec::dataFileCodec().encode({buffer.GetString(), buffer.GetSize()});
}

// The file carries no kind that is read first: the kind is that of the first codec whose output is
// a JSON object. Empty or unparsable output just moves on to the next codec, and nothing is
// returned when both fail.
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
