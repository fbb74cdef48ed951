// A team found by its captain's number, as a card over the search form.
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/shared/team/pieces.hpp"

namespace team {
namespace {

void apply(const Host& host, Popup form, const TeamCard& card) {
  if (card.memberCount >= host.model->limitNum) return (void)gUI::toast("队伍人数已满，无法申请");
  host.model->reqTeamApplytwo(card.captain, card.name, form.whileAlive([host, form] {
    // The card stays, so that the player may ask again.
    if (host.model->ownTeam.members.empty()) return (void)gUI::toast("已申请，请等候结果");
    form.removeSelf();
    host.refreshTeam();
  }));
}

}  // namespace

void showTeamCard(const Host& host, Popup form, const FinderOptions& options) {
  const TeamCard card = host.model->lookedUpCard;
  const Popup popup = openPanel(form, {.maskAlpha = 0.01});
  popup.closeWith(gUI::createBattlefieldBox(635, 380, popup).btnClose());
  const Value look = options.captainLine.empty() ? Value() : Value{{"captainLine", options.captainLine}};
  const Prefab root = popup.add(createPiece("createTeamCard", look));
  root.fill("_txtName", card.name);
  root.fill("_txtCount", card.memberCount, host.model->limitNum);
  root.fill("_txtCaptain", card.captainName, gFunc::getPlatString(card.captain.area));
  root.fill("_txtNumber", card.captain.userID);
  root.fill("_txtScore", card.score == 0 ? Shown("暂无") : Shown(card.score));
  if (!options.applyCaption.empty()) root.button("_btnApply").caption().setText(options.applyCaption);
  gUI::onClick(root["_btnApply"], [host, form, card] { apply(host, form, card); });
}

}  // namespace team
