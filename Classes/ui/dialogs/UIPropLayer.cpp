#include "ui/dialogs/UIPropLayer.h"

#include "data/DataCenter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "logic/UserData.h"
#include "ui/UICostItem.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

bool UIPropLayer::init() {
    SpriteFrameCache::instance().addSheet("ui/Prop.plist");
    if (!Dialog::init("PropLayer")) return false;
    onTap("Button_back", [this] { finish(sound::kBack); })->setVisible(false);
    onTap("Button_open", [this] { finish(sound::kButton); });
    find("GoldItem")->addChild(UICostItem::create(UserData::getInstance()->getOwnGolds()));
    initEndItems();
    return true;
}

void UIPropLayer::initEndItems() {
    ListView* list = find<ListView>("ListView_Item");
    for (const auto& [id, prop] : DataCenter::getInstance()->getPropeDatas()) {
        Widget* row = list->addRow(loadGameLayout("PropItem"));
        if (!row) return;
        row->setTag(prop.id);
        row->find("Image_Icon")->addChild(Sprite::createWithFrameName(prop.iconName));
        // The row's layout holds the words for every prop.
        if (Widget* words = row->findOptional(format("Panel_Prop%d", prop.id))) words->setVisible(true);
    }
}

void UIPropLayer::finish(const char* soundName) {
    UserData::getInstance()->soundPlay(soundName);
    close();
    if (handler_) handler_->propLayerClosed();
}

}  // namespace zorvanta
