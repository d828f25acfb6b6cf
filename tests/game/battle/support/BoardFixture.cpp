/*
 * Boards drawn as text are turned into a live Battle and read back as text, so a test can state a
 * position before and after in the same notation. BattleBoard parses the tokens, builds grids,
 * gates, blocks and cells, and links portals last. BattleTest owns the board and the queues of
 * refills, colours and random draws, which BoardHost and ScriptedRandom hand to the battle on
 * request. EventLog and the host's notes record what happened, in order. Queues are filled before
 * the action that uses them, and leftovers fail the test in TearDown.
 */
#include "support/BoardFixture.h"

#include "game/battle/model/BattleBlockLevelDecrease.h"
#include "game/battle/model/BattleBlockRemoveEvent.h"
#include "game/battle/model/BattleBugExpeledEvent.h"
#include "game/battle/model/BattleCellMoveEvent.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleCreateNewCirrusEvent.h"
#include "game/battle/model/BattleCreateNewMudBesideEvent.h"
#include "game/battle/model/BattleExchangeCellEvent.h"
#include "game/battle/model/BattleFruitConvertByPineappleEvent.h"
#include "game/battle/model/BattleFruitConvertionEvent.h"
#include "game/battle/model/BattleFruitSwallowedEvent.h"
#include "game/battle/model/BattleGenerateNewCellEvent.h"
#include "game/battle/model/BattleGridDetonatedEvent.h"
#include "game/battle/model/BattleRemoveFruitEvent.h"
#include "game/battle/model/BattleRemoveFruitGroupEvent.h"
#include "game/battle/model/BattleRemoveGridsGroupEvent.h"
#include "game/battle/model/BattleRoachMoveEvent.h"
#include "game/battle/model/BattleScoreChangeEvent.h"
#include "game/battle/model/BattleSpeacialFruitsConvertToIrregularGroupEvent.h"
#include "game/battle/model/BlockRemoveHandler.h"
#include "game/battle/model/BoardScan.h"
#include "game/battle/model/Bug.h"
#include "game/battle/model/Cirrus.h"
#include "game/battle/model/FruitGroup.h"
#include "game/battle/model/Gate.h"
#include "game/battle/model/GatewayExit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/GridNewCellGenerator.h"
#include "game/battle/model/Ice.h"
#include "game/battle/model/Mud.h"
#include "game/battle/model/PurpleCirrus.h"
#include "game/battle/model/Roach.h"
#include "game/battle/model/Snow.h"
#include "game/battle/model/SpecialFruit.h"
#include "game/core/Constant.h"
#include "game/data/PrototypeDataManager.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace {

// Score and removal handler of every block kind the pictures use.
const char* const kBlockTable = R"({"Block": {
  "columnNames": ["keyId", "score", "removeType", "description"],
  "2110": [2110, 40, 1, "vine"],
  "2120": [2120, 200, 1, "cockroach"],
  "2130": [2130, 100, 1, "ice"], "2131": [2131, 100, 1, "ice"], "2132": [2132, 100, 1, "ice"],
  "2133": [2133, 100, 1, "ice"],
  "2140": [2140, 60, 1, "purple vine"],
  "2210": [2210, 50, 2, "snow"], "2211": [2211, 50, 2, "snow"], "2212": [2212, 50, 2, "snow"],
  "2213": [2213, 50, 2, "snow"],
  "2220": [2220, 80, 2, "mud"]
}})";

// The second digit of these ids chooses the kind that Grid::createGrid and Gate::createGate build.
constexpr unsigned kGeneratorGridId = 3100;
constexpr unsigned kNormalGridId = 3200;
constexpr unsigned kEntranceGateId = 4100;
constexpr unsigned kExitGateId = 4200;
constexpr unsigned kBugGateId = 4300;

// Splits on any run of blanks, so pictures may be padded to line up their columns. An empty row
// gives no tokens.
std::vector<std::string> splitTokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> tokens;
    std::string token;
    while (in >> token) {
        tokens.push_back(token);
    }
    return tokens;
}

// One token of a picture, taken apart: prefixes, cell, an optional "!" and blocks after a slash.
// "Xa1!/i1c" is the exit of portal a holding an initial fruit of colour 1 under ice of level 1 and
// a vine. A zero in entrance or exit means no portal, and "." is an empty cell.
struct Token {
    bool hole = false;
    bool generator = false;
    bool bugGate = false;
    char entrance = 0;
    char exit = 0;
    std::string cell = ".";
    bool initial = false;
    std::vector<unsigned> blocks;
};

