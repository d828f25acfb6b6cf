/*
 * Walks a copy of argv with one cursor and turns the words into checked values. The flag readers
 * take their word through text(), which moves the cursor, then test it with a static parser or a
 * file system check, and write the result only once it has passed. A refusal goes through fail(),
 * which stores the message and answers false, so the caller's variable keeps its old value. A word
 * that was read but refused is already consumed; a missing one leaves the cursor where it was.
 */
#include "engine/base/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace engine {

namespace {

// stat follows symbolic links, so a link to a folder counts as one; a path that can't be examined
// does not.
bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string range(long long low, long long high) {
    return std::to_string(low) + " to " + std::to_string(high);
}

std::string range(double low, double high) {
    char text[64];
    std::snprintf(text, sizeof text, "%g to %g", low, high);
    return text;
}

} // namespace

// All of argv is copied, including what precedes `first`, so that the cursor stays an index into
// the caller's argv.
CommandLine::CommandLine(std::string program, int argc, const char* const* argv, int first)
    : _program(std::move(program)), _argv(argv, argv + argc), _first(static_cast<size_t>(first)),
      _next(static_cast<size_t>(first)) {}

std::string CommandLine::next() {
    return atEnd() ? std::string() : _argv[_next++];
}

// Scans from the first argument whatever the cursor has reached, and does not move it. A flag's
// value that reads "--help" or "-h" counts too.
bool CommandLine::asksForHelp() const {
    for (size_t i = _first; i < _argv.size(); ++i) {
        if (isHelp(_argv[i])) {
            return true;
        }
    }
    return false;
}

bool CommandLine::text(const std::string& flag, std::string& out) {
    // An empty argument is treated like a missing one, so the readers built on this can rely on at
    // least one character. A leading '-' is no obstacle, which lets "-5" through as a value.
    if (atEnd() || _argv[_next].empty()) {
        return fail(flag + " needs a value");
    }
    out = _argv[_next++];
    return true;
}

bool CommandLine::integer(const std::string& flag, long long low, long long high, long long& out) {
    std::string value;
    // text() has already recorded its "needs a value" message; calling fail() again here would
    // overwrite it.
    if (!text(flag, value)) {
        return false;
    }
    if (!parseInteger(value, low, high, out)) {
        return fail(flag + " wants a whole number from " + range(low, high) + ", not '" + value +
                    "'");
    }
    return true;
}

bool CommandLine::integer(const std::string& flag, int low, int high, int& out) {
    long long wide = 0;
    if (!integer(flag, static_cast<long long>(low), static_cast<long long>(high), wide)) {
        return false;
    }
    // The bounds were ints, so a value that passed them fits and the cast loses nothing.
    out = static_cast<int>(wide);
    return true;
}

bool CommandLine::integer(const std::string& flag, long low, long high, long& out) {
    long long wide = 0;
    if (!integer(flag, static_cast<long long>(low), static_cast<long long>(high), wide)) {
        return false;
    }
    out = static_cast<long>(wide);
    return true;
}

bool CommandLine::number(const std::string& flag, double low, double high, double& out) {
    std::string value;
    if (!text(flag, value)) {
        return false;
    }
    if (!parseNumber(value, low, high, out)) {
        return fail(flag + " wants a number from " + range(low, high) + ", not '" + value + "'");
    }
    return true;
}

bool CommandLine::number(const std::string& flag, float low, float high, float& out) {
    double wide = 0;
    if (!number(flag, static_cast<double>(low), static_cast<double>(high), wide)) {
        return false;
    }
    // Rounding to float cannot leave the range, because both bounds are floats themselves.
    out = static_cast<float>(wide);
    return true;
}

bool CommandLine::size(const std::string& flag, int low, int high, int& width, int& height) {
    std::string value;
    if (!text(flag, value)) {
        return false;
    }
    if (!parseSize(value, low, high, width, height)) {
        // The casts choose the whole-number range(); with plain ints the call would be ambiguous
        // between the two overloads.
        return fail(flag + " wants WIDTHxHEIGHT, each from " +
                    range(static_cast<long long>(low), static_cast<long long>(high)) + ", not '" +
                    value + "'");
    }
    return true;
}

bool CommandLine::choice(const std::string& flag, const std::vector<std::string>& names,
                         std::string& out) {
    std::string value;
    if (!text(flag, value)) {
        return false;
    }
    // Collects the names passed over on the way, so the list is complete exactly when none matched
    // and the message needs it.
    std::string list;
    for (const std::string& name : names) {
        if (name == value) {
            out = value;
            return true;
        }
        list += (list.empty() ? "" : ", ") + name;
    }
    return fail(flag + " wants one of " + list + ", not '" + value + "'");
}

bool CommandLine::folder(const std::string& flag, std::string& out) {
    std::string value;
    if (!text(flag, value)) {
        return false;
    }
    if (!isFolder(value)) {
        return fail(flag + " wants a folder; '" + value + "' is none");
    }
    out = value;
    return true;
}

bool CommandLine::outputFile(const std::string& flag, std::string& out) {
    std::string value;
    if (!text(flag, value)) {
        return false;
    }
    const size_t slash = value.find_last_of('/');
    // The slash stays in the parent so that "/a.txt" gives "/" and not an empty path; "out/a.txt"
    // gives "out/" and a bare "a.txt" gives ".".
    const std::string parent = slash == std::string::npos ? "." : value.substr(0, slash + 1);
    if (value.back() == '/' || isFolder(value) || !isFolder(parent)) {
        return fail(flag + " wants a file in an existing folder, not '" + value + "'");
    }
    out = value;
    return true;
}

bool CommandLine::wordInteger(const std::string& what, const std::string& word, long long low,
                              long long high, long long& out) {
    if (!parseInteger(word, low, high, out)) {
        return fail(what + " wants a whole number from " + range(low, high) + ", not '" + word +
                    "'");
    }
    return true;
}

bool CommandLine::fail(const std::string& message) {
    _error = _program + ": " + message;
    return false;
}

bool CommandLine::unknown(const std::string& arg) {
    return fail("unknown option '" + arg + "'");
}

bool CommandLine::parseInteger(const std::string& text, long long low, long long high,
                               long long& out) {
    // strtoll would skip leading space, and would answer 0 for an empty text with `end` on the
    // terminator, which looks like success.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // On overflow strtoll returns the nearest limit, which could still lie within low and high, so
    // ERANGE is tested as well. "12x" fails because `end` stops at the 'x'.
    if (*end != '\0' || errno == ERANGE || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

bool CommandLine::parseNumber(const std::string& text, double low, double high, double& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // isfinite refuses "inf", "nan" and overflow such as "1e999"; NaN would otherwise slip past
    // both comparisons, which are false for it.
    if (*end != '\0' || !std::isfinite(value) || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

bool CommandLine::parseSize(const std::string& text, int low, int high, int& width, int& height) {
    // Splits at the first 'x' or 'X': "1280x720" gives 1280 and 720, while "1x2x3" fails because
    // "2x3" is no whole number. Both sides must pass before either output is written.
    const size_t x = text.find_first_of("xX");
    long long w = 0;
    long long h = 0;
    if (x == std::string::npos || !parseInteger(text.substr(0, x), low, high, w) ||
        !parseInteger(text.substr(x + 1), low, high, h)) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace engine
