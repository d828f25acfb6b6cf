#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

// A picture. Its size is the picture's unless a size was set, then the picture is
// stretched over it.
class ImageView : public Widget {
public:
    static RefPtr<ImageView> create(const std::string& fileName = "");
    ImageView();

    const char* getTypeName() const override { return "Image"; }

    void loadTexture(const std::string& fileName);
    const std::string& getTextureFile() const { return _picture.getFileName(); }
    void setContentSize(const Size& size) override;

    void draw(Renderer& renderer, const AffineTransform& transform,
              const DisplayState& state) override;

protected:
    ~ImageView() override = default;

private:
    WidgetPicture _picture;
    bool _sizeSet = false;
};

} // namespace engine
