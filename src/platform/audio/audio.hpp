#pragma once

#include <string>

#include "platform/storage/resources.hpp"
#include "util/fn.hpp"
#include "util/millis.hpp"

// Sound on channels 1 to 32. Without a device all is silent, and a sound that does not loop ends at once.
namespace audio {

constexpr int channelCount = 32;
constexpr int endless = -1;

struct PlayOptions {
  int channel = 1;
  int loops = 0;  // repeats after the first pass
  Millis fadeIn = 0ms;
  Callback onComplete;  // not called for a sound that is stopped or replaced
};

void openDevice();
// Replaces what the channel plays. False, and an error in the log, for a missing file.
bool play(const Resource& sound, const PlayOptions& options);
// Loops without end, beginning that far into the sound.
bool loopFrom(const Resource& sound, int channel, Millis start);
// Where the channel's loop began.
Millis loopStart(int channel);
void stop(int channel);
void setPaused(int channel, bool isPaused);
void setVolume(int channel, double volume);
double volume(int channel);
// The name of the channel's sound; empty when the channel is free.
std::string playing(int channel);
void poll();

}  // namespace audio
