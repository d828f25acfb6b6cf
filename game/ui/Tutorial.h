#pragma once

#include "engine/base/RefPtr.h"
#include "game/tutorial/TeachTextBoard.h"
#include "game/ui/BaseUI.h"

// The lessons' text board ("Tutorial.json"): the text in white on its "node"/"Textpanel",
// popping up over everything at a place given as fractions of the window.
class Tutorial : public BaseUI, public TeachTextBoard {
public:
    static constexpr const char* kLayout = "Tutorial.json";
    static constexpr int kZOrder = 103;
    static constexpr const char* kFont = "Verdana-Bold";
    static constexpr float kFontSize = 30.0f;
    static constexpr float kGrowTime = 0.3f;

    static Tutorial* getInstance();
    static void deleteInstance();

    void showTextBoard(const std::string& text, const engine::Vec2& position) override;
    void closeTextBoard() override { close(); }
    void close();

private:
    Tutorial() = default;
    void addText(engine::Widget* root, const std::string& text);
};
