#pragma once

#include "engine/base/SingletonRef.h"

// The one instance of a panel: made on first use, dropped by deleteInstance. Only the panel's
// widget tree comes and goes; the panel object stays until deleted.
template <typename T>
class PanelInstance {
public:
    static T* getInstance() {
        return holder().getOrCreate([] { return new T(); });
    }
    static T* getInstanceIfAny() { return holder().get(); }
    static void deleteInstance() { holder().reset(); }

private:
    static engine::SingletonRef<T>& holder() {
        static engine::SingletonRef<T> instance;
        return instance;
    }
};
