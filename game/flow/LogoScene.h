#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Texture2D;
} // namespace engine

// The logos at launch: the publisher's ("images/sdkLogo.png", 2 s) when there is one, then the
// company's ("images/LOGO.png", fading out after 1 s); LogoActionOverEvent 2 s after the
// company logo appeared.
class LogoScene : public engine::Layer {
public:
    static constexpr const char* kSdkLogo = "images/sdkLogo.png";
    static constexpr const char* kCompanyLogo = "images/LOGO.png";
    static constexpr float kSdkLogoTime = 2.0f;
    static constexpr float kLogoTime = 2.0f;
    static constexpr float kFadeDelay = 1.0f;
    static constexpr float kFadeTime = 1.0f;

    // The scene's name, for whoever looks for it on the stage.
    static constexpr const char* kSceneName = "logo";
    static engine::RefPtr<engine::Scene> scene();
    static engine::RefPtr<LogoScene> create();
    LogoScene();

private:
    void showCompanyLogo();
    // A white full-screen layer with the picture centred on it (when it can be loaded).
    // Returns the picture node, or null.
    engine::Node* showOnWhite(engine::Texture2D* picture, bool fading);
};
