/*
 * Decides whether a typed text is a player number, what the next exchange costs, how a final tier
 * is worded and which result notice is due. The notice choice is the part with memory: it writes
 * its marks into the StoredRecord passed in, so that a notice is not chosen twice, and keeping
 * that record is left to the caller.
 */
#include "scene/active/heroPK/rules/panelRules.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "gamelib/texts/gameTexts.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace heroPK {

PlayerNumber readPlayerNumber(const std::string& text) {
  using Kind = PlayerNumber::Kind;
  if (text.empty()) return {};
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The parse must use up the whole text, so "12a" is no number; "inf", which from_chars accepts,
  // is dropped by the finite test.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
    return {Kind::notNumber};
  if (!gFunc::isCheck(text)) return {Kind::invalid};
  return {Kind::number, static_cast<int64_t>(number)};
}

int64_t exchangePrice(double base, double rate, int64_t exchanged) {
  const double product = base * std::pow(1 + rate, static_cast<double>(exchanged));
  char digits[40];
  // In doubles 100 × 1.1 lands just above 110, and a bare ceil would give 111; printing fourteen
  // digits drops that excess.
  std::snprintf(digits, sizeof digits, "%.13e", product);
  // A rate or count from a damaged answer can grow the price past any number: it then stays out of reach.
  return mathlib::wholeOf(std::ceil(std::strtod(digits, nullptr)));
}

std::string finalTierLabel(int first, int last) {
  if (first == 1 && last == 1) return "冠军";
  if (first == 2 && last == 2) return "亚军";
  return stringUtil::format("{1}强", last);
}

NoticeChoice chooseNotice(const NoticeFacts& facts, StoredRecord& record,
                          const Fn<std::pair<bool, std::string>()>& fall) {
  if (record.isFinalNoticeShown) return {};
  const int r = facts.rank, n = facts.nowRound;
  if (r == 1 && (facts.phase == 4 || facts.phase == 5)) {
    // Nothing is marked while the final is not computed, so a later call can still choose the
    // champion's notice.
    if (!facts.isFinalComputed) return {};
    record.isFinalNoticeShown = true;
    return {Notice::champion, ""};
  }
  if (facts.phase < 2) return {};
  if (r >= 1 && r <= facts.nowPromotionRank) {
    if (record.lastPromotionRound >= n) return {};
    if (n == facts.auditionNum + 1 && facts.isQualifierComputed) {
      record.lastPromotionRound = n;
      return {Notice::promoted, "晋级赛"};
    }
    // Only past the first final round: before it, the qualifier's own notice above speaks.
    if (n > facts.auditionNum + 1 && facts.isPreviousRoundComputed) {
      record.lastPromotionRound = n;
      // The promotion rank belongs to the current round, so doubling it names the round just won:
      // with 16 still in, the notice says "32强决赛".
      return {Notice::promoted, stringUtil::format("{1}强决赛", mathlib::scaled(facts.nowPromotionRank, 2))};
    }
    return {};
  }
  const auto [isDie, race] = fall();
  if (!isDie) return {};
  // This mark ends all further notices through the first test above; when fall() says no, it stays
  // unset and a later call asks again.
  record.isFinalNoticeShown = true;
  return {Notice::eliminated, race};
}

}  // namespace heroPK
