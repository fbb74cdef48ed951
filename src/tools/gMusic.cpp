/*
 * Plays sounds by looking their names up in client tables and giving each kind its own channels.
 * Music differs from the rest in that its playing time is added up per tune, so that it can
 * resume. That sum is kept in the shared `Music` state by `stopMusic`, which therefore has to be
 * the way music is stopped.
 */
#include "tools/gMusic.hpp"

#include <map>

#include "boot_model/dataModules.hpp"
#include "platform/audio/audio.hpp"
#include "platform/time/appClock.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace gMusic {
namespace {

struct Music {
  std::string currentBGM;
  Millis startedAt{};
  // Time played up to the last stop, by tune. It runs on through loops, so it can exceed the
  // tune's length.
  std::map<std::string, Millis> played;
};

// Empty for an unknown name.
std::string fileOf(const std::string& name, const char* table, const char* tableCaption) {
  const std::string file = dataModules::load(concat("assets.data.", table))[name].text();
  if (file.empty()) logging::info("gMusic 未在 ", tableCaption, " 中找到 ", name, " ！");
  return file;
}

std::string effectFile(const std::string& name) { return fileOf(name, "effectData", "音效路径数据"); }

void stopMusic() {
  Music& music = state<Music>();
  // When the channel is already silent, a second stop must not count the silence as playing time.
  if (!audio::playing(musicChannel).empty())
    music.played[music.currentBGM] += appClock::now() - music.startedAt;
  audio::stop(musicChannel);
}

}  // namespace

void init() { audio::setVolume(musicChannel, 1); }

int playEffect(const std::string& name) {
  const std::string file = effectFile(name);
  if (file.empty()) return 0;
  // Effects take the first free channel between music and voice; a failed start also returns 0.
  for (int channel = musicChannel + 1; channel < voiceChannel; ++channel) {
    if (audio::playing(channel).empty()) return audio::play(file, {.channel = channel}) ? channel : 0;
  }
  return 0;
}

void playBGM(const std::string& name, bool rewind) {
  Music& music = state<Music>();
  if (name == music.currentBGM) return;
  // Must come before `currentBGM` and `startedAt` change, since it books the elapsed time under
  // the old name.
  stopMusic();
  const std::string file = fileOf(name, "bgmData", "背景音乐数据");
  if (file.empty()) return;
  music.currentBGM = name;
  music.startedAt = appClock::now();
  if (rewind) music.played.erase(name);
  // A tune started at 10 s and stopped at 25 s goes on from 15 s; a new or erased one gets a zero
  // entry here.
  audio::loopFrom(file, musicChannel, music.played[name]);
}

void rePlayBGM(const std::string& name) { playBGM(name, true); }
const std::string& currentBGM() { return state<Music>().currentBGM; }
void playDub(const std::string& name) { play(name.empty() ? "" : effectFile(name)); }

void play(const std::string& path) {
  audio::stop(voiceChannel);
  if (!path.empty()) audio::play(path, {.channel = voiceChannel});
}

void stop() {
  for (int channel = 1; channel <= audio::channelCount; ++channel) stopChannel(channel);
}

void stopChannel(int channel) {
  // Music goes through `stopMusic` to keep its place. The 0 of a failed `playEffect` matches
  // neither test and does nothing.
  if (channel == musicChannel) stopMusic();
  if (channel > musicChannel && channel <= audio::channelCount) audio::stop(channel);
}

}  // namespace gMusic
