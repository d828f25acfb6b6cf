// orchard-data: encode, decode and check the game's data files.
//   orchard-data encode SRC.json OUT.data   check the source, then write the data file
//   orchard-data decode FILE                print a data or save file as indented JSON
//   orchard-data check SRC.json             report what the game would not read as meant
#include "engine/io/AtomicFileWriter.h"
#include "engine/io/FileUtils.h"
#include "tools/orchard-data/DataTool.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: orchard-data encode SRC.json OUT.data   check the source, then write the data file\n"
    "       orchard-data decode FILE                print a data or save file as indented JSON\n"
    "       orchard-data check SRC.json             report what the game would not read as meant\n"
    "       orchard-data --help                     this text\n"
    "example: orchard-data decode ~/.local/share/orchard/save.data\n"
    "exit codes: 0 done, 1 the file was refused or could not be written, 2 wrong usage\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

bool readInput(const std::string& path, std::string& content) {
    auto bytes = engine::FileUtils::readFile(path);
    if (!bytes) {
        std::fprintf(stderr, "%s: cannot read\n", path.c_str());
        return false;
    }
    content = std::move(*bytes);
    return true;
}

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
    print(report, source);
    if (!encoded) {
        return 1;
    }
    auto folder = std::filesystem::path(out).parent_path();
    if (!folder.empty()) {
        engine::FileUtils::createDirectories(folder.string());
    }
    return engine::AtomicFileWriter::write(out, *encoded) ? 0 : 1;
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
    return report.ok() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if ((command == "--help" || command == "-h") && argc == 2) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "encode" && argc == 4) {
        return encode(argv[2], argv[3]);
    }
    if (command == "decode" && argc == 3) {
        return decode(argv[2]);
    }
    if (command == "check" && argc == 3) {
        return check(argv[2]);
    }
    return usage();
}
