#include "ScreensFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/EventDispatcher.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/battle/flow/BattleFlowSteps.h"
#include "game/battle/flow/Level.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/Constant.h"
#include "game/core/Random.h"
#include "game/core/ThirdManager.h"
#include "game/core/Timer.h"
#include "game/core/TimerManager.h"
#include "game/data/BuyGoldData.h"
#include "game/data/BuyOthersData.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDataTarget.h"
#include "game/data/SaveDocumentManager.h"
#include "game/data/SaveManager.h"
#include "game/economy/ActivityManager.h"
#include "game/economy/ConditionalManager.h"
#include "game/economy/ConsumeManager.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/Money.h"
#include "game/economy/PaymentDataSource.h"
#include "game/economy/PaymentManager.h"
#include "game/economy/Player.h"
#include "game/economy/PlayerEnergyChangeEvent.h"
#include "game/economy/PlayerMoneyChangeEvent.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TutorialTeachGate.h"
#include "game/ui/BuyGold.h"
#include "game/ui/BuyHand.h"
#include "game/ui/BuyHealth.h"
#include "game/ui/BuyMove.h"
#include "game/ui/BuyPineapple.h"
#include "game/ui/BuyScoop.h"
#include "game/ui/BuyTime.h"
#include "game/ui/Cover.h"
#include "game/ui/Failed.h"
#include "game/ui/GiftBox.h"
#include "game/ui/GiftBoxFree.h"
#include "game/ui/Help.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/LevelInfo.h"
#include "game/ui/Loading.h"
#include "game/ui/Main.h"
#include "game/ui/NoEnoughGold.h"
#include "game/ui/Options.h"
#include "game/ui/Pause.h"
#include "game/ui/Quit.h"
#include "game/ui/ScreenHooks.h"
#include "game/ui/SelectLevel.h"
#include "game/ui/Success.h"
#include "game/ui/UnlockPanel.h"
#include "game/ui/UnlockSucceed.h"
#include "support/GameReset.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace screens_test {

namespace {

// One widget of a layout under construction. The map finds a child by name, while order remembers
// when each child was first added; the map alone would give the children back sorted by name.
struct Tree {
    // A node that exists only because a longer path runs through it keeps this default, so callers
    // need not list the containers of their widgets.
    std::string type = "Panel";
    std::map<std::string, std::unique_ptr<Tree>> children;
    std::vector<std::string> order;
};

// Walks the path from the root and creates the nodes that are missing. Only the last segment gets
// the type, so adding "buy/price" as a label leaves an existing "buy" button a button. An empty
// path has no segments and would retype the root itself.
void addPath(Tree& root, const std::string& path, const std::string& type) {
    Tree* node = &root;
    std::stringstream parts(path);
    std::string name;
    while (std::getline(parts, name, '/')) {
        auto& slot = node->children[name];
        if (!slot) {
            // Name and order are recorded together and only on creation, so a widget reached by
            // several paths is still written once.
            slot = std::make_unique<Tree>();
            node->order.push_back(name);
        }
        node = slot.get();
    }
    node->type = type;
}

// Leaves sit apart on a grid of 110 x 70 so that a tap finds exactly one of them.
void write(std::ostream& out, const std::string& name, const Tree& node, int& slot) {
    // Names go into the JSON unescaped, so they must not contain quotes or backslashes.
    out << R"({"name": ")" << name << R"(", "type": ")" << node.type << '"';
    // Panels use up no slot and sit at 0, 0, so nesting leaves in them adds no offset to the grid
    // positions.
    if (node.type == "Panel") {
        out << R"(, "size": [720, 1280], "position": [0, 0])";
    } else {
        // Six columns to a row: slot 0 is at 60, 60, slot 5 at 610, 60, and slot 6 starts the next
        // row at 60, 130. With widgets of 100 x 60 this leaves a gap of 10 both ways.
        const int x = 60 + (slot % 6) * 110;
        const int y = 60 + (slot / 6) * 70;
        // The counter is shared by the whole recursion. A button takes its slot before its
        // children do, so in ReliveMove the continue button, its label and the close button follow
        // one another.
        ++slot;
        out << R"(, "size": [100, 60], "position": [)" << x << ", " << y << "]";
        if (node.type == "AtlasLabel") {
            out << R"(, "text": "0", "charMap": "ui/none.png", "itemWidth": 10, "itemHeight": 10)";
        }
    }
    if (!node.order.empty()) {
        out << R"(, "children": [)";
        for (size_t i = 0; i < node.order.size(); ++i) {
            out << (i ? ", " : "");
            write(out, node.order[i], *node.children.at(node.order[i]), slot);
        }
        out << "]";
    }
    out << "}";
}

