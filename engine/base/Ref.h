#pragma once

#include <cassert>
#include <cstdint>

namespace engine {

// Intrusive reference count shared by every engine and game object. Game code never calls
// retain/release itself: RefPtr owns, the AutoreleasePool drops the creator's reference.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    // Inline: every owning reference and every event delivery pays for these.
    void retain() {
        assert(_referenceCount > 0 && "retain on a destroyed object");
        ++_referenceCount;
    }
    void release() {
        assert(_referenceCount > 0 && "release on a destroyed object");
        if (--_referenceCount == 0) {
            delete this;
        }
    }
    // Hands one reference to the current pool; the object lives at least until the pool drains.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    uint32_t _referenceCount = 1;
};

} // namespace engine
