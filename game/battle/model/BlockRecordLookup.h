#pragma once

// What a block needs from its record in the "Block" table: the score of one hit and the kind
// of its removal handler. Kept behind this one look-up so that the block classes do not
// depend on how the records are stored.
struct BlockRecordValues {
    bool found = false;
    int score = 0;
    int removeType = 0;
};

class BlockRecordLookup {
public:
    // The record of the block with this element id; `found` is false when there is none.
    static BlockRecordValues find(unsigned elementId);
};
