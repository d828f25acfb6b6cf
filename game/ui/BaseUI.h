#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

// The base of every panel: builds its widget tree from a layout file, runs the common show
// and close choreography, and keeps input to the panel's buttons off while either animation
// plays. The panel object outlives its widget tree, which is released 0.1 s after the panel
// has left the screen.
//
// Show: getUI -> getUIChildren -> doInAction -> (0.1 s) windowInAction -> "window_in" ->
// windowInActionDone. Close: windowOutAction -> "window_out" -> windowOutActionDone ->
// (0.1 s) remove. Timed steps run on the engine's scheduler with the panel as target.
class BaseUI : public engine::Ref {
public:
    static constexpr const char* kWindowIn = "window_in";
    static constexpr const char* kWindowOut = "window_out";
    static constexpr const char* kNormal = "normal";
    static constexpr const char* kWindowSound = "104_window_in_out.mp3";
    static constexpr float kInDelay = 0.1f;
    static constexpr float kShowDelay = 0.01f;
    static constexpr float kRemoveDelay = 0.1f;

    virtual engine::Widget* getWidget() const { return _widget.get(); }
    virtual void setWidget(engine::Widget* widget) { _widget = widget; }
    virtual void getUIChildren(engine::Widget* root);
    virtual void addToTeach() {}
    virtual void removeFromTeach() {}
    virtual void windowInActionExecute() {}
    virtual void windowOutActionExecute() {}
    virtual void windowInActionDoneExecute() {}
    virtual void windowOutActionDoneExecute() {}
    virtual void forbidden() {}
    virtual void unseal() {}

    // Builds the tree (kept as the root), hands it to getUIChildren and returns it; the caller
    // adds it to a parent. Null when the layout cannot be built.
    engine::Widget* getUI(const std::string& layoutFile);
    void doInAction();
    void windowInAction();
    void windowInActionDone();
    void windowOutAction();
    // A ready-made click handler that closes the panel.
    void autoRemove(engine::Ref* sender);
    void windowOutActionDone();
    void remove();
    void playnormal();
    // Only in a time-limited level: let BattlePauseEvent(flag) / PauseEvent happen.
    void pauseEvent(bool flag);
    void sendPauseEvent();

    // What the back key (Escape on the desktop) did to the panel: closed it, found it in the
    // way without a way out (the key does nothing), or passed over it (a fixed bar).
    enum class BackAnswer { kClosed, kBlocked, kPassed };
    virtual BackAnswer onBackKey() { return BackAnswer::kPassed; }
    // The panels whose trees are on the stage, the most recently built last.
    static std::vector<BaseUI*> panelsOnStage();

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

protected:
    BaseUI() = default;
    ~BaseUI() override;

private:
    bool isTimeLimited() const;
    void playSound() const;
    engine::LayoutAnimationSet* animations() const;

    std::string _name;
    engine::RefPtr<engine::Widget> _widget;
};
