#pragma once

class Buff;

// Told when a buff's time is over.
class BuffDelegate {
public:
    virtual ~BuffDelegate() = default;
    virtual void onBuffDurationOver(Buff*) {}
};
