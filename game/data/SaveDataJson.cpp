/*
 * Keeps the player's saved tables as one JSON document, written as base64 when _encoded is set.
 * Loading tries the main file, then the backup, and moves a damaged file aside; the queries answer
 * from the parsed document. Saving builds a whole new text from the given rows, writes the last
 * good text to the backup and then replaces the main file. _lastGoodText links the two: it is set
 * by a successful load or save and feeds the next backup. A save of a newer format sets
 * _refusedAsNewer, which blocks writing.
 */
#include "game/data/SaveDataJson.h"

#include "engine/base/Log.h"
#include "engine/io/AtomicFileWriter.h"
#include "engine/io/FileUtils.h"
#include "game/data/Base64Codec.h"
#include "game/data/DecimalKey.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <unordered_map>

namespace {

constexpr const char* TAG = "save";
// Stands in the root beside the tables, so code that walks the root has to leave it out.
constexpr const char* kVersionKey = "version";

// The file is one base64 line; whatever follows the first whitespace is not part of it.
std::string firstToken(const std::string& content) {
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    auto begin = std::find_if_not(content.begin(), content.end(), isSpace);
    return std::string(begin, std::find_if(begin, content.end(), isSpace));
}

// The limits are plus and minus 2^63, beyond which the cast is undefined. NaN passes both tests,
// so the caller has to rule it out first.
int64_t truncateToInt64(double value) {
    if (value >= 9.2233720368547758e18) {
        return INT64_MAX;
    }
    if (value <= -9.2233720368547758e18) {
        return INT64_MIN;
    }
    return static_cast<int64_t>(value);
}

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The stored form depends on the type: a FLOAT of 1.5 stays 1.5, while a DOUBLE of 1.5 is written
// as 1.
void writeValue(Writer& writer, const engine::Variant& value) {
    switch (value.getType()) {
    case engine::Variant::Type::INTEGER:
        writer.Int(value.asInt());
        return;
    case engine::Variant::Type::STRING: {
        const std::string& text = value.asString();
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        return;
    }
    case engine::Variant::Type::FLOAT:
        if (std::isfinite(value.asFloat())) {
            writer.Double(static_cast<double>(value.asFloat()));
            return;
        }
        break;
    case engine::Variant::Type::DOUBLE:
        // Whole seconds since the epoch are stored this way.
        if (std::isfinite(value.asDouble())) {
            writer.Int64(truncateToInt64(value.asDouble()));
            return;
        }
        break;
    default:
        break;
    }
    // Other types and non-finite numbers end here. JSON has no NaN or infinity, and the name
    // already written needs a value; valueOf() reads the null back as -1.
    writer.Null();
}

void writeRow(Writer& writer, const engine::VariantMap& row) {
    // Sorting pointers avoids copying the names and Variants.
    std::vector<const std::pair<const std::string, engine::Variant>*> members;
    members.reserve(row.size());
    for (const auto& member : row) {
        members.push_back(&member);
    }
    // Sorted keys make the same state always give the same file.
    std::sort(members.begin(), members.end(), [](auto* a, auto* b) { return a->first < b->first; });
    writer.StartObject();
    for (const auto* member : members) {
        writer.Key(member->first.data(), static_cast<rapidjson::SizeType>(member->first.size()));
        writeValue(writer, member->second);
    }
    writer.EndObject();
}

// The narrowest type is tried first: 5 comes back as an integer even if it was saved from a
// DOUBLE, 3000000000 and 1.5 come back as doubles. Booleans, nulls, arrays and objects read as -1.
engine::Variant valueOf(const rapidjson::Value& value) {
    if (value.IsInt()) {
        return engine::Variant(value.GetInt());
    }
    if (value.IsInt64()) {
        return engine::Variant(static_cast<double>(value.GetInt64()));
    }
    if (value.IsNumber()) {
        return engine::Variant(value.GetDouble());
    }
    if (value.IsString()) {
        return engine::Variant(std::string(value.GetString(), value.GetStringLength()));
    }
    return engine::Variant(-1);
}

} // namespace

struct SaveDataJson::Document {
    // The row index below points into this tree, so the tree must not be changed once rowsOf() has
    // been asked. A new save gets a whole new Document instead.
    rapidjson::Document json;
    // Rows of each table by key, built when a table is first asked for.
    std::unordered_map<std::string, std::unordered_map<int, const rapidjson::Value*>> rows;

