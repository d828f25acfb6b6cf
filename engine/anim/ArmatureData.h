#pragma once

#include "engine/action/Easing.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// The skeletal-animation stand-in's data, as read from an ".ExportJson" file (our own JSON
// form, see publish/README.md). A figure is made of parts, each showing one picture at an
// offset from the figure's centre; movements key-frame the parts at 60 frames per second.

// The look of one part at one frame of a movement; the look eases towards the next key.
struct ArmatureKey {
    int frame = 0;
    std::string picture; // Empty: the part's current picture stays.
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0.0f;
    float opacity = 255.0f;
    EaseType ease = EaseType::Linear;
    float easeParam = 0.0f;
};

struct ArmatureMovement {
    static constexpr float kFramesPerSecond = 60.0f;

    std::string name;
    int frameCount = 0;
    bool loop = false;
    // Part name -> its keys, sorted by frame. Parts without keys show their resting look.
    std::map<std::string, std::vector<ArmatureKey>> tracks;

    float getDuration() const { return float(frameCount) / kFramesPerSecond; }
};

struct ArmaturePart {
    std::string name;
    std::string picture; // A picture name of the armature.
    int zOrder = 0;
};

class ArmatureData : public Ref {
public:
    static RefPtr<ArmatureData> create(std::string name);
    explicit ArmatureData(std::string name) : _name(std::move(name)) {}

    const std::string& getName() const { return _name; }
    Size getSize() const { return _size; }
    void setSize(const Size& size) { _size = size; }
    // Picture name -> resource file name.
    const std::map<std::string, std::string>& getPictures() const { return _pictures; }
    void addPicture(const std::string& name, const std::string& file) { _pictures[name] = file; }
    const std::vector<ArmaturePart>& getParts() const { return _parts; }
    void addPart(ArmaturePart part) { _parts.push_back(std::move(part)); }
    const ArmatureMovement* getMovement(const std::string& name) const;
    const std::map<std::string, ArmatureMovement>& getMovements() const { return _movements; }
    void addMovement(ArmatureMovement movement);

private:
    std::string _name;
    Size _size;
    std::map<std::string, std::string> _pictures;
    std::vector<ArmaturePart> _parts;
    std::map<std::string, ArmatureMovement> _movements;
};

} // namespace engine
