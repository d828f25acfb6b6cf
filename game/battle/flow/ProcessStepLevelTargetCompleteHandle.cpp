/*
 * Finishes a battle whose target is met, in a way that depends on the kind of target. A remove or
 * bug level goes through harvest: a sub-process for special fruits, then one for the remaining
 * turns, then the win. onProcessFinished links these stages, and a stage missing from the
 * definitions is passed over. The static helpers that build and run a sub-process also serve
 * ProcessStepLevelLimitOverHandle.
 */
#include "game/battle/flow/ProcessStepLevelTargetCompleteHandle.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PlistReader.h"
#include "game/battle/flow/BattleOverEvent.h"
#include "game/battle/flow/BattleStepSupport.h"
#include "game/battle/flow/ProcessBattle.h"
#include "game/battle/model/BattleStateChangeEvent.h"

engine::RefPtr<ProcessStepLevelTargetCompleteHandle>
ProcessStepLevelTargetCompleteHandle::create(ProcessBattle* process) {
    return engine::makeAutoreleased<ProcessStepLevelTargetCompleteHandle>(process);
}

ProcessStepLevelTargetCompleteHandle::ProcessStepLevelTargetCompleteHandle(ProcessBattle* process)
    : ProcessStepNormal(process), _battleProcess(process) {
    // One read of the file for both: every battle makes this step.
    const engine::VariantMap definitions = readDefinitions();
    _removeSpecialFruitProcess = createSubProcess(definitions, kRemoveSpecialFruitProcess);
    _turnRemainderStepProcess = createSubProcess(definitions, kTurnRemainderStepProcess);
}

ProcessStepLevelTargetCompleteHandle::~ProcessStepLevelTargetCompleteHandle() {
    for (auto* sub : {_removeSpecialFruitProcess.get(), _turnRemainderStepProcess.get()}) {
        if (sub) {
            // The sub-process may outlive this step if something else holds it, so it must not
            // keep a pointer to it as delegate.
            sub->setDelegate(nullptr);
            sub->clean();
        }
    }
}

engine::RefPtr<Process_NS::Process>
ProcessStepLevelTargetCompleteHandle::createSubProcess(const char* name) {
    return createSubProcess(readDefinitions(), name);
}

engine::VariantMap ProcessStepLevelTargetCompleteHandle::readDefinitions() {
    // Every battle makes these steps: the file's text is read once for the run.
    const std::string* text = engine::FileUtils::getInstance()->getResourceString(kProcessesFile);
    // An unreadable file becomes an empty map, so it ends like a missing definition: a null
    // process and a log line rather than a stop.
    return text ? engine::PlistReader::parseDictionary(*text, kProcessesFile)
                : engine::VariantMap{};
}

engine::RefPtr<Process_NS::Process>
ProcessStepLevelTargetCompleteHandle::createSubProcess(const engine::VariantMap& definitions,
                                                       const char* name) {
    engine::RefPtr<Process_NS::Process> process =
        Process_NS::Process::createProcessByDefinitions(name, definitions, kProcessesFile);
    if (!process) {
        ORCHARD_LOGE("Battle", "%s has no %s; the harvest skips it", kProcessesFile, name);
    }
    return process;
}

void ProcessStepLevelTargetCompleteHandle::runSubProcess(Process_NS::Process* process,
                                                         Process_NS::ProcessDelegate* delegate) {
    // The delegate is not told when there is no process, so a caller that waits for
    // onProcessFinished has to test for null itself.
    if (!process) {
        return;
    }
    // Set before run(), so that a process that finishes at once already has someone to report to.
    process->setDelegate(delegate);
    process->run();
}

void ProcessStepLevelTargetCompleteHandle::excute() {
    switch (_battleProcess->getHost()->getTargetType()) {
    case LevelTarget::kScore:
        // Reaching the score does not end a score level: play goes on to the limit check, and the
        // win is decided when the limit is used up.
        stepOver();
        break;
    case LevelTarget::kRemove:
    case LevelTarget::kKillBug:
        startHarvest();
        break;
    case LevelTarget::kRemoveAll:
        // A cleared board gets no harvest: win and result follow each other without a wait.
        BattleStateChangeEvent::create(ProcessBattle::kWon)->happen();
        BattleOverEvent::create(true)->happen();
        break;
    default:
        break;
    }
}

void ProcessStepLevelTargetCompleteHandle::startHarvest() {
    BattleStateChangeEvent::create(ProcessBattle::kHarvest)->happen();
    RefPtr<ProcessStepLevelTargetCompleteHandle> self(this);
    // The harvest starts only when the running actions are over, and the captured reference keeps
    // the step alive until then.
    BattleStepSupport::waitForActions(this, [self] {
        if (self->_removeSpecialFruitProcess) {
            runSubProcess(self->_removeSpecialFruitProcess, self.get());
        } else {
            // Null equals the missing sub-process in onProcessFinished, so the stage for the
            // remaining turns still runs if it exists.
            self->onProcessFinished(nullptr);
        }
    });
}

void ProcessStepLevelTargetCompleteHandle::onProcessFinished(Process_NS::Process* process) {
    // Called once per stage. The first report matches the special-fruit process and starts the
    // second; the second report does not match and falls through to win(). Without a second
    // process, the first report wins directly.
    if (process == _removeSpecialFruitProcess.get() && _turnRemainderStepProcess) {
        runSubProcess(_turnRemainderStepProcess, this);
        return;
    }
    win();
}

void ProcessStepLevelTargetCompleteHandle::win() {
    BattleStateChangeEvent::create(ProcessBattle::kWon)->happen();
    RefPtr<ProcessStepLevelTargetCompleteHandle> self(this);
    // The won state is posted first, so views can start their animations on it; the result follows
    // when those are over.
    BattleStepSupport::waitForActions(this, [] { BattleOverEvent::create(true)->happen(); });
}
