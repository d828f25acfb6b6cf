/*
 * Closes the tutorial manager's text board and ends in the same call. A null board only skips the
 * closing, so the lesson moves on either way.
 */
#include "game/tutorial/TeachStepRemoveTextBoard.h"

#include "game/tutorial/TeachManager.h"
#include "game/tutorial/TeachStepParam.h"
#include "game/tutorial/TeachTextBoard.h"

TeachStepRemoveTextBoard::TeachStepRemoveTextBoard(Process_NS::Process* process,
                                                   const TeachStepParam&)
    : TeachProcessStep(process) {}

void TeachStepRemoveTextBoard::excute() {
    if (TeachTextBoard* board = TeachManager::getInstance()->getTextBoard()) {
        board->closeTextBoard();
    }
    stepOver();
}
