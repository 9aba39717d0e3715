#pragma once

#include <filesystem>
#include <string>

#include "engine/core/component.h"
#include "shell/startup/e_channel_type.h"

namespace pellmire {

// Store artwork on a key: each press of `kc` (S) in a window writes the
// screen, at its size in pixels, as a PNG under `folder` (the data folder's "screenshots"), named
// prefix + channel + "_{W}X{H}_" + "{hour}_{minute}_{second}" + ".png". Two
// shots in the same second of the same screen size share a name, and the
// second replaces the first. The name is made a plain file name, so build
// data can never point a shot outside the folder. Kept across scene loads.
class ScreenShot : public engine::Component {
 public:
  std::string prefix;
  EChannelType channelType = EChannelType::None;
  char kc = 's';
  int i = 0;  // pictures asked for; a picture that cannot be written still counts
  std::filesystem::path folder;

  // The picture of this moment under its name.
  void ScreenShotEvent();
  // The picture under `fileName` + ".png".
  void ScreenShotEvent(const std::string& fileName);
  // The name of a picture taken now.
  std::string FileName() const;
  // The path the last picture went to; empty before the first.
  const std::filesystem::path& LastPath() const { return last_; }

 protected:
  void Awake() override;

 private:
  std::filesystem::path last_;
};

// `name` as a plain file name: every character but letters, digits, '-',
// '_' and '.' becomes '_', and a name of dots only is "_".
std::string PlainFileName(const std::string& name);

}  // namespace pellmire
