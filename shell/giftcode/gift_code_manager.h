#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "shell/giftcode/gift_code_records.h"
#include "shell/startup/e_channel_type.h"

namespace engine {
struct HttpReply;
}

namespace pellmire {

// The redemption callback: what to do with an accepted code's reply.
using GiftCodeCallBack = std::function<void(const GCResponseData&)>;

// The user id a redemption is sent for: the TapTap SDK's character id on the
// TapTap channel, the HYKB store's user id on the HYKB channel, and the
// game's lasting user id on any other channel or when the store's is empty.
std::string CharacterIdFor(EChannelType channel, std::string_view tapCharacterId,
                           std::string_view kbUserId, std::string_view utid);

// What became of the redemptions of this run, for the report.
struct GiftCodeCounts {
  int requests = 0;  // sent, or failed at once for want of an address
  int accepted = 0;  // replies handed to the redemption callback
  int failed = 0;    // refused, unreadable, timed out or not answered
  std::int64_t goldCredited = 0;
  std::int64_t skillPointsCredited = 0;
};

// Sends a gift code, signed, to TapTap's gift-code service and hands an
// accepted reply to the redemption callback. The busy panel covers the
// screen while the request is out; every way a request can end closes it.
class GiftCodeManager : public Singleton<GiftCodeManager> {
 public:
  // The clock of the request's timestamp; empty: the system clock.
  struct Hooks {
    std::function<std::int64_t()> unixSeconds;
  };
  Hooks hooks;

  std::string giftUrl;
  std::string clientId;
  std::string nonceStr;
  std::string giftCode;
  std::int64_t timestamp = 0;
  std::string sign;
  std::string characterId;
  GiftCodeCallBack giftCodeCallback;

  GiftCodeCounts counts;

  // Signs and sends one redemption; `callBack` runs with the reply when the
  // service accepts the code. While one is out, another does nothing.
  void UseGiftCode(std::string code, GiftCodeCallBack callBack);
  static std::string CalculateSHA1(std::string_view text);

  // Requests sent whose reply has not come yet.
  int InFlight() const { return inFlight_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartRequest(GiftCodeCallBack callBack);
  void OnReply(const engine::HttpReply& reply, const GiftCodeCallBack& callBack);
  void Fail(std::string_view tipKey);
  void ShowTip(const std::string& text);
  void RequestEnded();

  int inFlight_ = 0;
  // Replies that come after the scene has gone find this cleared.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pellmire
