#pragma once

#include "engine/base/RefPtr.h"
#include "game/core/Process.h"

class TutorialListData;

// One lesson: the steps of a "TutorialList" row, in list order. Its name is the row key.
class TeachProcess : public Process_NS::Process {
public:
    // Null when there is no row of that key.
    static engine::RefPtr<TeachProcess> create(int key);
    explicit TeachProcess(int key);

    int getKey() const { return _key; }
    TutorialListData* getTutorialListData() const { return _list; }

private:
    int _key;
    TutorialListData* _list = nullptr; // Owned by the prototype store.
};
