/*
 * Shows one fixed map, without music of its own, as soon as the layer is set up. The base comes
 * first, since it makes the picture's parent.
 */
#include "logic/ReadyMapLayer.h"

#include "utils/ResourceNames.h"

namespace zorvanta {

bool ReadyMapLayer::init() {
    if (!ScrollingMap::init()) return false;
    initMap();
    return true;
}

void ReadyMapLayer::initMap() {
    loadData({.bgImage = "changjing5.jpg",
              .bgSpeed = 30,
              .midLayer = "Map_5_1.json",
              .midSpeed = 50,
              .fgLayer = "Map_5_2.json",
              .fgSpeed = 80,
              .sound = kNoResource});
}

}  // namespace zorvanta
