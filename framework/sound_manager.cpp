/*
 * Plays sound effects on a fixed set of channels and a music loop on a channel of its own. Awake
 * opens the channels, applies the two saved switches and starts the loop, so it has to run before
 * anything is played. PlayAudio passes a request through FindMergeable, then a search for an idle
 * channel, then, for events, the takeover of a hit; it ends in PlayOn or in Drop. The vectors
 * startedAt_, priorities_ and basePitch_ run parallel to audioChannels and share its indices.
 */
#include "framework/sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "framework/game_sounds.h"
#include "framework/save_keys.h"

namespace pellmire {

namespace {
constexpr float kLowPitch = 0.7f;
// Keeps the variation's draws apart from any other source seeded alike.
constexpr std::uint64_t kVariationSalt = 0x50554e44u;
}  // namespace

// A negative count becomes 0. With no channels both searches in PlayAudio find nothing, so each
// effect ends in Drop.
SoundManager::SoundManager(int channelCount) : audioChannelCount(std::max(0, channelCount)) {}

void SoundManager::Awake() {
  engine::Context& ctx = Ctx();
  ctx.DontDestroyOnLoad(GetNode());

  engine::AudioService& audio = ctx.GetService<engine::AudioService>();
  RegisterGameSounds(audio);
  // PlayAudio hands out pointers into this vector, so it must not grow or shrink once Awake has
  // filled it.
  audioChannels.reserve(static_cast<std::size_t>(audioChannelCount));
  for (int i = 0; i < audioChannelCount; ++i)
    audioChannels.push_back(audio.OpenChannel());
  const auto count = static_cast<std::size_t>(audioChannelCount);
  startedAt_.assign(count, 0.0);
  priorities_.assign(count, SoundPriority::Event);
  basePitch_.assign(count, 1.0f);
  variation_.Seed(ctx.Seed() ^ kVariationSalt);
  musicChannel = audio.OpenMusicChannel();

  // The switches are applied as soon as the channels exist, not a frame
  // later: the service is usually made by its first PlayAudio, and that very
  // effect must already honour a saved "off".
  const engine::PrefsStore& prefs = ctx.Prefs();
  ApplySavedSwitch(SaveKeys::Read<SaveKey::Sound>(prefs), &SoundManager::ResumeSound,
                   &SoundManager::StopSound);
  ApplySavedSwitch(SaveKeys::Read<SaveKey::Music>(prefs), &SoundManager::ResumeMusic,
                   &SoundManager::StopMusic);

  // Started even when the saved switch is off: the loop then runs muted, and ResumeMusic only has
  // to unmute it.
  PlayMusic(kMusicLoopName, true, kMusicVolume);
}

// An absent key reads as on, so the first start runs the resume method, which also writes 1 to the
// save. A stored 7, say, calls neither method: the flag keeps its initial true and the 7 stays
// saved.
void SoundManager::ApplySavedSwitch(int saved, void (SoundManager::*resume)(),
                                    void (SoundManager::*stop)()) {
  if (saved == SOUND_OPEN) {
    (this->*resume)();
  } else if (saved == SOUND_MUTE) {
    (this->*stop)();
  }
  // Any other value is left as it is and changes nothing.
}

engine::AudioChannel* SoundManager::PlayOn(std::size_t index,
                                           std::shared_ptr<const engine::AudioClip> clip, bool loop,
                                           float vol, SoundPriority priority) {
  engine::AudioChannel& channel = audioChannels[index];
  float pitch = basePitch_[index];
  float volume = vol;
  // With a base pitch of 0.7 and a spread of 0.04, a hit sounds between 0.672 and 0.728; asked at
  // volume 1, it plays between 0.9 and 1.
  if (priority == SoundPriority::Hit) {
    pitch *= variation_.Range(1 - kHitPitchSpread, 1 + kHitPitchSpread);
    volume *= variation_.Range(kHitQuietest, 1.0f);
  }
  channel.SetClip(std::move(clip));
  channel.SetLoop(loop);
  channel.SetVolume(volume);
  channel.SetPitch(pitch);
  channel.Play();
  // Merging and the takeover of a hit both measure a channel's age from this time.
  startedAt_[index] = Ctx().Time().Now();
  priorities_[index] = priority;
  return &channel;
}

engine::AudioChannel* SoundManager::FindMergeable(
    const std::shared_ptr<const engine::AudioClip>& clip, bool loop) {
  // A loop is a sound that lasts; two of them are two sounds.
  if (clip == nullptr || loop) return nullptr;
  const double now = Ctx().Time().Now();
  for (std::size_t i = 0; i < audioChannels.size(); ++i) {
    engine::AudioChannel& channel = audioChannels[i];
    // Clips are compared by pointer. A merge leaves startedAt_ alone, so the window does not
    // stretch: after a start at 0.00 s, a request at 0.02 s merges and one at 0.04 s gets a
    // channel of its own.
    if (channel.Clip() == clip && !channel.Loop() && channel.IsPlaying() &&
        now - startedAt_[i] < kMergeSeconds) {
      return &channel;
    }
  }
  return nullptr;
}

engine::AudioChannel* SoundManager::PlayAudio(std::string_view path, bool loop, float vol) {
  std::shared_ptr<const engine::AudioClip> clip =
      Ctx().GetService<engine::AudioService>().LoadClip(SoundPath(path));
  if (engine::AudioChannel* merged = FindMergeable(clip, loop)) {
    ++mergedEffects_;
    return merged;
  }
  const SoundPriority priority = PriorityOf(path);
  for (std::size_t i = 0; i < audioChannels.size(); ++i) {
    if (!audioChannels[i].IsPlaying()) return PlayOn(i, std::move(clip), loop, vol, priority);
  }
  if (priority == SoundPriority::Event) {
    // The hit furthest through is the least missed.
    std::size_t oldestHit = audioChannels.size();
    // Every channel is playing here, so priorities_ describes what is sounding now. The index
    // audioChannels.size() means no hit found yet. On equal times the lower index wins: hits
    // started at 2.0, 1.5 and 1.5 give index 1.
    for (std::size_t i = 0; i < audioChannels.size(); ++i) {
      if (priorities_[i] == SoundPriority::Hit &&
          (oldestHit == audioChannels.size() || startedAt_[i] < startedAt_[oldestHit])) {
        oldestHit = i;
      }
    }
    if (oldestHit < audioChannels.size()) {
      return PlayOn(oldestHit, std::move(clip), loop, vol, priority);
    }
  }
  return Drop(path, priority);
}

engine::AudioChannel* SoundManager::Drop(std::string_view path, SoundPriority priority) {
  if (priority == SoundPriority::Event) ++droppedEvents_;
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
  musicChannel.SetClip(Ctx().GetService<engine::AudioService>().LoadClip(SoundPath(path)));
  musicChannel.SetLoop(loop);
  musicChannel.SetVolume(vol);
  musicChannel.Play();
  return &musicChannel;
}

// PlayOn never touches the mute, so effects started later stay silent too, while still taking
// channels, merging and being dropped as usual.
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
  for (std::size_t i = 0; i < audioChannels.size(); ++i) {
    if (!audioChannels[i].IsPlaying()) continue;
    // Remembered so that the next effect on this channel is low as well. A hit now sounding loses
    // its variation and goes to exactly 0.7.
    basePitch_[i] = kLowPitch;
    audioChannels[i].SetPitch(kLowPitch);
  }
}

void SoundManager::ResumePitch() {
  for (std::size_t i = 0; i < audioChannels.size(); ++i) {
    // Idle channels are reset too: one whose effect ended while low would otherwise play its next
    // effect at 0.7.
    basePitch_[i] = 1;
    audioChannels[i].SetPitch(1);
  }
}

void SoundManager::ClearAllAudioClip() {
  for (engine::AudioChannel& channel : audioChannels)
    channel.SetClip(nullptr);
}

void SoundManager::ClearMusicAudioClip() {
  musicChannel.SetClip(nullptr);
}

}  // namespace pellmire
