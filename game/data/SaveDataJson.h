#pragma once

#include "game/data/SaveDataMedium.h"

#include <memory>
#include <optional>
#include <string>

// The save as one compact JSON document, base64 text with the save alphabet while the encoded
// flag is set (from construction): the root holds the format's "version" (a whole number) and
// one object per table, a table one object per row (named by the row key in decimal), a row
// one member per key that its target wrote. A save without a version is of version 1.
//
// The file never loses the player's progress:
// - every write replaces the file atomically (temporary file, flush, rename);
// - before a new save replaces the file, the save it replaces (known to be good) is kept as
//   the backup, "<save>.bak";
// - a file that does not decode or parse is moved aside to "<save>.damaged" (never
//   overwritten) and the backup is read instead; a missing file with no backup is a new player;
// - a save of a newer version than this game reads is refused: the game plays as a new player
//   in memory and writes nothing, so the file stays as it is for the game that wrote it.
class SaveDataJson : public SaveDataMedium {
public:
    // The version this game writes and the newest it reads.
    static constexpr int kFormatVersion = 1;

    explicit SaveDataJson(std::string savePath);
    ~SaveDataJson() override;

    bool isSaveExsit() override { return _saveExists; }
    void initSaveMedium() override;
    void getSaveTableNames(std::vector<std::string>& names) override;
    void getSaveTableKeyIds(const std::string& table, std::vector<int>& keys) override;
    // The members of the table's first row.
    void getSaveTableColumnNames(const std::string& table,
                                 std::vector<std::string>& names) override;
    // 32-bit integers read as int, other integers and fractions as double, strings as text;
    // anything else, or a missing member, as the integer -1.
    engine::Variant getSaveValue(const std::string& table, int rowKey,
                                 const std::string& column) override;
    // Leaves the in-memory document empty: it only serves reading at launch.
    [[nodiscard]] bool saveAllTargets(const SaveTableRows& rows) override;
    void clearSaveDataMedium() override;

    // Whether the last read refused a save of a newer version (nothing is written then).
    bool isRefusedAsNewer() const { return _refusedAsNewer; }
    bool isEncoded() const { return _encoded; }
    void setEncoded(bool encoded) { _encoded = encoded; }

    // Reads a save text held in memory instead of the file (tools, fuzzing).
    void initSaveMediumFromText(const std::string& text);
    // The file content for rows: compact JSON, base64 while encoded. Integers, texts, floats
    // (widened) and whole doubles (truncated to 64-bit integers) keep their kind; anything
    // else, non-finite numbers included, is written as null.
    std::string encodeRows(const SaveTableRows& rows) const;

    const std::string& getSavePath() const { return _savePath; }
    std::string getBackupPath() const { return _savePath + ".bak"; }
    std::string getDamagedPath() const { return _savePath + ".damaged"; }

private:
    struct Document;
    struct FileRead;

    FileRead readSaveText(const std::string& text) const;
    FileRead readSaveFile(const std::string& path) const;
    bool adopt(FileRead& read);
    void moveDamagedFileAside(const std::string& path) const;
    void learnMainFileBeforeFirstWrite();
    void refuseNewer(const std::string& path, int version);

    std::string _savePath;
    bool _encoded = true;
    bool _saveExists = false;
    std::unique_ptr<Document> _document;
    // Whether the main file's state is known; the text it holds when that is a good save.
    bool _mainFileKnown = false;
    std::optional<std::string> _lastGoodText;
    bool _refusedAsNewer = false;
    bool _refusalWritten = false;
};
