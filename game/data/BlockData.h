#pragma once

#include "game/data/PrototypeData.h"

#include <string>

// The "Block" table. An obstacle kind: its score and what removes it.
class BlockData : public PrototypeData {
public:
    static engine::RefPtr<BlockData> createData(const engine::VariantMap& rowValues);
    static const RecordFieldList<BlockData>& fields();

    void logDescription() override {}
    virtual const std::string& getDescription() const { return _description; }
    virtual int getScore() const { return _score; }
    virtual int getRemoveType() const { return _removeType; }

private:
    BlockData() = default;

    std::string _description;
    int _score = 0;
    int _removeType = 0;
};
