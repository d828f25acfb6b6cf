#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class EventListenerKeyboard;
}

// The back-key handler: releasing the back key ends the application at once.
class Exit : public engine::Ref {
public:
    static constexpr int kListenerPriority = -128;

    static Exit* getInstance();
    static void destroyInstance();

    bool isListening() const;

protected:
    ~Exit() override;

private:
    Exit();
    void onBackReleased();

    engine::RefPtr<engine::EventListenerKeyboard> _listener;
};
