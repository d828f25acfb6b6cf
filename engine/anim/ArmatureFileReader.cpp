/*
 * Turns a JSON document into armatures, working from the outside in: document, armature, then its
 * pictures, parts and movements, and within a movement its tracks and keys. Each level wraps its
 * JSON value in a JsonFields whose location text grows by one element, so warnings name the exact
 * place. The order matters, because parts are checked against the pictures, tracks against the
 * parts, and keys against the movement's frame count. What is read is copied into the armature, so
 * nothing refers to the JSON once parsing ends.
 */
#include "engine/anim/ArmatureFileReader.h"

#include "engine/anim/EaseNames.h"
#include "engine/anim/JsonFields.h"

#include <algorithm>

namespace engine {

namespace {

constexpr const char* kTag = "anim";

ArmatureKey readKey(const JsonFields& f, int frameCount) {
    ArmatureKey key;
    // A key outside the movement moves to its nearest end: with 120 frames, frame 150 becomes 120
    // and frame -5 becomes 0.
    key.frame = std::clamp(f.getInt("frame", 0), 0, frameCount);
    key.picture = f.getString("picture");
    key.offset = f.getVec2("offset", Vec2());
    key.scale = f.getVec2("scale", Vec2(1, 1));
    key.rotation = f.getFloat("rotation", 0.0f);
    key.opacity = std::clamp(f.getFloat("opacity", 255.0f), 0.0f, 255.0f);
    std::string ease = f.getString("ease", "linear");
    // On an unknown name key.ease is left untouched and so keeps its Linear default, which the
    // parameter lookup below relies on.
    if (!easeTypeFromName(ease, key.ease)) {
        f.warn("unknown ease '" + ease + "'; linear is used");
    }
    // Elastic curves read "period", the others "rate", each falling back to the curve's own
    // default. An "inOut" key without "rate" gets 2, an "elasticOut" key without "period" gets
    // 0.3. This has to follow the ease lookup, since both the field and the default depend on the
    // curve.
    key.easeParam = f.getFloat(
        key.ease == EaseType::ElasticOut || key.ease == EaseType::ElasticIn ? "period" : "rate",
        defaultEaseParam(key.ease));
    f.reportUnknownKeys({"frame", "picture", "offset", "scale", "rotation", "opacity", "ease",
                         "rate", "period", "comment"});
    return key;
}

void readTracks(const JsonFields& f, const ArmatureData& data, ArmatureMovement& movement) {
    const rapidjson::Value* tracks = f.getObject("tracks");
    if (!tracks) {
        return;
    }
    for (auto it = tracks->MemberBegin(); it != tracks->MemberEnd(); ++it) {
        std::string part = it->name.GetString();
        JsonFields track(it->value, f.where() + ", part '" + part + "'", kTag);
        bool known = std::any_of(data.getParts().begin(), data.getParts().end(),
                                 [&](const ArmaturePart& p) { return p.name == part; });
        // Checked before GetArray below, which rapidjson allows only on an array.
        if (!known || !it->value.IsArray()) {
            track.warn(known ? "a track must be a list of keys; it is skipped"
                             : "the armature has no such part; the track is skipped");
            continue;
        }
        // The entry is made even when the list holds no usable key, so a track can be empty. A
        // part name that occurs twice adds its keys to the same track.
        std::vector<ArmatureKey>& keys = movement.tracks[part];
        for (const rapidjson::Value& entry : it->value.GetArray()) {
            JsonFields key(entry, track.where(), kTag);
            if (!entry.IsObject()) {
                key.warn("a key must be an object; it is skipped");
                continue;
            }
            keys.push_back(readKey(key, movement.frameCount));
        }
        // Files may list keys in any order. Stable sorting keeps file order among equal frames,
        // including keys clamped to the same end: in a 120-frame movement, keys at 130 and 150
        // both land on 120 and stay as written.
        std::stable_sort(keys.begin(), keys.end(), [](const ArmatureKey& a, const ArmatureKey& b) {
            return a.frame < b.frame;
        });
    }
}

void readMovement(const rapidjson::Value& object, const std::string& where, ArmatureData& data) {
    JsonFields f(object, where, kTag);
    std::string name = f.getString("name");
    // On a value that is not an object getString quietly gives an empty name, so one test and one
    // warning cover both cases.
    if (!object.IsObject() || name.empty()) {
        f.warn("a movement must be an object with a \"name\"; it is skipped");
        return;
    }
    JsonFields named(object, where + ", movement '" + name + "'", kTag);
    named.reportUnknownKeys({"name", "frames", "loop", "tracks", "comment"});
    ArmatureMovement movement;
    movement.name = name;
    // Must be set before readTracks, which clamps key frames to it. A negative count becomes 0,
    // giving a movement of zero duration.
    movement.frameCount = std::clamp(named.getInt("frames", 0), 0, ArmatureFileReader::kMaxFrames);
    movement.loop = named.getBool("loop", false);
    readTracks(named, data, movement);
    data.addMovement(std::move(movement));
}

void readParts(const JsonFields& f, ArmatureData& data) {
    const rapidjson::Value* parts = f.getArray("parts");
    if (!parts) {
        return;
    }
    for (const rapidjson::Value& entry : parts->GetArray()) {
        JsonFields part(entry, f.where(), kTag);
        std::string name = part.getString("name");
        if (!entry.IsObject() || name.empty()) {
            part.warn("a part must be an object with a \"name\"; it is skipped");
            continue;
        }
        JsonFields named(entry, f.where() + ", part '" + name + "'", kTag);
        named.reportUnknownKeys({"name", "picture", "z", "comment"});
        std::string picture = named.getString("picture");
        // Only a warning: the part is still added with the unknown picture name. An empty name is
        // accepted silently.
        if (!picture.empty() && !data.getPictures().count(picture)) {
            named.warn("picture '" + picture + "' is not among the armature's pictures");
        }
        data.addPart(ArmaturePart{name, picture, named.getInt("z", 0)});
    }
}

void readPictures(const JsonFields& f, ArmatureData& data) {
    const rapidjson::Value* pictures = f.getObject("pictures");
    if (!pictures) {
        return;
    }
    for (auto it = pictures->MemberBegin(); it != pictures->MemberEnd(); ++it) {
        if (!it->value.IsString()) {
            f.warn(std::string("picture '") + it->name.GetString() + "' needs a file name");
            continue;
        }
        data.addPicture(it->name.GetString(), it->value.GetString());
    }
}

RefPtr<ArmatureData> readArmature(const rapidjson::Value& object, const std::string& fileName) {
    JsonFields f(object, "file '" + fileName + "'", kTag);
    std::string name = f.getString("name");
    if (!object.IsObject() || name.empty()) {
        f.warn("an armature must be an object with a \"name\"; it is skipped");
        return nullptr;
    }
    JsonFields named(object, "file '" + fileName + "', armature '" + name + "'", kTag);
    named.reportUnknownKeys({"name", "size", "pictures", "parts", "movements", "comment"});
    RefPtr<ArmatureData> data = ArmatureData::create(name);
    Vec2 size = named.getVec2("size", Vec2());
    // Negative sides become 0. A single number gives a square: 200 is read as 200 by 200.
    data->setSize(Size(std::max(0.0f, size.x), std::max(0.0f, size.y)));
    // Pictures before parts before movements, since each step looks up what the one before has
    // stored; otherwise valid parts would be warned about and valid tracks dropped.
    readPictures(named, *data);
    readParts(named, *data);
    if (const rapidjson::Value* movements = named.getArray("movements")) {
        for (const rapidjson::Value& entry : movements->GetArray()) {
            readMovement(entry, named.where(), *data);
        }
    }
    return data;
}

} // namespace

std::vector<RefPtr<ArmatureData>> ArmatureFileReader::parse(std::string_view document,
                                                            const std::string& fileName) {
    std::vector<RefPtr<ArmatureData>> result;
    rapidjson::Document json;
    if (!parseJsonDocument(json, std::string(document), fileName, kTag)) {
        return result;
    }
    JsonFields f(json, "file '" + fileName + "'", kTag);
    f.reportUnknownKeys({"armatures", "comment"});
    if (const rapidjson::Value* armatures = f.getArray("armatures")) {
        for (const rapidjson::Value& entry : armatures->GetArray()) {
            // A null result stands for a skipped armature that has already been logged; the others
            // still load.
            if (RefPtr<ArmatureData> data = readArmature(entry, fileName)) {
                result.push_back(data);
            }
        }
    }
    if (result.empty()) {
        f.warn("no armature could be read");
    }
    return result;
}

} // namespace engine
