/*
 * Logs app-class calls and answers them from a preset channel text, and fetches the context's
 * Platform service.
 */
#include "engine/device/platform_bridge.h"

#include "engine/core/context.h"

namespace engine {

std::string AppClassStandIn::CallStatic(std::string_view className, std::string_view method,
                                        const std::vector<std::string>& args) {
  calls_.push_back({std::string(className), std::string(method), args});
  // className is not checked: GetChannel on any class gets this answer.
  if (method == "GetChannel") return channel_;
  return {};
}

Platform& Platform::Of(Context& ctx) { return ctx.GetService<Platform>(); }

}  // namespace engine
