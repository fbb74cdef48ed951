/*
 * Chooses the message pattern for each defence record and fills in its names and counts. Visits on
 * the player and on his camp's generals use separate families of keys, and keyFor picks the
 * variant for one-key fights.
 */
#include "scene/active/chuHanBattle/rules/defendTexts.hpp"

#include "scene/shared/yamen/noticeTexts.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace chuHanBattle {
namespace {

using yamen::formatStr, yamen::keyFor;

using yamen::FightType;

std::string wordOf(FightType fightType) {
  return fightType == FightType::none ? "" : yamen::visitWord(fightType);
}

}  // namespace

std::string ownVisitText(const OwnDefendRow& row, const std::string& servantName) {
  const std::string word = wordOf(row.fightType), beaten = concat(row.beaten);
  // Tested first, so a full defeat takes its own text whatever the count. Zero or fewer beaten
  // takes a text without a number.
  if (row.isAllBeaten)
    return formatStr(keyFor("visitInfo_1", row.isOneKey), {servantName, word, beaten, "我方", "DF320A"});
  if (row.beaten <= 0) return formatStr(keyFor("visitInfo_2", row.isOneKey), {servantName, word, "我方"});
  return formatStr(keyFor("visitInfo_3", row.isOneKey), {servantName, word, beaten, "我方", "DF320A"});
}

std::string campVisitText(const CampDefendRow& row, const std::string& servantName) {
  // Gives 2 for a plain visit and 3 for a chase, or 4 and 5 when all were beaten.
  const int kind = (row.isAllBeaten ? 4 : 2) + (row.fightType == FightType::chase ? 1 : 0);
  return formatStr(keyFor(concat("challengeInfo_", kind), row.isOneKey),
                   {servantName, row.defenderName, concat(row.beaten)});
}

std::string hurtLine(int64_t change, FightType fightType) {
  const std::string line = formatStr("createVisit_8", {concat(mathlib::magnitude(change))});
  // Only a loss in a chase is wrapped in the second pattern. The line goes in as Rich because it
  // is already formatted.
  return change < 0 && fightType == FightType::chase ? formatStr("createVisit_3", {markup::Rich{line}})
                                                     : line;
}

const char* hurtColor(int64_t change) { return change == 0 ? "green" : "red"; }

}  // namespace chuHanBattle
