/*
 * Passes the economy's requests on to the panels' static show methods, except exitLoading, which
 * goes to the shared Loading instance.
 */
#include "game/ui/GameEconomyScreens.h"

#include "game/ui/Loading.h"
#include "game/ui/NoEnoughGold.h"
#include "game/ui/Notice.h"

void GameEconomyScreens::showNoEnoughGold() {
    NoEnoughGold::show();
}

void GameEconomyScreens::showLoading() {
    Loading::show();
}

void GameEconomyScreens::exitLoading() {
    Loading::getInstance()->exit();
}

void GameEconomyScreens::showNotice(const std::string& line) {
    Notice::show(line);
}
