#pragma once

#include "game/data/PrototypeData.h"

#include <string>

// The "TutorialList" table. A lesson: the keys of its steps in running order.
class TutorialListData : public PrototypeData {
public:
    static engine::RefPtr<TutorialListData> createData(const engine::VariantMap& rowValues);
    static const RecordFieldList<TutorialListData>& fields();

    void logDescription() override {}
    virtual const std::string& getTutorialList() const { return _tutorialList; }

private:
    TutorialListData() = default;

    std::string _tutorialList;
};
