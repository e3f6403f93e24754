#pragma once

#include "ui/dialogs/HangarDialog.h"
#include "ui/dialogs/ReadyPopLayerProtocol.h"

namespace zorvanta {

struct LoadoutItem;
struct LoadoutKind;

/// The loadout dialog: lists the secondary weapons or the wingmen, to unlock and to arm. The tutorial ends
/// here, with the first wingman.
class UIReadyPopLayer : public HangarDialog {
public:
    enum class PopType { POP_WEAPON, POP_WINGMAN };
    using enum PopType;

    static Ref<UIReadyPopLayer> create(PopType type) { return make<UIReadyPopLayer>(type); }
    explicit UIReadyPopLayer(PopType type);
    bool init() override;

    PopType getPopType() const { return popType_; }
    ReadyPopLayerProtocol* getHandler() const { return handler_; }
    /// Without a handler nothing can be armed or unlocked.
    void setHandler(ReadyPopLayerProtocol* handler) { handler_ = handler; }

private:
    void onOpen() override;

    void changeTitle();
    void addItemRow(const LoadoutItem& item);
    void updateItemStates();
    /// Shows whether the row's item is locked, owned or armed.
    void updateItemState(Widget& row) const;

    void menuArmCallback(int id);
    void menuUnlockCallback(int id);
    void completeUnlock(int id);
    void menuCloseCallback();

    PopType popType_;
    const LoadoutKind& kind_;
    ReadyPopLayerProtocol* handler_ = nullptr;
    ListView* list_ = nullptr;
};

}  // namespace zorvanta
