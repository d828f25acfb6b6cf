#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour; its alpha is the node's opacity.
class LayerColor : public Layer {
public:
    static RefPtr<LayerColor> create(const Color4B& color);
    static RefPtr<LayerColor> create(const Color4B& color, float width, float height);
    explicit LayerColor(const Color4B& color);

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~LayerColor() override = default;
};

} // namespace engine
