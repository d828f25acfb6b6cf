#pragma once

#include <optional>
#include <string>
#include <vector>

// The work behind `orchard-data`: checking readable table sources against the records,
// encoding them into the data file the game reads, and decoding data and save files.
class DataTool {
public:
    struct Report {
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        bool ok() const { return errors.empty(); }
    };

    // Every table known, every row of a known table holding that record's columns with the
    // right cell kinds and its key in "keyId". Unknown tables and columns are warnings.
    static Report check(const std::string& sourceJson);
    // The data file for a source that checks clean: compact JSON, base64 with the data
    // alphabet. Nothing when the source has errors (listed in `report`).
    static std::optional<std::string> encode(const std::string& sourceJson, Report& report);

    struct Decoded {
        std::string kind; // "data" or "save"
        std::string json; // indented
    };
    // A data or save file as indented JSON; nothing when it is neither.
    static std::optional<Decoded> decode(const std::string& fileContent);
};
