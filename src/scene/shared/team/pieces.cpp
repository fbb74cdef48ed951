/*
 * Holds the steps that the team panels share: making pieces from one layout module, opening
 * pop-ups, and looking up or applying to a team. An application goes through connectApply, which
 * checks for a refusal and the stage before it asks the model, then reads ownTeam to see whether
 * the player was admitted.
 */
#include "scene/shared/team/pieces.hpp"

#include "cUI/tap.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "platform/input/textField.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace team {

// Inside this namespace the name hides the C library's fabs.
PrefabModule fabs() { return gFabsMgr("shared.teamFabs"); }

Prefab createPiece(std::string_view builder, const Value& with) { return fabs().create(builder, with); }

std::string sized(const Look& look, std::string_view name) {
  return look.isWide ? concat(name, "Wide") : std::string(name);
}

Prefab createPiece(const Look& look, std::string_view builder, const Value& with) {
  return createPiece(sized(look, builder), with);
}

Node closeButton(const Look& look, Prefab root) { return root[look.isWide ? "_gBox/btnClose" : "_btnClose"]; }

// Overwrites these three options whatever the caller set; the others, such as motion, pass
// through.
Popup openPanel(Node parent, PopupOptions options) {
  options.parent = parent;
  options.backIndex = backIndex::none;
  options.isCentred = false;
  return gUI::openPopup(options);
}

// The look's alpha replaces the caller's, so a panel with a mask of its own must use the overload
// above.
Popup openPanel(const Host& host, Node parent, PopupOptions options) {
  options.maskAlpha = host.look.maskAlpha;
  return openPanel(parent, std::move(options));
}

bool refusesToJoin(const Host& host) {
  const std::string refusal = host.model->joinRefusal();
  if (!refusal.empty()) gUI::toast(refusal);
  return !refusal.empty();
}

void showHead(Prefab row, const Member& member) {
  gFunc::setTap(row["_gHead"].add(userModel::createHead(member.look)), [key = member.key] {
    gMusic::playEffect("button");
    gUI::playerInfo({.userID = key.userID, .area = key.area});
  });
}

// Applied 5 seconds ago gives hasApplied alone; once that has lapsed and isOpen is false, neither
// flag holds.
cui::Bindings applyBindings(const Host& host, PlayerKey captain, bool isOpen) {
  const bool hasLapsed = host.model->isRefreshOver(captain);
  return {{"mayApply", [=] { return hasLapsed && isOpen; }}, {"hasApplied", [=] { return !hasLapsed; }}};
}

void connectApply(const Host& host, Prefab root, PlayerKey captain, const std::string& teamName, Node panel) {
  const Node button = root["_btnApply"], stamp = root["_imgApplied"];
  const auto onAnswer = [=] {
    // Members in the own team are the only sign of admission; without them the application is
    // still waiting.
    if (!host.model->ownTeam.members.empty()) {
      panel.removeSelf();
      return host.refreshTeam();
    }
    // Hidden before the stamp plays, so no second tap can apply meanwhile; the lock starts when
    // the animation ends.
    button.hide();
    animations::seal(stamp, {.onComplete = [=] { host.model->recordApplication(captain); }});
  };
  gUI::onClick(button, [=] {
    textEntry::end();
    if (refusesToJoin(host)) return;
    // The stage is read at the tap, since the panel may have stayed open past the forming time.
    if (host.model->stage() != Stage::formed) return host.model->reqTeamApplytwo(captain, teamName, onAnswer);
    gUI::toast("已过组队时间");
    panel.removeSelf();
  });
}

// A team whose captain is not among its members counts as missing, which lets fillSheet use
// captainRow without a null check.
void lookUp(const Host& host, PlayerKey captain, Node owner, Callback show) {
  host.model->reqCaptain(captain, owner.whileAlive([=] {
    if (host.model->lookedUp.captainRow()) return show();
    gUI::toast("队伍不存在");
  }));
}

}  // namespace team
