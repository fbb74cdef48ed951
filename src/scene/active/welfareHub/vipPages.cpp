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
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/portraits/wifePortraits.hpp"
#include "model/userModel.hpp"
#include "scene/active/welfareHub/page.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "sdks/sdk.hpp"

namespace welfareHub {
namespace {

constexpr int firstChargeEvent = 74, marriageOffice = 2;
constexpr int firstSkeletalLevel = 14, firstSceneryLevel = 17, frontSceneryLevel = 19;

void presentUnlocked(VipUnlock unlocks) {
  const Callback presentServant = [unlocks] {
    if (unlocks.servantID != 0) gUI::showUnLockServant(true);
  };
  if (unlocks.wifeID == 0) return presentServant();
  gUI::marryAnimations(unlocks.wifeID, presentServant);
}

struct Offer {
  Offer(const Page& page, int level, const Awards& awards, VipUnlock unlocks)
      : page(page),
        root(page.show(3, "createVipView", {{"level", level}})),
        awards(awards),
        unlocks(unlocks),
        icons(
            root["_gProp"].add(gUI::createAwardRows(awards, {.columns = 6, .step = 115, .hasGlow = true}))) {}

  void withdraw() const {
    root["_btn"].hide();
    root["_txtDownTip"].hide();
  }

  // False when there is nothing to claim, or not yet.
  bool offersClaim(bool isClaimed, bool isEarned) const {
    if (isClaimed) {
      withdraw();
      root["_imgGet"].show();
      icons.closeLight();
    } else if (isEarned) {
      root.button("_btn").setText("领取奖励");
    } else {
      gUI::onClick(root["_btn"], runtimeData::gotoRechargeScene);
    }
    return isEarned && !isClaimed;
  }

  void celebrate() const {
    if (!page.view) return;
    withdraw();
    const Node mask = cui::newMaskLayer(page.view);
    holdFlag(mask, PlayerFlag::isServantBack, false);
    holdFlag(mask, PlayerFlag::isPlay, false);
    claimStamp::strike(page.view, root.image("_imgGet"), [*this, mask] {
      icons.closeLight();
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
  gUI::AwardGrid icons;
};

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
    const Node layer = level == frontSceneryLevel ? root : root["_gAni"];
    layer.add(gUI::newSkeletalRole({.sprineName = concat("vip/vip", level, "cj")}));
  }
  if (level == lastVipLevel)
    root["_gBox"].add(gUI::createEffectSprite({.name = "vip/v20_BoxEffect", .time = 1600ms, .loop = 0}));
}

}  // namespace

void createFirstCharge(const Page& page) {
  sdk::submitExtraData(firstChargeEvent);
  const Offer offer(page, 1, ActiveViewModel::firstChargeAwards(), {.servantID = firstChargeServantID});
  offer.root["_txtDownTip"].hide();
  offer.root["_gServant"].add(servantModel::createFullBody(firstChargeServantID)).setScale(1.25);
  if (!offer.offersClaim(page.model->hasCharged && page.model->isFirstChargeClaimed, page.model->hasCharged))
    return;
  gUI::onClick(offer.root["_btn"],
               [offer] { offer.page.model->reqFirstChargeInfo([offer] { offer.celebrate(); }); });
}

void VIPWelfare(const Page& page) {
  const int level = page.tab.parameter, vipLV = userModel::data().vipLV;
  const Offer offer(page, level, ActiveViewModel::vipAwards(level), vipUnlockFormat(level));
  const Prefab root = offer.root;
  const bool givesWife = offer.unlocks.wifeID != 0;
  root["_gBox"].add(tryImage(concat("assets/newImage/scene/welfare/box/v", level, ".png")));
  level < firstSkeletalLevel ? showStills(root["_gServant"], level, offer.unlocks)
                             : showLiving(root, level, offer.unlocks);
  root.fill("_txtDownTip", level, isFanPageBuild() ? "CNY" : "", missingForVip(level),
            givesWife ? "（官品达到正九品可领取）" : "")
      .setVisible(level <= firstVipLevel || vipLV >= level - 1);
  if (!offer.offersClaim(!page.model->getVipAward(level), vipLV >= level)) return;
  gUI::onClick(root["_btn"], [=] {
    if (givesWife && userModel::data().officeLV < marriageOffice) {
      gUI::toast("官品达到正九品即可领取");
    } else {
      page.model->reqVIP3(level, [offer] { offer.celebrate(); });
    }
  });
}

}  // namespace welfareHub