// Moves i forward only when a digit was read. Otherwise both arguments stay as they were, so a
// level that is left out remains the caller's 0.
bool readDigit(const std::string& text, size_t& i, int& digit) {
    if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        digit = text[i++] - '0';
        return true;
    }
    return false;
}

// Keeps the written order, in which buildGrid later adds the blocks: "i2c" gives 2132 and then
// 2110. Ice and snow take one digit as their level. An unknown letter fails the test and is
// skipped, and reading goes on after it.
std::vector<unsigned> parseBlocks(const std::string& text) {
    std::vector<unsigned> ids;
    for (size_t i = 0; i < text.size();) {
        const char kind = text[i++];
        int level = 0;
        switch (kind) {
        case 'c':
            ids.push_back(Cirrus::kElementId);
            break;
        case 'p':
            ids.push_back(PurpleCirrus::kElementId);
            break;
        case 'r':
            ids.push_back(Roach::kElementId);
            break;
        case 'm':
            ids.push_back(Mud::kElementId);
            break;
        case 'i':
            readDigit(text, i, level);
            ids.push_back(Ice::kElementIdBase + level);
            break;
        case 's':
            readDigit(text, i, level);
            ids.push_back(Snow::kElementIdBase + level);
            break;
        default:
            ADD_FAILURE() << "unknown block '" << kind << "' in /" << text;
        }
    }
    return ids;
}

Token parseToken(const std::string& text) {
    Token token;
    // A hole is the whole token; it cannot carry a gate, a cell or blocks.
    if (text == "#") {
        token.hole = true;
        return token;
    }
    size_t i = 0;
    // Prefixes may come in any order and the first other character ends them. E and X take the
    // next character as the portal's name, so "Ea1" leaves i at 2 and "1" as the cell. With no
    // name after it, at() throws.
    for (bool prefix = true; prefix && i < text.size();) {
        switch (text[i]) {
        case 'G':
            token.generator = true;
            ++i;
            break;
        case '@':
            token.bugGate = true;
            ++i;
            break;
        case 'E':
            token.entrance = text.at(i + 1);
            i += 2;
            break;
        case 'X':
            token.exit = text.at(i + 1);
            i += 2;
            break;
        default:
            prefix = false;
        }
    }
    // Searched from the end of the prefixes; without a slash the rest of the token is the cell.
    const size_t slash = text.find('/', i);
    std::string cell = text.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
    if (!cell.empty() && cell.back() == '!') {
        token.initial = true;
        cell.pop_back();
    }
    // A token such as "G" or "/i1" names no cell and counts as empty.
    token.cell = cell.empty() ? "." : cell;
    if (slash != std::string::npos) {
        token.blocks = parseBlocks(text.substr(slash + 1));
    }
    return token;
}

std::string cellToken(const MoveableCell* cell) {
    if (!cell) {
        return ".";
    }
    // Bugs are handled first because the lines below treat the cell as a fruit without a null
    // check.
    if (cell->isBug()) {
        return "B";
    }
    const Fruit* fruit = cell->asFruit();
    static const char* const kSuffix[] = {"", "h", "v", "a"};
    // Returned before kSuffix is indexed, as the table covers only plain, horizontal, vertical and
    // area fruits. The multi-colour fruit also shows no colour.
    if (fruit->getType() == Fruit::kMultiColorType) {
        return "*";
    }
    return std::to_string(fruit->getColor()) + kSuffix[fruit->getType()];
}

// Inverse of parseBlocks. The level comes from the removal handler where there is one, otherwise
// from the last digit of the id. Dividing by ten drops that digit, so 2130 to 2133 all give 213
// and read as ice.
std::string blockToken(const Block* block) {
    const unsigned id = block->getElementId();
    const BlockRemoveHandler* handler = block->getRemoveHandler();
    const std::string level =
        std::to_string(handler ? handler->getCurrentLevel() : static_cast<int>(id % 10));
    switch (id / 10) {
    case 211:
        return "c";
    case 212:
        return "r";
    case 213:
        return "i" + level;
    case 214:
        return "p";
    case 221:
        return "s" + level;
    case 222:
        return "m";
    default:
        return "?";
    }
}

