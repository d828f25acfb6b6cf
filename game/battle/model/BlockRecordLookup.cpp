/*
 * Answers each id with the default values: not found, score 0, removal type 0.
 */
#include "game/battle/model/BlockRecordLookup.h"

BlockRecordValues BlockRecordLookup::find(unsigned) {
    return {};
}
