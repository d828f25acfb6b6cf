// What lies under a full-window cover (a panel's veil) is kept as one picture while it stands
// still, drawn anew when it changes, and drawn as it comes while it moves every frame.
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StageFixture.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace engine;

namespace {

// A back end with an offscreen picture that writes down what it is asked: "B" a batch on the
// screen, "b" a batch into the picture, "P" the picture drawn.
class PictureRecorder : public Renderer {
public:
    std::string steps;
    int picturesMade = 0;

protected:
    bool canDrawOffscreen() const override { return true; }
    bool beginOffscreen() override {
        offscreen = true;
        ++picturesMade;
        return true;
    }
    void endOffscreen() override { offscreen = false; }
    void drawOffscreen() override { steps += "P"; }
    void onBeginFrame(const Size&, const Color4F&) override { steps.clear(); }
    void onEndFrame() override {}
    void submitBatch(const BatchKey&, const Quad*, size_t) override {
        steps += offscreen ? "b" : "B";
    }
    void onClipBegin(int, bool) override {}
    void onClipContent(int) override {}
    void onClipEnd(int) override {}

private:
    bool offscreen = false;
};

class CoverTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        auto owned = std::make_unique<PictureRecorder>();
        recorder = owned.get();
        SceneManager::getInstance()->setRenderer(std::move(owned));
        // Under: a map of two pictures that scrolls and a counter; over: a veil and a panel.
        map = Node::create();
        scene->addChild(map.get(), 0);
        map->addChild(sprite(0xff0000ff).get());
        map->addChild(sprite(0x00ff00ff).get());
        counter = sprite(0x0000ffff);
        scene->addChild(counter.get(), 1);
        veil = Layout::create();
        veil->setContentSize(Size(720, 1280));
        veil->setBackGroundColor(Color4B{20, 10, 0, 150});
        veil->setCoversBelow(true);
        scene->addChild(veil.get(), 2);
        scene->addChild(sprite(0xffffffff).get(), 3);
    }
    static RefPtr<Sprite> sprite(uint32_t rgba) {
        return Sprite::createWithTexture(Texture2D::create(Image::filled(8, 8, rgba)).get());
    }
    const std::string& frame() {
        SceneManager::getInstance()->drawScene();
        return recorder->steps;
    }
    PictureRecorder* recorder = nullptr;
    RefPtr<Node> map;
    RefPtr<Sprite> counter;
    RefPtr<Layout> veil;
};

TEST_F(CoverTest, WhatStandsStillUnderTheVeilIsDrawnOnceAsAPicture) {
    // Under the veil: two map pictures, the counter and the veil's colour.
    EXPECT_EQ(frame(), "BBBBB") << "the first frame has nothing to compare with";
    EXPECT_EQ(frame(), "bbbbPB") << "still for a frame: the picture is made and drawn";
    EXPECT_EQ(frame(), "PB");
    EXPECT_EQ(frame(), "PB");
    EXPECT_EQ(recorder->picturesMade, 1);
    EXPECT_EQ(SceneManager::getInstance()->getRenderer().getLastFrameStats().drawCalls, 2);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"the map scrolls", [&] { map->setPosition(0, 40); }},
        {"a counter changes",
         [&] {
             counter->setColor(Color3B{255, 0, 0});
         }},
        {"the veil fades", [&] { veil->setOpacity(200); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        EXPECT_EQ(frame(), "PB") << "the old picture, until the change stands still";
        EXPECT_EQ(frame(), "bbbbPB");
        EXPECT_EQ(frame(), "PB");
    }
}

TEST_F(CoverTest, NewTextInTheSamePlaceOfASharedPageRedrawsThePicture) {
    FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
    auto score = Label::create("12", "Verdana-Bold", 24);
    scene->addChild(score.get(), 1);
    frame();
    EXPECT_EQ(frame(), "bbbbbPB");
    const Rect before = score->getTextureRect();
    score->setString("13");
    // Same size, same place in the page, same quad: only the page's pixels tell the change.
    ASSERT_EQ(score->getTextureRect(), before);
    EXPECT_EQ(frame(), "PB");
    EXPECT_EQ(frame(), "bbbbbPB");
    EXPECT_EQ(frame(), "PB");
}

TEST_F(CoverTest, WhatMovesEveryFrameIsShownFromAPictureDrawnAnewNowAndThen) {
    const int refresh = Renderer::kCoverRefreshFrames;
    std::string seen;
    for (int i = 0; i < 4 * refresh - 1; ++i) {
        map->setPosition(0, float(i));
        seen += frame() + " ";
    }
    // Drawn as it comes until the first picture is due, then a picture every `refresh` frames,
    // shown alone in between.
    std::string expected;
    for (int i = 1; i < refresh; ++i) {
        expected += "BBBBB ";
    }
    for (int round = 0; round < 3; ++round) {
        expected += "bbbbPB ";
        for (int i = 1; i < refresh; ++i) {
            expected += "PB ";
        }
    }
    EXPECT_EQ(seen.substr(0, expected.size()), expected);
    EXPECT_EQ(recorder->picturesMade, 3);
}

TEST_F(CoverTest, WithoutAVisibleCoverNothingIsKept) {
    frame();
    frame();
    veil->setVisible(false);
    EXPECT_EQ(frame(), "BBBB");
    EXPECT_EQ(frame(), "BBBB");
    veil->setVisible(true);
    EXPECT_EQ(frame(), "BBBBB") << "the picture went with the cover";
    EXPECT_EQ(frame(), "bbbbPB");
}

} // namespace
