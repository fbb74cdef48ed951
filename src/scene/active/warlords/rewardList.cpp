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
  layout::Nodes icons;
  for (const Award& award : awards)
    icons.push_back(group.add(gUI::createIconWithNum(award)).setScale(fabs().number("tierAwardScale")));
  layout::centerInX(0, fabs().number("tierAwardGap"), icons);
}

void playClaimEffects(Node column, bool isMirrored) {
  const double side = isMirrored ? -1 : 1;
  const struct {
    const char* name;
    Millis time;
    double y;
  } effects[] = {{"allianceMassliuguang", 1500ms, 140},
                 {"allianceMassliuguang", 2000ms, 60},
                 {"allianceMassguangqiu", 1000ms, 92},
                 {"allianceMassyanwu", 1000ms, 170}};
  for (const auto& effect : effects) {
    const Node sprite =
        column.add(gUI::createEffectSprite({.name = effect.name, .time = effect.time, .loop = 0}));
    sprite.at(0, effect.y).setScale(side, 1).setAdditive().toBack();
  }
}

}  // namespace

void RewardList::refresh() {
  const ScrollView scroll = root_.scroll("_scrollReward");
  const Node content = root_["_gContent"];
  content.removeChildren();
  for (size_t index = 0; index < model_.rewardConfig.size(); ++index)
    buildTier(content, model_.rewardConfig[index], index);
  scroll.setScrollHeight(fabs().point("tierAt").y +
                         tierPitch() * static_cast<double>(model_.rewardConfig.size()));
  isBuilt_ = true;
}

void RewardList::scrollToFirstClaimable() const {
  if (!firstClaimable_) return;
  // A tier near the end is brought up only as far as the list goes.
  const ScrollView scroll = root_.scroll("_scrollReward");
  const double end = std::min(scroll.endPosition().y, 0.0);
  scroll.scrollToPosition({.y = std::clamp(-(*firstClaimable_ - 1) * tierPitch(), end, 0.0),
                           .time = 800ms,
                           .ease = Ease::outQuad});
}

void RewardList::buildTier(Node content, const Tier& tier, size_t index) {
  const Prefab item = content.add(fabs().create("createRewardItem"));
  const Point first = fabs().point("tierAt");
  item.at(first.x, first.y + tierPitch() * static_cast<double>(index));
  const TierLook look = lookOf(model_, tier);
  item.fill("_txtAlreadyChange", model_.curPeople, tier.threshold);
  addAwards(item["gLeader/gLeaderAwards"], tier.leaderAwards);
  addAwards(item["gMember/gMemberAwards"], tier.memberAwards);
  fillColumn(item, look.leader, true, tier, look);
  fillColumn(item, look.member, false, tier, look);
  if (!isBuilt_ && !firstClaimable_ && isClaimable(look)) firstClaimable_ = tier.number;

  const bool isFirst = index == 0, isLast = index + 1 == model_.rewardConfig.size();
  item["_imgTopLine"].setVisible(!isFirst);
  item["_imgDownLine"].setVisible(!isLast);
  animations::breathingAlpha(item["_imgAperture"], {.showAlpha = 1, .hideAlpha = 0.2});
  const bool isInAlliance = model_.isInAlliance();
  const bool isPreviousReached = isFirst || model_.rewardConfig[index - 1].threshold <= model_.curPeople;
  const bool isNext = isInAlliance && !look.isReached && isPreviousReached;
  const char* art = !isInAlliance    ? "tierClosed"
                    : look.isReached ? "tierReached"
                    : isNext         ? "tierNext"
                                     : "tierClosed";
  item["_gBg"].add(newImage(fabs().picture(art)));
  item["_gLight"].setVisible(isInAlliance && look.isReached);
  if (isNext) showNextTier(item);
}

void RewardList::fillColumn(Prefab item, const Column& column, bool isLeaderSide, const Tier& tier,
                            const TierLook& look) {
  const Prefab side = item.piece(isLeaderSide ? "gLeader" : "gMember");
  const Node state = side[isLeaderSide ? "_txtStateL" : "_txtStateR"];
  const Node button = side[isLeaderSide ? "_btnLeader" : "_btnMenber"];
  const Node stamp = side[isLeaderSide ? "_haveGetL" : "_haveGetR"];
  state.setVisible(column.kind == Column::Kind::text ||
                   (column.kind == Column::Kind::claim && !column.text.empty()));
  state.setText(column.text);
  button.setVisible(column.kind == Column::Kind::claim);
  stamp.setVisible(column.kind == Column::Kind::stamp);
  if (column.kind != Column::Kind::claim) return;
  // The count sits below the button, small.
  state.setY(button.y() + fabs().number("countBelowButton"));
  gFabInit::initButtonFab(button, "领取", {.size = 28});
  if (!column.text.empty()) state.as<Text>().setFontSize(fabs().number("countFont"));
  playClaimEffects(side, isLeaderSide);
  const Side claimed = isLeaderSide ? Side::leader : Side::member;
  gUI::onRelease(button, [this, tier, claimed, look, item] { claim(tier, claimed, look, item); });
}

void RewardList::showNextTier(Prefab item) {
  item["_gLight"].show();
  item["_imgDownLine"].hide();
  const Node glow = item["_gFullLight"].add(newImage(fabs().picture("nextGlow")));
  glow.setMask(fabs().picture("nextGlowMask"));
  const Node check = item["_txtCheck"].show();
  underline(check, fabs().number("checkUnderlineGap"));
  gUI::onClick(item["_btnCheck"], [this] { checkMembers(); });
  gUI::onClick(check, [this] { checkMembers(); });
}

void RewardList::checkMembers() {
  textEntry::end();
  Sequence(root_)
      .await([this](Callback next) { model_.reqChangeMenber(next); })
      .await([this](Callback next) { model_.reqMember(next); })
      .play([this] {
        if (!model_.isInAlliance()) {
          refillNamePanel_();
          return refresh();
        }
        showMemberList(view_, model_, root_.whileAlive([this] { refresh(); }));
      });
}

void RewardList::claim(const Tier& tier, Side side, const TierLook& look, Prefab item) {
  textEntry::end();
  gMusic::playEffect("button");
  if (const std::string refusal = claimRefusal(model_, look); !refusal.empty())
    return void(gUI::toast(refusal));
  model_.reqAward(tier.number, side, root_.whileAlive([this, tier, item, side](const Value& reply) {
    afterClaim(tier, reply, item, side);
  }));
}

void RewardList::afterClaim(const Tier& tier, const Value& reply, Prefab item, Side side) {
  if (!model_.isInAlliance() || !reply.has("rewardInfo")) {
    refillNamePanel_();
    return refresh();
  }
  const Awards awards = Award::listFrom(reply["rewardInfo"]);
  if (awards.empty()) {
    const TierLook look = lookOf(model_, tier);
    if (!model_.isLeader() && look.claims >= look.cap) gUI::toast("该档次奖励领取人数已达上限");
    refillNamePanel_();
    return refresh();
  }
  const bool isLeaderSide = side == Side::leader;
  item[isLeaderSide ? "gLeader/_btnLeader" : "gMember/_btnMenber"].hide();
  const Image stamp = item[isLeaderSide ? "gLeader/_haveGetL" : "gMember/_haveGetR"].as<Image>();
  claimStamp::strike(root_, stamp, root_.whileAlive([this, awards] {
    showClaimResult(view_, awards, root_.whileAlive([this] { refresh(); }));
  }));
}

}  // namespace warlords
