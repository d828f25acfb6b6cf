/*
 * Keeps one pointer to the installed host and answers get with it, or with a default made on first
 * need. Installing null brings the default back, so callers should fetch the host anew instead of
 * storing it.
 */
#include "game/ui/PanelHost.h"

#include "engine/audio/AudioEngine.h"

namespace {

class DefaultPanelHost : public PanelHost {
public:
    void playEffect(const std::string& effect) override {
        engine::AudioEngine::getInstance()->playEffect("soundAndMusic/" + effect, false, 1.0f, 0.0f,
                                                       1.0f);
    }
    bool isRunningLevelTimeLimited() override { return false; }
};

PanelHost* s_installed = nullptr;

} // namespace

PanelHost& PanelHost::get() {
    if (s_installed) {
        return *s_installed;
    }
    static DefaultPanelHost fallback;
    return fallback;
}

void PanelHost::install(PanelHost* host) {
    s_installed = host;
}