std::string gateToken(const Grid* grid, const std::map<int, char>& entranceNames) {
    const Gate* gate = grid->getGate();
    if (!gate) {
        return "";
    }
    if (auto exit = dynamic_cast<const GatewayExit*>(gate)) {
        // An exit is named after the entrance it feeds from. One that was never linked has a
        // position that matches no entrance and reads "X?".
        auto it = entranceNames.find(MapTile::getGridKeyByPosition(exit->getEnterGridPos()));
        return std::string("X") + (it == entranceNames.end() ? '?' : it->second);
    }
    // Entrances are recognised by their key in the map, not by class. A gate that is neither an
    // exit nor listed there reads "@", even an entrance that a test adds after the picture was
    // built.
    auto it = entranceNames.find(grid->getGridKey());
    if (it != entranceNames.end()) {
        return std::string("E") + it->second;
    }
    return "@";
}

// Portal names are kept per battle so that pictures read back the letters they were written
// with.
std::map<int, char>& portalNames() {
    // Maps the key of an entrance grid to its letter; an entrance at (1,1) has key 11. The map
    // outlives each board, so the BattleBoard constructor empties it first.
    static std::map<int, char> names;
    return names;
}

std::string fullToken(const Grid* grid) {
    if (!grid) {
        return "#";
    }
    // The parts are joined in the order parseToken reads them, so a printed board can be pasted
    // into a test as a picture.
    std::string token = dynamic_cast<const GridNewCellGenerator*>(grid) ? "G" : "";
    token += gateToken(grid, portalNames());
    token += cellToken(grid->getCell());
    if (grid->getCell() && grid->getCell()->getIsInitalCall()) {
        token += "!";
    }
    if (!grid->getBlocks().empty()) {
        token += "/";
        for (const auto& block : grid->getBlocks()) {
            token += blockToken(block);
        }
    }
    return token;
}

// Pads tokens to the widest one plus a blank and trims line ends. Expected pictures and real
// boards both pass through here, so spacing never decides a comparison: "1" beside "2/i1" is
// followed by four blanks on both sides. Short rows are not filled up; a board prints "#" where a
// row was short, and the expected picture has to write it.
std::string layoutTokens(const std::vector<std::vector<std::string>>& rows) {
    size_t width = 1;
    for (const auto& row : rows) {
        for (const auto& token : row) {
            width = std::max(width, token.size());
        }
    }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (const auto& token : row) {
            line += token + std::string(width + 1 - token.size(), ' ');
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        out += line + "\n";
    }
    return out;
}

} // namespace

// Events may come without a grid, which is logged as "-". The casts print "2,1" instead of
// fractions.
std::string at(const Grid* grid) {
    if (!grid) {
        return "-";
    }
    return std::to_string(static_cast<int>(grid->getPosition().x)) + "," +
           std::to_string(static_cast<int>(grid->getPosition().y));
}

// Builds the id from 1100, ten times the kind and the colour: "2v" is kind 2 and colour 2, so
// 1122. Returns null for an empty cell without complaint, and null with a test failure for a token
// it cannot read. Refill tokens come here directly, so a "!" is not accepted; for pictures
// parseToken has already removed it.
RefPtr<MoveableCell> makeCellFromToken(const std::string& token) {
    if (token == "." || token.empty()) {
        return nullptr;
    }
    if (token == "B") {
        return engine::makeAutoreleased<Bug>();
    }
    if (token == "*") {
        return MoveableCell::createMoveableCell(1140);
    }
    static const std::string kSuffixes = "hva";
    const int colour = token[0] - '0';
    const size_t suffix = token.size() > 1 ? kSuffixes.find(token[1]) : 0;
    // For an unknown suffix the sum wraps round to 0, which is harmless because the check below
    // rejects the token before kind is used.
    const size_t kind = token.size() > 1 ? suffix + 1 : 0;
    if (colour < 0 || colour > 5 || suffix == std::string::npos || token.size() > 2) {
        ADD_FAILURE() << "unknown cell '" << token << "'";
        return nullptr;
    }
    return MoveableCell::createMoveableCell(1100 + static_cast<unsigned>(kind * 10 + colour));
}

// ---- ScriptedRandom ----

ScriptedRandom::ScriptedRandom() {
    // From here on random draws are answered by this object, until it is destroyed or another
    // source is set.
    setRandomSource(this);
}

