#pragma once

// Told on the main thread when a background load of the static tables has finished.
class PrototypeDataManagerDelegate {
public:
    virtual ~PrototypeDataManagerDelegate() = default;
    virtual void onPrototypeDataLoaded() = 0;
};
