/*
 * Makes the game's small texts and checks: stage names, unlock conditions, random names, input
 * tests and the regaining of points over time. The functions are mostly independent;
 * `getPointName` relies on `splitMapDetailID`, and both name makers draw from the same word lists.
 * The wording comes from configuration tables, while `calPoint` works on the current time.
 */
#include "gamelib/texts/gameTexts.hpp"

#include <algorithm>
#include <cmath>
#include <regex>

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/rng.hpp"

namespace gFunc {
namespace {

// The condition's `cType` is cast straight to this type, so the order and the start at 1 must
// match the configuration.
enum class UnlockBy { office = 1, chapter, servants, examinations, children };

std::string unlockText(UnlockBy type, int number) {
  switch (type) {
    case UnlockBy::office: return "官品达" + userModel::getOfficeName(number);
    case UnlockBy::chapter: {
      const auto chapter = userModel::getCurMapConfig(number);
      return chapter ? concat("通关 ", chapter->mapID, ".", chapter->name) : "";
    }
    case UnlockBy::servants: return concat("解锁", number, "名门客");
    case UnlockBy::examinations: return concat("子嗣科举次数达", number, "次");
    case UnlockBy::children: return concat("拥有", number, "个子嗣");
  }
  // A type outside the list, such as 0, ends here with no text.
  return "";
}

std::string pick(const char* list) {
  const Value& choices = clientData::table("randomNames")[list];
  return choices[rng::between(1, choices.size())].text();
}

}  // namespace

MapDetail splitMapDetailID(const Shown& id) {
  constexpr size_t length = 7;
  // "120305" becomes "0120305", which gives chapter 12, stage 3, step 5. The `min` keeps the
  // unsigned subtraction from wrapping when the text is longer than seven; only its first seven
  // characters are then read.
  const std::string digits = std::string(length - std::min(length, id.text.size()), '0') + id.text;
  const auto part = [&](size_t start, size_t count) { return Value(digits.substr(start, count)).asInt(); };
  return {part(0, 3), part(3, 2), part(5, 2)};
}

std::string getPointName(const Shown& id) {
  MapDetail point = splitMapDetailID(id);
  const Value& chapters = serverData::table("map");
  // An id beyond the last chapter is shown as the last chapter at its highest stage: with 90
  // chapters, chapter 91 reads as 90 with that chapter's `maxProgress`.
  if (point.chapter > chapters.size()) {
    point.chapter = chapters.size();
    for (const Value& stronghold : serverData::table("mapStronghold")) {
      if (stronghold["mapID"] == point.chapter) point.stage = stronghold["maxProgress"].asInt();
    }
  }
  return concat(point.chapter, ".", chapters[point.chapter]["name"], "(", numlib::numToCh(point.stage), ")");
}

std::string getSceneUnlockStr(int sceneId) {
  Value condition;
  for (const Value& feature : clientData::table("sceneUnlockConfig")) {
    // The search runs on after a match, so the last row with this id counts.
    if (feature["id"] == sceneId) condition = feature["condition"];
  }
  return unlockText(static_cast<UnlockBy>(condition["cType"].asInt()), condition["cNum"].asInt());
}

std::string getChatTime(const std::string& timeText) {
  return timelib::getTimePass(timelib::stringToNum(timeText));
}

std::string getName() {
  std::string name = pick("surnames");
  for (auto left = rng::between(1, 2); left > 0; --left) name += pick("givenNames");
  return name;
}

std::string getPlayerLikeName() {
  std::string name = pick("epithets");
  name += pick("surnames");
  for (auto left = rng::between(1, 2); left > 0; --left) {
    name += pick("givenNames");
    // A number from 0 to 100 follows each given name, so a name with two of them holds two
    // numbers.
    name += concat(rng::between(0, 100));
  }
  return name;
}

bool isCheck(const Shown& value) {
  const std::optional<double> number = parseNumber(value.text);
  // Text that is no number is refused, and so are 0, 2.5 and `MaxInt` itself.
  return number && *number > 0 && *number < numlib::MaxInt && *number == std::floor(*number);
}

// A pattern with a capture is judged by the first capture alone. "[a-z]+" fails on "abc12", as its
// first match is just "abc". An invalid pattern makes `std::regex` throw.
bool isStringMatch(const std::string& text, const std::string& pattern) {
  std::smatch match;
  return std::regex_search(text, match, std::regex(pattern)) && match[match.size() > 1 ? 1 : 0] == text;
}

// With 3 points of 10, a last time of 1000, an interval of 60 and the clock at 1130, two points
// come back: the result is 5 points at time 1120, and the 10 seconds left over count towards the
// next point.
Points calPoint(int64_t points, int64_t max, int64_t lastTime, int64_t interval) {
  const int64_t now = timelib::getCurTime();
  // The points, the cap and the time come from answers.
  const int64_t regained = interval > 0 ? mathlib::subtracted(now, lastTime) / interval : 0;
  // Keeping the old time here saves the part of an interval that has already passed.
  if (points >= max || regained < 1) return {points, lastTime};
  // Comparing with the room left, not with the sum, means that the addition below runs only when
  // its result stays under the cap.
  if (regained >= mathlib::subtracted(max, points)) return {max, now};
  return {points + regained, lastTime + regained * interval};
}

}  // namespace gFunc
