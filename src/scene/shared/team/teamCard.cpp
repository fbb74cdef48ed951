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
  const Popup popup = openPanel(form, {.maskAlpha = host.look.cardMaskAlpha});
  // The narrow card stands in a battlefield box; the wide one's layout holds its frame.
  if (!host.look.isWide) {
    const Point room = fabs().point("cardRoom");
    popup.closeWith(gUI::createBattlefieldBox(room.x, room.y, popup).btnClose());
  }
  Value look = Value::record();
  if (!options.captainLine.empty()) look.set("captainLine", options.captainLine);
  if (!options.applyCaption.empty()) look.set("applyCaption", options.applyCaption);
  const Prefab root = popup.add(createPiece(host.look, "createTeamCard", look));
  root.fill("_txtCaptain", card.captainName, gFunc::getPlatString(card.captain.area));
  root.bind({{"teamName", [card] { return card.name; }},
             {"count", [card] { return card.memberCount; }},
             {"limit", [limit = host.model->limitNum] { return limit; }},
             {"captainNumber", [card] { return card.captain.userID; }},
             {"score", [card] { return card.score == 0 ? Value("暂无") : Value(card.score); }}});
  if (host.look.isWide) popup.closeWith(closeButton(host.look, root));
  gUI::onClick(root["_btnApply"], [host, form, card] { apply(host, form, card); });
}

}  // namespace team
