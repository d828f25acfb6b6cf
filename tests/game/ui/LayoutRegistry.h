#pragma once

#include <string>
#include <vector>

// What the code looks up in each layout file under publish/ui: child paths from the root and
// layout animations by name. Every layout file must have an entry here, and every entry must
// resolve in its file; a screen that starts asking for a new child or animation adds it here.
struct LayoutExpectation {
    std::string file; // Relative to publish/ui/.
    std::vector<std::string> children;
    std::vector<std::string> animations;
};

const std::vector<LayoutExpectation>& layoutRegistry();