    // An empty object rather than RapidJSON's initial null, so the queries can walk the root
    // before anything has been loaded.
    Document() { json.SetObject(); }

    const rapidjson::Value* table(const std::string& name) const {
        auto member = json.FindMember(name.c_str());
        return member != json.MemberEnd() && member->value.IsObject() ? &member->value : nullptr;
    }

    const std::unordered_map<int, const rapidjson::Value*>& rowsOf(const std::string& name);
};

const std::unordered_map<int, const rapidjson::Value*>&
SaveDataJson::Document::rowsOf(const std::string& name) {
    // The entry is made even for an unknown table, so the scan and its warnings happen once per
    // name and document.
    auto [index, fresh] = rows.try_emplace(name);
    const rapidjson::Value* object = fresh ? table(name) : nullptr;
    if (!object) {
        return index->second;
    }
    for (const auto& member : object->GetObject()) {
        std::string_view key(member.name.GetString(), member.name.GetStringLength());
        if (auto id = parseDecimalKey(key)) {
            // emplace keeps an existing entry, so the first of two rows with the same key wins.
            index->second.emplace(*id, &member.value);
        } else {
            ORCHARD_LOGW(TAG, "table \"%s\": row name \"%.*s\" is not a key, skipped", name.c_str(),
                         static_cast<int>(key.size()), key.data());
        }
    }
    return index->second;
}

// The outcome of reading one save file.
struct SaveDataJson::FileRead {
    // Missing also covers a file with nothing but whitespace. The document is filled in for Good
    // alone; Newer brings just the version and the text.
    enum class State { Missing, Damaged, Good, Newer } state = State::Missing;
    int version = 0;
    std::string text;
    std::unique_ptr<Document> document;
};

// Reads no file; until a load, the queries see an empty save.
SaveDataJson::SaveDataJson(std::string savePath)
    : _savePath(std::move(savePath)), _document(std::make_unique<Document>()) {}

// Defined here because the unique_ptr member needs the complete Document to destroy it.
SaveDataJson::~SaveDataJson() = default;

SaveDataJson::FileRead SaveDataJson::readSaveText(const std::string& content) const {
    FileRead read;
    read.text = firstToken(content);
    if (read.text.empty()) {
        return read;
    }
    // Assumed from here on, so each early return below reports damage until the version has been
    // checked.
    read.state = FileRead::State::Damaged;
    std::string raw = _encoded ? Base64Codec::saveFileCodec().decode(read.text) : read.text;
    if (raw.empty()) {
        return read;
    }
    auto document = std::make_unique<Document>();
    document->json.Parse(raw.data(), raw.size());
    if (document->json.HasParseError() || !document->json.IsObject()) {
        return read;
    }
    auto version = document->json.FindMember(kVersionKey);
    // A document without a version counts as version 1. A version that is not an int, or is below
    // 1, leaves the save Damaged.
    read.version = 1;
    if (version != document->json.MemberEnd()) {
        if (!version->value.IsInt() || version->value.GetInt() < 1) {
            return read;
        }
        read.version = version->value.GetInt();
    }
    if (read.version > kFormatVersion) {
        read.state = FileRead::State::Newer;
        return read;
    }
    read.state = FileRead::State::Good;
    read.document = std::move(document);
    return read;
}

SaveDataJson::FileRead SaveDataJson::readSaveFile(const std::string& path) const {
    engine::AtomicFileWriter::removeStaleTemporaries(path);
    auto content = engine::FileUtils::readFile(path);
    FileRead read = content ? readSaveText(*content) : FileRead{};
    // An empty file holds no progress to keep aside: it counts as no save, with a line.
    if (content && read.state == FileRead::State::Missing) {
        ORCHARD_LOGW(TAG, "%s is empty: no save in it", path.c_str());
    }
    return read;
}

// Takes over a good read and leaves its state as it was. The text is kept as it stood in the file,
// so the next save can write it to the backup unchanged; that holds for a load from the backup
// too.
bool SaveDataJson::adopt(FileRead& read) {
    if (read.state != FileRead::State::Good) {
        return false;
    }
    _document = std::move(read.document);
    _lastGoodText = std::move(read.text);
    _saveExists = true;
    return true;
}

