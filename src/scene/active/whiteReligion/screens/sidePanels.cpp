// The popups beside the route: the servants' buffs, and awards just received.
#include "scene/active/whiteReligion/screens/sidePanels.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/awards/rewardView.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "model/servantTexts.hpp"
#include "scene/active/whiteReligion/screens/fightScreen.hpp"
#include "util/text.hpp"

namespace whiteReligion {
namespace {

constexpr double rowHeight = 70;
constexpr int rowsAStep = 10;
constexpr double rewardGap = 20;

void fillBuffRow(Node slot, const ServantBuff& buff) {
  const Prefab row = slot.add(createFightPiece("createBuffRow"));
  row["_txtName"].setText(servantModel::getName(buff.servantID));
  if (buff.increase != 0) row["_txtBuff"].setText(powerChange(buff.increase)).setFillColor(gColor::green);
  if (buff.decrease != 0) row["_txtDebuff"].setText(powerChange(buff.decrease)).setFillColor(gColor::red);
}

}  // namespace

void showBuffList(const Screen& screen) {
  const Popup popup = gUI::openPopup({.parent = screen.root, .maskAlpha = 0.7});
  const OldBox box = gUI::createBattlefieldBox(700, 750, popup);
  popup.closeWith(box.btnClose());
  box.add(newImage("assets/image/scene2/whiteReligion/title/cn_title5.png"));
  const Prefab body = box.add(createFightPiece("createBuffList")).at(0, 400).as<Prefab>();
  const std::vector<ServantBuff> rows = screen.model->servants.getFightList();
  body["_txtEmpty"].setVisible(rows.empty());
  body.list("_list").setItems(rows, {.rowHeight = rowHeight, .delayRow = rowsAStep},
                              [](Node slot, const ServantBuff& buff, int) { fillBuffRow(slot, buff); });
}

Popup showRewardPopup(const Screen& screen, const RewardPopupOptions& options) {
  return gUI::showRewardView(options.reward, {.sCongra = options.sCongra,
                                              .narrowGap = rewardGap,
                                              .parent = screen.root,
                                              .onClose = options.onComplete});
}

}  // namespace whiteReligion
