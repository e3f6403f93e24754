#pragma once

#include "logic/ScrollingMap.h"

namespace zorvanta {

/// The night city behind the hangar. Its owner calls `Update` in every frame.
class ReadyMapLayer : public ScrollingMap {
public:
    static Ref<ReadyMapLayer> create() { return make<ReadyMapLayer>(); }
    ReadyMapLayer() : ScrollingMap(sharedOffset_) {}
    bool init() override;

private:
    void initMap();

    static inline float sharedOffset_ = 0;
};

}  // namespace zorvanta