void SaveDataJson::moveDamagedFileAside(const std::string& path) const {
    namespace fs = std::filesystem;
    std::string aside = getDamagedPath();
    std::error_code ec;
    // Looks for a free name by appending 2, 3 and so on, so files kept earlier are not replaced.
    // If exists() fails it returns false, which ends the search, and rename() then reports its own
    // result through ec.
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = getDamagedPath() + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        ORCHARD_LOGE(TAG, "cannot move the damaged %s aside: %s", path.c_str(),
                     ec.message().c_str());
    } else {
        ORCHARD_LOGE(TAG, "%s does not decode or parse; kept as %s", path.c_str(), aside.c_str());
    }
}

void SaveDataJson::refuseNewer(const std::string& path, int version) {
    _refusedAsNewer = true;
    // Lets the next attempt to save log its refusal once more.
    _refusalWritten = false;
    ORCHARD_LOGE(TAG,
                 "%s is a save of version %d, newer than this game reads (%d): it is left as it "
                 "is, and this game plays as a new player without saving",
                 path.c_str(), version, kFormatVersion);
}

// Everything an earlier load left behind is reset first, so a second call starts afresh.
// _mainFileKnown is set because the main file is read right here, and saveAllTargets() need not
// look again.
void SaveDataJson::initSaveMedium() {
    _document = std::make_unique<Document>();
    _saveExists = false;
    _lastGoodText.reset();
    _refusedAsNewer = false;
    _mainFileKnown = true;
    FileRead main = readSaveFile(_savePath);
    if (adopt(main)) {
        return;
    }
    // Ends the load before the backup is tried: an older backup must not be played on while the
    // main file holds newer progress.
    if (main.state == FileRead::State::Newer) {
        refuseNewer(_savePath, main.version);
        return;
    }
    if (main.state == FileRead::State::Damaged) {
        moveDamagedFileAside(_savePath);
    }
    // Tried for a missing main file as well as for a damaged one.
    FileRead backup = readSaveFile(getBackupPath());
    if (adopt(backup)) {
        ORCHARD_LOGW(TAG, "%s unusable; the backup %s was read instead", _savePath.c_str(),
                     getBackupPath().c_str());
        return;
    }
    if (backup.state == FileRead::State::Newer) {
        refuseNewer(getBackupPath(), backup.version);
        return;
    }
    if (backup.state == FileRead::State::Damaged) {
        moveDamagedFileAside(getBackupPath());
    }
    // With neither file present this is an ordinary first start and nothing is logged.
    if (main.state == FileRead::State::Damaged) {
        ORCHARD_LOGE(TAG, "no usable save or backup: starting as a new player");
    }
}

// Loads from memory without touching a file. _lastGoodText and _mainFileKnown stay as they were;
// while the latter is false, the first save still inspects the main file before replacing it.
void SaveDataJson::initSaveMediumFromText(const std::string& text) {
    _document = std::make_unique<Document>();
    _saveExists = false;
    FileRead read = readSaveText(text);
    _saveExists = read.state == FileRead::State::Good;
    if (read.state == FileRead::State::Newer) {
        refuseNewer("the save text", read.version);
    } else if (read.document) {
        _document = std::move(read.document);
    }
}

void SaveDataJson::getSaveTableNames(std::vector<std::string>& names) {
    for (const auto& member : _document->json.GetObject()) {
        std::string_view name(member.name.GetString(), member.name.GetStringLength());
        // The version is no table.
        if (name != kVersionKey) {
            names.emplace_back(name);
        }
    }
}

void SaveDataJson::getSaveTableKeyIds(const std::string& table, std::vector<int>& keys) {
    const rapidjson::Value* object = _document->table(table);
    if (!object) {
        return;
    }
    const auto& rows = _document->rowsOf(table);
    // Document order, each key once.
    for (const auto& member : object->GetObject()) {
        auto key = parseDecimalKey({member.name.GetString(), member.name.GetStringLength()});
        // at() cannot fail, as rowsOf() indexed each valid key of the same object. Comparing
        // addresses drops later duplicates, whose key leads to the first row.
        if (key && rows.at(*key) == &member.value) {
            keys.push_back(*key);
        }
    }
}

