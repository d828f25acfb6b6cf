/*
 * Builds the table that says which child paths and animation names must exist in which layout
 * file. The entries are literal lists except the children of Fight.json, which fightChildren()
 * puts together because many of them differ only by a number. Paths start below the root and join
 * the names with slashes. An empty list means that nothing of that kind is looked up, as with the
 * children of CountDown.json and the animations of Main_1.json.
 */
#include "LayoutRegistry.h"

namespace {

// Gives the 59 child paths of Fight.json: 29 written out, 24 from the collect loop and 6 from the
// star loop. The names are kept exactly as they are looked up, uneven numbering included:
// cancelicepanel has a plain targetframe but a targetnumber1.
std::vector<std::string> fightChildren() {
    std::vector<std::string> c = {"limitpanel",
                                  "limitpanel/move",
                                  "limitpanel/move/moves",
                                  "limitpanel/move/Image_4",
                                  "limitpanel/time",
                                  "limitpanel/time/minute",
                                  "limitpanel/time/second",
                                  "limitpanel/time/Image_55",
                                  "limitpanel/time/Image_57",
                                  "steppanel",
                                  "steppanel/targetscore",
                                  "steppanel/backimage",
                                  "cancelicepanel",
                                  "cancelicepanel/targetframe",
                                  "cancelicepanel/targetnumber1",
                                  "collectpanel",
                                  "killbugs",
                                  "killbugs/bugcount",
                                  "killbugs/targetframe",
                                  "timepanel",
                                  "timepanel/targetscore",
                                  "cancelallpanel",
                                  "fightscene",
                                  "fightscene/gameboard",
                                  "imagetop",
                                  "imagetop/progressbg",
                                  "imagetop/progressbg/scoreprogress",
                                  "imagetop/Image_8",
                                  "imagetop/Image_8/nowscore"};
    // The number in a collect panel's name is also how many targets it holds. For n = 2 this adds
    // collect2panel with targetframe1, targetnumber1, targetframe2 and targetnumber2; over the
    // four panels that makes 4 + 2 * (1 + 2 + 3 + 4) = 24 paths.
    for (int n = 1; n <= 4; ++n) {
        std::string panel = "collectpanel/collect" + std::to_string(n) + "panel";
        // The panel itself is an entry too, besides its parts.
        c.push_back(panel);
        // Runs to n and not to 4: a fixed bound would demand a targetframe2 inside collect1panel,
        // a path this table does not ask for.
        for (int k = 1; k <= n; ++k) {
            c.push_back(panel + "/targetframe" + std::to_string(k));
            c.push_back(panel + "/targetnumber" + std::to_string(k));
        }
    }
    // Three stars with two paths apiece, from imagetop/star1 to imagetop/star3/stargot. The inner
    // stargot is listed apart from its star, so a layout that has only the outer part does not
    // satisfy the table.
    for (int k = 1; k <= 3; ++k) {
        c.push_back("imagetop/star" + std::to_string(k));
        c.push_back("imagetop/star" + std::to_string(k) + "/stargot");
    }
    return c;
}

} // namespace

