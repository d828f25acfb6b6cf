#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/LayoutAnimation.h"
#include "engine/ui/LayoutAnimationAction.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Widget;

// The named animations of one layout and the ones playing, run as actions on the layout's
// root (so they stand still while the root is paused or off stage, and go with its clean-up).
// The root owns the set; the set's root is a back-pointer.
class LayoutAnimationSet : public Ref {
public:
    using Completion = std::function<void()>;

    static RefPtr<LayoutAnimationSet> create(std::string layoutFile);
    explicit LayoutAnimationSet(std::string layoutFile) : _layoutFile(std::move(layoutFile)) {}

    void setRoot(Widget* root) { _root = root; }
    void add(LayoutAnimation* animation);
    LayoutAnimation* get(const std::string& name) const;
    bool has(const std::string& name) const { return get(name) != nullptr; }
    std::vector<std::string> getNames() const;

    // Starts the animation from its beginning (a running instance of it stops first). The
    // completion runs when a non-looping animation reaches its end; looping ones never end.
    // False (and a log line naming the layout) when there is no such animation.
    bool play(const std::string& name, Completion completion = nullptr);
    // Leaves the widgets where the animation had them.
    void stop(const std::string& name);
    void stopAll();
    void pause(const std::string& name);
    void resume(const std::string& name);
    bool isPlaying(const std::string& name) const;
    bool isPaused(const std::string& name) const;
    // Stops everything and forgets every animation.
    void releaseAll();

    const std::string& getLayoutFile() const { return _layoutFile; }

protected:
    ~LayoutAnimationSet() override;

private:
    void finished(const std::string& name, const Action* outer, const Completion& completion);

    std::string _layoutFile;
    Widget* _root = nullptr;
    std::map<std::string, RefPtr<LayoutAnimation>> _animations;
    std::map<std::string, RefPtr<LayoutAnimationAction>> _running;
};

} // namespace engine
