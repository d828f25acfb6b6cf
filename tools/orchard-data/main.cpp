// orchard-data: encode, decode and check the game's data files.
//   orchard-data encode SRC.json OUT.data   check the source, then write the data file
//   orchard-data decode FILE                print a data or save file as indented JSON
//   orchard-data check SRC.json             report what the game would not read as meant
#include "engine/base/CommandLine.h"
#include "engine/io/AtomicFileWriter.h"
#include "engine/io/FileUtils.h"
#include "tools/orchard-data/DataTool.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: orchard-data encode SRC.json OUT.data   check the source, then write the data file\n"
    "       orchard-data decode FILE                print a data or save file as indented JSON\n"
    "       orchard-data check SRC.json             report what the game would not read as meant\n"
    "       orchard-data --help                     this text\n"
    "example: orchard-data decode ~/.local/share/orchard/save.data\n"
    "exit codes: 0 done, 1 the file was refused or could not be written, 2 wrong usage\n";

// Returns the exit code for wrong usage, so that callers can print and leave in one statement.
int usage(const std::string& error) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), kUsage);
    return 2;
}

// On failure the message has already been printed and content is left unchanged, so callers just
// return 1.
bool readInput(const std::string& path, std::string& content) {
    auto bytes = engine::FileUtils::readFile(path);
    if (!bytes) {
        // Shifting by 20 bits turns the limit from bytes into MiB: 1048576 becomes 1.
        std::fprintf(stderr, "%s: cannot read (missing, not a file, or over %zu MiB)\n",
                     path.c_str(), engine::FileUtils::kDefaultReadLimit >> 20);
        return false;
    }
    content = std::move(*bytes);
    return true;
}

// Goes to stderr, which leaves stdout to the JSON that decode prints. Errors come last, after the
// warnings.
void print(const DataTool::Report& report, const std::string& source) {
    for (const auto& warning : report.warnings) {
        std::fprintf(stderr, "%s: warning: %s\n", source.c_str(), warning.c_str());
    }
    for (const auto& error : report.errors) {
        std::fprintf(stderr, "%s: error: %s\n", source.c_str(), error.c_str());
    }
}

int encode(const std::string& source, const std::string& out) {
    std::string content;
    if (!readInput(source, content)) {
        return 1;
    }
    DataTool::Report report;
    auto encoded = DataTool::encode(content, report);
    // Printed before the result is tested, so warnings show up after a successful encoding as
    // well.
    print(report, source);
    if (!encoded) {
        return 1;
    }
    // A bare file name has an empty parent path, and then there is no folder to create. If a
    // folder cannot be made, the write below is what reports it.
    auto folder = std::filesystem::path(out).parent_path();
    if (!folder.empty()) {
        engine::FileUtils::createDirectories(folder.string());
    }
    if (!engine::AtomicFileWriter::write(out, *encoded)) {
        std::fprintf(stderr, "%s: cannot write; nothing written\n", out.c_str());
        return 1;
    }
    return 0;
}

int decode(const std::string& file) {
    std::string content;
    if (!readInput(file, content)) {
        return 1;
    }
    auto decoded = DataTool::decode(content);
    if (!decoded) {
        std::fprintf(stderr, "%s: neither a data file nor a save file\n", file.c_str());
        return 1;
    }
    // The kind goes to stderr so that redirecting stdout gives a file of pure JSON.
    std::fprintf(stderr, "%s: %s file\n", file.c_str(), decoded->kind.c_str());
    std::printf("%s\n", decoded->json.c_str());
    return 0;
}

int check(const std::string& source) {
    std::string content;
    if (!readInput(source, content)) {
        return 1;
    }
    DataTool::Report report = DataTool::check(content);
    print(report, source);
    // Warnings are printed but leave the exit code at 0; errors make it 1.
    return report.ok() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    engine::CommandLine line("orchard-data", argc, argv);
    // The command is taken off the line first, so what remains for the loop below is the file
    // names.
    const std::string command = line.next();
    // Asked before the command is judged, otherwise "--help" in its place would be refused as an
    // unknown command.
    if (line.asksForHelp()) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // The number of files the command needs; 0 stands for a command that is missing or not known.
    const size_t wanted = command == "encode"                         ? 2
                          : command == "decode" || command == "check" ? 1
                                                                      : 0;
    if (wanted == 0) {
        return usage(command.empty() ? "orchard-data: no command"
                                     : "orchard-data: unknown command '" + command + "'");
    }
    std::vector<std::string> files;
    // Collects all that is left, so too many names are refused as well as too few: "check a.json
    // b.json" has 2 where 1 is wanted.
    while (!line.atEnd()) {
        files.push_back(line.next());
    }
    if (files.size() != wanted) {
        return usage("orchard-data: " + command + " wants " +
                     (wanted == 2 ? "SRC.json and OUT.data" : "one FILE"));
    }
    if (command == "encode") {
        return encode(files[0], files[1]);
    }
    // Unknown commands have been turned away above, so what is not encode or decode here is check.
    return command == "decode" ? decode(files[0]) : check(files[0]);
}
