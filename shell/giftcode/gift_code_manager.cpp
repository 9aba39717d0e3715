#include "shell/giftcode/gift_code_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/net/digests.h"
#include "engine/net/http_client.h"
#include "shell/ads/ad_settings.h"
#include "shell/giftcode/gift_code_config.h"
#include "shell/giftcode/gift_code_reply.h"
#include "shell/giftcode/gift_code_request.h"
#include "shell/startup/main.h"
#include "shell/store/hykb_sdk.h"
#include "shell/store/tap_sdk.h"
#include "ui/loading_panel.h"
#include "ui/localization.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

constexpr const char* kRedeemingTip = "兑换中……";
constexpr float kTipSeconds = 2;
constexpr long kAccepted = 200;

// The tip of a request that got no reply, by what went wrong.
const char* TipKeyOf(engine::HttpFailure failure) {
  switch (failure) {
    case engine::HttpFailure::Timeout:
      return "giftCodeTimeoutTip";
    case engine::HttpFailure::Refused:
      return "giftCodeUnavailableTip";
    // The service answered, but not with a reply the game takes in.
    case engine::HttpFailure::TooLarge:
      return "giftCodeFailTip";
    default:
      return "giftCodeNetworkTip";
  }
}

}  // namespace

std::string CharacterIdFor(EChannelType channel, std::string_view tapCharacterId,
                           std::string_view kbUserId, std::string_view utid) {
  // Starts from the game's own id and lets the channel replace it. On HYKB with "k7" and "u9" the
  // result is "k7"; with an empty store id it is "u9". If both are empty, so is the result.
  std::string_view id = utid;
  if (channel == EChannelType::TapTap) id = tapCharacterId;
  if (channel == EChannelType::HYKB) id = kbUserId;
  return std::string(id.empty() ? utid : id);
}

void GiftCodeManager::Awake() {
  SetInstance(this);
}

// The reply handler holds its own share of this flag, so it can test it after the manager is gone,
// without touching `this`.
void GiftCodeManager::OnDestroy() {
  *alive_ = false;
}

std::string GiftCodeManager::CalculateSHA1(std::string_view text) {
  return engine::Sha1Hex(text);
}

void GiftCodeManager::UseGiftCode(std::string code, GiftCodeCallBack callBack) {
  // One redemption at a time. The busy panel stops later presses, but two
  // presses handled in the same frame both get here, and a service that
  // accepts both would credit the reward twice.
  if (inFlight_ > 0) {
    spdlog::debug("gift code: a redemption is still out; this one is dropped");
    return;
  }
  giftCode = std::move(code);
  // The client id and the nonce are read before they are signed: a
  // signature over an id not yet loaded is refused by the service.
  clientId = AdSettings::Of(Ctx()).sdkData.tapClientId;
  const GiftCodeSettings& settings = GiftCodeConfig::Of(Ctx()).settings;
  giftUrl = settings.giftUrl;
  nonceStr = settings.nonceStr;
  timestamp = hooks.unixSeconds ? hooks.unixSeconds() : UnixSecondsNow();
  sign = GiftCodeSign(timestamp, nonceStr, clientId);
  giftCodeCallback = callBack;
  StartRequest(std::move(callBack));
}

void GiftCodeManager::StartRequest(GiftCodeCallBack callBack) {
  ++counts.requests;
  // Shown before the address is checked, so the early exit below has to end the request too.
  if (UIManager::HasInstance() && UIManager::Instance().loadingPanel != nullptr) {
    UIManager::Instance().loadingPanel->Show(kRedeemingTip);
  }
  // Main comes with the start-up scene; a game scene started without it has
  // no channel and no lasting id to send.
  EChannelType channel = EChannelType::None;
  std::string utid;
  if (Main::HasInstance()) {
    Main& main = Main::Instance();
    // The id must be loaded before it is copied below.
    if (main.utid.empty()) main.InitUtid();
    channel = main.channelType;
    utid = main.utid;
  }
  // A missing SDK gives an empty id, which makes CharacterIdFor fall back to `utid`.
  const std::string tapCharacterId = TapSDK::HasInstance() ? TapSDK::Instance().characterId : "";
  const std::string kbUserId = HykbSDK::HasInstance() ? HykbSDK::Instance().kbUserId : "";
  characterId = CharacterIdFor(channel, tapCharacterId, kbUserId, utid);
  if (giftUrl.empty()) {
    spdlog::warn("gift code: this build has no gift-code service");
    RequestEnded();
    return Fail("giftCodeUnavailableTip");
  }
  const GiftCodeRequestValues values{clientId, giftCode, characterId, nonceStr, timestamp};
  // Raised before the post, so the request is already counted whenever its reply arrives.
  ++inFlight_;
  // Each reply runs the callback of its own request, once.
  Ctx().GetService<engine::HttpClient>().PostForm(
      GiftCodeRequest(giftUrl, values, sign),
      [this, alive = alive_, callBack = std::move(callBack)](const engine::HttpReply& reply) {
        if (*alive) OnReply(reply, callBack);
      });
}

void GiftCodeManager::OnReply(const engine::HttpReply& reply, const GiftCodeCallBack& callBack) {
  // Done before the outcome is examined, so the branches below need no clean-up of their own, and
  // a callback runs with its request already off the count.
  RequestEnded();
  if (reply.failure != engine::HttpFailure::None) {
    spdlog::info("gift code: no reply ({})", reply.error);
    return Fail(TipKeyOf(reply.failure));
  }
  // Any other status, 201 included, is handled as a refusal.
  if (reply.status == kAccepted) {
    std::optional<GCResponseData> data = ParseGCResponseData(reply.body);
    if (!data) {
      spdlog::info("gift code: the service's reply could not be read");
      return Fail("giftCodeFailTip");
    }
    // Counted once the body has been parsed; a 200 with an unreadable body counts as failed
    // instead.
    ++counts.accepted;
    if (callBack) callBack(*data);
    return;
  }
  spdlog::info("gift code: refused with status {}", reply.status);
  std::optional<GCErrorData> refusal = ParseGCErrorData(reply.body);
  if (!refusal) return Fail("giftCodeFailTip");
  // Counted here because Fail takes a string-table key, while this message is the service's own
  // text and is shown as it came.
  ++counts.failed;
  ShowTip(refusal->message);
}

void GiftCodeManager::Fail(std::string_view tipKey) {
  ++counts.failed;
  // Without string tables the key itself is shown, so the player still gets a tip.
  ShowTip(Localization::HasInstance() ? Localization::Instance().GetString(tipKey)
                                      : std::string(tipKey));
}

void GiftCodeManager::ShowTip(const std::string& text) {
  if (UIManager::HasInstance()) UIManager::Instance().ShowFlyTip(text, kTipSeconds);
}

void GiftCodeManager::RequestEnded() {
  if (inFlight_ > 0) --inFlight_;
  // With two requests out, the first reply brings the count from 2 to 1 and the panel stays; the
  // second brings it to 0 and hides it.
  if (inFlight_ > 0) return;
  if (UIManager::HasInstance() && UIManager::Instance().loadingPanel != nullptr) {
    UIManager::Instance().loadingPanel->Hide();
  }
}

}  // namespace pellmire
