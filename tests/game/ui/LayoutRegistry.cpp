/*
 * Holds the registry as a static list, built on the first call and returned by reference to every
 * caller after that.
 */
#include "LayoutRegistry.h"

const std::vector<LayoutExpectation>& layoutRegistry() {
    // Every panel (BaseUI) plays "window_in" and "window_out".
    static const std::vector<LayoutExpectation> registry = {
        {"Sample.json",
         {"node", "node/start", "node/background", "node/background/title", "node/background/score",
          "node/background/bar"},
         {"window_in", "window_out", "normal"}},
    };
    return registry;
}