// A clip with two key frames of the same opacity, 255: it has a length of 0.1 for code that waits
// for its end, but changes nothing in how the widgets look.
std::string fade(const std::string& name, bool loop = false) {
    return R"({"name": ")" + name + R"(", "loop": )" + (loop ? "true" : "false") +
           R"(, "tracks": [{"widget": "", "frames": [{"time": 0, "opacity": 255}, {"time": 0.1, "opacity": 255}]}]})";
}

// The launch step's offers: the four shop tables, rows sold on this platform.
class ShopSource : public PaymentDataSource {
public:
    // Reads the tables at construction, so they must already be loaded. Gold offers come before
    // the others, which fixes the index ranges: with the default tables, the two gold rows precede
    // the four other rows.
    ShopSource() {
        add<BuyGoldData>("BuyGold");
        add<BuyOthersData>("BuyOthers");
    }
    int getPaymentCommodityCount() override { return static_cast<int>(offers.size()); }
    void onInitFinish() override {}
    // An index outside the list yields null; the range is checked before the cast to size_t, which
    // would turn a negative index into a huge one.
    PaymentCommodity* getPaymentCommodity(int index) override {
        return index >= 0 && index < getPaymentCommodityCount() ? offers[size_t(index)] : nullptr;
    }

private:
    template <typename Record>
    void add(const char* table) {
        PrototypeDataManager* store = PrototypeDataManager::getInstance();
        for (int key : store->getAllDataEntityKeyIdsInTable(table)) {
            // A row that is absent or of another record type is skipped, so an offer's index is
            // its place in the list and not its key id.
            if (auto* record = dynamic_cast<Record*>(store->getDataEntity(table, key))) {
                offers.push_back(record);
            }
        }
    }
    // Plain pointers to the data store's records: destroying the source frees the list but not the
    // records.
    std::vector<PaymentCommodity*> offers;
};

// Kept outside the function that makes it because PaymentManager is given a bare pointer, which
// has to stay valid after sellForMoney returns.
std::unique_ptr<ShopSource> s_source;

} // namespace

// Merges the path lists into one tree and writes it as a layout. Every layout gets window_in,
// window_out and a looping normal clip; the names in animations are added as clips that play once.
std::string panelLayout(const std::vector<std::string>& buttons,
                        const std::vector<std::string>& labels,
                        const std::vector<std::string>& panels,
                        const std::vector<std::string>& animations, int firstSlot) {
    Tree root;
    // Panels go first so that a later list wins when a path is named twice. A parent made on the
    // way is corrected too: "soundbutton/off" first creates soundbutton as a panel, and the button
    // pass then retypes it.
    for (const auto& path : panels) {
        addPath(root, path, "Panel");
    }
    for (const auto& path : buttons) {
        addPath(root, path, "Button");
    }
    for (const auto& path : labels) {
        addPath(root, path, "AtlasLabel");
    }
    std::ostringstream out;
    // Starting further down the grid keeps this layout's widgets away from those of another layout
    // shown at the same time.
    int slot = firstSlot;
    out << R"({"root": )";
    write(out, "root", root, slot);
    out << R"(, "animations": [)" << fade("window_in") << ", " << fade("window_out") << ", "
        << fade("normal", true);
    for (const auto& name : animations) {
        out << ", " << fade(name);
    }
    out << "]}";
    return out.str();
}

// Writes the rows of the Level table, with ids from 10001 upwards and six kinds of level repeating
// in turn. The count must be at least 1, since the column list before the rows ends in a comma.
std::string ScreensTest::levelRows(int count) {
    // Each entry fills two columns at once, targetType and targetList, which is why it carries its
    // own comma and quotes.
    static const char* kTargets[] = {"0, \"3000\"", "1, \"2131:0:5\"", "2, \"0,5,10\"",
                                     "0, \"2500\"", "1, \"1101:0:5\"", "3, \"\""};
    // The collect levels (10005, 10011, 10017, 10023, ...) have one to four targets in turn.
    static const char* kCollectTargets[] = {"1, \"1101:0:5\"", "1, \"1101:0:5,1102:0:6\"",
                                            "1, \"1101:0:5,1102:0:6,1140:0:2\"",
                                            "1, \"1101:0:5,1102:0:6,1103:0:7,2131:0:4\""};
    static const char* kLimits[] = {"0,20", "0,20", "0,20", "1,60", "0,20", "2"};
    std::string rows;
    for (int i = 0; i < count; ++i) {
        const int id = 10001 + i;
        const int kind = i % 6;
        // The second index moves on once per round of six. Level 10005 has i = 4 and gets one
        // target, 10011 has i = 10 and gets two, 10023 gets four, and 10029 starts again with one.
        const char* target = kind == 4 ? kCollectTargets[(i / 6) % 4] : kTargets[kind];
        rows += std::string(i ? ",\n" : "") + "   \"" + std::to_string(id) + "\": [" +
                std::to_string(id) + ", " + std::to_string(kind) + ", " +
                (id == 10004 ? "4" : "0") + ", \"1000,2000,3000\", " + target + ", \"" +
                kLimits[kind] + "\", \"0:10,1:10,2:10\"]";
    }
    return rows;
}

