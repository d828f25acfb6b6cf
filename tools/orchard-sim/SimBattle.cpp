#include "SimBattle.h"

#include "GeneratedLevelRules.h"
#include "StrongBot.h"
#include "engine/base/Director.h"
#include "game/battle/flow/BattleMoveSearch.h"
#include "game/battle/flow/BattleOverEvent.h"
#include "game/battle/flow/LevelBattleHost.h"
#include "game/battle/flow/LevelManager.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/flow/ProcessStepRerangeFruits.h"
#include "game/battle/flow/ProcessStepWaitForMove.h"
#include "game/battle/flow/ReplayManager.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/BattleComboChangeEvent.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleStateChangeEvent.h"
#include "game/battle/model/BattleWaitMoveEvent.h"
#include "game/battle/model/Grid.h"
#include "game/core/Random.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {
constexpr float kFrame = 1.0f / 60.0f;

} // namespace

std::string SimBattle::Result::toJson() const {
    std::ostringstream out;
    out << "{\"level\":" << levelId << ",\"seed\":" << seed << ",\"result\":\"" << result
        << "\",\"score\":" << score << ",\"stars\":" << stars << ",\"moves\":" << movesUsed
        << ",\"waves\":" << waves << ",\"shuffles\":" << shuffles << ",\"frames\":" << frames
        << "}";
    return out.str();
}

bool SimBattle::botByName(const std::string& name, Bot& bot) {
    for (Bot candidate : {Bot::kRandom, Bot::kGreedy, Bot::kStrong}) {
        if (name == botName(candidate)) {
            bot = candidate;
            return true;
        }
    }
    return false;
}

const char* SimBattle::botName(Bot bot) {
    switch (bot) {
    case Bot::kRandom:
        return "random";
    case Bot::kGreedy:
        return "greedy";
    case Bot::kStrong:
        return "strong";
    }
    return "";
}

// The seed is read from _options, not from the moved-from parameter, which works because _options
// is declared before _botRandom. The bot has its own generator, so its choices take no draws from
// the game's shared random source.
SimBattle::SimBattle(Options options)
    : _options(std::move(options)), _botRandom(static_cast<unsigned>(_options.seed)) {}

void SimBattle::setReplayMode() const {
    // Play-back wins when both files are given, so nothing is recorded then.
    if (!_options.replayFile.empty()) {
        ReplayManager::kMode = ReplayManager::kModePlayBack;
        ReplayManager::setReplayFilePath(_options.replayFile);
    } else if (!_options.recordFile.empty()) {
        ReplayManager::kMode = ReplayManager::kModeRecord;
        ReplayManager::setReplayFilePath(_options.recordFile);
    } else {
        ReplayManager::kMode = ReplayManager::kModeOff;
    }
}

Battle* SimBattle::startBattle() {
    if (!_options.generated) {
        // The game's host with the teach gate open: the simulator measures the levels, and a
        // lesson waiting for one particular swap would refuse every other move of the bot.
        Level* level = LevelManager::getInstance()->getLevelByLevelId(_options.levelId);
        return level ? Battle::createInstance(
                           LevelBattleHost::create(level, std::make_unique<OpenTeachGate>()))
                     : nullptr;
    }
    return Battle::createInstance(engine::makeAutoreleased<GeneratedLevelRules>(
        _options.levelId, _options.moves, _options.targetScore, _options.colours));
}

SimBattle::Result SimBattle::play() {
    // A failed start still goes through result(), which reports "no level", and end(), which
    // clears the hooks and the replay path.
    if (start()) {
        runUntilOver();
    }
    Result outcome = result();
    end();
    return outcome;
}

bool SimBattle::start() {
    seedRandom(_options.seed);
    setReplayMode();
    _watcher.watch<BattleWaitMoveEvent>([this](BattleWaitMoveEvent*) { onWait(); });
    _watcher.watch<BattleOverEvent>([this](BattleOverEvent* e) {
        _over = true;
        _won = e->getIsWin();
    });
    _watcher.watch<BattleComboChangeEvent>([this](BattleComboChangeEvent* e) {
        _waves += e->getChangeNum() == BattleComboChangeEvent::kRaise;
    });
    if (!_options.replayFile.empty()) {
        // A recording names its level; loading it here is the load the battle's play-back uses.
        // One that names none is played on the level given, which then refuses it.
        const int recordedLevelId = ReplayManager::getInstance()->getLevelId();
        _options.levelId = recordedLevelId > 0 ? recordedLevelId : _options.levelId;
        // The recording's own seed, when it names one: the line printed is about that battle.
        // The draws are not seeded by it: they come from the recording.
        if (const long seed = ReplayManager::getInstance()->getSeed(); seed >= 0) {
            _options.seed = seed;
        }
    }
    return startBattle() != nullptr;
}

