#pragma once

#include "engine/platform/Application.h"

#include <memory>
#include <string>

class AppDelegate;

// Puts one screen of the game on the window for a look or a screenshot, without playing up to
// it: the game starts as usual (the shipped data, a fresh player in a scratch folder), then
// shows the map scrolled to a level, or one panel over the map.
class ScreenShow : public engine::Application {
public:
    struct Request {
        std::string screen = "map"; // "map" or a panel name (see panelNames()).
        int level = 10001;          // The level the map or the panel is about.
        int stars = 3;              // Stars won on the levels before it (and on a won level).
        int energy = 10;
    };

    explicit ScreenShow(Request request);
    ~ScreenShow() override;

    static const char* panelNames();
    static bool isKnownScreen(const std::string& screen);

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    bool fitsTheLevel() const;
    void loadGame();
    void prepareProgress();
    void showPanel();
    void skipLessons();

    Request _request;
    std::unique_ptr<AppDelegate> _delegate;
    std::string _scratch;
};
