// The popups beside the route: the servants' buffs, and awards just received.
#include "scene/active/whiteReligion/screens/sidePanels.hpp"

#include "cUI/bindings.hpp"
#include "gamelib/awards/rewardView.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "model/servantTexts.hpp"
#include "scene/active/whiteReligion/screens/fightScreen.hpp"
#include "util/text.hpp"

namespace whiteReligion {
namespace {

PrefabModule fightFabs() { return gFabsMgr("active.whiteReligionView.fightFabs"); }

// A buff or a debuff stands out in its colour; none reads as a dash.
Value buffRecord(const ServantBuff& buff) {
  // The two sides are judged apart, so a servant can show a buff and a debuff at once, or two
  // dashes. An increase of 0 gives "-" in the plain ink.
  return {{"name", servantModel::getName(buff.servantID)},
          {"buff", buff.increase != 0 ? powerChange(buff.increase) : "-"},
          {"buffInk", buff.increase != 0 ? "green" : "plain"},
          {"debuff", buff.decrease != 0 ? powerChange(buff.decrease) : "-"},
          {"debuffInk", buff.decrease != 0 ? "red" : "plain"}};
}

}  // namespace

// Opens the list as a popup over the scene's root, which the box's own close button shuts.
void showBuffList(const Screen& screen) {
  const Popup popup = gUI::openPopup({.parent = screen.root, .maskAlpha = 0.7});
  const OldBox box = gUI::createBattlefieldBox(700, 750, popup);
  popup.closeWith(box.btnClose());
  box.add(newImage(fightFabs().picture("buffTitle")));
  const Prefab body =
      box.add(createFightPiece("createBuffList")).at(fightFabs().point("buffListAt")).as<Prefab>();
  // Taken once and captured by value, so the rows and the empty note agree with each other and
  // stay as they were when the popup opened.
  const std::vector<ServantBuff> rows = screen.model->servants.getFightList();
  body.bind({{"buffs", [rows] { return cui::rowsOf(rows, buffRecord); }},
             {"hasNoBuffs", [empty = rows.empty()] { return empty; }}});
}

// Hands the reward to the shared reward view under the scene's root; onComplete travels as its
// onClose, and the popup is returned to the caller.
Popup showRewardPopup(const Screen& screen, const RewardPopupOptions& options) {
  return gUI::showRewardView(options.reward, {.sCongra = options.sCongra,
                                              .narrowGap = fightFabs().number("rewardGap"),
                                              .parent = screen.root,
                                              .onClose = options.onComplete});
}

}  // namespace whiteReligion
