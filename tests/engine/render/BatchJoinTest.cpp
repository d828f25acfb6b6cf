// Quads join an earlier batch of their kind only when nothing drawn in between lies under them,
// so batching never changes which quad a pixel shows last.
#include "RecordingRenderer.h"

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A quad over [x, x + w) x [y, y + h) whose colour carries its number.
Quad rect(float x, float y, float w, float h, int id) {
    // The number is split over two colour bytes, low byte in red and high byte in green: 300 gives
    // red 44 and green 1. Alpha is not set here, so a test that depends on it must set it on the
    // corners itself.
    Quad q;
    q.bl.x = q.tl.x = x;
    q.br.x = q.tr.x = x + w;
    q.bl.y = q.br.y = y;
    q.tl.y = q.tr.y = y + h;
    for (Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
        v->r = uint8_t(id & 0xff);
        v->g = uint8_t(id >> 8);
    }
    return q;
}

// Reverses the split made in rect, 44 | (1 << 8) = 300, reading the bottom-left corner alone.
// Numbers from 0 to 65535 survive the round trip.
int idOf(const Quad& q) {
    return q.bl.r | (q.bl.g << 8);
}

// Gtest builds a new fixture for each test, so the recorder and its settings start fresh. Within
// one test the recorder serves many frames, and the checks rely on its batches holding just the
// latest one after endFrame.
class BatchJoinTest : public ::testing::Test {
protected:
    RefPtr<Texture2D> textures[3] = {Texture2D::create(Image::filled(4, 4, 0xff0000ff)),
                                     Texture2D::create(Image::filled(4, 4, 0x00ff00ff)),
                                     Texture2D::create(Image::filled(4, 4, 0x0000ffff))};
    RecordingRenderer recorder;

    // The batches as "texture:ids" ("A:0,2 B:1").
    std::string batches() const {
        std::string out;
        for (const auto& batch : recorder.batches) {
            out += out.empty() ? "" : " ";
            for (int t = 0; t < 3; ++t) {
                // Textures are told apart by pointer, so a batch whose texture is none of the
                // three gets no letter.
                out += batch.texture == textures[t].get() ? std::string(1, char('A' + t)) : "";
            }
            out += batch.stencil ? "s:" : ":";
            for (size_t i = 0; i < batch.quads.size(); ++i) {
                out += (i ? "," : "") + std::to_string(idOf(batch.quads[i]));
            }
        }
        return out;
    }
};

TEST_F(BatchJoinTest, AQuadJoinsItsKindOnlyPastWhatItDoesNotOverlap) {
    struct Draw {
        int texture;
        float x, y;
        bool additive = false;
        char clip =
            ' '; // '[' opens a clip before the quad (its stencil), '|' its content, ']' ends it.
    };
    struct Case {
        const char* name;
        std::vector<Draw> draws;
        const char* expected;
    };
    // Each quad is 10 x 10. In "under the one between", quad 2 spans x 105 to 115 and overlaps
    // quad 1 at 100 to 110, so joining quad 0 would put it beneath quad 1. In "beside an overlap",
    // quad 1 covers part of quad 0, but quad 2 touches neither and may still join. Quads that
    // merely share an edge do not count as overlapping. In the clip case quads 0, 2 and 3 are of
    // one kind, yet each stays on its own side of the clip's boundaries.
    const Case cases[] = {
        {"apart", {{0, 0, 0}, {1, 100, 0}, {0, 200, 0}}, "A:0,2 B:1"},
        {"under the one between", {{0, 0, 0}, {1, 100, 0}, {0, 105, 0}}, "A:0 B:1 A:2"},
        {"beside an overlap", {{0, 0, 0}, {1, 5, 0}, {0, 100, 0}}, "A:0,2 B:1"},
        {"two kinds between",
         {{0, 0, 0}, {1, 100, 0}, {2, 200, 0}, {0, 300, 0}, {1, 400, 0}},
         "A:0,3 B:1,4 C:2"},
        {"touching edges", {{0, 0, 0}, {1, 10, 0}, {0, 20, 0}}, "A:0,2 B:1"},
        {"blend is part of the kind", {{0, 0, 0}, {0, 100, 0, true}, {0, 200, 0}}, "A:0,2 A:1"},
        {"never across a clip",
         {{0, 0, 0}, {1, 100, 0, false, '['}, {0, 200, 0, false, '|'}, {0, 300, 0, false, ']'}},
         "A:0 Bs:1 A:2 A:3"},
    };
    for (const Case& c : cases) {
        recorder.beginFrame(Size(720, 1280), Color4F{});
        int id = 0;
        for (const Draw& d : c.draws) {
            // The clip call comes before the quad of the same entry, so that quad already belongs
            // to the new stage.
            if (d.clip == '[') {
                recorder.beginClip(false, 1.0f);
            } else if (d.clip == '|') {
                recorder.beginClipContent();
            } else if (d.clip == ']') {
                recorder.endClip();
            }
            recorder.drawQuad(textures[d.texture].get(),
                              d.additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_NON_PREMULTIPLIED,
                              rect(d.x, d.y, 10, 10, id++));
        }
        recorder.endFrame();
        EXPECT_EQ(batches(), c.expected) << c.name;
    }
}

