#pragma once

// Told on the main thread when a background load or save that it asked for has finished.
class SaveManagerDelegate {
public:
    virtual ~SaveManagerDelegate() = default;
    virtual void onSaveManagerLoadSaveDataFinish(bool saveExists) = 0;
    virtual void onSaveManagerSaveAllTargetFinish() = 0;
};
