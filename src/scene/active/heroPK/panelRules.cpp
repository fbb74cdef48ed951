/*
 * Decides two things for the panels: what a typed player number amounts to, and which result
 * notice is due. The notice choice reads the facts passed in and writes its marks into the stored
 * record, so that a notice isn't chosen twice. A result that is not computed yet leaves the record
 * untouched, and a later call can still choose it.
 */
#include "scene/active/heroPK/panelRules.hpp"

#include <charconv>
#include <cmath>

#include "gamelib/texts/gameTexts.hpp"
#include "util/stringUtil.hpp"

namespace heroPK {

PlayerNumber readPlayerNumber(const std::string& text) {
  using Kind = PlayerNumber::Kind;
  if (text.empty()) return {};
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must parse: "12a" stops early and is refused, and "inf" parses but is not
  // finite.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
    return {Kind::notNumber};
  if (!gFunc::isCheck(text)) return {Kind::invalid};
  return {Kind::number, static_cast<int64_t>(number)};
}

NoticeChoice chooseNotice(const NoticeFacts& facts, StoredRecord& record,
                          const Fn<std::pair<bool, std::string>()>& fall) {
  // Champion and elimination both end the run of notices, so either mark silences everything after
  // it.
  if (record.isFinalNoticeShown) return {};
  const int r = facts.rank, n = facts.nowRound;
  if (r == 1 && (facts.phase == 4 || facts.phase == 5)) {
    if (!facts.isFinalComputed) return {};
    record.isFinalNoticeShown = true;
    return {Notice::champion, ""};
  }
  if (facts.phase < 2) return {};
  if (r >= 1 && r <= facts.nowPromotionRank) {
    // One promotion notice per round: once round 5 is marked, further calls in round 5 stay silent
    // until `nowRound` reaches 6.
    if (record.lastPromotionRound >= n) return {};
    if (n == facts.auditionNum + 1 && facts.isQualifierComputed) {
      record.lastPromotionRound = n;
      return {Notice::promoted, "晋级赛"};
    }
    // Only past the first final round: before it, the qualifier's own notice above speaks.
    if (n > facts.auditionNum + 1 && facts.isPreviousRoundComputed) {
      record.lastPromotionRound = n;
      // Names the race just won, not the next one: with 8 players left, it was the round of 16.
      return {Notice::promoted, stringUtil::format("{1}强决赛", facts.nowPromotionRank * 2)};
    }
    return {};
  }
  const auto [isDie, race] = fall();
  if (!isDie) return {};
  record.isFinalNoticeShown = true;
  return {Notice::eliminated, race};
}

}  // namespace heroPK
