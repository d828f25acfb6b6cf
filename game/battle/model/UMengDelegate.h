#pragma once

// An event that reports itself to the analytics service.
class UMengDelegate {
public:
    virtual ~UMengDelegate() = default;
    virtual void sendUMeng() = 0;
};
