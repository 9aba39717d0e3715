#pragma once

#include "shell/giftcode/gift_code_manager.h"

namespace engine {
class Node;
}

namespace pellmire {

class GiftCodeUI;
class UIManager;

// The gift-code panel on the interface service's canvas (its giftCodeUI),
// built from its layout table, with the redemption service beside it.
GiftCodeUI& BuildGiftCodeUI(UIManager& ui);

// The settings panel's redemption callback: credits the accepted reply's
// gold and skill points to the store with their tips, counts them, and
// hides the panel.
GiftCodeCallBack GiftCodeRedemption(GiftCodeUI& panel);

}  // namespace pellmire
