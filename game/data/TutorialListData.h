#pragma once

#include "game/data/PrototypeRecord.h"

#include <string>

// The "TutorialList" table. A lesson: the keys of its steps in running order.
class TutorialListData : public PrototypeRecord<TutorialListData> {
public:
    static const RecordFieldList<TutorialListData>& fields();

    virtual const std::string& getTutorialList() const { return _tutorialList; }

private:
    friend class PrototypeRecord<TutorialListData>;
    TutorialListData() = default;

    std::string _tutorialList;
};
