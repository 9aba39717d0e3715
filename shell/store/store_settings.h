#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/frame_system.h"
#include "engine/net/http_client.h"

namespace pellmire {

// The store services' build settings: where the update check goes, how its
// request is signed, which authority vouches for the services, and what the
// stand-in anti-addiction service answers. Empty in the repository; a build
// gives them in its settings file or in the environment, and none of them is
// ever logged.
class StoreSettings : public engine::Service {
 public:
  explicit StoreSettings(engine::Context& /*ctx*/) {}
  static StoreSettings& Of(engine::Context& ctx) { return ctx.GetService<StoreSettings>(); }

  // The HYKB game-action service; empty: no check, the overlay lifts at once.
  std::string checkUpdateUrl;
  // The 16-character secret shared with the store, and the characters put
  // between the signed pieces.
  std::string hykbSignSecret;
  std::string hykbSignDecoration;
  // The client's settings: the authority file for the services'
  // certificates (empty: the system's) and the timeouts.
  engine::HttpSettings http;
  // What the stand-in anti-addiction service reports at start: "ok" (a
  // user), or a failure code such as "2005" (--hykb-result).
  std::string hykbResult = "ok";
  // The build's distribution channel and version number, as the update check
  // compares them: the check runs on every channel but GooglePlay and
  // AppleStore, and prompts when the store's last version number is higher.
  std::string channelName = "None";
  int curVersion = 0;

  // The store pages opened (on the desktop: web pages), in order, and how
  // they are opened; empty: only listed.
  std::vector<std::string> openedPages;
  std::function<void(const std::string& address)> openPage;

  // Every PELLMIRE_* variable that is set replaces its setting:
  // PELLMIRE_HYKB_UPDATE_URL, PELLMIRE_HYKB_SIGN_SECRET,
  // PELLMIRE_HYKB_SIGN_DECORATION, PELLMIRE_CA_FILE.
  void ApplyEnvironment();
};

}  // namespace pellmire
