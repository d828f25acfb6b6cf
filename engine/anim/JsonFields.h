#pragma once

#include "engine/base/Geometry.h"

#include <rapidjson/document.h>

#include <initializer_list>
#include <optional>
#include <string>

namespace engine {

// Typed, defaulted reads from one object of a hand-written JSON file. A field of the wrong kind
// is not fatal: it keeps its default and the log says which file, which element and which key,
// so a designer can find the typo. Keys the reader does not know are reported the same way.
class JsonFields {
public:
    // `where` names the element for the log ("file 'Fight.json', widget 'node/close'").
    JsonFields(const rapidjson::Value& object, std::string where, const char* tag);

    bool has(const char* key) const;
    float getFloat(const char* key, float fallback) const;
    int getInt(const char* key, int fallback) const;
    bool getBool(const char* key, bool fallback) const;
    std::string getString(const char* key, const std::string& fallback = "") const;
    // [x, y]; a single number means the same value twice.
    Vec2 getVec2(const char* key, const Vec2& fallback) const;
    std::optional<Vec2> findVec2(const char* key) const;
    // [r, g, b] or [r, g, b, a], each 0..255.
    Color4B getColor(const char* key, const Color4B& fallback) const;
    // Null when absent or not of that kind (the latter with a log line).
    const rapidjson::Value* getArray(const char* key) const;
    const rapidjson::Value* getObject(const char* key) const;

    void reportUnknownKeys(std::initializer_list<const char*> known) const;
    void warn(const std::string& message) const;
    const std::string& where() const { return _where; }

private:
    const rapidjson::Value* find(const char* key) const;
    void wrongKind(const char* key, const char* expected) const;

    const rapidjson::Value& _object;
    std::string _where;
    const char* _tag;
};

// Parses a whole document; on a syntax error logs the file, the offset and the reason and
// returns false. Only an object at the top counts as a document.
bool parseJsonDocument(rapidjson::Document& document, const std::string& text,
                       const std::string& fileName, const char* tag);

} // namespace engine
