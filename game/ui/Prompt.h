#pragma once

#include "game/ui/BattlePanel.h"

class Level;

// The target announcement at the start of a battle, one kind per level kind. It closes itself
// a second after it has come in, and then starts play: through the count-down in a
// time-limited level, at once otherwise.
class Prompt : public BattlePanel {
public:
    static constexpr float kShowSeconds = 1.0f;

    // The announcement for the level's kind, or null for an unknown kind.
    static Prompt* getInstanceWithLevel(Level* level);
    static void deleteInstances();

    void setLevel(Level* level) { _level = level; }
    Level* getLevel() const { return _level; }
    engine::Widget* getUI() { return BaseUI::getUI(layoutFile()); }
    // Writes what the level asks into the announcement's numbers and frames.
    void getUIChildren(engine::Widget* root) override;

protected:
    void windowInActionDoneExecute() override { closeAfter(kShowSeconds); }
    void onClosed() override;
    // Play must not begin before the battle has shown its board.
    float getStandInSeconds() const override { return kShowSeconds; }

private:
    Level* _level = nullptr; // Not owned.
};

class MoveScorePrompt : public Prompt {
public:
    const char* layoutFile() const override { return "Prompt_movescore.json"; }
};
class CancelTargetPrompt : public Prompt {
public:
    const char* layoutFile() const override { return "Prompt_cancelice.json"; }
};
class KillBugsPrompt : public Prompt {
public:
    const char* layoutFile() const override { return "Prompt_killbugs.json"; }
};
class TimeScorePrompt : public Prompt {
public:
    const char* layoutFile() const override { return "Prompt_timescore.json"; }
};
class CollectPrompt : public Prompt {
public:
    const char* layoutFile() const override { return "Prompt_collect.json"; }
};
class CancelAllPrompt : public Prompt {
public:
    const char* layoutFile() const override { return "Prompt_cancelall.json"; }
};
