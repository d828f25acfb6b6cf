#pragma once

#include "game/data/PrototypeRecord.h"

#include <string>

// The "Block" table. An obstacle kind: its score and what removes it.
class BlockData : public PrototypeRecord<BlockData> {
public:
    static const RecordFieldList<BlockData>& fields();

    virtual const std::string& getDescription() const { return _description; }
    virtual int getScore() const { return _score; }
    virtual int getRemoveType() const { return _removeType; }

private:
    friend class PrototypeRecord<BlockData>;
    BlockData() = default;

    std::string _description;
    int _score = 0;
    int _removeType = 0;
};
