#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/scene/PercentProtocol.h"

#include <string>

namespace engine {

// A bar picture shown from its left edge up to a percentage of its width.
class ProgressBar : public Node, public PercentProtocol {
public:
    static RefPtr<ProgressBar> create(const std::string& fileName, float percent = 0.0f);
    explicit ProgressBar(const SpriteFrame& picture);

    // Clamped to 0..100.
    void setPercent(float percent) override;
    float getPercent() const override { return _percent; }

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~ProgressBar() override = default;

private:
    SpriteFrame _picture;
    float _percent = 0.0f;
};

} // namespace engine
