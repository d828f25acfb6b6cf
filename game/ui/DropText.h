#pragma once

#include <string>

// What a drop text ("2:1:100,1:10002:1", the reward format of the data) gives, in the words a
// prize or an offer shows the player: "100 gold, 1 scoop". Parts that grant nothing are left
// out; a text that grants nothing reads as an empty string.
struct DropText {
    static std::string describe(const std::string& dropText);
};
