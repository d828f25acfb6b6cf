#pragma once

#include <string>
#include <vector>

namespace engine {

// A program's arguments read in order: its words, its flags and their values. Every value is
// read whole ("12x" is no number, nor are "nan" and "inf"), and a refusal leaves one message
// that names the program, the flag and what it wants, for the caller to print before it
// exits with its usage code.
class CommandLine {
public:
    CommandLine(std::string program, int argc, const char* const* argv, int first = 1);

    bool atEnd() const { return _next >= _argv.size(); }
    // The next argument, "" at the end.
    std::string next();
    // The index in argv of the argument next() answers next.
    int position() const { return static_cast<int>(_next); }
    static bool isHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }
    // Whether any argument from `first` on asks for the usage text.
    bool asksForHelp() const;

    // The value that follows `flag`; false when the line ends first.
    [[nodiscard]] bool text(const std::string& flag, std::string& out);
    // A whole number from `low` to `high`.
    [[nodiscard]] bool integer(const std::string& flag, long long low, long long high,
                               long long& out);
    [[nodiscard]] bool integer(const std::string& flag, int low, int high, int& out);
    [[nodiscard]] bool integer(const std::string& flag, long low, long high, long& out);
    // A finite number from `low` to `high`.
    [[nodiscard]] bool number(const std::string& flag, double low, double high, double& out);
    [[nodiscard]] bool number(const std::string& flag, float low, float high, float& out);
    // WIDTHxHEIGHT, each side from `low` to `high`.
    [[nodiscard]] bool size(const std::string& flag, int low, int high, int& width, int& height);
    // One of `names`.
    [[nodiscard]] bool choice(const std::string& flag, const std::vector<std::string>& names,
                              std::string& out);
    // A path to an existing folder, or one whose folder exists (for a file to be written).
    [[nodiscard]] bool folder(const std::string& flag, std::string& out);
    [[nodiscard]] bool outputFile(const std::string& flag, std::string& out);

    // Checks a word that is not a flag's value (a level id, a file): the message names `what`.
    [[nodiscard]] bool wordInteger(const std::string& what, const std::string& word, long long low,
                                   long long high, long long& out);

    // Records "program: message" and answers false, so a parser can `return fail(...)`.
    bool fail(const std::string& message);
    // "program: unknown option 'ARG'".
    bool unknown(const std::string& arg);
    const std::string& error() const { return _error; }

    // The readers on their own, for values that come from elsewhere.
    [[nodiscard]] static bool parseInteger(const std::string& text, long long low, long long high,
                                           long long& out);
    [[nodiscard]] static bool parseNumber(const std::string& text, double low, double high,
                                          double& out);
    [[nodiscard]] static bool parseSize(const std::string& text, int low, int high, int& width,
                                        int& height);

private:
    std::string _program;
    std::vector<std::string> _argv;
    size_t _first;
    size_t _next;
    std::string _error;
};

} // namespace engine