TEST_F(BatchJoinTest, AlphaAndAdditiveShareABatchWhereTheBackEndMixesThem) {
    // With this set, the additive quad no longer splits the batch. All four quads lie on the same
    // spot, so their order must hold as well; the fourth blend is neither of the two that mix and
    // gets its own batch.
    recorder.mixesAdditive = true;
    const BlendFunc blends[] = {BlendFunc::ALPHA_NON_PREMULTIPLIED, BlendFunc::ADDITIVE,
                                BlendFunc::ALPHA_NON_PREMULTIPLIED, BlendFunc{1, 1}};
    recorder.beginFrame(Size(720, 1280), Color4F{});
    for (int i = 0; i < 4; ++i) {
        Quad q = rect(0, 0, 10, 10, i);
        q.tr.additive = 1; // Whatever a node leaves here, the renderer decides.
        recorder.drawQuad(textures[0].get(), blends[i], q);
    }
    recorder.endFrame();
    EXPECT_EQ(batches(), "A:0,1,2 A:3");
    ASSERT_EQ(recorder.batches.size(), 2u);
    EXPECT_EQ(recorder.batches[0].blend, BlendFunc::ALPHA_NON_PREMULTIPLIED);
    std::string flags;
    // One digit per corner, four per quad. Every quad arrived with its top-right flag at 1, so the
    // zeros of quads 0 and 2 show that the renderer overwrote it, and the ones of quad 1 that it
    // marked all corners.
    for (const Quad& q : recorder.batches[0].quads) {
        for (const Vertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
            flags += char('0' + v->additive);
        }
        flags += ' ';
    }
    EXPECT_EQ(flags, "0000 1111 0000 ");
    EXPECT_EQ(recorder.batches[1].blend, (BlendFunc{1, 1}));
}

TEST_F(BatchJoinTest, AnOpaqueQuadOverTheWholeFrameDropsWhatLiesUnderIt) {
    Image holed = Image::filled(4, 4, 0xffffffff);
    // The last byte of the colour is alpha, so this makes a single texel fully clear.
    holed.setPixel(3, 3, 0xffffff00);
    RefPtr<Texture2D> opaque = Texture2D::create(Image::filled(4, 4, 0x336699ff));
    RefPtr<Texture2D> seeThrough = Texture2D::create(std::move(holed));
    struct Case {
        const char* name;
        Texture2D* texture;
        uint8_t alpha;
        Rect area;
        bool inClip;
        bool hides;
    };
    const Rect whole(0, 0, 720, 1280);
    // Only the first two rows may hide what came before. Each of the others breaks one condition:
    // every texel opaque, full vertex alpha, the whole frame covered (1279 is one unit short), and
    // no clip in force.
    const Case cases[] = {
        {"plain colour", nullptr, 255, whole, false, true},
        {"an opaque picture, larger than the frame", opaque.get(), 255, Rect(-5, -5, 730, 1290),
         false, true},
        {"a picture with one clear texel", seeThrough.get(), 255, whole, false, false},
        {"a veil", nullptr, 150, whole, false, false},
        {"short of the top", nullptr, 255, Rect(0, 0, 720, 1279), false, false},
        {"inside a clip", nullptr, 255, whole, true, false},
    };
    for (const Case& c : cases) {
        recorder.beginFrame(Size(720, 1280), Color4F{});
        recorder.drawQuad(textures[0].get(), BlendFunc::ALPHA_NON_PREMULTIPLIED,
                          rect(0, 0, 10, 10, 0));
        recorder.drawQuad(textures[1].get(), BlendFunc::ADDITIVE, rect(0, 0, 10, 10, 1));
        if (c.inClip) {
            recorder.beginClip(false, 1.0f);
            // The stencil covers the whole frame, so the clip cuts nothing off the cover; being
            // inside a clip is the one reason it must not hide quads 0 and 1.
            recorder.drawQuad(nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED,
                              rect(0, 0, 720, 1280, 9));
            recorder.beginClipContent();
        }
        Quad cover =
            rect(c.area.origin.x, c.area.origin.y, c.area.size.width, c.area.size.height, 2);
        for (Vertex* v : {&cover.bl, &cover.br, &cover.tl, &cover.tr}) {
            v->a = c.alpha;
        }
        recorder.drawQuad(c.texture, BlendFunc::ALPHA_NON_PREMULTIPLIED, cover);
        if (c.inClip) {
            recorder.endClip();
        }
        // Drawn after the cover, so it must survive in every row.
        recorder.drawQuad(textures[2].get(), BlendFunc::ALPHA_NON_PREMULTIPLIED,
                          rect(0, 0, 10, 10, 3));
        recorder.endFrame();
        std::string ids;
        for (const auto& batch : recorder.batches) {
            for (const Quad& q : batch.quads) {
                ids += std::to_string(idOf(q));
            }
        }
        // The numbers are run together in batch order, which stays readable because each has one
        // digit. "23" means quads 0 and 1 were dropped, and 9 is the stencil's quad.
        EXPECT_EQ(ids, c.hides ? "23" : c.inClip ? "01923" : "0123") << c.name;
    }
}

