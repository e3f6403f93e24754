#include "ui/dialogs/UIContactUsLayer.h"

namespace zorvanta {

bool UIContactUsLayer::init() {
    if (!PhoneDialog::init("ContactUsLayer")) return false;
    onTap("Image_Phone", [this] { dial(); });
    return true;
}

}  // namespace zorvanta
