#pragma once

// Told every percentage a sliding bar passes, the last one being its target.
class LoadingBarScrollHelperrDelegate {
public:
    virtual void onLoadingBarScrollPercent(float percent) = 0;
    virtual ~LoadingBarScrollHelperrDelegate() = default;
};
