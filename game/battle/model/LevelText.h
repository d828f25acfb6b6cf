#pragma once

#include <string>
#include <vector>

// Strict readers for the text columns of a level record: a value counts only when it is a
// whole decimal number that fits an int (spaces around it are allowed), so that damaged data
// is noticed instead of being read as 0.
bool readLevelInt(const std::string& text, int& out);
// Splits the text at `separator` and reads every piece; answers false, leaving `out` as it
// was, when a piece is not a number.
bool readLevelIntList(const std::string& text, const std::string& separator, std::vector<int>& out);
// The pieces of the text between `separator`s, empty ones included.
std::vector<std::string> splitLevelText(const std::string& text, const std::string& separator);