// The columns are those of the first row; a column found just in later rows is not listed.
void SaveDataJson::getSaveTableColumnNames(const std::string& table,
                                           std::vector<std::string>& names) {
    const rapidjson::Value* object = _document->table(table);
    if (!object || object->MemberCount() == 0 || !object->MemberBegin()->value.IsObject()) {
        return;
    }
    for (const auto& member : object->MemberBegin()->value.GetObject()) {
        names.emplace_back(member.name.GetString(), member.name.GetStringLength());
    }
}

// A missing table, row or column gives -1, which cannot be told from a stored -1.
engine::Variant SaveDataJson::getSaveValue(const std::string& table, int rowKey,
                                           const std::string& column) {
    const auto& rows = _document->rowsOf(table);
    auto row = rows.find(rowKey);
    if (row == rows.end() || !row->second->IsObject()) {
        return engine::Variant(-1);
    }
    auto member = row->second->FindMember(column.c_str());
    return member == row->second->MemberEnd() ? engine::Variant(-1) : valueOf(member->value);
}

// The layout is the version, then each table as an object of rows named by their decimal key, as
// in {"version":1,"items":{"7":{"count":3}}}, where the numbers and names are examples.
std::string SaveDataJson::encodeRows(const SaveTableRows& rows) const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key(kVersionKey);
    writer.Int(kFormatVersion);
    for (const auto& [table, tableRows] : rows) {
        writer.Key(table.data(), static_cast<rapidjson::SizeType>(table.size()));
        writer.StartObject();
        for (const auto& [key, row] : tableRows) {
            std::string name = std::to_string(key);
            writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
            writeRow(writer, row);
        }
        writer.EndObject();
    }
    writer.EndObject();
    std::string_view json(buffer.GetString(), buffer.GetSize());
    return _encoded ? Base64Codec::saveFileCodec().encode(json) : std::string(json);
}

// Covers a save made before initSaveMedium() has run. A good file on disk becomes the next backup,
// a damaged one is moved out of the way of the write, and a newer one sets the refusal that
// saveAllTargets() tests next.
void SaveDataJson::learnMainFileBeforeFirstWrite() {
    _mainFileKnown = true;
    FileRead main = readSaveFile(_savePath);
    if (main.state == FileRead::State::Good) {
        _lastGoodText = std::move(main.text);
    } else if (main.state == FileRead::State::Damaged) {
        moveDamagedFileAside(_savePath);
    } else if (main.state == FileRead::State::Newer) {
        refuseNewer(_savePath, main.version);
    }
}

bool SaveDataJson::saveAllTargets(const SaveTableRows& rows) {
    std::string text = encodeRows(rows);
    // The rows to save are encoded by now; after this call the queries find nothing until the next
    // load.
    clearSaveDataMedium();
    if (!_mainFileKnown) {
        learnMainFileBeforeFirstWrite();
    }
    if (_refusedAsNewer) {
        // Said once: the game asks to save at every change.
        if (!_refusalWritten) {
            _refusalWritten = true;
            ORCHARD_LOGW(TAG, "saves are not written: %s belongs to a newer version of the game",
                         _savePath.c_str());
        }
        return false;
    }
    // The backup goes first, so the previous save exists there before the main file is replaced.
    // After saves A and B, saving C puts B in the backup. A failed backup is logged and does not
    // stop the save.
    if (_lastGoodText && !engine::AtomicFileWriter::write(getBackupPath(), *_lastGoodText)) {
        ORCHARD_LOGW(TAG, "the backup %s was not refreshed", getBackupPath().c_str());
    }
    if (!engine::AtomicFileWriter::write(_savePath, text)) {
        ORCHARD_LOGE(TAG, "save not written; %s keeps the previous save", _savePath.c_str());
        return false;
    }
    // Set after the write has succeeded, so a text that never reached the disk cannot become a
    // backup.
    _lastGoodText = std::move(text);
    return true;
}

// Drops the tree and its row index together, as the index points into the tree. The last good text
// and the refusal stay.
void SaveDataJson::clearSaveDataMedium() {
    _document = std::make_unique<Document>();
}