// The whole data set as one JSON text. The goldToRmb argument is placed between quotes that belong
// to the raw strings, so it is passed without quotes of its own. Drops use the game's colon
// notation: "3:10" is 10 energy and "1:10002:3" is three scoops.
std::string ScreensTest::prototypeJson(int levels, const std::string& goldToRmb) {
    return R"({
 "Level": {"columnNames": ["keyId", "levelType", "unlockStar", "starScore", "targetType", "targetList", "levelLimit", "refreshList"],
)" + levelRows(levels) +
           R"(},
 "Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],
   "10001": [10001, "1:50", 10001, "pineapple"], "10002": [10002, "1:30", 10001, "scoop"],
   "10003": [10003, "1:40", 10001, "free hand"]},
 "Commodity": {"columnNames": ["keyId", "price", "drop", "description"],
   "1": [1, "1:60", "3:10", "energy refill"], "3": [3, "1:50", "1:10001:1", "pineapple"],
   "4": [4, "1:30", "1:10002:1", "scoop"], "5": [5, "1:40", "1:10003:1", "free hand"],
   "6": [6, "1:40", "0", "second chance"], "7": [7, "1:20", "0", "gift box draw"]},
 "Platform": {"columnNames": ["keyId", "goldToRmb"], "1": [1, ")" +
           goldToRmb + R"("]},
 "GiftBoxFree": {"columnNames": ["keyId", "rate", "drop", "description", "picName"],
   "1": [1, 100, "2:1:20", "20 gold", "images/prize_gold.png"]},
 "BuyGold": {"columnNames": ["keyId", "platform", "rmb", "name", "gold", "code"],
   "1011": [1011, 1, 6, "60 gold", 60, "G6"], "1012": [1012, 1, 30, "330 gold", 330, "G30"]},
 "BuyGiftBox": {"columnNames": ["keyId", "platform", "rate", "rmb", "drop", "name", "code", "picName"],
   "2001": [2001, 1, 0, 2, "2:1:100", "small box", "B2", "box1.png"]},
 "BuyDisposable": {"columnNames": ["keyId", "platform", "param", "rmb", "drop", "name", "code"],
   "3012": [3012, 1, "1,3012", 2.0, "2:1:200", "starter pack", "P2"]},
 "BuyOthers": {"columnNames": ["keyId", "platform", "rmb", "drop", "name", "code"],
   "4011": [4011, 1, 2, "0", "five more moves", "O1"],
   "4012": [4012, 1, 2, "0", "more time", "O2"],
   "4013": [4013, 1, 2, "3:10", "energy refill", "O3"],
   "4014": [4014, 1, 2, "1:10002:3", "three scoops", "O4"]}
})";
}

// Reads levelCount, goldToRmb and useShippedLayouts, so a test that wants other values has to set
// them before this runs, for example in its constructor.
void ScreensTest::SetUp() {
    engine::Director::getInstance()->setDesignResolutionSize(engine::Size(720, 1280));
    StageTest::SetUp();
    audio = engine::RecordingAudioEngine::install();
    // Must come before loadSaveData, so that saves are looked for in the test's own directory.
    engine::FileUtils::getInstance()->setWritablePath(dir.path() + "/");
    Timer_NS::TimerManager::getInstance()->setClock(clock);
    // The tables come before the launch steps and the economy, which work with their rows.
    PrototypeDataManager::getInstance()->loadFromJsonString(prototypeJson(levelCount, goldToRmb));
    // One position more than there are levels, so the map also has a place after the last level.
    addPositions(levelCount + 1);
    EconomyRegistration::install();
    LevelManager::registerWithSaveSystem();
    // The game's launch steps without the sound.
    SaveDocumentManager::setLaunchSteps({
        {"Player", [] { Player::getInstance(); }},
        {"LevelManager", [] { LevelManager::getInstance(); }},
        {"Items", [] { Player::getInstance()->initItems(); }},
        {"Buffs", [] { Player::getInstance()->initBuffs(); }},
        {"Activities", [] { ActivityManager::getInstance(); }},
    });
    BattleFlowSteps::registerSteps();
    SaveDocumentManager::getInstance();
    SaveManager::getInstance()->loadSaveData();
    SaveDocumentManager::initSaveDocument();
    ScreenHooks::install();
    // Both managers get the same object, so a test finds the screens asked for by spending and by
    // paying in one place.
    ConsumeManager::getInstance()->setScreens(&economyScreens);
    PaymentManager::getInstance()->setScreens(&economyScreens);
    if (useShippedLayouts) {
        // Here the layouts come from the publish folder, and the ones made in memory are not
        // registered at all.
        engine::FileUtils::getInstance()->setSearchPaths(
            {testing_support::sourceDir() + "/publish"});
    } else {
        addLayouts();
    }
}

