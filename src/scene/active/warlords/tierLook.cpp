/*
 * Decides what the two columns of a reward tier show, and whether a claim may be sent. lookOf
 * combines the player's role, own claim and the tier's counts into a TierLook; isClaimable and
 * claimRefusal then judge that look without counting again. The row's display and its claim check
 * thus rest on the same figures.
 */
#include "scene/active/warlords/tierLook.hpp"

#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace warlords {
namespace {

using Kind = Column::Kind;

Column text(std::string shown) { return {Kind::text, std::move(shown)}; }
std::string countText(int64_t claims, int64_t cap) {
  return stringUtil::format("奖励已领人数：{1}/{2}", claims, cap);
}

void leaderColumns(TierLook& look, Side own, const TierClaims& claims) {
  look.member = text("盟主不可领取");
  switch (own) {
    case Side::none:
      // The leader's single claim can be taken while this player has none of their own, and then
      // 1/1 replaces the button.
      look.leader = claims.isLeaderClaimed ? text("奖励已领人数：1/1") : Column{Kind::claim};
      break;
    case Side::leader: look.leader = {Kind::stamp}; break;
    case Side::member:
      look.leader = text("每档奖励仅可领取一次");
      look.member = {Kind::stamp};
      break;
  }
}

void memberColumns(TierLook& look, Side own) {
  look.leader = text("成员不可领取");
  switch (own) {
    case Side::none:
      // The button goes as soon as the count meets the cap: 59 of 60 still offers a claim, 60 of
      // 60 shows only the count.
      look.member = look.claims >= look.cap ? text(countText(look.claims, look.cap))
                                            : Column{Kind::claim, countText(look.claims, look.cap)};
      break;
    case Side::leader:
      look.leader = {Kind::stamp};
      look.member = text("每档奖励仅可领取一次");
      break;
    case Side::member: look.member = {Kind::stamp}; break;
  }
}

}  // namespace

TierLook lookOf(const WarlordsViewModel& model, const Tier& tier) {
  const TierClaims claims = model.claimsOf(tier.number);
  const Side own = model.ownClaim(tier.number);
  // A threshold equal to curPeople counts as reached. The cap is the alliance's size plus the
  // tier's extra: 50 and 10 make 60.
  TierLook look{.isReached = tier.threshold <= model.curPeople,
                .claims = claims.memberClaims,
                .cap = mathlib::added(model.maxPeople, tier.extraClaimants)};
  if (!model.isInAlliance()) {
    // Only the stamps of what was claimed before.
    if (own == Side::leader) look.leader = {Kind::stamp};
    if (own == Side::member) look.member = {Kind::stamp};
    return look;
  }
  if (model.isLeader())
    leaderColumns(look, own, claims);
  else
    memberColumns(look, own);
  // Has to follow the role's columns, since it wipes their buttons and texts from an unreached
  // tier. A tier already claimed keeps its stamp even if the people drop below its threshold.
  if (!look.isReached && own == Side::none) look.leader = look.member = {};
  return look;
}

bool isClaimable(const TierLook& look) {
  return look.leader.kind == Column::Kind::claim || look.member.kind == Column::Kind::claim;
}

std::string claimRefusal(const WarlordsViewModel& model, const TierLook& look) {
  if (!model.isChange) return "请修改名字后领取奖励";
  if (!model.isLeader() && look.claims >= look.cap) return "该档次奖励领取人数已达上限";
  return "";
}

}  // namespace warlords
