// The first charge and the welfare of each VIP level, which share one layout.
#include "cUI/cui.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/ceremonies/servantCeremonies.hpp"
#include "gamelib/ceremonies/wifeCeremonies.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/portraits/wifePortraits.hpp"
#include "model/userModel.hpp"
#include "scene/active/welfareHub/page.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "sdks/sdk.hpp"

namespace welfareHub {
namespace {

// The event number goes to the SDK when the first charge page opens. The other is the lowest
// officeLV at which a welfare that gives a wife can be claimed.
constexpr int firstChargeEvent = 74, marriageOffice = 2;
// Figures are still pictures below the first of these levels and skeletal from it on. Scenery is
// added from the second, and the third is the one level whose scenery goes on the root.
constexpr int firstSkeletalLevel = 14, firstSceneryLevel = 17, frontSceneryLevel = 19;

// Shows the wife first and the servant when her ceremony calls back, so the two don't overlap. An
// id of 0 skips its part: {22, 0} goes straight to the servant, and after {0, 16} the callback
// does nothing.
void presentUnlocked(VipUnlock unlocks) {
  const Callback presentServant = [unlocks] {
    if (unlocks.servantID != 0) gUI::showUnLockServant(true);
  };
  if (unlocks.wifeID == 0) return presentServant();
  gUI::marryAnimations(unlocks.wifeID, presentServant);
}

// What the first charge and the VIP levels share: constructing it builds the layout and the award
// icons, offersClaim wires the state and celebrate plays the claim. It is copied into callbacks,
// so it holds its own page, awards and handles.
struct Offer {
  Offer(const Page& page, const Value& with, const Awards& awards, VipUnlock unlocks)
      : page(page),
        root(page.show(3, "createVipView", with)),
        awards(awards),
        unlocks(unlocks),
        icons(
            root["_gProp"].add(gUI::createAwardRows(awards, {.columns = 6, .step = 115, .hasGlow = true}))) {}

  // Binds the button and the line under it; false when there is nothing to claim, or not yet.
  bool offersClaim(const Fn<bool()>& isClaimed, const Fn<bool()>& isEarned, cui::Bindings tip) const {
    const auto isDue = [=] { return isEarned() && !isClaimed(); };
    // isOpen turns false once the award is claimed. Until then the button's label offers the award
    // if it is due and a recharge if it is not.
    tip.push_back({"isOpen", [=] { return !isClaimed(); }});
    tip.push_back({"action", [=] { return std::string(isDue() ? "领取奖励" : "前往充值"); }});
    bindToModel(*page.model, root, std::move(tip));
    // The state at this moment picks one of three ways: claimed shows the mark and puts out the
    // icons' light, unearned sends the button to the recharge scene, and due leaves the button to
    // the caller, who learns of it from the result.
    if (isClaimed()) {
      root["_imgGet"].show();
      icons.closeLight();
    } else if (!isEarned()) {
      gUI::onClick(root["_btn"], runtimeData::gotoRechargeScene);
    }
    return isDue();
  }

  // Lays a mask over the scene, ties both player flags to it, strikes the stamp, floats the
  // awards, and two seconds later lifts the mask and presents who was unlocked. Without a view
  // there is nothing to play on.
  void celebrate() const {
    if (!page.view) return;
    const Node mask = cui::newMaskLayer(page.view);
    holdFlag(mask, PlayerFlag::isServantBack, false);
    holdFlag(mask, PlayerFlag::isPlay, false);
    // The callback runs after this method has returned, so it takes a copy of the whole offer
    // rather than a pointer to it.
    claimStamp::strike(page.view, root.image("_imgGet"), [*this, mask] {
      icons.closeLight();
      // The tab may have changed during the stamp, which empties the page; the awards then have no
      // button to start from, but the rest still plays.
      if (root) claimStamp::floatAwards(page.view, awards, root["_btn"].localToContent());
      mask.after(2s, [mask, unlocks = unlocks] {
        mask.removeSelf();
        presentUnlocked(unlocks);
      });
    });
  }