void ScreensTest::TearDown() {
    // The scene is let go while the game's managers still exist; the payment source goes last,
    // after the reset of the managers that were handed its pointer.
    scene = nullptr;
    testing_support::resetGame();
    s_source.reset();
}

// Numbers start at 1 and climb by 200 in height while x cycles through three columns: 1 is at
// 300,200, 2 at 500,400 and 3 at 100,600.
void ScreensTest::addPositions(int count) {
    std::string plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>)";
    for (int number = 1; number <= count; ++number) {
        plist += "<key>" + std::to_string(number) + "</key><string>" +
                 std::to_string(100 + (number % 3) * 200) + "," + std::to_string(200 * number) +
                 "</string>";
    }
    engine::FileUtils::getInstance()->addMemoryFile("levelifo.plist", plist + "</dict></plist>");
}

// Widget paths and clip names are the contract with the screens, so a rename in a screen's lookup
// has to be repeated here.
void ScreensTest::addLayouts() {
    auto* files = engine::FileUtils::getInstance();
    const std::string p = "positionpanel/";
    files->addMemoryFile(
        "ui/LevelInfo.json",
        panelLayout(
            {p + "close", p + "start"},
            {p + "background/level", p + "background/highestscore",
             p + "background/star1back/star1", p + "background/star2back/star2",
             p + "background/star3back/star3", p + "getscorepanel/scoretext",
             p + "timescorepanel/score"},
            {p + "cancelpanel", p + "killbugs/Image_7", p + "collectpanel", p + "cancelallpanel"}));
    files->addMemoryFile(
        "ui/Success.json",
        panelLayout({"node/close", "node/background/next"},
                    {"node/background/nowscore", "node/background/highestscor",
                     "node/title/titlelevel", "node/background/star1", "node/background/star2",
                     "node/background/star3", "node/background/headline", "node/background/earned",
                     "node/bottom/tip"},
                    {"node/bottom"}, {"getstar"}));
    files->addMemoryFile("ui/Failed.json", panelLayout({"node/close", "node/background/again"},
                                                       {"node/background/tip"}));
    files->addMemoryFile("ui/ReliveMove.json", panelLayout({"node/continue", "node/close"},
                                                           {"node/continue/AtlasLabel_9"}));
    files->addMemoryFile("ui/ReliveTime.json",
                         panelLayout({"node/background/continue", "node/close"},
                                     {"node/background/continue/AtlasLabel_2"}));
    files->addMemoryFile("ui/GiftBoxFree.json",
                         panelLayout({"GetGift", "close", "close2"},
                                     {"Tip", "GetGift/price", "Prize1", "Prize2", "Prize3"},
                                     {"Gift1", "Gift2", "Gift3"}, {"finish"}));
    files->addMemoryFile("ui/GiftBox.json", panelLayout({"buy", "close"}, {"Tip", "buy/price"},
                                                        {"Gift1", "Gift2", "Gift3", "Gift4"}));
    files->addMemoryFile("ui/BuyHealth.json", panelLayout({"buy", "close"}, {"minute", "second"}));
    for (const char* shop : {"ui/BuyHand.json", "ui/BuyScoop.json", "ui/BuyPineapple.json"}) {
        files->addMemoryFile(shop, panelLayout({"buy", "close"}, {}));
    }
    files->addMemoryFile("ui/BuyGold.json",
                         panelLayout({"buy6", "buy30", "buy128", "buy628", "close"}, {}));
    files->addMemoryFile("ui/NoEnoughGold.json", panelLayout({"buygold", "close"}, {}));
    files->addMemoryFile("ui/Loading.json", panelLayout({}, {}, {"node"}, {"loding"}));
    files->addMemoryFile("ui/UICover_1.json", panelLayout({"soundbutton", "musicbutton"}, {},
                                                          {"soundbutton/off", "musicbutton/off"}));
    files->addMemoryFile("ui/Pause.json", panelLayout({"continue", "again", "exit"}, {}));
    files->addMemoryFile("ui/Quit.json", panelLayout({"yes", "no", "close"}, {}));
    files->addMemoryFile("ui/Help.json",
                         panelLayout({"continue", "close"}, {}, {"help1", "help2", "help3"},
                                     {"window_in2", "window_in3"}));
    files->addMemoryFile("ui/Unlock.json",
                         panelLayout({"node/close"}, {"node/stars", "node/need"}));
    files->addMemoryFile("ui/UnlockSucceed.json", panelLayout({"node/continue", "node/close"}, {}));
    // Starts at slot 40 and fills 40 to 44, from 500, 480 on. Main_1 below starts at 60 and ends
    // at 70, so the two can be on screen together without a tap meeting both.
    files->addMemoryFile("ui/Options.json",
                         panelLayout({"optionbutton", "optionpanel/sound", "optionpanel/music",
                                      "optionpanel/help", "optionpanel/exit"},
                                     {}, {}, {"expand", "collapse"}, 40));
    const std::string t = "titlebuttonpanel/";
    files->addMemoryFile(
        "ui/Main_1.json",
        panelLayout({t + "healthbutton/addhealth", t + "goldbutton/addgold", t + "starbutton"},
                    {t + "healthbutton/healthlabel", t + "starbutton/starlabel",
                     t + "goldbutton/goldlabel", t + "Image_19/healthtimer/min",
                     t + "Image_19/healthtimer/second",
                     t + "Image_19/healthtimer24hours/AtlasLabel_24",
                     t + "Image_19/healthtimer24hours/AtlasLabel_24_0",
                     t + "Image_19/healthtimer24hours/AtlasLabel_24_1"},
                    {}, {}, 60));
}

