/*
 * Shows the team last looked up as a sheet of its members, either in a pop-up of its own or as the
 * answer to a query. Both ways fill the same sheet through fillSheet, then bind and connect the
 * apply button. They read model.lookedUp, so a successful lookUp must come first.
 */
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/shared/team/pieces.hpp"
#include "util/numlib.hpp"

namespace team {
namespace {

// How a sheet marks its members: the captain's badge and the ink of a row.
struct Marks {
  // Also lets the player's own row take its ink; without it that row looks like anyone else's.
  bool isBadged = false;
  std::string captainInk = "plainInk";
};

// Works on a copy of the team, since the bound getters run later and another look-up may have
// replaced lookedUp by then. The captain must be among the members, because captainRow is
// dereferenced here.
void fillSheet(Prefab sheet, const TeamModel& model, bool showsPower, const Marks& marks) {
  const Team team = model.lookedUp;
  const auto amount = showsPower ? &Member::power : &Member::gains;
  // The own ink wins over the captain's: on a badged sheet a player who is captain gets "ownInk"
  // and the badge, while on an unbadged one he gets captainInk.
  const auto recordOf = [team, amount, marks](const Member& member, size_t index) -> Value {
    const bool isCaptain = member.key == team.captain;
    const bool isOwn = member.key == PlayerKey::own();
    return {{"place", static_cast<int64_t>(index) + 1},
            {"name", member.name},
            {"area", gFunc::getPlatString(member.key.area)},
            {"amount", numlib::Y(member.*amount)},
            {"isCaptain", isCaptain && marks.isBadged},
            {"ink", isOwn && marks.isBadged ? "ownInk"
                    : isCaptain             ? marks.captainInk
                                            : "plainInk"}};
  };
  const std::string amountHead = showsPower ? "势力" : model.scoreKind();
  sheet.bind({{"teamName", [team] { return team.name; }},
              {"count", [team] { return team.members.size(); }},
              {"limit", [limit = model.limitNum] { return limit; }},
              {"captainName", [team] { return team.captainRow()->name; }},
              {"captainArea", [team] { return gFunc::getPlatString(team.captain.area); }},
              {"captainNumber", [team] { return team.captain.userID; }},
              {"totalKind", [showsPower] { return showsPower ? "势力" : "成绩"; }},
              {"total", [team, amount] { return numlib::Y(team.total(amount)); }},
              {"amountHead", [amountHead] { return amountHead; }},
              {"members", [team, recordOf] { return cui::rowsOf(team.members, recordOf); }}});
}

// While teams form, the sheet shows power and the player may apply; at other stages it shows gains
// and mayApply is false. The apply button is given the parent, not the pop-up, so admission closes
// the panel underneath as well.
void openInfo(const Host& host, Node parent) {
  const Team& team = host.model->lookedUp;
  const bool isForming = host.model->stage() == Stage::forming;
  const Popup popup = openPanel(host, parent, {.motion = PopupOptions::Motion::popOut});
  popup.closeWith(gUI::createCommonBox(700, 1000, popup).btnClose());
  const Prefab root = popup.add(createPiece("createTeamInfo"));
  fillSheet(root.piece("_sheet"), *host.model, isForming, {.isBadged = true});
  root.bind(applyBindings(host, team.captain, isForming));
  connectApply(host, root, team.captain, team.name, parent);
}

}  // namespace

void showTeamInfo(const Host& host, PlayerKey captain, Node parent) {
  lookUp(host, captain, parent, [=] { openInfo(host, parent); });
}

// Shows power at every stage and leaves isOpen at its default, so here only the 15 second lock
// decides mayApply.
Prefab createQueryResult(const Host& host, Node panel) {
  const Team& team = host.model->lookedUp;
  const Prefab root = createPiece("createQueryResult");
  fillSheet(root.piece("_sheet"), *host.model, true, {.captainInk = "captainInk"});
  root.bind(applyBindings(host, team.captain));
  connectApply(host, root, team.captain, team.name, panel);
  return root;
}

}  // namespace team
