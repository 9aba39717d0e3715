/*
 * Copies the build's TapTap ids and wakes the anti-addiction component.
 */
#include "shell/store/tap_sdk.h"

#include "engine/core/node.h"
#include "shell/store/tap_fcm.h"

namespace pellmire {

void TapSDK::InitTap(const SDKDataV2& data) {
  clientId = data.tapClientId;
  clientToken = data.tapClientToken;
  serverUrl = data.tapServerUrl;
  if (tapFcm != nullptr) {
    // BuildStoreServices left this node inactive; it is activated before InitFCM fills it.
    tapFcm->GetNode().SetActive(true);
    tapFcm->InitFCM(clientId, true);
  }
  CheckLogin();
}

}  // namespace pellmire