// Random scenes of overlapping quads from three pictures: every cell of the grid must see the
// quads that cover it in the order they were drawn, while fewer draw calls are made.
TEST_F(BatchJoinTest, EveryPixelSeesItsQuadsInTheOrderTheyWereDrawn) {
    constexpr int kGrid = 12, kCell = 10;
    // The fixed seed repeats the same scenes on each run of a build, so a reported scene and cell
    // can be found again.
    std::mt19937 random(7);
    int calls = 0, batchesMade = 0;
    for (int scene = 0; scene < 300; ++scene) {
        recorder.beginFrame(Size(720, 1280), Color4F{});
        std::vector<Quad> drawn;
        const int count = 5 + int(random() % 40);
        for (int i = 0; i < count; ++i) {
            // A call passes one or two quads of one kind, and they may overlap each other. A
            // quad's number is the size of the drawn list before it is added, so numbers follow
            // drawing order.
            Quad quads[2];
            const int n = 1 + int(random() % 2);
            for (int k = 0; k < n; ++k) {
                quads[k] = rect(float(random() % kGrid) * kCell, float(random() % kGrid) * kCell,
                                float(1 + random() % 3) * kCell, float(1 + random() % 3) * kCell,
                                int(drawn.size()));
                drawn.push_back(quads[k]);
            }
            recorder.drawQuads(textures[random() % 3].get(),
                               random() % 4 ? BlendFunc::ALPHA_NON_PREMULTIPLIED
                                            : BlendFunc::ADDITIVE,
                               quads, size_t(n));
            ++calls;
        }
        recorder.endFrame();
        batchesMade += int(recorder.batches.size());
        // Laying the batches end to end gives the order in which the quads reach the screen.
        std::vector<Quad> batched;
        for (const auto& batch : recorder.batches) {
            batched.insert(batched.end(), batch.quads.begin(), batch.quads.end());
        }
        // No quad is larger than 30 x 30, so none can hide the frame and every one must still be
        // there.
        ASSERT_EQ(batched.size(), drawn.size());
        // A quad starts at cell 11 at the latest and is at most 3 cells wide, so it ends by cell
        // 13 and the 15 cells scanned each way take in everything.
        for (int cy = 0; cy < kGrid + 3; ++cy) {
            for (int cx = 0; cx < kGrid + 3; ++cx) {
                // Quad edges fall on multiples of the cell size, so the centre of a cell speaks
                // for all of it.
                const float px = (cx + 0.5f) * kCell, py = (cy + 0.5f) * kCell;
                // Lists the quads over this cell in the order given. If quad 2 joined quad 0 past
                // quad 1, the batched order is 0, 2, 1: a cell under 0 and 1 reads the same in
                // both lists, but one under 1 and 2 would read 2, 1 against 1, 2 and fail.
                auto covering = [&](const std::vector<Quad>& quads) {
                    std::vector<int> ids;
                    for (const Quad& q : quads) {
                        if (px > q.bl.x && px < q.br.x && py > q.bl.y && py < q.tl.y) {
                            ids.push_back(idOf(q));
                        }
                    }
                    return ids;
                };
                ASSERT_EQ(covering(batched), covering(drawn))
                    << "scene " << scene << " cell " << cx << "," << cy;
            }
        }
    }
    // A renderer that never joined anything would pass the order check, so the total over all
    // scenes must also stay below three quarters of the calls.
    EXPECT_LT(batchesMade, calls * 3 / 4);
}

} // namespace
