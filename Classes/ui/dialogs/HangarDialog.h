#pragma once

#include <string>

#include "ui/Dialog.h"

namespace zorvanta {

class ReadyScene;

/// The base of the dialogs that sell something for gold over the hangar.
class HangarDialog : public Dialog {
protected:
    /// The parent; null once the dialog has been removed, or when it stands over another screen.
    ReadyScene* hangar() const;

    static void announceUnlock(const std::string& name);
    /// Says that gold is short, and a second later offers free gold.
    void refuseForLackOfGold();

private:
    void GoldLessTurn();
};

}  // namespace zorvanta
