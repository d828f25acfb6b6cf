#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One banner: a layout's widget tree playing one of its animations, optionally showing a
// number, and then taking itself off the screen.
class EjectAnimation : public engine::Node {
public:
    using Completion = std::function<void()>;

    static constexpr float kPlayDelay = 0.1f;
    static constexpr float kRemoveDelay = 0.03f;
    static constexpr const char* kHarvestTime = "harvesttime";

    EjectAnimation(const std::string& layoutFile, const std::string& animationName,
                   std::optional<int> value);

    // False when the layout gave no widgets (the banner then shows nothing).
    bool isBuilt() const { return _widget != nullptr; }
    engine::Widget* getWidget() const { return _widget.get(); }
    const std::string& getAnimationName() const { return _animationName; }
    const std::string& getNumberText() const { return _numberText; }
    void setCompletion(Completion completion) { _completion = std::move(completion); }
    bool isDone() const { return _done; }

    void play();
    void actionDone();
    void remove();

protected:
    ~EjectAnimation() override;

private:
    engine::RefPtr<engine::Widget> _widget;
    std::string _animationName;
    std::string _numberText;
    Completion _completion;
    bool _done = false;
};

// Plays full-screen banners over the board (combo words, harvest time, count-downs). A
// singleton that survives battles; each battle's eject layer takes it over.
class EjectAnimationLayer : public engine::Widget {
public:
    static EjectAnimationLayer* getInstance();
    static void deleteInstance();
    EjectAnimationLayer() = default;

    // A banner that cannot be shown (its layout or animation is missing) completes at once,
    // so nothing that waits for it is left waiting.
    void playEjectAnimation(const std::string& layoutFile, const std::string& animationName,
                            EjectAnimation::Completion completion = nullptr,
                            std::optional<int> value = std::nullopt);
    const std::vector<engine::RefPtr<EjectAnimation>>& getAnimations() const { return _animations; }
    void forget(EjectAnimation* animation);
    // Drops every banner (a new battle's layer takes the player over).
    void clear();

protected:
    ~EjectAnimationLayer() override = default;

private:
    std::vector<engine::RefPtr<EjectAnimation>> _animations;
};
