#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton.h"

namespace pellmire {

// Where the consent gate stands.
enum class ConsentState {
  Pending,       // the gate has not run yet
  Asking,        // the dialog is up, unanswered
  NotAsked,      // a channel that asks no consent, or no dialog: the SDKs started at once
  AgreedBefore,  // agreed at an earlier start
  Agreed,        // agreed in the dialog now, and saved
  AgreedForRun,  // a headless run agreed for itself; nothing saved
};

std::string_view ConsentStateName(ConsentState state);

// The consent gate: the platform SDKs start (SDKManagerV2::InitSdk) only once
// the player has agreed to the privacy terms, at once where no consent is
// asked or it was given before. The game scene waits for the gate
// (WhenResolved), so it never loads over an unanswered dialog.
class SDKManager : public Singleton<SDKManager> {
 public:
  struct Hooks {
    // Shows the dialog with its two button texts and answers; false when
    // there is no dialog to show.
    std::function<bool(const std::string& ok, const std::string& cancel,
                       std::function<void()> okCallBack, std::function<void()> cancelCallBack)>
        showPrivacyUI;
    // A refusal on a phone quits the app.
    std::function<void()> quitApplication;
  };
  Hooks hooks;

  void InitSDKManager();
  ConsentState State() const { return state_; }
  // Agreed or not asked: the game may start.
  bool Resolved() const;
  // Runs `then` once the gate is resolved: now, if it is.
  void WhenResolved(std::function<void()> then);
  int Refusals() const { return refusals_; }

 protected:
  void Awake() override;

 private:
  void Agree();
  void Refuse();
  void Resolve(ConsentState state);

  ConsentState state_ = ConsentState::Pending;
  int refusals_ = 0;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace pellmire
