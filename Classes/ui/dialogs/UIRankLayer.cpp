#include "ui/dialogs/UIRankLayer.h"

#include "logic/UserData.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

void UIRankLayer::menuStartCallback() {
    UserData::getInstance()->soundPlay(sound::kButton);
    goToHangar();
}

}  // namespace zorvanta