void SimBattle::runUntilOver() {
    // Clearing both flags lets a caller run on after a loss. _frames is kept, so maxFrames limits
    // the whole battle and not each call.
    _over = false;
    _stuck = false;
    engine::Director* director = engine::Director::getInstance();
    for (; !_over && !_stuck && _frames < _options.maxFrames && Battle::getInstance(); ++_frames) {
        director->mainLoop(kFrame);
        // The countdown moves only while a turn is pending. If takeTurn() returns before clearing
        // the flag, the count stays at or below zero and the turn is tried again after the next
        // frame.
        if (_turnPending && --_thinkFrames <= 0) {
            takeTurn();
        }
    }
}

SimBattle::Result SimBattle::result() const {
    Result outcome;
    outcome.levelId = _options.levelId;
    outcome.seed = _options.seed;
    outcome.frames = _frames;
    Battle* battle = Battle::getInstance();
    if (!battle) {
        outcome.result = "no level";
        return outcome;
    }
    // Running out of frames also reads as "stuck", since neither case sets _over.
    outcome.result = _over ? (_won ? "won" : "lost") : "stuck";
    if (!_over && battle->getGridKeys().empty()) {
        outcome.result = "no board";
    }
    outcome.score = battle->getScore();
    outcome.stars = battle->getBattleStar();
    outcome.movesUsed = battle->getMovesUsed();
    outcome.waves = _waves;
    if (auto* shuffle = battle->getProcess()->getStep<ProcessStepRerangeFruits>()) {
        // One execution is left out of the count, so 3 executions report 2 shuffles.
        outcome.shuffles = shuffle->getExecutionCount() - 1;
    }
    return outcome;
}

void SimBattle::end() {
    if (Battle::getInstance()) {
        Battle::destoryInstance();
        engine::Director::getInstance()->mainLoop(kFrame);
    }
    ReplayManager::setReplayFilePath("");
}

void SimBattle::onWait() {
    _turnPending = true;
    // 2 seconds at 60 frames a second gives 120. Rounding keeps a float quotient just under 120
    // from being cut to 119. Zero seconds lets the bot move at the end of the same frame.
    _thinkFrames = static_cast<int>(std::lround(_options.thinkSeconds / kFrame));
}

void SimBattle::takeTurn() {
    ProcessBattle* process = ProcessBattle::current();
    if (!process || !dynamic_cast<ProcessStepWaitForMove*>(process->getCurrentStep())) {
        return;
    }
    // Cleared before any event is raised, because an event below may lead to a new wait, and
    // clearing afterwards would drop that turn.
    _turnPending = false;
    if (process->getState() == ProcessBattle::kNotStarted) {
        // Where the level's opening prompt closes.
        BattleStateChangeEvent::create(ProcessBattle::kPlaying)->happen();
    }
    // The replay control answers the wait itself, possibly already on the change of state.
    const bool stillWaiting = dynamic_cast<ProcessStepWaitForMove*>(process->getCurrentStep());
    const BattleControl* control = Battle::getInstance()->getControl();
    // Returning here leaves no turn pending, so the bot stays idle until the next wait event. Once
    // the control is no longer a replay, that event brings the bot back in.
    if (process->getState() != ProcessBattle::kPlaying || !stillWaiting ||
        (control && control->getType() == BattleControl::kReplay)) {
        return;
    }
    playBotMove();
}

void SimBattle::playBotMove() {
    std::vector<BattleMoveSearch::Move> moves = BattleMoveSearch::findMoves(*Battle::getInstance());
    if (moves.empty()) {
        // A board that no shuffle could give a move: the battle cannot go on without items.
        _stuck = true;
        return;
    }
    size_t chosen = 0;
    if (_options.bot == Bot::kStrong) {
        chosen = StrongBot(*Battle::getInstance()).choose(moves);
    } else if (_options.bot == Bot::kRandom) {
        chosen = std::uniform_int_distribution<size_t>(0, moves.size() - 1)(_botRandom);
    } else {
        auto best = std::max_element(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
            return a.score < b.score;
        });
        chosen = static_cast<size_t>(best - moves.begin());
    }
    touch(moves[chosen].grid1, moves[chosen].grid2);
}

void SimBattle::touch(Grid* first, Grid* second) {
    // As the battle scene does at a wait: the control opens and takes the two touches.
    RefPtr<BattleControl> control(Battle::getInstance()->getControl());
    const int movesBefore = Battle::getInstance()->getMovesUsed();
    control->setIsControlOpenning(true);
    control->onCellSelected(first->getCell());
    control->onCellSelected(second->getCell());
    if (control->getIsControlOpenning() && Battle::getInstance()->getMovesUsed() == movesBefore) {
        // The control refused the swap (a lesson waiting for another one): nothing moves on.
        _stuck = true;
    }
}
