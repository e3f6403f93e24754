#pragma once

#include <functional>

#include "logic/ScrollingMap.h"

namespace zorvanta {

/// The backdrop of a battle. It shakes at a blast, and in the endless mode changes to the next map while the
/// battle goes on.
class MapLayer : public ScrollingMap {
public:
    static Ref<MapLayer> create() { return make<MapLayer>(); }
    MapLayer() : ScrollingMap(sharedOffset_) {}

    void shakeAction();

    /// Reads a map's layouts and music, so that a change to it need only fetch pictures.
    static void preloadChange(const MapData& map);
    /// Loads, in the background, the armatures that `DataCenter` has listed and the map of a campaign level.
    /// Then it fades that map in, and calls back a little later.
    void startChangeMap(int level, std::function<void()> callback);
    /// True until the armatures of a change have been loaded.
    bool isChanging() const { return armaturesMissing_ > 0; }

private:
    /// Makes one request, so that no frame has much to do.
    void loadAni();
    void loadNextMap();
    /// An armature has been loaded.
    void JsonAsyncCallback();
    /// The backdrop has been loaded, or all the pictures of one layout.
    void imageAsyncCallback();
    void checkLoadDone();
    /// The change is over.
    void scheduleLoadMap() const { changeCallback_(); }

    static inline float sharedOffset_ = 0;

    MapData nextMap_;
    std::size_t armaturesMissing_ = 0;
    int mapFilesMissing_ = 0;
    std::function<void()> changeCallback_;
};

}  // namespace zorvanta
