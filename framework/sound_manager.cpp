#include "framework/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "framework/game_sounds.h"
#include "framework/save_keys.h"

namespace pellmire {

namespace {
constexpr float kLowPitch = 0.7f;
}  // namespace

SoundManager::SoundManager(int channelCount) : audioChannelCount(std::max(0, channelCount)) {}

void SoundManager::Awake() {
  engine::Context& ctx = Ctx();
  ctx.DontDestroyOnLoad(GetNode());

  engine::AudioService& audio = ctx.GetService<engine::AudioService>();
  RegisterGameSounds(audio);
  audioChannels.reserve(static_cast<std::size_t>(audioChannelCount));
  for (int i = 0; i < audioChannelCount; ++i)
    audioChannels.push_back(audio.OpenChannel());
  musicChannel = audio.OpenMusicChannel();

  // The switches are applied as soon as the channels exist, not a frame
  // later: the service is usually made by its first PlayAudio, and that very
  // effect must already honour a saved "off".
  const engine::PrefsStore& prefs = ctx.Prefs();
  ApplySavedSwitch(SaveKeys::Read<SaveKey::Sound>(prefs), &SoundManager::ResumeSound,
                   &SoundManager::StopSound);
  ApplySavedSwitch(SaveKeys::Read<SaveKey::Music>(prefs), &SoundManager::ResumeMusic,
                   &SoundManager::StopMusic);

  PlayMusic(kMusicLoopName, true, kMusicVolume);
}

void SoundManager::ApplySavedSwitch(int saved, void (SoundManager::*resume)(),
                                    void (SoundManager::*stop)()) {
  if (saved == SOUND_OPEN) {
    (this->*resume)();
  } else if (saved == SOUND_MUTE) {
    (this->*stop)();
  }
  // Any other value is left as it is and changes nothing.
}

engine::AudioChannel* SoundManager::PlayOn(engine::AudioChannel& channel, std::string_view path,
                                           bool loop, float vol) {
  channel.SetClip(Ctx().GetService<engine::AudioService>().LoadClip(SoundPath(path)));
  channel.SetLoop(loop);
  channel.SetVolume(vol);
  channel.Play();
  return &channel;
}

engine::AudioChannel* SoundManager::PlayAudio(std::string_view path, bool loop, float vol) {
  for (engine::AudioChannel& channel : audioChannels) {
    if (!channel.IsPlaying()) return PlayOn(channel, path, loop, vol);
  }
  // A busy frame (a burst of presses or taps) fills every channel as a matter
  // of course: the effect is dropped and counted, and told once, for debugging.
  if (droppedEffects_++ == 0) {
    spdlog::debug(
        "sound: all {} effect channels are busy; '{}' is dropped (later drops are "
        "only counted)",
        audioChannelCount, path);
  }
  return nullptr;
}

engine::AudioChannel* SoundManager::PlayMusic(std::string_view path, bool loop, float vol) {
  return PlayOn(musicChannel, path, loop, vol);
}

void SoundManager::StopSound() {
  for (engine::AudioChannel& channel : audioChannels)
    channel.SetMute(true);
  soundOpen = false;
  SaveKeys::Write<SaveKey::Sound>(Ctx().Prefs(), SOUND_MUTE);
}

void SoundManager::ResumeSound() {
  for (engine::AudioChannel& channel : audioChannels)
    channel.SetMute(false);
  SaveKeys::Write<SaveKey::Sound>(Ctx().Prefs(), SOUND_OPEN);
  soundOpen = true;
}

void SoundManager::StopMusic() {
  musicChannel.SetMute(true);
  musicOpen = false;
  SaveKeys::Write<SaveKey::Music>(Ctx().Prefs(), SOUND_MUTE);
}

void SoundManager::ResumeMusic() {
  musicChannel.SetMute(false);
  musicOpen = true;
  SaveKeys::Write<SaveKey::Music>(Ctx().Prefs(), SOUND_OPEN);
}

void SoundManager::ChangePitch() {
  for (engine::AudioChannel& channel : audioChannels) {
    if (channel.IsPlaying()) channel.SetPitch(kLowPitch);
  }
}

void SoundManager::ResumePitch() {
  for (engine::AudioChannel& channel : audioChannels)
    channel.SetPitch(1);
}

void SoundManager::ClearAllAudioClip() {
  for (engine::AudioChannel& channel : audioChannels)
    channel.SetClip(nullptr);
}

void SoundManager::ClearMusicAudioClip() {
  musicChannel.SetClip(nullptr);
}

}  // namespace pellmire
