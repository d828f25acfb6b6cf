/*
 * Turns a particle property list into setter calls on a ParticleSystem and finds or decodes its
 * picture. apply works in a fixed order: the plain numbers of kFloatKeys first, then emission,
 * which reads back the life those numbers set, then modes, colours and the picture. Numbers go
 * through Reader, which rejects unusable values one key at a time, so one bad entry does not stop
 * the rest.
 */
#include "engine/anim/ParticleDefinition.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/tmx/Base64.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"

#include <zlib.h>

#include <cmath>
#include <functional>

namespace engine {

namespace {

constexpr const char* kTag = "anim";

using System = ParticleSystem;
using FloatSetter = void (System::*)(float);

// Plain number keys and the setter each one feeds.
const std::pair<const char*, FloatSetter> kFloatKeys[] = {
    {"duration", &System::setDuration},
    {"particleLifespan", &System::setLife},
    {"particleLifespanVariance", &System::setLifeVar},
    {"angle", &System::setAngle},
    {"angleVariance", &System::setAngleVar},
    {"startParticleSize", &System::setStartSize},
    {"startParticleSizeVariance", &System::setStartSizeVar},
    {"finishParticleSize", &System::setEndSize},
    {"finishParticleSizeVariance", &System::setEndSizeVar},
    {"rotationStart", &System::setStartSpin},
    {"rotationStartVariance", &System::setStartSpinVar},
    {"rotationEnd", &System::setEndSpin},
    {"rotationEndVariance", &System::setEndSpinVar},
    {"speed", &System::setSpeed},
    {"speedVariance", &System::setSpeedVar},
    {"radialAcceleration", &System::setRadialAccel},
    {"radialAccelVariance", &System::setRadialAccelVar},
    {"tangentialAcceleration", &System::setTangentialAccel},
    {"tangentialAccelVariance", &System::setTangentialAccelVar},
    {"maxRadius", &System::setStartRadius},
    {"maxRadiusVariance", &System::setStartRadiusVar},
    {"minRadius", &System::setEndRadius},
    {"minRadiusVariance", &System::setEndRadiusVar},
    {"rotatePerSecond", &System::setRotatePerSecond},
    {"rotatePerSecondVariance", &System::setRotatePerSecondVar},
};

// Checked number access to a dictionary. It holds a reference, so the dictionary must outlive it.
struct Reader {
    const VariantMap& dict;