  Page page;
  Prefab root;
  Awards awards;
  VipUnlock unlocks;
  // Must stay declared after root: members are initialised in the order of their declaration, and
  // the icons are added to root.
  gUI::AwardGrid icons;
};

// Places one figure in the middle or two side by side. At level 9 the servant stands at 150 and
// the wife at -150, both a little smaller than alone. Levels 11 and 12 are mirrored: the sides are
// swapped and the x scales are negative.
void showStills(Node stand, int level, VipUnlock unlocks) {
  const bool isPair = unlocks.servantID != 0 && unlocks.wifeID != 0;
  const double facing = level == 11 || level == 12 ? -1 : 1, aside = isPair ? 150 * facing : 0;
  if (unlocks.servantID != 0) {
    const double scale = isPair ? 1.25 : 1.3;
    stand.add(servantModel::createFullBody(unlocks.servantID)).setScale(scale * facing, scale).at(aside, 0);
  }
  if (unlocks.wifeID != 0) {
    const double scale = isPair ? 0.55 : 0.65;
    stand.add(wifeModel::createFullBody(unlocks.wifeID))
        .setScale(scale * facing, scale)
        .at(-aside, isPair ? 70 : 30);
  }
}

// Adds both figures without checking for an id of 0, so each level from 14 up must unlock a
// servant and a wife, as the table in tabs.cpp has it.
void showLiving(Prefab root, int level, VipUnlock unlocks) {
  const Node stand = root["_gServant"];
  stand.add(gUI::newSkeletalRole(
      {.sprineName = concat("servant/", unlocks.servantID), .x = 150, .y = 290, .scale = 1.2}));
  stand.add(gUI::newSkeletalRole(
      {.sprineName = concat("wife/role/", unlocks.wifeID), .x = -170, .y = 380, .scale = 0.65}));
  root["_gTopInfo"]
      .add(gUI::createEffectSprite({.name = "vip/title", .time = 1800ms, .loop = 0}))
      .setAdditive();
  if (level >= firstSceneryLevel) {
    // Level 19's scenery is added to the root itself, after the layout's own parts; the other
    // levels have theirs in the group meant for it.
    const Node layer = level == frontSceneryLevel ? root : root["_gAni"];
    layer.add(gUI::newSkeletalRole({.sprineName = concat("vip/vip", level, "cj")}));
  }
  if (level == lastVipLevel)
    root["_gBox"].add(gUI::createEffectSprite({.name = "vip/v20_BoxEffect", .time = 1600ms, .loop = 0}));
}

}  // namespace

void createFirstCharge(const Page& page) {
  sdk::submitExtraData(firstChargeEvent);
  // The first charge borrows the VIP layout as level 1, with the currency and the wife's note left
  // empty.
  const Offer offer(page, {{"level", 1}, {"currency", ""}, {"wifeNote", ""}},
                    ActiveViewModel::firstChargeAwards(), {.servantID = firstChargeServantID});
  offer.root["_gServant"]
      .add(servantModel::createFullBody(firstChargeServantID))
      .setScale(hubFabs().number("firstChargeServantScale"));
  const ActiveViewModel& model = *page.model;
  // The claimed flag counts only together with a charge, so without one the button leads to the
  // recharge scene.
  const auto isClaimed = [&model] { return model.hasCharged && model.isFirstChargeClaimed; };
  const auto hasCharged = [&model] { return model.hasCharged; };
  if (!offer.offersClaim(isClaimed, hasCharged,
                         {{"hasTip", [] { return false; }}, {"missing", [] { return 0; }}}))
    return;
  // Both callbacks copy the offer, because the local one ends with this function, long before the
  // press or the answer.
  gUI::onClick(offer.root["_btn"],
               [offer] { offer.page.model->reqFirstChargeInfo([offer] { offer.celebrate(); }); });
}

void VIPWelfare(const Page& page) {
  const int level = page.tab.parameter;
  const VipUnlock unlocks = vipUnlockFormat(level);
  const bool givesWife = unlocks.wifeID != 0;
  const Offer offer(page,
                    {{"level", level},
                     {"currency", isFanPageBuild() ? "CNY" : ""},
                     {"wifeNote", givesWife ? "（官品达到正九品可领取）" : ""}},
                    ActiveViewModel::vipAwards(level), unlocks);
  const Prefab root = offer.root;
  root["_gBox"].add(tryImage(concat("assets/newImage/scene/welfare/box/v", level, ".png")));
  level < firstSkeletalLevel ? showStills(root["_gServant"], level, offer.unlocks)
                             : showLiving(root, level, offer.unlocks);
  const ActiveViewModel& model = *page.model;
  // getVipAward is true while the award is still to be taken, hence the negation.
  const auto isClaimed = [&model, level] { return !model.getVipAward(level); };
  const auto isEarned = [level] { return userModel::data().vipLV >= level; };
  // The tip about the missing amount is for the next level only: that of level 8 appears at vipLV
  // 7 but not at 6. Level 2 has it from the start.
  const auto isNear = [level] { return level <= firstVipLevel || userModel::data().vipLV >= level - 1; };
  if (!offer.offersClaim(isClaimed, isEarned,
                         {{"hasTip", [=] { return isNear() && !isClaimed(); }},
                          {"missing", [level] { return missingForVip(level); }}}))
    return;
  gUI::onClick(root["_btn"], [=] {
    // The office is checked at the press, not when the page is built, so a promotion in the
    // meantime counts. Levels that give no wife skip the check.
    if (givesWife && userModel::data().officeLV < marriageOffice) {
      gUI::toast("官品达到正九品即可领取");
    } else {
      page.model->reqVIP3(level, [offer] { offer.celebrate(); });
    }
  });
}

}  // namespace welfareHub
