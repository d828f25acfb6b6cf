#pragma once

#include "game/data/PrototypeData.h"

#include <string>

// The "MapElement" table. What a tile of a level map places; the key is 10000 plus the tile id.
class MapElementData : public PrototypeData {
public:
    static engine::RefPtr<MapElementData> createData(const engine::VariantMap& rowValues);
    static const RecordFieldList<MapElementData>& fields();

    void logDescription() override {}
    virtual const std::string& getElementId() const { return _elementId; }
    virtual const std::string& getDescription() const { return _description; }

private:
    MapElementData() = default;

    std::string _elementId;
    std::string _description;
};