// Call after SetUp. The returned reference does not keep the platform alive; it is good only as
// long as PaymentManager holds on to it.
RecordingPlatform& ScreensTest::sellForMoney() {
    auto platform = engine::makeRef<RecordingPlatform>();
    PaymentManager::getInstance()->setPaymentPlatform(platform);
    s_source = std::make_unique<ShopSource>();
    PaymentManager::getInstance()->init(s_source.get());
    return *platform;
}

// Presses and releases at the widget's centre in world coordinates, then runs one frame. The touch
// carries only a position, so whatever the dispatcher finds there receives it, which may be
// something lying over the widget. A null widget fails the test but returns only from this helper.
void ScreensTest::tap(engine::Widget* widget) {
    ASSERT_NE(widget, nullptr);
    const engine::Vec2 centre = widget->convertToWorldSpace(
        engine::Vec2(widget->getContentSize().width / 2, widget->getContentSize().height / 2));
    auto* input = engine::EventDispatcher::getInstance();
    input->dispatchTouch(engine::TouchPhase::Began, 0, centre);
    input->dispatchTouch(engine::TouchPhase::Ended, 0, centre);
    frames(1);
}

// Takes the file name without its folder and matches it exactly against all effects recorded so
// far, so an earlier sound counts as well.
bool ScreensTest::played(const std::string& effect) const {
    const auto names = audio->namesOf("effect");
    return std::find(names.begin(), names.end(), "soundAndMusic/" + effect) != names.end();
}

void ScreensTest::setEnergy(int value) {
    // The event takes a change and not a total: going from 5 to 2 sends -3.
    PlayerEnergyChangeEvent::create(value - energy(), false)->happen();
}

void ScreensTest::setGold(int value) {
    PlayerMoneyChangeEvent::create(Money(Money::kGold, value - gold()))->happen();
}

int ScreensTest::energy() const {
    return Player::getInstance()->getEnergy();
}

int ScreensTest::gold() const {
    return Player::getInstance()->getMoneyCountByType(Money::kGold);
}

void ScreensTest::setStar(int levelId, int star) {
    // The result is used unchecked, so the id must be one of the loaded levels, 10001 to 10000 +
    // levelCount.
    LevelManager::getInstance()->getLevelByLevelId(levelId)->setStar(star);
}

void ScreensTest::startBattle(int levelId, int state) {
    // If no battle comes into being, the assertion leaves before the state change, which needs
    // one.
    ASSERT_NE(BattleFlow::createInstance(levelId, std::make_unique<TutorialTeachGate>()), nullptr);
    setBattleState(state);
}

void ScreensTest::setBattleState(int state) {
    // The number is cast without a check, so it has to be a value of Battle::BattleState.
    BattleStateChangeEvent::create(static_cast<Battle::BattleState>(state))->happen();
}

} // namespace screens_test
