#pragma once

#include "game/data/PrototypeData.h"

#include <string>

// The "Tutorial" table. One step of a lesson: its kind and its parameters as a JSON text.
class TutorialData : public PrototypeData {
public:
    static engine::RefPtr<TutorialData> createData(const engine::VariantMap& rowValues);
    static const RecordFieldList<TutorialData>& fields();

    void logDescription() override {}
    virtual const std::string& getParam() const { return _param; }
    virtual int getType() const { return _type; }

private:
    TutorialData() = default;

    std::string _param;
    int _type = 0;
};
