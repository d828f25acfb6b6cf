#pragma once

#include "game/data/PrototypeRecord.h"

#include <string>

// The "Tutorial" table. One step of a lesson: its kind and its parameters as a JSON text.
class TutorialData : public PrototypeRecord<TutorialData> {
public:
    static const RecordFieldList<TutorialData>& fields();

    virtual const std::string& getParam() const { return _param; }
    virtual int getType() const { return _type; }

private:
    friend class PrototypeRecord<TutorialData>;
    TutorialData() = default;

    std::string _param;
    int _type = 0;
};