// The table is a static local: it is built on the first call, later calls return the same one, and
// the reference stays valid for the rest of the run. Read each list as it stands and do not assume
// the usual pair of window animations: Fight.json lists "window_in" without "window_out", and
// CountDown.json only "play". A new numbered part of the fight layout belongs in the loops of
// fightChildren(), other additions go straight into the entry of their file.
const std::vector<LayoutExpectation>& layoutRegistry() {
    // Every panel (BaseUI) plays "window_in" and "window_out".
    static const std::vector<LayoutExpectation> registry = {
        {"Sample.json",
         {"node", "node/start", "node/background", "node/background/title", "node/background/score",
          "node/background/bar"},
         {"window_in", "window_out", "normal"}},
        {"Fight.json",
         fightChildren(),
         {"window_in", "movenearlyout", "timenearlyout", "limitpanel", "limitpanel_pressed"}},
        {"Tools.json",
         {"node", "node/scoop", "node/scoop/num", "node/hand", "node/hand/num", "node/pineapple",
          "node/pineapple/num"},
         {"window_in", "window_out", "normal"}},
        // The bar's own parts: the wheel opens and closes the row.
        {"Options.json",
         {"optionbutton", "optionpanel", "optionpanel/sound", "optionpanel/music",
          "optionpanel/help", "optionpanel/exit"},
         {"window_in", "window_out", "expand", "collapse"}},
        {"ComboWord.json",
         {"bg", "bg/combonumber"},
         {"combo1", "combo2", "combo3", "combo4", "combo5", "harvesttime"}},
        {"CountDown.json", {}, {"play"}},
        {"TipMoveLeft.json", {"node"}, {"window_in", "window_out", "normal"}},
        {"Rearrange.json", {"node"}, {"window_in", "window_out"}},
        {"ReliveMove.json",
         {"node", "node/continue", "node/continue/AtlasLabel_9", "node/close"},
         {"window_in", "window_out"}},
        {"ReliveTime.json",
         {"node", "node/background/continue", "node/background/continue/AtlasLabel_2",
          "node/close"},
         {"window_in", "window_out"}},
        // The instruction overlays of the three items: "exit" goes back to swapping.
        {"Hand.json", {"node", "node/exit"}, {"window_in", "window_out"}},
        {"Scoop.json", {"node", "node/exit"}, {"window_in", "window_out"}},
        {"Pineapple.json", {"node", "node/exit"}, {"window_in", "window_out"}},
        // The announcements; the numbers are the layout's own, for the panel to fill.
        {"Prompt_movescore.json",
         {"node", "node/targetscore", "node/moves"},
         {"window_in", "window_out"}},
        {"Prompt_timescore.json",
         {"node", "node/targetscore", "node/time"},
         {"window_in", "window_out"}},
        {"Prompt_killbugs.json",
         {"node", "node/targetframe", "node/bugcount"},
         {"window_in", "window_out"}},
        {"Prompt_cancelice.json",
         {"node", "node/targetframe", "node/targetnumber"},
         {"window_in", "window_out"}},
        {"Prompt_collect.json",
         {"node", "node/targetframe1", "node/targetnumber1", "node/targetframe2",
          "node/targetnumber2", "node/targetframe3", "node/targetnumber3", "node/targetframe4",
          "node/targetnumber4"},
         {"window_in", "window_out"}},
        {"Prompt_cancelall.json", {"node"}, {"window_in", "window_out"}},
        {"Main_1.json",
         {"titlebuttonpanel", "titlebuttonpanel/healthbutton/addhealth",
          "titlebuttonpanel/healthbutton/healthlabel", "titlebuttonpanel/starbutton",
          "titlebuttonpanel/starbutton/starlabel", "titlebuttonpanel/goldbutton/addgold",
          "titlebuttonpanel/goldbutton/goldlabel", "titlebuttonpanel/Image_19",
          "titlebuttonpanel/Image_19/healthtimer", "titlebuttonpanel/Image_19/healthtimer/min",
          "titlebuttonpanel/Image_19/healthtimer/second",
          "titlebuttonpanel/Image_19/healthtimer24hours",
          "titlebuttonpanel/Image_19/healthtimer24hours/AtlasLabel_24",
          "titlebuttonpanel/Image_19/healthtimer24hours/AtlasLabel_24_0",
          "titlebuttonpanel/Image_19/healthtimer24hours/AtlasLabel_24_1"},
         {}},
        // The lock panel's own parts: the bar and the two star counts.
        {"Unlock.json",
         {"node", "node/close", "node/barback/bar", "node/stars", "node/need"},
         {"window_in", "window_out"}},
        {"UnlockSucceed.json",
         {"node", "node/continue", "node/close"},
         {"window_in", "window_out"}},
    };
    return registry;
}