ScriptedRandom::~ScriptedRandom() {
    // Only removes itself, so a source installed later stays in place.
    if (getRandomSource() == this) {
        setRandomSource(nullptr);
    }
}

void ScriptedRandom::push(std::initializer_list<int> values) {
    _values.insert(_values.end(), values.begin(), values.end());
}

// Each draw is noted, scripted or not: the upper bound alone when the range starts at 0, otherwise
// "3..9". With nothing queued the answer is low, which keeps unscripted draws repeatable. The
// upper bound is exclusive; a queued value outside the range fails the test but is still handed
// over.
bool ScriptedRandom::takeRecordedRandom(int low, int high, int& value) {
    _draws.push_back(low == 0 ? std::to_string(high)
                              : std::to_string(low) + ".." + std::to_string(high));
    value = low;
    if (!_values.empty()) {
        value = _values.front();
        _values.pop_front();
        EXPECT_TRUE(value >= low && value < high)
            << "scripted draw " << value << " outside " << low << ".." << high;
    }
    return true;
}

// ---- EventLog ----

EventLog::EventLog() {
    // Each watch gives an event type and the line that it adds. Tests compare these lines
    // literally, so the first word and the order of the fields are part of the notation and cannot
    // change without them.
    watch<BattleCellMoveEvent>(
        [](auto* e) { return "move " + at(e->getFromGrid()) + ">" + at(e->getToGrid()); });
    watch<BattleGenerateNewCellEvent>([](auto* e) { return "new " + at(e->getGrid()); });
    // The first number is the remove type. "kept" marks a fruit that was hit but stays on its
    // grid, as under a vine.
    watch<BattleRemoveFruitEvent>([](auto* e) {
        return "remove " + std::to_string(e->getRemoveType()) + " " + at(e->getFruit()->getGrid()) +
               (e->getIsFruitRemoved() ? "" : " kept");
    });
    watch<BattleScoreChangeEvent>([](auto* e) {
        return "score " + std::to_string(e->getChangeScore()) + " " + at(e->getCenterGrid());
    });
    watch<BattleBlockLevelDecrease>([](auto* e) {
        return "hit " + std::to_string(e->getBlock()->getElementId()) + " " +
               at(e->getBlock()->getGrid());
    });
    // This event can arrive without its block, which is then logged as id 0.
    watch<BattleBlockRemoveEvent>([](auto* e) {
        return "break " + std::to_string(e->getBlock() ? e->getBlock()->getElementId() : 0) + " " +
               at(e->getGrid());
    });
    watch<BattleGridDetonatedEvent>([](auto* e) { return "detonate " + at(e->getGrid()); });
    watch<BattleRemoveGridsGroupEvent>([](auto* e) {
        return "group " + std::to_string(e->getGridGroup()->getKeyId()) + " " +
               at(e->getGridGroup()->getCenterGrid());
    });
    watch<BattleSpeacialFruitsConvertToIrregularGroupEvent>(
        [](auto* e) { return "absorb " + at(e->getFirstGrid()) + " " + at(e->getSecondGrid()); });
    watch<BattleFruitSwallowedEvent>([](auto* e) { return "swallow " + at(e->getGrid()); });
    watch<BattleFruitConvertByPineappleEvent>(
        [](auto* e) { return "pineapple " + at(e->getConvertGrid()); });
    watch<BattleFruitConvertionEvent>([](auto* e) { return "convert " + at(e->getConvertGrid()); });
    watch<BattleBugExpeledEvent>([](auto* e) { return "expel " + at(e->getBug()->getGrid()); });
    watch<BattleExchangeCellEvent>(
        [](auto* e) { return "exchange " + at(e->getMoveGrid1()) + " " + at(e->getMoveGrid2()); });
    watch<BattleRoachMoveEvent>(
        [](auto* e) { return "roach " + at(e->getFromGrid()) + ">" + at(e->getGrid()); });
    watch<BattleCreateNewMudBesideEvent>([](auto* e) { return "mud " + at(e->getGrid()); });
    watch<BattleCreateNewCirrusEvent>([](auto* e) { return "cirrus " + at(e->getGrid()); });
}

EventLog::~EventLog() = default;

