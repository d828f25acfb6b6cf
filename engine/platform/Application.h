#pragma once

namespace engine {

// The program's application object: the shell (desktop) or the host (Android) calls these
// as the application starts and goes to the background and back.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application object, or null before it exists.
    static Application* getInstance();

    // Returns true when the application is ready to run frames.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
