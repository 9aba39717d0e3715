#pragma once

#include <functional>
#include <string>

namespace pellmire {

// Plays a full-screen video: the end (played through, or cut short by a
// touch) and an error are told once each way, never both.
class VideoPlayer {
 public:
  virtual ~VideoPlayer() = default;
  virtual void Play(const std::string& url, std::function<void()> onEnded,
                    std::function<void(const std::string& error)> onError) = 0;
  virtual void Stop() = 0;
};

}  // namespace pellmire
