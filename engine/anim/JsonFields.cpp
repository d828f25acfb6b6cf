/*
 * Reads typed fields out of one JSON object and checks a document before any field is read. The
 * getters look a key up through one shared lookup and then test its kind: an absent key gives the
 * fallback silently, while a wrong kind gives it with a warning that carries the element's
 * location. An instance only refers to its JSON value, so the parsed document has to outlive it.
 */
#include "engine/anim/JsonFields.h"

#include "engine/base/Log.h"

#include <rapidjson/error/en.h>

#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Turns a channel into 0..255, rounding to nearest: 127.5 gives 128, -3 gives 0 and 300 gives 255.
// Anything that is not a number gives 255 without a log line.
uint8_t toByte(const rapidjson::Value& v) {
    double d = v.IsNumber() ? v.GetDouble() : 255.0;
    if (!std::isfinite(d)) {
        return 255;
    }
    return uint8_t(d < 0 ? 0 : d > 255 ? 255 : std::lround(d));
}

bool isNumberPair(const rapidjson::Value& v) {
    return v.IsArray() && v.Size() == 2 && v[0].IsNumber() && v[1].IsNumber();
}

float finiteOr(double value, float fallback) {
    return std::isfinite(value) ? float(value) : fallback;
}

} // namespace

JsonFields::JsonFields(const rapidjson::Value& object, std::string where, const char* tag)
    : _object(object), _where(std::move(where)), _tag(tag) {}

// A value that is not an object has no fields here, so the getters return fallbacks without a log
// line. Callers use this to read a name first and check the kind afterwards; rapidjson's
// FindMember itself requires an object.
const rapidjson::Value* JsonFields::find(const char* key) const {
    if (!_object.IsObject()) {
        return nullptr;
    }
    auto it = _object.FindMember(key);
    return it == _object.MemberEnd() ? nullptr : &it->value;
}

bool JsonFields::has(const char* key) const {
    return find(key) != nullptr;
}

void JsonFields::wrongKind(const char* key, const char* expected) const {
    warn(std::string("key '") + key + "' should be " + expected + "; its default is used");
}

void JsonFields::warn(const std::string& message) const {
    ORCHARD_LOGW(_tag, "%s: %s", _where.c_str(), message.c_str());
}

float JsonFields::getFloat(const char* key, float fallback) const {
    const rapidjson::Value* v = find(key);
    if (!v) {
        return fallback;
    }
    if (!v->IsNumber() || !std::isfinite(v->GetDouble())) {
        wrongKind(key, "a number");
        return fallback;
    }
    return float(v->GetDouble());
}

int JsonFields::getInt(const char* key, int fallback) const {
    const rapidjson::Value* v = find(key);
    if (!v) {
        return fallback;
    }
    // IsInt also refuses 3.0 and numbers beyond the 32-bit range, so these fall back instead of
    // being rounded or cut.
    if (!v->IsInt()) {
        wrongKind(key, "a whole number");
        return fallback;
    }
    return v->GetInt();
}

bool JsonFields::getBool(const char* key, bool fallback) const {
    const rapidjson::Value* v = find(key);
    if (!v) {
        return fallback;
    }
    if (!v->IsBool()) {
        wrongKind(key, "true or false");
        return fallback;
    }
    return v->GetBool();
}

std::string JsonFields::getString(const char* key, const std::string& fallback) const {
    const rapidjson::Value* v = find(key);
    if (!v) {
        return fallback;
    }
    if (!v->IsString()) {
        wrongKind(key, "a text");
        return fallback;
    }
    // Built with the stored length, so a text with an embedded zero character is kept whole.
    return std::string(v->GetString(), v->GetStringLength());
}

// Tells an absent or malformed pair (no value) from a given [0, 0], which getVec2 cannot do once
// its fallback is merged in.
std::optional<Vec2> JsonFields::findVec2(const char* key) const {
    const rapidjson::Value* v = find(key);
    if (!v) {
        return std::nullopt;
    }
    // One number fills both axes, so a scale of 0.5 reads as (0.5, 0.5).
    if (v->IsNumber()) {
        float s = finiteOr(v->GetDouble(), 0.0f);
        return Vec2(s, s);
    }
    if (!isNumberPair(*v)) {
        wrongKind(key, "a pair of numbers [x, y]");
        return std::nullopt;
    }
    return Vec2(finiteOr((*v)[0].GetDouble(), 0.0f), finiteOr((*v)[1].GetDouble(), 0.0f));
}

Vec2 JsonFields::getVec2(const char* key, const Vec2& fallback) const {
    return findVec2(key).value_or(fallback);
}

Color4B JsonFields::getColor(const char* key, const Color4B& fallback) const {
    const rapidjson::Value* v = find(key);
    if (!v) {
        return fallback;
    }
    // The length is checked before indexing. Three channels get alpha 255; a bad channel within a
    // list of valid length is handled by toByte and does not bring in the fallback.
    if (!v->IsArray() || v->Size() < 3 || v->Size() > 4) {
        wrongKind(key, "a colour [r, g, b] or [r, g, b, a]");
        return fallback;
    }
    const auto& a = *v;
    return Color4B{toByte(a[0]), toByte(a[1]), toByte(a[2]),
                   a.Size() == 4 ? toByte(a[3]) : uint8_t(255)};
}

const rapidjson::Value* JsonFields::getArray(const char* key) const {
    const rapidjson::Value* v = find(key);
    // An absent key passes through as null without a log line, as optional lists are normal; only
    // a wrong kind is reported.
    if (v && !v->IsArray()) {
        wrongKind(key, "a list [...]");
        return nullptr;
    }
    return v;
}

const rapidjson::Value* JsonFields::getObject(const char* key) const {
    const rapidjson::Value* v = find(key);
    if (v && !v->IsObject()) {
        wrongKind(key, "an object {...}");
        return nullptr;
    }
    return v;
}

// Compares each key of the object with the given names, so a field newly read by a caller must
// also join that caller's list, or it is reported as ignored although it is used.
void JsonFields::reportUnknownKeys(std::initializer_list<const char*> known) const {
    if (!_object.IsObject()) {
        return;
    }
    for (auto it = _object.MemberBegin(); it != _object.MemberEnd(); ++it) {
        const char* name = it->name.GetString();
        bool found = false;
        for (const char* k : known) {
            found = found || std::strcmp(k, name) == 0;
        }
        if (!found) {
            warn(std::string("unknown key '") + name + "' is ignored");
        }
    }
}

bool parseJsonDocument(rapidjson::Document& document, const std::string& text,
                       const std::string& fileName, const char* tag) {
    // Iterative parsing: a deeply nested damaged file must not exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        ORCHARD_LOGE(tag, "file '%s': not readable JSON at byte %zu: %s", fileName.c_str(),
                     document.GetErrorOffset(),
                     rapidjson::GetParseError_En(document.GetParseError()));
        return false;
    }
    // Valid JSON with a list or a bare value at the top is refused here, so on true callers can
    // rely on having an object.
    if (!document.IsObject()) {
        ORCHARD_LOGE(tag, "file '%s': the document must be an object {...}", fileName.c_str());
        return false;
    }
    return true;
}

} // namespace engine
