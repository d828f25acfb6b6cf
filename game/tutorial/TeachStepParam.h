#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

// The parameters of one lesson step: a small JSON object. Missing or mistyped keys answer the
// given fallback, so damaged lesson data never stops the game.
class TeachStepParam {
public:
    // Empty or unreadable text gives an object without keys (with a line in the log).
    explicit TeachStepParam(const std::string& json);
    ~TeachStepParam();
    TeachStepParam(const TeachStepParam&) = delete;
    TeachStepParam& operator=(const TeachStepParam&) = delete;

    std::string getString(const char* key, const std::string& fallback = "") const;
    int getInt(const char* key, int fallback = 0) const;
    bool getBool(const char* key, bool fallback = false) const;
    // A text "x,y" read as a point.
    engine::Vec2 getPoint(const char* key, const engine::Vec2& fallback = engine::Vec2()) const;
    // An array of "x,y" texts; elements that are not points are left out.
    std::vector<engine::Vec2> getPointList(const char* key) const;
    bool has(const char* key) const;

private:
    struct Document;
    std::unique_ptr<Document> _document;
};
