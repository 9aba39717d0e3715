/*
 * Redeems a code at the HYKB store and reports the outcome as a toast. UseActivityKey gathers the
 * settings, the time and the device id, signs the time and the key and posts the form; the reply
 * handler then parses the body, runs the success callback for code "100" and shows the store's
 * text. The callback waits in a member until the reply arrives.
 */
#include <chrono>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "shell/ads/ad_settings.h"
#include "shell/giftcode/device_id_file.h"
#include "shell/giftcode/gift_code_config.h"
#include "shell/giftcode/gift_code_reply.h"
#include "shell/giftcode/gift_code_request.h"
#include "shell/giftcode/gift_code_ui.h"
#include "shell/giftcode/hykb_key_code_tip.h"
#include "shell/startup/hykb_manager.h"
#include "shell/startup/local_millis.h"
#include "shell/store/update_check.h"
#include "ui/ui_manager.h"

namespace pellmire {

std::string HYKBManager::GetKeyCodeTip(std::string_view code) {
  return KeyCodeTip(code);
}

void HYKBManager::PrepareDeviceIdPaths() {
  const DeviceIdPaths paths = DeviceIdPathsUnder(GiftCodeConfig::Of(Ctx()).storageDir);
  fileDir = paths.fileDir.string();
  txtDir = paths.txtDir.string();
}

std::string HYKBManager::GetDeviceId(bool havePermission) {
  uniqueId = DeviceIdFromFile({fileDir, txtDir}, havePermission, LocalMillisNow(Ctx()));
  return uniqueId;
}

void HYKBManager::UseActivityKey(std::string activityKey, bool havePermission,
                                 std::function<void()> successCallBack) {
  useActivityKeySuccessCallBack = std::move(successCallBack);
  // This has to come before GetDeviceId, which reads the two paths it sets.
  PrepareDeviceIdPaths();
  const GiftCodeSettings& settings = GiftCodeConfig::Of(Ctx()).settings;
  activityKeyUrl = settings.activityKeyUrl;
  ActivityKeyRequestValues values;
  values.key = TrimGiftCode(activityKey);
  values.ts = GetTimeSpan(std::chrono::system_clock::now());
  values.gid = AdSettings::Of(Ctx()).sdkData.hykbGameId;
  values.secure = settings.hykbGiftSecret;
  values.device = GetDeviceId(havePermission);
  // The token and the form share one ts and the trimmed key; a second clock reading or the raw
  // text could give a token that does not fit the form.
  const std::string token = ActivityKeyToken(settings, values.ts, values.key);
  // The toast says what the store said; a reply it could not read, or none,
  // says the service could not be reached.
  auto toast = [](const std::string& text) {
    if (UIManager::HasInstance()) UIManager::Instance().ShowToast(text, false);
  };
  // With no address nothing is posted, and the player sees the same text as for a failed
  // connection.
  if (activityKeyUrl.empty()) {
    spdlog::warn("gift code: this build has no HYKB gift-code service");
    return toast(KeyCodeTip("109"));
  }
  Ctx().GetService<engine::HttpClient>().PostForm(
      ActivityKeyRequest(activityKeyUrl, values, token),
      [this, toast](const engine::HttpReply& reply) {
        // The body is parsed only when the transfer itself succeeded, so both kinds of failure end
        // in the one test below.
        const std::optional<ActivityKeyData> data = reply.failure == engine::HttpFailure::None
                                                        ? ParseActivityKeyData(reply.body)
                                                        : std::nullopt;
        if (!data) {
          spdlog::info("gift code: the HYKB route got no readable reply");
          return toast(KeyCodeTip("109"));
        }
        if (data->code == "100" && useActivityKeySuccessCallBack) useActivityKeySuccessCallBack();
        toast(KeyCodeTip(data->code));
      });
}

}  // namespace pellmire
