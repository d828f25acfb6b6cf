/*
 * Runs particle systems built from in-memory definitions and checks emission, ageing, motion,
 * drawing, textures and damaged input. Most tests take the common burst definition, change a few
 * keys, add the system to the scene with a fixed seed and step it at 60 frames a second. They then
 * read particle counts, single particles or the quads caught by a recording renderer. Helpers
 * build real gzip, base64 and PNG data, so the texture and inflate tests go through genuine
 * decoding.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleDefinition.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/StageFixture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>

using namespace engine;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

// A burst definition as the particle designer writes it: 100 particles living exactly 2 s.
VariantMap burst() {
    // There is no emissionRate key, so the rate follows from the others: 100 particles / 2 s = 50
    // a second. The duration of -1 keeps emission going without an end, and zero life variance
    // makes the moment of each death predictable. The blend pair 770 and 1 must read back as
    // BlendFunc::ADDITIVE.
    return VariantMap{
        {"maxParticles", 100},        {"particleLifespan", 2.0}, {"particleLifespanVariance", 0.0},
        {"duration", -1.0},           {"emitterType", 0},        {"startParticleSize", 10.0},
        {"finishParticleSize", 30.0}, {"startColorRed", 1.0},    {"startColorAlpha", 1.0},
        {"finishColorAlpha", 0.0},    {"blendFuncSource", 770},  {"blendFuncDestination", 1}};
}

// Packs three bytes into 24 bits and writes them as four characters of 6 bits each. Bytes missing
// at the end count as zero and show as '='. The single byte "A" (0x41) becomes 0x410000, which
// gives "QQ==".
std::string base64(const std::string& bytes) {
    static const char* alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Going through uint8_t keeps bytes of 0x80 and above from being sign-extended where char
        // is signed; the extra bits would spoil the other characters.
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        n |= i + 1 < bytes.size() ? uint32_t(uint8_t(bytes[i + 1])) << 8 : 0;
        n |= i + 2 < bytes.size() ? uint32_t(uint8_t(bytes[i + 2])) : 0;
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

std::string gzip(const std::string& bytes) {
    z_stream s{};
    // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer instead
    // of its own.
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + 15, 8, Z_DEFAULT_STRATEGY);
    // The buffer must hold the whole result, because deflate is called once with Z_FINISH. The 64
    // spare bytes leave room for the gzip wrapper, which is larger than the zlib one.
    std::string out(compressBound(uLong(bytes.size())) + 64, '\0');
    // next_in is a pointer to non-const data in zlib's plain interface, though deflate only reads
    // from it.
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    s.avail_in = uInt(bytes.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    // Cuts off the unused end of the buffer, which would otherwise follow the stream as zero
    // bytes.
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// Takes the way through a file because savePNG writes to a path. If it cannot be read back, the
// result is an empty string.
std::string pngBytes(int w, int h) {
    TempDir dir;
    Image image(w, h);
    image.setPixel(0, 0, 0xff0000ff);
    EXPECT_TRUE(image.savePNG(dir.file("p.png")));
    return FileUtils::readFile(dir.file("p.png")).value_or("");
}

class ParticleSystemTest : public StageTest {
protected:
    RefPtr<ParticleSystem> add(const VariantMap& definition) {
        RefPtr<ParticleSystem> system = ParticleSystem::createWithDictionary(definition);
        // A fixed seed gives the same random choices in every run. The returned RefPtr lets a test
        // go on asking a system that has already left the scene.
        system->setRandomSeed(7);
        scene->addChild(system.get());
        return system;
    }
};

TEST_F(ParticleSystemTest, EmitsTotalOverLifePerSecondUpToItsTotal) {
    auto system = add(burst());
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 50.0f);
    frames(60);
    EXPECT_NEAR(system->getParticleCount(), 50, 1);
    frames(60); // The first ones die at 2 s as new ones come: the count stays at its total.
    EXPECT_NEAR(system->getParticleCount(), 100, 1);
    frames(60);
    // The total is a hard upper limit, while the lower bound leaves room for two places whose
    // particles have died and not yet been replaced.
    EXPECT_LE(system->getParticleCount(), 100);
    EXPECT_GE(system->getParticleCount(), 98);
    // A quarter of the natural rate, 100 / 2 * 0.25 = 12.5, set while the system is running.
    system->setEmissionRate(system->getTotalParticles() / system->getLife() * 0.25f);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 12.5f);
}

TEST_F(ParticleSystemTest, AnExplicitEmissionRateWins) {
    VariantMap definition = burst();
    definition["emissionRate"] = 10.0;
    auto system = add(definition);
    // One second at 10 a second gives 10 particles; the derived rate would have given 50.
    frames(60);
    EXPECT_NEAR(system->getParticleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, StopsEmittingAfterItsDurationAndThenRemovesItself) {
    VariantMap definition = burst();
    definition["duration"] = 0.5;
    auto system = add(definition);
    system->setAutoRemoveOnFinish(true);
    // 0.5 s is 30 frames. One more makes sure the end has been passed even if the summed frame
    // times fall just short through rounding.
    frames(31);
    EXPECT_FALSE(system->isActive());
    int emitted = system->getParticleCount();
    EXPECT_NEAR(emitted, 25, 1);
    // About 1.5 s have passed, so even the oldest particle is still within its 2 s. The count must
    // stand still and the system must stay in the scene: it waits for its last particle, not just
    // for the end of emission.
    frames(60);
    EXPECT_EQ(system->getParticleCount(), emitted);
    EXPECT_EQ(system->getParent(), scene.get());
    frames(60); // Every particle has lived its 2 s.
    EXPECT_EQ(system->getParticleCount(), 0);
    // The last particles were born by about 0.5 s and are gone by 2.5 s, within the 151 frames
    // run. The local reference keeps the system readable after it has left its parent.
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, ResetStartsAFreshBurst) {
    VariantMap definition = burst();
    definition["duration"] = 0.2;
    auto system = add(definition);
    // 30 frames are well past the 0.2 s of emission, but the particles live for 2 s and are still
    // there. A count of 0 after the reset therefore shows that they were dropped.
    frames(30);
    ASSERT_FALSE(system->isActive());
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getParticleCount(), 0);
    frames(6);
    EXPECT_GT(system->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, GravityAcceleratesAndSizesAndColoursMoveTowardTheirEnds) {
    VariantMap definition = burst();
    definition["maxParticles"] = 1;
    // At 1000 a second the single place is filled in the very first frame, so the particle's age
    // equals the number of frames run.
    definition["emissionRate"] = 1000.0;
    definition["gravityy"] = -100.0;
    auto system = add(definition);
    frames(1); // A particle moves already in the frame it is born.
    ASSERT_EQ(system->getParticleCount(), 1);
    // 60 frames in all make 1 s. The sum 1 + ... + 60 is 1830, so y is about -50.83 where the
    // continuous formula gives -50; the tolerance of 0.01 tells the two apart.
    frames(59);
    const Particle& p = system->getParticles()[0];
    // Velocity then position, every frame: 100 / 3600 * (1 + 2 + ... + 60).
    EXPECT_NEAR(p.pos.y, -100.0 / 3600 * 60 * 61 / 2, 1e-2);
    // Half of the 2 s life is over: the size is half way from 10 to 30, so 20, and alpha half way
    // from 1 to 0.
    EXPECT_NEAR(p.size, 10 + 20 * 0.5, 0.05);
    EXPECT_NEAR(p.color.a, 0.5, 0.01);
}

TEST_F(ParticleSystemTest, RadiusModeCirclesWhileTheRadiusShrinks) {
    VariantMap definition = burst();
    definition["maxParticles"] = 1;
    definition["emissionRate"] = 1000.0;
    definition["emitterType"] = 1;
    definition["maxRadius"] = 100.0;
    definition["minRadius"] = 0.0;
    definition["rotatePerSecond"] = 90.0;
    auto system = add(definition);
    frames(60);
    const Particle& p = system->getParticles()[0];
    // After half its life the radius has gone half way from 100 to 0. One second at 90 degrees a
    // second is a quarter turn, and angle is kept in radians, hence pi / 2.
    EXPECT_NEAR(p.pos.length(), 50, 0.5);
    EXPECT_NEAR(p.angle, 3.14159 / 2, 0.01);
}

// A subclass's update runs after the engine's own and sees the particles it moved.
class RecordingSystem : public ParticleSystem {
public:
    std::vector<int> counts;
    void update(float delta) override {
        // The base update has to come first: the count then includes this frame's births and
        // deaths, and the lifetimes written below stand until the next frame.
        ParticleSystem::update(delta);
        counts.push_back(getParticleCount());
        for (Particle& p : getParticles()) {
            p.timeToLive = 10;
        }
    }
};

TEST_F(ParticleSystemTest, SubclassesExtendThePerFrameUpdate) {
    // Made and initialised in two steps because createWithDictionary hands back a plain
    // ParticleSystem.
    auto system = makeAutoreleased<RecordingSystem>();
    system->initWithDictionary(burst(), "");
    scene->addChild(system.get());
    // 3 s, a full second longer than the particles would live without the subclass.
    frames(180);
    ASSERT_EQ(system->counts.size(), 180u);
    EXPECT_EQ(system->counts.back(), 100); // Nobody died: the subclass kept them alive.
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAMovingEmitterGroupedOnesFollowIt) {
    auto* renderer = new RecordingRenderer();
    // The scene manager takes ownership; the raw pointer is kept for reading the recorded batches
    // and must not be deleted here.
    SceneManager::getInstance()->setRenderer(std::unique_ptr<Renderer>(renderer));
    VariantMap definition = burst();
    definition["maxParticles"] = 1;
    definition["emissionRate"] = 1000.0;
    for (auto type : {ParticleSystem::PositionType::FREE, ParticleSystem::PositionType::GROUPED}) {
        auto system = add(definition);
        system->setPositionType(type);
        system->setPosition(100, 100);
        // The particle is born in this frame, with the emitter at 100. After the move to 300 a
        // free one must still be drawn at 100 and a grouped one at 300.
        frames(1);
        system->setPosition(300, 100);
        frames(1);
        ASSERT_FALSE(renderer->batches.empty());
        const Quad& q = renderer->batches.back().quads.at(0);
        // The middle of two opposite corners gives the particle's position whatever its current
        // size.
        float centreX = (q.bl.x + q.tr.x) / 2;
        EXPECT_NEAR(centreX, type == ParticleSystem::PositionType::FREE ? 100 : 300, 0.5);
        // Taken out so that the last batch of the next round belongs to the new system.
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, TexturesComeByFileNameOrFromTheEmbeddedGzipImage) {
    std::string png = pngBytes(4, 2);
    VariantMap definition = burst();
    definition["textureFileName"] = "star.png";
    definition["textureImageData"] = base64(gzip(png));
    // effects/star.png has not been added yet, so the embedded picture, 4 pixels wide, is used.
    auto embedded = ParticleSystem::createWithDictionary(definition, "effects/");
    ASSERT_NE(embedded->getTexture(), nullptr);
    EXPECT_EQ(embedded->getTexture()->getPixelsWide(), 4);
    EXPECT_EQ(embedded->getBlendFunc(), BlendFunc::ADDITIVE);

    FileUtils::getInstance()->addMemoryFile("effects/star.png", pngBytes(8, 8));
    // The definition is unchanged, but the named file now exists. A width of 8 shows that the file
    // goes before the embedded data.
    auto byName = ParticleSystem::createWithDictionary(definition, "effects/");
    ASSERT_NE(byName->getTexture(), nullptr);
    EXPECT_EQ(byName->getTexture()->getPixelsWide(), 8);

    LogCapture log;
    definition["textureFileName"] = "nothing.png";
    definition["textureImageData"] = "!!not base64 of a picture!!";
    // With neither a file nor readable data the system is still created, just without a texture.
    EXPECT_EQ(ParticleSystem::createWithDictionary(definition)->getTexture(), nullptr);
    EXPECT_TRUE(log.contains("anim", "cannot be decoded"));
}

TEST_F(ParticleSystemTest, DamagedValuesAreIgnoredAndAMissingFileGivesAnEmptySystem) {
    LogCapture log;
    VariantMap definition = burst();
    definition["particleLifespan"] = "long";
    definition["maxParticles"] = 1e12;
    definition["speed"] = std::nan("");
    auto system = add(definition);
    // 1e12 does not fit a 32-bit int, so it must be limited while it is still a floating-point
    // value. The text and the NaN are ignored instead, which leaves life and speed at 0.
    EXPECT_EQ(system->getTotalParticles(), ParticleSystem::kMaxParticles);
    EXPECT_EQ(system->getLife(), 0.0f);
    EXPECT_EQ(system->getSpeed(), 0.0f);
    EXPECT_TRUE(log.contains("anim", "'particleLifespan' is not a finite number"));
    // A missing definition gives an object rather than null, and it can be added and stepped like
    // others without emitting.
    auto none = ParticleSystem::create("effects/none.plist");
    scene->addChild(none.get());
    frames(10);
    EXPECT_FALSE(none->isActive());
    EXPECT_EQ(none->getParticleCount(), 0);
}

TEST(ParticleDefinitionTest, InflateRefusesDamage) {
    std::string packed = gzip(std::string(1000, 'x'));
    EXPECT_EQ(ParticleDefinition::inflate(packed),
              std::optional<std::string>(std::string(1000, 'x')));
    // The first half begins with a valid gzip header and breaks off later, so success must depend
    // on reaching the end of the stream and not on having produced some output.
    EXPECT_FALSE(ParticleDefinition::inflate(packed.substr(0, packed.size() / 2)).has_value());
    EXPECT_FALSE(ParticleDefinition::inflate("plain text").has_value());
}

} // namespace
