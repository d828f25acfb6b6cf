#pragma once

#include "game/data/PrototypeRecord.h"

#include <string>

// The "GiftBoxFree" table. One prize of the gold gift box, with its weight in the draw.
class GiftBoxFreeData : public PrototypeRecord<GiftBoxFreeData> {
public:
    static const RecordFieldList<GiftBoxFreeData>& fields();

    virtual int getRate() const { return _rate; }
    virtual const std::string& getDrop() const { return _drop; }
    virtual const std::string& getDescription() const { return _description; }
    virtual const std::string& getPicName() const { return _picName; }

private:
    friend class PrototypeRecord<GiftBoxFreeData>;
    GiftBoxFreeData() = default;

    int _rate = 0;
    std::string _drop;
    std::string _description;
    std::string _picName;
};
