#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/frame_system.h"

namespace engine {

class Context;

// Static calls on the host platform's own classes by name (on the phone, the
// app's Android class "{package}.App" answering "GetChannel", "Share" and
// "OpenOnHYKB"). The desktop has no such class; tests put in a stand-in that
// answers as a phone would.
class PlatformBridge {
 public:
  virtual ~PlatformBridge() = default;
  // True where the app's own platform class exists and answers.
  virtual bool HasAppClass() const = 0;
  // Calls a static method with text arguments; its text answer, empty for none.
  virtual std::string CallStatic(std::string_view className, std::string_view method,
                                 const std::vector<std::string>& args) = 0;
};

// The desktop: there is no app class, every call answers nothing.
class DesktopBridge final : public PlatformBridge {
 public:
  bool HasAppClass() const override { return false; }
  std::string CallStatic(std::string_view, std::string_view,
                         const std::vector<std::string>&) override {
    return {};
  }
};

// A phone's app class as the tests need it: "GetChannel" answers the channel
// text it was given; every call is kept in order.
class AppClassStandIn final : public PlatformBridge {
 public:
  struct Call {
    std::string className;
    std::string method;
    std::vector<std::string> args;
  };
  explicit AppClassStandIn(std::string reportedChannel) : channel_(std::move(reportedChannel)) {}
  bool HasAppClass() const override { return true; }
  std::string CallStatic(std::string_view className, std::string_view method,
                         const std::vector<std::string>& args) override;
  const std::vector<Call>& Calls() const { return calls_; }

 private:
  std::string channel_;
  std::vector<Call> calls_;
};

// The context's bridge: the desktop one unless something else is put in.
class Platform : public Service {
 public:
  explicit Platform(Context& /*ctx*/) : bridge_(std::make_unique<DesktopBridge>()) {}
  static Platform& Of(Context& ctx);
  PlatformBridge& Bridge() { return *bridge_; }
  void Use(std::unique_ptr<PlatformBridge> bridge) { bridge_ = std::move(bridge); }

 private:
  std::unique_ptr<PlatformBridge> bridge_;
};

}  // namespace engine
