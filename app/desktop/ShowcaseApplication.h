#pragma once

#include "engine/platform/Application.h"

// The application object of the engine showcase: fits the 720 x 1280 design to the screen's
// shape (exact fit), points file look-ups at "publish" and shows the showcase scene.
class ShowcaseApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
