/*
 * Turns one defence record into rich text: visitText tells who came and what happened, scoreText
 * what it did to the score. Both choose a text key from the record's flags and fill it through
 * formatStr. In both, a protector's outcome is weighed before the plain result of the visit.
 */
#include "scene/shared/yamen/visits/visitTexts.hpp"

#include "scene/shared/yamen/noticeTexts.hpp"
#include "tools/markup.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

using yamen::DefendRow;

// Puts the text in unchanged, so it must already be valid markup.
std::string colored(std::string_view hex, const std::string& markupText) {
  return concat("<text color = '", hex, "'>", markupText, "</text>");
}

}  // namespace

// The visit in the player's words: who came, how, and how it went.
std::string visitText(const DefendRow& row, const DefendNames& names, int64_t ownUserID) {
  const std::string &servant = names.servant, &other = row.protectName, &protector = names.protector;
  const std::string kind = visitWord(row.fightType);
  const std::string damage = numlib::Y(static_cast<double>(row.protectDamage));
  // Outcomes 1 and 2 return from these two branches, so the texts further down serve the remaining
  // visits. Damage is told only when the visitor was not turned away.
  if (row.protectOutcome == 1)
    return row.isTurnedAway ? formatStr("visitInfo_4", {servant, kind, other, protector})
                            : formatStr("visitInfo_5", {servant, kind, other, protector, damage});
  if (row.protectOutcome == 2)
    return row.isTurnedAway ? formatStr("visitInfo_6", {servant, kind, other, protector})
                            : formatStr("visitInfo_7", {servant, kind, other, protector, damage});
  const bool isMember = !row.memberName.empty();
  const markup::Arg own =
      isMember ? markup::Arg(markup::Rich{markup::colored(!names.memberColor.empty()      ? names.memberColor
                                                          : row.memberUserID == ownUserID ? "fee95a"
                                                                                          : "E8DDDB",
                                                          row.memberName)})
               : markup::Arg("我方");
  const std::string countColor = isMember ? "FFF1DF" : "6CFF00";
  // Tested before the count, so a full defeat is told as one whatever beaten holds.
  if (row.isAllBeaten)
    return formatStr(keyFor("visitInfo_1", row.isOneKey),
                     {servant, kind, concat(row.beaten), own, countColor});
  if (row.beaten <= 0) return formatStr(keyFor("visitInfo_2", row.isOneKey), {servant, kind, own});
  return formatStr(keyFor("visitInfo_3", row.isOneKey), {servant, kind, concat(row.beaten), own, countColor});
}

// A protector's duel counts for us when the visitor was turned away, whatever the score says.
std::string scoreText(const DefendRow& row, const char* gainKey, const char* lossKey, const char* zeroKey) {
  // A change of -20 with a protector's outcome and the visitor turned away takes the gain text
  // with 20, in green; with outcome 0 it takes the loss text, in red. With outcome 0 a change of 0
  // counts as a gain, though zeroKey may reword it.
  bool isGain = row.scoreChange >= 0;
  if (row.protectOutcome != 0) isGain = row.isTurnedAway;
  const char* key = row.scoreChange == 0 && zeroKey ? zeroKey : isGain ? gainKey : lossKey;
  std::string line = formatStr(key, {concat(mathlib::magnitude(row.scoreChange))});
  if (row.scoreChange < 0 && row.fightType == yamen::FightType::chase)
    line = formatStr("createVisit_3", {markup::Rich{line}});
  return colored(isGain ? "6CFF00" : "DF320A", line);
}

}  // namespace yamen
