#pragma once

// Every step class of the lessons.
#include "game/tutorial/TeachStepArrowMoveBetweenGrids.h"
#include "game/tutorial/TeachStepArrowPointToGrid.h"
#include "game/tutorial/TeachStepArrowPointToWidget.h"
#include "game/tutorial/TeachStepPauseGame.h"
#include "game/tutorial/TeachStepRemoveAllArrows.h"
#include "game/tutorial/TeachStepRemoveShade.h"
#include "game/tutorial/TeachStepRemoveTextBoard.h"
#include "game/tutorial/TeachStepResumeGame.h"
#include "game/tutorial/TeachStepShadeGrids.h"
#include "game/tutorial/TeachStepShowTextBoard.h"
#include "game/tutorial/TeachStepWaitAnywhereTouch.h"
#include "game/tutorial/TeachStepWaitButtonPress.h"
#include "game/tutorial/TeachStepWaitUseExchangeEvent.h"
#include "game/tutorial/TeachStepWaitUseItemEvent.h"
#include "game/tutorial/TeachStepWaitWaitMoveEvent.h"