std::vector<std::string> EventLog::linesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start of the line. A prefix need
    // not end at a word, so "remove 2" selects all removals of that type whatever their grid.
    std::copy_if(_lines.begin(), _lines.end(), std::back_inserter(out),
                 [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return out;
}

// ---- BattleBoard ----

BattleBoard::BattleBoard(const Picture& rows, RefPtr<BattleHost> host) {
    // The battle must exist before the rows are read, since buildGrid inserts into it.
    Battle::createInstanceForBoard(std::move(host));
    portalNames().clear();
    _height = static_cast<int>(rows.size());
    for (int r = 0; r < _height; ++r) {
        const auto tokens = splitTokens(rows[static_cast<size_t>(r)]);
        _width = std::max(_width, static_cast<int>(tokens.size()));
        for (int x = 0; x < static_cast<int>(tokens.size()); ++x) {
            // The first row is the top one: with three rows, r = 0 becomes y = 2 and the last row
            // y = 0.
            buildGrid(tokens[static_cast<size_t>(x)], x, _height - 1 - r);
        }
    }
    // Only now are all entrances known, wherever they stand in the picture.
    linkPortals();
}

void BattleBoard::linkPortals() {
    for (auto& [exit, name] : _pendingExits) {
        bool linked = false;
        // The search does not stop at a match, so of two entrances with the same letter the one
        // with the higher key is used. Several exits may share one entrance. An entrance without
        // an exit is not reported.
        for (const auto& [key, entrance] : portalNames()) {
            if (entrance == name) {
                exit->setEnterGridPos(MapTile::getGridPositionByKey(key));
                linked = true;
            }
        }
        EXPECT_TRUE(linked) << "portal " << name << " has an exit and no entrance";
    }
    // The list holds bare pointers to gates, so it is not kept beyond the linking.
    _pendingExits.clear();
}

void BattleBoard::buildGrid(const std::string& text, int x, int y) {
    const Token token = parseToken(text);
    if (token.hole) {
        // A hole has no grid object at all; look-ups there give null.
        return;
    }
    const Vec2 position(static_cast<float>(x), static_cast<float>(y));
    RefPtr<Grid> g = Grid::createGrid(token.generator ? kGeneratorGridId : kNormalGridId, position);
    battle()->insertGrid(g);
    // A grid takes one gate, so if a token names several, an entrance goes before an exit and an
    // exit before a bug gate.
    if (token.entrance) {
        g->setGate(Gate::createGate(g, kEntranceGateId));
        portalNames()[g->getGridKey()] = token.entrance;
    } else if (token.exit) {
        RefPtr<Gate> gate = Gate::createGate(g, kExitGateId);
        g->setGate(gate);
        // The entrance may come later in the picture.
        _pendingExits.emplace_back(static_cast<GatewayExit*>(gate.get()), token.exit);
    } else if (token.bugGate) {
        g->setGate(Gate::createGate(g, kBugGateId));
    }
    // Blocks go in before the cell, because the check below asks them whether the grid can hold
    // one: a fruit drawn together with snow or mud fails the test.
    for (unsigned id : token.blocks) {
        g->addBlock(Block::createBlock(id));
    }
    if (RefPtr<MoveableCell> cell = makeCellFromToken(token.cell)) {
        EXPECT_TRUE(g->getCellSettableAndReserable()) << "a cell under a filling block: " << text;
        cell->setIsInitalCall(token.initial);
        g->setCell(cell);
    }
}

Grid* BattleBoard::grid(int x, int y) const {
    return battle()->getGridAt(x, y);
}

MoveableCell* BattleBoard::cell(int x, int y) const {
    Grid* g = grid(x, y);
    return g ? g->getCell() : nullptr;
}

Fruit* BattleBoard::fruit(int x, int y) const {
    Grid* g = grid(x, y);
    return g ? g->getFruit() : nullptr;
}

// Everything on the board in full notation, top row first. The extent is that of the original
// picture, so grids inserted outside it do not appear.
std::string BattleBoard::picture() const {
    std::vector<std::vector<std::string>> rows;
    for (int y = _height - 1; y >= 0; --y) {
        rows.emplace_back();
        for (int x = 0; x < _width; ++x) {
            rows.back().push_back(fullToken(grid(x, y)));
        }
    }
    return layoutTokens(rows);
}

// Cells and holes only, for tests that do not care about gates, blocks or the initial mark.
std::string BattleBoard::cells() const {
    std::vector<std::vector<std::string>> rows;
    for (int y = _height - 1; y >= 0; --y) {
        rows.emplace_back();
        for (int x = 0; x < _width; ++x) {
            Grid* g = grid(x, y);
            rows.back().push_back(g ? cellToken(g->getCell()) : "#");
        }
    }
    return layoutTokens(rows);
}

// Brings an expected picture into the form that picture() and cells() return, without building a
// board.
std::string BattleBoard::layout(const Picture& rows) {
    std::vector<std::vector<std::string>> tokens;
    for (const auto& row : rows) {
        tokens.push_back(splitTokens(row));
    }
    return layoutTokens(tokens);
}

bool BattleBoard::settle() {
    return BoardScan::settle(*battle());
}

// Exchanges the cells through the event itself; whether the swap lines anything up is not asked
// here.
void BattleBoard::swap(int x1, int y1, int x2, int y2) {
    BattleExchangeCellEvent::create(grid(x1, y1), grid(x2, y2))->happen();
}

// Groups through one grid in all directions; 9 lets a line run the full width of the board.
FruitGroupList BattleBoard::groupsAt(int x, int y) const {
    FruitGroupList groups;
    battle()->analizeFruitGroup(groups, grid(x, y), Battle::kAllDirections, 9);
    return groups;
}

void BattleBoard::removeGroups(const FruitGroupList& groups) {
    for (const RefPtr<FruitGroup>& group : groups) {
        // Asked before the removal, while the fruits of the group are still on their grids. The
        // conversion follows it and puts the new fruit on the centre grid. Null means that the
        // group earns no special fruit.
        RefPtr<SpecialFruit> special = group->analizeSpecialFruit();
        BattleRemoveFruitGroupEvent::create(group)->happen();
        if (special) {
            BattleFruitConvertionEvent::create(group->getCenterGrid(), special)->happen();
        }
    }
}

// ---- BattleTest ----

BattleTest::BattleTest() {
    // Block records have to be in place before a test draws its first board.
    PrototypeDataManager::getInstance()->loadFromJsonString(kBlockTable);
}

// A leftover means that the battle asked for less than the test expected, which the board alone
// might not show.
void BattleTest::TearDown() {
    EXPECT_TRUE(_refills.empty()) << _refills.size() << " refill cells left unused";
    EXPECT_TRUE(_colors.empty()) << _colors.size() << " random colours left unused";
    EXPECT_EQ(random.pending(), 0u) << "scripted random draws left unused";
}

// The battle and board go first, then the pool lets go of objects still waiting in it, and only
// then are the data and event singletons destroyed, so that nothing released earlier finds them
// gone. The two static flags belong to no instance and would carry over into the next test.
BattleTest::~BattleTest() {
    Battle::destoryInstance();
    _board.reset();
    _pool.drain();
    Mud::_isMudRemoved = false;
    PurpleCirrus::_isPurpleCurrierRemoved = false;
    PrototypeDataManager::destoryInstance();
    Constant::destroyInstance();
    Event_NS::EventCenter::destoryInstance();
}

BattleBoard& BattleTest::makeBoard(const Picture& rows, RefPtr<BattleHost> host) {
    // The new battle is set up before the old board object is freed. Queues, events and seamCalls
    // belong to the fixture and survive, so a test that draws several boards clears what it
    // compares.
    _board = std::make_unique<BattleBoard>(
        rows, host ? std::move(host) : RefPtr<BattleHost>(engine::makeRef<BoardHost>(*this)));
    return *_board;
}

// Adds to the end of the queue; generators are served from the front in the order they ask.
void BattleTest::refills(const std::string& cellTokens) {
    for (const auto& token : splitTokens(cellTokens)) {
        _refills.push_back(token);
    }
}

void BattleTest::randomColors(std::initializer_list<int> colors) {
    _colors.insert(_colors.end(), colors.begin(), colors.end());
}

void BattleTest::useBlockRecords(const std::string& json) {
    // Destroying the instance first drops the table loaded by the constructor, so only the records
    // given here remain.
    PrototypeDataManager::destoryInstance();
    PrototypeDataManager::getInstance()->loadFromJsonString(json);
}

// An empty queue is a test failure, not an empty answer, so an unexpected refill is noticed. Null
// keeps the battle running up to the end of the test. A queued "." also gives null, but without a
// failure.
RefPtr<MoveableCell> BattleTest::nextRefill() {
    if (_refills.empty()) {
        ADD_FAILURE() << "a generator asked for a cell and the refill queue is empty";
        return nullptr;
    }
    const std::string token = _refills.front();
    _refills.pop_front();
    return makeCellFromToken(token);
}

int BattleTest::nextColor() {
    if (_colors.empty()) {
        ADD_FAILURE() << "a random fruit colour was drawn and none is queued";
        // Any valid colour will do here, as the test has already failed.
        return 0;
    }
    const int colour = _colors.front();
    _colors.pop_front();
    return colour;
}

// ---- BoardHost ----

bool BoardHost::getIsOutOfLimit() const {
    // The host reads the fixture's fields at each call, so a test can change them in the middle of
    // a run.
    return _test.levelLimitReached;
}

RefPtr<Grid> BoardHost::getGrid(const Vec2& position) {
    return Battle::getInstance()->getGridByPosition(position);
}

RefPtr<MoveableCell> BoardHost::getInitalMoveCell(const Vec2& position) {
    // The board is already filled from the picture, so the initial cell is the one standing there.
    // The position must be that of an existing grid.
    return Battle::getInstance()->getGridByPosition(position)->getCell();
}

RefPtr<MoveableCell> BoardHost::getNextRefreshMovecell() {
    // noRefills stands for a level that makes no cells and skips the queue, so null is then no
    // failure.
    return _test.noRefills ? nullptr : _test.nextRefill();
}

int BoardHost::getRandomFruitColor() {
    return _test.nextColor();
}

void BoardHost::onBugExpeled(Bug* bug) {
    note("bug target " + at(bug->getGrid()));
}

void BoardHost::plusLevelTime(float seconds) {
    // Seconds are cut to whole numbers in the log: 2.9 reads "+2".
    note("time +" + std::to_string(static_cast<int>(seconds)));
}

Battle::BattleState BoardHost::getBattleState() const {
    return static_cast<Battle::BattleState>(_test.battleState);
}

void BoardHost::setBattleState(Battle::BattleState state) {
    // Stored as well as noted, so that the next getBattleState returns the new state.
    _test.battleState = state;
    note("state " + std::to_string(state));
}

bool BoardHost::getNextControlRecord(engine::VariantMap& record) {
    // Without a callback there is no record, and the empty callback is not called.
    return _test.recordedControls && _test.recordedControls(record);
}

// Replaces the battle's control for real only when changesControl is set. Otherwise the request is
// just noted and answered with 0.
int BoardHost::changeControl(int controlType) {
    if (changesControl) {
        return BattleControl::replaceBattleControl(*Battle::getInstance(), controlType);
    }
    note("control " + std::to_string(controlType));
    return 0;
}

void BoardHost::changePlayerItemCount(int itemId, int change) {
    note("item " + std::to_string(itemId) + " " + std::to_string(change));
}

void BoardHost::levelWin(int score) {
    note("win " + std::to_string(score));
}

void BoardHost::reportItemUse(int itemId) {
    note("report " + std::to_string(itemId));
}

void BoardHost::note(const std::string& line) {
    // All host calls share this one list, which keeps their order across different kinds of call.
    _test.seamCalls.push_back(line);
}

// Of every odds rolls, one gives a hole, one a multi-colour fruit and one empty snow; with 40 the
// remaining 37 are fruits. Needs odds above 3 to produce fruits, at most six colours and a list of
// extras that is not empty. The standard fixes the output of mt19937, and plain remainders are
// used, so a seed gives the same boards everywhere.
Picture randomBoardPicture(std::mt19937& random, int colours, int odds,
                           const std::vector<std::string>& extras) {
    Picture picture;
    for (int y = 0; y < BoardSize::kRows; ++y) {
        std::string row;
        for (int x = 0; x < BoardSize::kColumns; ++x) {
            const int roll = static_cast<int>(random() % unsigned(odds));
            std::string token = roll == 0   ? "#"
                                : roll == 1 ? "*"
                                : roll == 2 ? "./s1"
                                            : std::to_string(random() % unsigned(colours));
            // The extra is drawn only for fruits and appended to the digit: "2" becomes "2h" or
            // "2/c". Adding or reordering draws here would change all later tokens of the same
            // seed.
            if (roll > 2) {
                token += extras[random() % extras.size()];
            }
            row += (x ? " " : "") + token;
        }
        picture.push_back(row);
    }
    return picture;
}
