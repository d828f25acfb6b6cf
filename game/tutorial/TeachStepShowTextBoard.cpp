/*
 * Reads the text and its place when built and passes both to the manager's board when run. With no
 * board the text goes to the log and the step still ends, so the lesson goes on.
 */
#include "game/tutorial/TeachStepShowTextBoard.h"

#include "engine/base/Log.h"
#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachStepParam.h"
#include "game/tutorial/TeachTextBoard.h"

TeachStepShowTextBoard::TeachStepShowTextBoard(Process_NS::Process* process,
                                               const TeachStepParam& param)
    : TeachProcessStep(process) {
    _text = param.getString("text");
    // Without a given position the board's centre lands mid-window, at half its width and half its
    // height.
    _position = param.getPoint("position", engine::Vec2(0.5f, 0.5f));
}

void TeachStepShowTextBoard::excute() {
    if (TeachTextBoard* board = TeachManager::getInstance()->getTextBoard()) {
        board->showTextBoard(_text, _position);
    } else {
        ORCHARD_LOGW("tutorial", "no text board for \"%s\"", _text.c_str());
    }
    stepOver();
}