    // Writes `out` only on success; numberOr and color rely on it staying untouched for a missing
    // or rejected key.
    bool number(const char* key, float& out) const {
        auto it = dict.find(key);
        if (it == dict.end()) {
            return false;
        }
        float v = it->second.asFloat();
        if (!it->second.isNumber() || !std::isfinite(v)) {
            ORCHARD_LOGW(kTag, "particle key '%s' is not a finite number; it is ignored", key);
            return false;
        }
        out = v;
        return true;
    }
    // `fallback` is a by-value copy that number overwrites when the key is usable, so it doubles
    // as the result.
    float numberOr(const char* key, float fallback) const {
        number(key, fallback);
        return fallback;
    }
    // Each channel falls back separately: with only "startColorRed" given, green, blue and alpha
    // keep their fallback values.
    Color4F color(const std::string& prefix, const Color4F& fallback) const {
        return {numberOr((prefix + "Red").c_str(), fallback.r),
                numberOr((prefix + "Green").c_str(), fallback.g),
                numberOr((prefix + "Blue").c_str(), fallback.b),
                numberOr((prefix + "Alpha").c_str(), fallback.a)};
    }
};

// Must run after the plain number keys, because the derived rate uses the life they set. Without
// an "emissionRate", 200 particles with a life of 4 seconds give 50 per second, which keeps the
// system about full. A life of zero or less cannot be divided by, so the total itself becomes the
// rate.
void applyEmission(const Reader& r, System& s) {
    float total = 0.0f;
    if (r.number("maxParticles", total)) {
        // Clamping while still a float matters: converting a float beyond int's range is
        // undefined.
        s.setTotalParticles(int(std::clamp(total, 0.0f, float(System::kMaxParticles))));
    }
    float rate = 0.0f;
    if (r.number("emissionRate", rate)) {
        s.setEmissionRate(rate);
    } else if (s.getLife() > 0.0f) {
        s.setEmissionRate(float(s.getTotalParticles()) / s.getLife());
    } else {
        s.setEmissionRate(float(s.getTotalParticles()));
    }
}

// The fallbacks here are fixed values, not the system's current ones, so a dictionary without
// gravity sets it to zero. An emitter type other than 1 selects GRAVITY, and a position type other
// than 1 or 2 selects FREE.
void applyModes(const Reader& r, System& s) {
    float mode = r.numberOr("emitterType", 0);
    s.setEmitterMode(mode == 1 ? System::Mode::RADIUS : System::Mode::GRAVITY);
    float position = r.numberOr("positionType", 0);
    s.setPositionType(position == 1   ? System::PositionType::RELATIVE
                      : position == 2 ? System::PositionType::GROUPED
                                      : System::PositionType::FREE);
    s.setGravity(Vec2(r.numberOr("gravityx", 0), r.numberOr("gravityy", 0)));
    s.setPosVar(
        Vec2(r.numberOr("sourcePositionVariancex", 0), r.numberOr("sourcePositionVariancey", 0)));
    auto dir = r.dict.find("rotationIsDir");
    s.setRotationIsDir(dir != r.dict.end() && dir->second.asBool());
    float src = r.numberOr("blendFuncSource", float(BlendFunc::ALPHA_NON_PREMULTIPLIED.src));
    float dst = r.numberOr("blendFuncDestination", float(BlendFunc::ALPHA_NON_PREMULTIPLIED.dst));
    // A float holds whole numbers of this size exactly, and the clamp keeps negative or huge
    // values out of the unsigned conversion.
    s.setBlendFunc(BlendFunc{uint32_t(std::clamp(src, 0.0f, 65535.0f)),
                             uint32_t(std::clamp(dst, 0.0f, 65535.0f))});
}

// A missing key and an empty text look the same to callers, which test only for empty().
std::string stringOf(const VariantMap& dict, const char* key) {
    auto it = dict.find(key);
    return it == dict.end() ? "" : it->second.asString();
}

} // namespace

void ParticleDefinition::apply(const VariantMap& dictionary, const std::string& folder,
                               ParticleSystem& system) {
    Reader r{dictionary};
    for (const auto& [key, setter] : kFloatKeys) {
        float value = 0.0f;
        if (r.number(key, value)) {
            (system.*setter)(value);
        }
    }
    applyEmission(r, system);
    applyModes(r, system);
    system.setStartColor(r.color("startColor", system.getStartColor()));
    system.setStartColorVar(r.color("startColorVariance", system.getStartColorVar()));
    system.setEndColor(r.color("finishColor", system.getEndColor()));
    system.setEndColorVar(r.color("finishColorVariance", system.getEndColorVar()));
    // The frame is set even when no picture was found, so an empty one replaces whatever the
    // system had.
    system.setSpriteFrame(loadPicture(dictionary, folder));
}

SpriteFrame ParticleDefinition::loadPicture(const VariantMap& dictionary,
                                            const std::string& folder) {
    std::string name = stringOf(dictionary, "textureFileName");
    if (!name.empty()) {
        // Quietly: a name that is not a file yet is normal when the image is embedded.
        for (const std::string& candidate : {folder + name, name}) {
            if (FileUtils::getInstance()->isFileExist(candidate)) {
                // A file that exists but yields no picture does not end the search; the next
                // candidate and then the embedded data still get their turn.
                if (SpriteFrame picture = SpriteFrameCache::getInstance()->getPicture(candidate)) {
                    return picture;
                }
            }
        }
    }
    std::string data = stringOf(dictionary, "textureImageData");
    if (data.empty()) {
        // A definition that names no picture and embeds none is accepted silently; the warning is
        // for a name that led nowhere.
        if (!name.empty()) {
            ORCHARD_LOGW(kTag, "particle picture '%s' is missing", name.c_str());
        }
        return {};
    }
    std::optional<std::string> bytes = Base64::decode(data, kMaxInflatedBytes);
    // A gzip header begins with 0x1f and a zlib stream usually with 0x78. A PNG begins with 0x89,
    // so an uncompressed one skips inflating.
    if (bytes && bytes->size() >= 2 && ((*bytes)[0] == '\x1f' || (*bytes)[0] == '\x78')) {
        bytes = inflate(*bytes);
    }
    // Failed base64, failed inflating and failed image decoding all end up as an empty `image` and
    // share the warning below.
    std::optional<Image> image = bytes ? Image::decode(*bytes, name) : std::nullopt;
    if (!image) {
        ORCHARD_LOGW(kTag, "the embedded particle picture '%s' cannot be decoded", name.c_str());
        return {};
    }
    return SpriteFrame::wholeOf(Texture2D::create(std::move(*image)).get());
}

std::optional<std::string> ParticleDefinition::inflate(const std::string& bytes) {
    z_stream stream{};
    // 32 + 15: accept gzip and zlib headers alike.
    if (inflateInit2(&stream, 32 + 15) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    std::string out;
    char chunk[16384];
    int status = Z_OK;
    // Output grows by at most 16384 bytes a turn and the size is tested between turns. A stream
    // that has not ended when the cap is reached leaves the loop with Z_OK and is rejected below,
    // rather than returned cut short.
    while (status == Z_OK && out.size() < kMaxInflatedBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        // The leading :: picks zlib's function; without it the name would resolve to this class's
        // own inflate.
        status = ::inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof(chunk) - stream.avail_out);
        // Input that runs out before the stream's end makes no further progress and arrives here,
        // as does empty input on the first turn.
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            break;
        }
    }
    inflateEnd(&stream);
    // Only a stream that reached its end marker counts, so damaged or truncated data gives no
    // partial result.
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    return out;
}

} // namespace engine
