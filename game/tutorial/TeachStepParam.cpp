/*
 * Parses a step's parameter text once and answers typed lookups from it. The constructor replaces
 * unusable text with an empty object, so lookups afterwards always work on an object and fall back
 * to the caller's value. Points are stored as text and share one strict parser.
 */
#include "game/tutorial/TeachStepParam.h"

#include "engine/base/Log.h"

#include <rapidjson/document.h>

#include <cstdlib>

struct TeachStepParam::Document {
    rapidjson::Document json;
    const rapidjson::Value* find(const char* key) const {
        // FindMember may only be called on an object. The returned pointer refers into the
        // document and is valid only as long as it.
        if (!json.IsObject()) {
            return nullptr;
        }
        auto it = json.FindMember(key);
        return it == json.MemberEnd() ? nullptr : &it->value;
    }
};

namespace {

// "x,y" with whole or fractional numbers; false for anything else.
bool parsePoint(const std::string& text, engine::Vec2& out) {
    // For "3,4.5" the first read must stop at the comma and the second at the end of the text.
    // "3", "3,4,5" and "3,4 " are refused, and out is written only on success.
    const char* start = text.c_str();
    char* end = nullptr;
    float x = std::strtof(start, &end);
    if (end == start || *end != ',') {
        return false;
    }
    const char* second = end + 1;
    float y = std::strtof(second, &end);
    if (end == second || *end != '\0') {
        return false;
    }
    out = engine::Vec2(x, y);
    return true;
}

} // namespace

TeachStepParam::TeachStepParam(const std::string& json) : _document(std::make_unique<Document>()) {
    // Empty text is normal for a step without parameters, so it is not logged.
    if (json.empty()) {
        _document->json.SetObject();
        return;
    }
    _document->json.Parse(json.c_str(), json.size());
    if (_document->json.HasParseError() || !_document->json.IsObject()) {
        ORCHARD_LOGW("tutorial", "lesson step parameters are not a JSON object: %s", json.c_str());
        _document->json.SetObject();
    }
}

TeachStepParam::~TeachStepParam() = default;

bool TeachStepParam::has(const char* key) const {
    return _document->find(key) != nullptr;
}

std::string TeachStepParam::getString(const char* key, const std::string& fallback) const {
    const rapidjson::Value* value = _document->find(key);
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength())
                                      : fallback;
}

int TeachStepParam::getInt(const char* key, int fallback) const {
    const rapidjson::Value* value = _document->find(key);
    if (value && value->IsInt()) {
        return value->GetInt();
    }
    // A fractional number is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (value && value->IsNumber()) {
        return static_cast<int>(value->GetDouble());
    }
    return fallback;
}

bool TeachStepParam::getBool(const char* key, bool fallback) const {
    const rapidjson::Value* value = _document->find(key);
    return value && value->IsBool() ? value->GetBool() : fallback;
}

engine::Vec2 TeachStepParam::getPoint(const char* key, const engine::Vec2& fallback) const {
    engine::Vec2 point;
    std::string text = getString(key);
    // A missing key falls back silently, while a key that is present but mistyped or malformed is
    // logged first; a value that is not text shows as empty in the log.
    if (text.empty() || !parsePoint(text, point)) {
        if (has(key)) {
            ORCHARD_LOGW("tutorial", "lesson step \"%s\" is not a point \"x,y\": %s", key,
                         text.c_str());
        }
        return fallback;
    }
    return point;
}

std::vector<engine::Vec2> TeachStepParam::getPointList(const char* key) const {
    std::vector<engine::Vec2> points;
    const rapidjson::Value* value = _document->find(key);
    if (!value || !value->IsArray()) {
        return points;
    }
    for (const rapidjson::Value& element : value->GetArray()) {
        engine::Vec2 point;
        // Bad elements are skipped, so the result can be shorter than the array and positions may
        // shift.
        if (element.IsString() && parsePoint(element.GetString(), point)) {
            points.push_back(point);
        } else {
            ORCHARD_LOGW("tutorial", "lesson step \"%s\" holds something that is not a point", key);
        }
    }
    return points;
}
