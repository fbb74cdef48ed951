/*
 * Builds several short announcements: a new VIP level, an unlocked feature, an exchanged gift code
 * and a recharge bonus. Each takes its page from the same prefab module, fills in the texts and
 * then lines up the pieces whose width depends on them. The feature and recharge notices open as
 * ceremonies, the gift notice as a plain popup with a button, and the VIP notice in a success box.
 */
#include "gamelib/ceremonies/notices.hpp"

#include "cUI/prefab.hpp"
#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "gamelib/ceremonies/ceremony.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "model/queries.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/logging.hpp"

namespace gUI {
namespace {

Prefab build(const char* builder) { return gFabsMgr("gamelib.ceremonyFabs").create(builder); }

void showVipBadges(Node plate, int before, int now) {
  // Coming from level 0 there is no old badge, so the arrow is left out too and the new badge is
  // centred alone.
  if (before > 0) {
    plate.add(userModel::createVipImg(before));
    plate.add(newImage("assets/image/other/directionRight2.png"));
  }
  plate.add(userModel::createVipImg(now));
  layout::centerInX(0, 50, plate.children());
}

void showPrivileges(Node list, const VipConfig& vip) {
  const auto addRow = [list](const std::string& label, const Shown& value) {
    // The number of rows already in the list gives the height of the next, so the row must be
    // placed before it is added: the first lands at 0, the third at 80.
    const Prefab row = build("createPrivilege").at(0, 40 * list.numChildren());
    layout::rightInX(0, {row["_txtLabel"].setText(label), row["_txtValue"].setText(value)});
    list.add(row);
  };
  addRow("红颜生娃概率：", concat("+", vip.childProperty, "%"));
  addRow("寻访体力上限：", vip.physical);
  addRow("随机传唤精力上限：", vip.energy);
  addRow("子嗣培养活力上限：", vip.vitality);
  addRow("寻访逆天转运免费次数：", vip.freeLuck);
  addRow("赴宴次数上限：", vip.joinFeastNum);
  // Each miracle in the table gets a row of its own, but all of them show the same daily number.
  for (const Value& miracle : serverData::table("miracle")) {
    addRow(concat("神迹【", miracle["name"], "】每日次数："), vip.miracle);
  }
}

}  // namespace

Node VIPUp(int preVipLV, int curVipLV) {
  // The channel is kept so that completing the box stops this fanfare.
  const int fanfare = gMusic::playEffect("up_bgm");
  const SuccessBox box =
      gNewUI::createSuccessBoxView({.imgTitlePath = "assets/newImage/common/title/cn_title23.png",
                                    .baseTitleY = -127,
                                    .onComplete = [fanfare] { gMusic::stopChannel(fanfare); }});
  box.setImgBgHeight(890).setY(480);
  const Prefab page = box.add(build("createVip"));
  showVipBadges(page["_gBadges"], preVipLV, curVipLV);
  page.fill("_txtTitle", curVipLV);
  // A level without a configuration still opens the box, only with no privileges listed.
  if (const auto vip = userModel::getVipConfig(curVipLV)) showPrivileges(page["_gPrivileges"], *vip);
  return box;
}

Popup touchGongnengClear(int featureID) {
  const Value& feature = clientData::table("unlockFeatures")[featureID];
  // The test comes before anything is opened, so an unknown feature returns an empty popup.
  if (feature.isAbsent()) {
    logging::error("No feature has the id ", featureID);
    return {};
  }
  const Popup popup = openCeremony({.onClose = [] { gMusic::playEffect("button"); }});
  holdFlag(popup, PlayerFlag::isGuideText, false);
  // Ceremonies use canvas coordinates, so the page has to be moved to the middle by hand.
  const Prefab page = popup.add(build("createFeature")).at(_MW, _MH);
  const Node name = page.fill("_txtFeature", feature["name"]);
  page.fill("_txtPlace", feature["place"]);
  // Centring comes after the name is filled in, since the name's width shifts both pieces.
  layout::centerInX(0, {page["_txtUnlocked"], name});
  animations::seal(page["_imgTitle"]);
  animations::seal(name, {.time = 600ms});
  return popup;
}

void gooToast() {
  // The exchange sets the mark and returns its old value in one step. A second call while the
  // notice is open finds true and leaves; closing the notice clears the mark.
  if (std::exchange(userModel::data().gooToastState, true)) return;
  const Popup popup = openPopup({.maskAlpha = 0.1,
                                 .backIndex = backIndex::none,
                                 .motion = PopupOptions::Motion::popIn,
                                 .closeSound = "",
                                 .onClose = [] { userModel::data().gooToastState = false; }});
  const Prefab page = popup.add(build("createGift"));
  popup.closeWith(page["_gOk"].add(createCommonButton({.text = "确定", .btnType = 153, .textY = -6})));
}

Popup createRechargBack(int64_t rechregeNum, int64_t awardNum) {
  const Popup popup = openCeremony({});
  const Prefab page = popup.add(build("createRecharge")).at(_MW, _MH);
  page.fill("_txtPaid", rechregeNum);
  page.fill("_txtBonus", awardNum);
  return popup;
}

}  // namespace gUI
