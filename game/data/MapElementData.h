#pragma once

#include "game/data/PrototypeRecord.h"

#include <string>

// The "MapElement" table. What a tile of a level map places; the key is 10000 plus the tile id.
class MapElementData : public PrototypeRecord<MapElementData> {
public:
    static const RecordFieldList<MapElementData>& fields();

    virtual const std::string& getElementId() const { return _elementId; }
    virtual const std::string& getDescription() const { return _description; }

private:
    friend class PrototypeRecord<MapElementData>;
    MapElementData() = default;

    std::string _elementId;
    std::string _description;
};
