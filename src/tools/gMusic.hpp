#pragma once

#include <string>

// Every sound, by name: music on channel 1, effects on 2 to 31, voice lines on 32. The names are the client
// tables `effectData` and `bgmData`.
namespace gMusic {

constexpr int musicChannel = 1;
constexpr int voiceChannel = 32;

void init();
// The channel it plays on; 0 when none is free or the name is unknown.
int playEffect(const std::string& name);
// Does nothing while that music plays. Without `rewind` a tune goes on where it last stopped.
void playBGM(const std::string& name, bool rewind = false);
void rePlayBGM(const std::string& name);
const std::string& currentBGM();
// Cuts off the voice line before it; without a name it only does that.
void playDub(const std::string& name = "");
// A sound file on the voice channel.
void play(const std::string& path);
// Every channel.
void stop();
// Takes what `playEffect` returned.
void stopChannel(int channel);

}  // namespace gMusic
