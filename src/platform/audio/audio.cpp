/*
 * Plays sounds through SDL_mixer and keeps a record for each channel of what it plays. `playFrom`
 * stops the channel, writes the new record and then starts the samples, if there are any. The
 * record is kept without a device too, so callers see the same names, volumes and completions.
 * Completion is found by asking, not by a mixer callback: `poll` has to be called regularly to
 * free finished channels and run their callbacks.
 */
#include "platform/audio/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "util/context.hpp"
#include "util/logging.hpp"

namespace audio {
namespace {

using Chunk = std::shared_ptr<Mix_Chunk>;

// An empty name marks a free channel. The shared `chunk` keeps the samples alive while the mixer
// reads them, whether or not they are also in `effects`.
struct Channel {
  std::string name;
  Chunk chunk;
  bool isEndless = false;
  double volume = 1;
  Callback onComplete;
  Millis loopStart{};
};

struct Mixer {
  // This body runs before the members are destroyed, so the device closes before the chunks are
  // freed.
  ~Mixer() {
    if (hasDevice) Mix_CloseAudio();
  }

  // Short effects are kept decoded; music is too large for that.
  Chunk load(const std::string& path) {
    // 524288 bytes are about three seconds of 16-bit stereo at 44100 Hz. Longer sounds are decoded
    // again on each play, and a failed load is not remembered, so it is tried again.
    constexpr Uint32 maxKeptBytes = 1 << 19;
    if (const auto kept = effects.find(path); kept != effects.end()) return kept->second;
    Chunk chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (chunk && chunk->alen <= maxKeptBytes) effects[path] = chunk;
    return chunk;
  }

  bool hasDevice = false;
  std::array<Channel, channelCount> channels;
  std::map<std::string, Chunk> effects;
};

// Callers count channels from 1, the mixer and the array from 0. Numbers out of range are clamped:
// 0 means channel 1, and 40 means channel 32.
int indexOf(int channel) { return std::clamp(channel, 1, channelCount) - 1; }
Channel& channelAt(int channel) { return state<Mixer>().channels[indexOf(channel)]; }
bool hasDevice() { return state<Mixer>().hasDevice; }

// The mixer cannot seek, but a loop whose samples are rotated sounds the same as one begun later.
Chunk loadRotated(const std::string& path, Millis start) {
  // Loads a copy of its own instead of going through `effects`, because the rotation below changes
  // the samples in place and would spoil a kept chunk for its other users.
  Chunk chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
  int rate = 0, tracks = 0;
  Uint16 format = 0;
  if (!chunk || chunk->alen == 0 || !Mix_QuerySpec(&rate, &format, &tracks)) return chunk;
  // Counting whole frames keeps left and right from changing places. At 44100 Hz in 16-bit stereo,
  // 2 s are 88200 frames or 352800 bytes; a start beyond the end wraps round by the remainder,
  // which is why an empty chunk has returned already.
  const auto frames = static_cast<size_t>(start / 1s * rate);
  const size_t offset = frames * tracks * (SDL_AUDIO_BITSIZE(format) / 8) % chunk->alen;
  std::rotate(chunk->abuf, chunk->abuf + offset, chunk->abuf + chunk->alen);
  return chunk;
}

bool playFrom(const Resource& sound, const PlayOptions& options, Millis start) {
  // The file is looked up before the channel is touched, so a missing one leaves the current sound
  // playing.
  const auto path = storage::locate(sound, storage::UpdateTree::always);
  if (!path) {
    logging::error("Failed to find sound '", sound.name, "'");
    return false;
  }
  stop(options.channel);
  Channel& channel = channelAt(options.channel);
  // The channel's volume outlives the change of sound; it is read here before the record is
  // overwritten.
  channel = {sound.name, nullptr, options.loops == endless, channel.volume, options.onComplete, start};
  if (hasDevice()) channel.chunk = start > 0ms ? loadRotated(*path, start) : state<Mixer>().load(*path);
  // Without samples the record stays in place: `poll` completes a finite sound on its next call,
  // while an endless one holds the channel until it is stopped.
  if (!channel.chunk) return true;
  const int index = indexOf(options.channel), fade = static_cast<int>(options.fadeIn.count());
  setVolume(options.channel, channel.volume);
  fade > 0 ? Mix_FadeInChannel(index, channel.chunk.get(), options.loops, fade)
           : Mix_PlayChannel(index, channel.chunk.get(), options.loops);
  return true;
}

}  // namespace

void openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
  Mix_AllocateChannels(channelCount);
  state<Mixer>().hasDevice = true;
}

bool play(const Resource& sound, const PlayOptions& options) { return playFrom(sound, options, 0ms); }

bool loopFrom(const Resource& sound, int channel, Millis start) {
  return playFrom(sound, {.channel = channel, .loops = endless}, start);
}

Millis loopStart(int channel) { return channelAt(channel).loopStart; }

// The mixer is halted before the record lets go of the chunk, since that may be the last reference
// to it. The old volume is read before the assignment and carried over.
void stop(int channel) {
  if (hasDevice()) Mix_HaltChannel(indexOf(channel));
  channelAt(channel) = {.volume = volume(channel)};
}

void setPaused(int channel, bool isPaused) {
  if (hasDevice()) isPaused ? Mix_Pause(indexOf(channel)) : Mix_Resume(indexOf(channel));
}

void setVolume(int channel, double volume) {
  volume = channelAt(channel).volume = std::clamp(volume, 0.0, 1.0);
  if (hasDevice()) Mix_Volume(indexOf(channel), static_cast<int>(volume * MIX_MAX_VOLUME));
}

double volume(int channel) { return channelAt(channel).volume; }
std::string playing(int channel) { return channelAt(channel).name; }

void poll() {
  for (int number = 1; number <= channelCount; ++number) {
    const Channel& channel = channelAt(number);
    // `Mix_Playing` also counts a paused channel as playing, so a pause does not complete the
    // sound.
    if (channel.name.empty() || channel.isEndless || (channel.chunk && Mix_Playing(indexOf(number))))
      continue;
    // The callback is copied and the channel freed before it runs, so that it may start a new
    // sound on the same channel without having it stopped afterwards.
    const Callback onComplete = channel.onComplete;
    stop(number);
    logging::guarded(onComplete);
  }
}

}  // namespace audio
