#include "ui/dialogs/RecommandWingmanLayer.h"

#include "data/DataCenter.h"
#include "logic/UserData.h"
#include "platform/UmengHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr int kWingmanId = 5;

}  // namespace

bool RecommandWingmanLayer::init() {
    UserData::getInstance()->setRecommandWingmanPoped(true);
    if (!Dialog::init("RecommandWingmanLayer")) return false;
    onTap("Button_Close", &RecommandWingmanLayer::menuCloseCallback);
    onTap("Button_Go", &RecommandWingmanLayer::menuGoCallback);

    if (const WingmanData* wingman = DataCenter::getInstance()->getWingmanDatas().lookUp({kWingmanId, 1})) {
        wingmanName_ = wingman->name;
        find<Label>("Label_Name")->setText(wingman->name);
        find<Label>("Label_Price")->setNumber(wingman->unlockGold);
    }
    return true;
}

void RecommandWingmanLayer::menuCloseCallback() {
    UserData::getInstance()->saveData();
    close();
}

void RecommandWingmanLayer::menuGoCallback() {
    UserData& user = *UserData::getInstance();
    UmengHelper::unlockWings(kWingmanId, UnlockStage::Attempt);
    if (!user.unlockWingman(kWingmanId)) return refuseForLackOfGold();

    user.soundPlay(sound::kUnlock);
    UmengHelper::unlockWings(kWingmanId, UnlockStage::Success);
    if (unlockCallback_) unlockCallback_();
    announceUnlock(wingmanName_);
    close();
}

}  // namespace zorvanta
