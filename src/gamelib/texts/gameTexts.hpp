#pragma once

#include <cstdint>
#include <string>

#include "util/text.hpp"

namespace gFunc {

struct MapDetail {
  int chapter = 0, stage = 0, step = 0;
  bool operator==(const MapDetail&) const = default;
};

// A stage id has seven digits, "0120305"; one that lost its leading zeros gets them back.
MapDetail splitMapDetailID(const Shown& id);
std::string getPointName(const Shown& id);
// Empty for a feature without a condition.
std::string getSceneUnlockStr(int sceneId);
std::string getChatTime(const std::string& timeText);

// A random character name, and a random player-like one.
std::string getName();
std::string getPlayerLikeName();

// Whether it is a whole number above 0 that the game can hold.
bool isCheck(const Shown& value);
// Whether the first match of the regular expression, or its first capture, is the whole text.
bool isStringMatch(const std::string& text, const std::string& pattern);

struct Points {
  int64_t points = 0, lastTime = 0;
  bool operator==(const Points&) const = default;
};

// One point comes back every `interval` seconds. Once they are full, the time is now.
Points calPoint(int64_t points, int64_t max, int64_t lastTime, int64_t interval);

}  // namespace gFunc
