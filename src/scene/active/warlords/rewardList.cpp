/*
 * Turns the reward tiers into records for the bound list, dresses the rows built from them and
 * carries a claim from button to result. takeTiers reads the model, stores the records and updates
 * the root; the list then reads them through tiers() and has each row finished by the hook from
 * tierHook. A claim passes through the refusal check, the request and afterClaim, and ends in
 * another take, directly or once the result popup closes. Callbacks that outlast a call are tied
 * to the root, whose lifetime this object shares.
 */
#include "scene/active/warlords/rewardList.hpp"

#include <algorithm>

#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "platform/display/image.hpp"
#include "platform/input/textField.hpp"
#include "platform/scroll/scrollView.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/warlords/popups.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"

namespace warlords {
namespace {

double tierPitch() { return fabs().number("tierPitch"); }

void addAwards(Node group, const Awards& awards) {
  // Icons are scaled as they are added, before centring, so that the row is laid out with the
  // sizes it will show.
  layout::Nodes icons;
  for (const Award& award : awards)
    icons.push_back(group.add(gUI::createIconWithNum(award)).setScale(fabs().number("tierAwardScale")));
  layout::centerInX(0, fabs().number("tierAwardGap"), icons);
}

// The effects' places are the layout's, in the order of their sprites here.
void playClaimEffects(Node column, bool isMirrored) {
  // A negative x scale flips a sprite left to right, so one set of art serves both columns.
  const double side = isMirrored ? -1 : 1;
  const struct {
    const char* name;
    Millis time;
  } effects[] = {{"allianceMassliuguang", 1500ms},
                 {"allianceMassliuguang", 2000ms},
                 {"allianceMassguangqiu", 1000ms},
                 {"allianceMassyanwu", 1000ms}};
  // The layout must give at least as many points as there are effects, four here: at() throws on a
  // missing one.
  const std::vector<Point> places = fabs().points("claimEffectsAt");
  for (size_t index = 0; index < std::size(effects); ++index) {
    const Node sprite = column.add(
        gUI::createEffectSprite({.name = effects[index].name, .time = effects[index].time, .loop = 0}));
    // Each sprite goes to the back of the column, so the effects lie behind the button and a later
    // one lies behind an earlier one.
    sprite.at(places.at(index)).setScale(side, 1).setAdditive().toBack();
  }
}

// A column's state line, or the count below its claim button; both are empty when it shows neither.
void addColumn(Value& record, const std::string& side, const Column& column) {
  // The side is the prefix of the record's keys, which the layout's bindings must match: "leader"
  // gives leaderState, leaderCount and so on. A member's claim with a count sets memberHasCount,
  // whereas the leader's claim has no text, so leaderHasCount stays false although leaderCanClaim
  // is true.
  const bool isClaim = column.kind == Column::Kind::claim;
  record.set(side + "State", column.kind == Column::Kind::text ? column.text : "");
  record.set(side + "HasState", column.kind == Column::Kind::text);
  record.set(side + "Count", isClaim ? column.text : "");
  record.set(side + "HasCount", isClaim && !column.text.empty());
  record.set(side + "CanClaim", isClaim);
  record.set(side + "IsStamped", column.kind == Column::Kind::stamp);
}

}  // namespace

void RewardList::takeTiers() {
  ++takes_;
  Value tiers = Value::list();
  for (size_t index = 0; index < model_.rewardConfig.size(); ++index) {
    const Tier& tier = model_.rewardConfig[index];
    tiers.push(recordOf(tier, index));
    // Only the first take may set this, and only to the earliest claimable tier in config order.
    // Later takes leave it alone, so a claim made meanwhile does not move the target.
    if (!isBuilt_ && !firstClaimable_ && isClaimable(lookOf(model_, tier))) firstClaimable_ = tier.number;
  }
  tiers_ = std::move(tiers);
  isBuilt_ = true;
  // The new records must be in tiers_ before this, since the update is what makes the binding read
  // them.
  root_.update();
}

cui::RowHook RewardList::tierHook() {
  return [this](Prefab item, const Value& record) { dressTier(item, record); };
}

void RewardList::scrollToFirstClaimable() const {
  if (!firstClaimable_) return;
  // A tier near the end is brought up only as far as the list goes.
  const ScrollView scroll = root_.list("_scrollReward").view();
  // Scrolling down means a negative y, so the end is capped at 0 to keep clamp's lower bound from
  // passing its upper one when the list is short.
  const double end = std::min(scroll.endPosition().y, 0.0);
  // Tier numbers count from 1. With a pitch of 100, tier 4 asks for -300; if the end is at -250,
  // the list stops at -250.
  scroll.scrollToPosition({.y = std::clamp(-(*firstClaimable_ - 1) * tierPitch(), end, 0.0),
                           .time = 800ms,
                           .ease = Ease::outQuad});
}

Value RewardList::recordOf(const Tier& tier, size_t index) const {
  const TierLook look = lookOf(model_, tier);
  const bool isFirst = index == 0, isLast = index + 1 == model_.rewardConfig.size();
  const bool isInAlliance = model_.isInAlliance();
  // The next tier is the first unreached one whose predecessor is reached, given rising
  // thresholds. With thresholds 10, 20 and 30 and 12 people, the first tier is reached, the second
  // is next and the third is closed. The second is lit but has no line down.
  const bool isPreviousReached = isFirst || model_.rewardConfig[index - 1].threshold <= model_.curPeople;
  const bool isNext = isInAlliance && !look.isReached && isPreviousReached;
  const char* art = !isInAlliance    ? "tierClosed"
                    : look.isReached ? "tierReached"
                    : isNext         ? "tierNext"
                                     : "tierClosed";
  // The take makes each record new, so that every take builds its rows afresh and their effects start again.
  Value record{{"take", takes_},
               {"index", static_cast<int64_t>(index)},
               {"people", model_.curPeople},
               {"threshold", tier.threshold},
               {"hasTopLine", !isFirst},
               {"hasDownLine", !isLast && !isNext},
               {"isLit", (isInAlliance && look.isReached) || isNext},
               {"isNext", isNext},
               {"art", art}};
  addColumn(record, "leader", look.leader);
  addColumn(record, "member", look.member);
  return record;
}

// What the layout cannot say: the awards, the breathing ring, the claims and their effects.
void RewardList::dressTier(Prefab item, const Value& record) {
  // The record carries only the tier's index, so the awards and the claim state are looked up in
  // the model again. The config must keep its order between the take and the dressing.
  const Tier& tier = model_.rewardConfig.at(static_cast<size_t>(record["index"].integer()));
  const TierLook look = lookOf(model_, tier);
  addAwards(item["gLeader/gLeaderAwards"], tier.leaderAwards);
  addAwards(item["gMember/gMemberAwards"], tier.memberAwards);
  if (look.leader.kind == Column::Kind::claim) armClaim(item, true, tier, look);
  if (look.member.kind == Column::Kind::claim) armClaim(item, false, tier, look);
  animations::breathingAlpha(item["_imgAperture"], {.showAlpha = 1, .hideAlpha = 0.2});
  if (record["isNext"].flag()) showNextTier(item);
}

void RewardList::armClaim(Prefab item, bool isLeaderSide, const Tier& tier, const TierLook& look) {
  const Node side = item[isLeaderSide ? "gLeader" : "gMember"];
  const Node button = item[isLeaderSide ? "gLeader/_btnLeader" : "gMember/_btnMember"];
  gFabInit::initButtonFab(button, "领取", {.size = 28});
  playClaimEffects(side, isLeaderSide);
  const Side claimed = isLeaderSide ? Side::leader : Side::member;
  // Tier and look are captured by value, so a tap works with the state the row was dressed with,
  // not with references that ended with armClaim.
  gUI::onRelease(button, [this, tier, claimed, look, item] { claim(tier, claimed, look, item); });
}

void RewardList::showNextTier(Prefab item) {
  const Node glow = item["_gFullLight"].add(newImage(fabs().picture("nextGlow")));
  glow.setMask(fabs().picture("nextGlowMask"));
  const Node check = item["_txtCheck"];
  underline(check, fabs().number("checkUnderlineGap"));
  gUI::onClick(item["_btnCheck"], [this] { checkMembers(); });
  gUI::onClick(check, [this] { checkMembers(); });
}

void RewardList::checkMembers() {
  textEntry::end();
  // The member list opens only after both requests have called back, in this order. The answers
  // may show that the player has left the alliance, hence the check before opening. Otherwise the
  // tiers are taken again when the list closes.
  Sequence(root_)
      .await([this](Callback next) { model_.reqChangeMenber(next); })
      .await([this](Callback next) { model_.reqMember(next); })
      .play([this] {
        if (!model_.isInAlliance()) {
          refillNamePanel_();
          return takeTiers();
        }
        showMemberList(view_, model_, root_.whileAlive([this] { takeTiers(); }));
      });
}

void RewardList::claim(const Tier& tier, Side side, const TierLook& look, Prefab item) {
  textEntry::end();
  gMusic::playEffect("button");
  // Refusals known to the client end here with a toast, before any request is made.
  if (const std::string refusal = claimRefusal(model_, look); !refusal.empty())
    return void(gUI::toast(refusal));
  model_.reqAward(tier.number, side, root_.whileAlive([this, tier, item, side](const Value& reply) {
    afterClaim(tier, reply, item, side);
  }));
}

void RewardList::afterClaim(const Tier& tier, const Value& reply, Prefab item, Side side) {
  // With no alliance or no reward in the answer there is nothing to stamp, so the panel and the
  // tiers are simply brought in line with the model.
  if (!model_.isInAlliance() || !reply.has("rewardInfo")) {
    refillNamePanel_();
    return takeTiers();
  }
  const Awards awards = Award::listFrom(reply["rewardInfo"]);
  if (awards.empty()) {
    // The look is worked out afresh, because the one the row was dressed with predates this
    // answer. A member who finds the places used up is told so; the leader is not bound by that
    // count.
    const TierLook look = lookOf(model_, tier);
    if (!model_.isLeader() && look.claims >= look.cap) gUI::toast("该档次奖励领取人数已达上限");
    refillNamePanel_();
    return takeTiers();
  }
  const bool isLeaderSide = side == Side::leader;
  // The row is changed by hand rather than through a take, which would replace the very row that
  // the stamp is striking.
  item[isLeaderSide ? "gLeader/_btnLeader" : "gMember/_btnMember"].hide();
  const Image stamp = item[isLeaderSide ? "gLeader/_haveGetL" : "gMember/_haveGetR"].as<Image>();
  claimStamp::strike(root_, stamp, root_.whileAlive([this, awards] {
    showClaimResult(view_, awards, root_.whileAlive([this] { takeTiers(); }));
  }));
}

}  // namespace warlords
