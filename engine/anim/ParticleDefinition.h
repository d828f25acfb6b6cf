#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Variant.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {

class ParticleSystem;

// The particle-designer property-list keys and how they set up a system; the texture by
// file name (looked up in the plist's folder first, then as given) or, failing that, from the
// embedded image ("textureImageData": base64 of a PNG, usually gzip-compressed).
class ParticleDefinition {
public:
    // Missing keys keep the system's defaults; values that are not finite numbers are
    // ignored with a log line.
    static void apply(const VariantMap& dictionary, const std::string& folder,
                      ParticleSystem& system);
    static SpriteFrame loadPicture(const VariantMap& dictionary, const std::string& folder);
    // Inflates gzip or zlib data; nullopt when it is neither or is damaged. Output is capped.
    static std::optional<std::string> inflate(const std::string& bytes);
    static constexpr size_t kMaxInflatedBytes = size_t(16) << 20;
};

} // namespace engine
