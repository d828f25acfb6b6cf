/*
 * Declares a progress bar widget that combines a picture, a percentage and a growth direction. The
 * percentage and direction are plain state read at draw time, so changing them needs no rebuild.
 */
#pragma once

#include "engine/scene/PercentProtocol.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

// A bar picture shown up to a percentage of its width, growing from the left (or the right).
class LoadingBar : public Widget, public PercentProtocol {
public:
    enum class Direction { LEFT, RIGHT };

    static RefPtr<LoadingBar> create(const std::string& fileName = "", float percent = 0.0f);
    LoadingBar();

    const char* getTypeName() const override { return "LoadingBar"; }

    void loadTexture(const std::string& fileName);
    const std::string& getTextureFile() const { return _picture.getFileName(); }
    // Clamped to 0..100.
    void setPercent(float percent) override;
    float getPercent() const override { return _percent; }
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    // An explicit size wins over the picture's own: textures loaded later are stretched to it.
    void setContentSize(const Size& size) override;

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~LoadingBar() override = default;

private:
    WidgetPicture _picture;
    float _percent = 0.0f;
    Direction _direction = Direction::LEFT;
    // Set by the first setContentSize call and not cleared again, so the order of sizing and
    // loading doesn't matter.
    bool _sizeSet = false;
};

} // namespace engine
