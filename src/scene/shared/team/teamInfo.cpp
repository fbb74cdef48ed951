#include "cUI/gColor.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/shared/team/pieces.hpp"
#include "util/numlib.hpp"

namespace team {
namespace {

constexpr double rowHeight = 70;

void fillSheet(Prefab sheet, const TeamModel& model, bool showsPower,
               Fn<void(Prefab row, const Member&)> mark) {
  const Team& team = model.lookedUp;
  const auto amount = showsPower ? &Member::power : &Member::gains;
  sheet.fill("_txtName", team.name);
  sheet.fill("_txtCount", team.members.size(), model.limitNum);
  sheet.fill("_txtCaptain", team.captainRow()->name);
  sheet.fill("_txtArea", gFunc::getPlatString(team.captain.area));
  sheet.fill("_txtNumber", team.captain.userID);
  sheet["_txtTotal"].setText((showsPower ? "队伍势力：" : "队伍成绩：") + numlib::Y(team.total(amount)));
  sheet["_txtHead4"].setText(showsPower ? "势力" : model.scoreKind());
  const auto addRow = [=](Node slot, const Member& member, int place) {
    const Prefab row = slot.add(createPiece("createSheetRow"));
    row["_txtPlace"].setText(place);
    row["_cell1"].setText(member.name);
    row["_cell2"].setText(gFunc::getPlatString(member.key.area));
    row["_cell3"].setText(numlib::Y(member.*amount));
    mark(row, member);
  };
  sheet.list("_list").setItems(team.members, {.rowHeight = rowHeight}, addRow);
}

void paint(Prefab row, Color color) {
  for (const char* cell : {"_cell1", "_cell2", "_cell3"}) row[cell].setFillColor(color);
}

void openInfo(const Host& host, Node parent) {
  const Team& team = host.model->lookedUp;
  const bool isForming = host.model->stage() == Stage::forming;
  const Popup popup = openPanel(parent, {.maskAlpha = 0.5, .motion = PopupOptions::Motion::popOut});
  popup.closeWith(gUI::createCommonBox(700, 1000, popup).btnClose());
  const Prefab root = popup.add(createPiece("createTeamInfo"));
  fillSheet(root.piece("_sheet"), *host.model, isForming,
            [captain = team.captain](Prefab row, const Member& member) {
              row["_imgCaptain"].setVisible(member.key == captain);
              if (member.key == PlayerKey::own()) paint(row, Color::hex(0xFEE959));
            });
  connectApply(host, root, team.captain, team.name, parent);
  if (!isForming) root["_btnApply"].hide();
}

}  // namespace

void showTeamInfo(const Host& host, PlayerKey captain, Node parent) {
  lookUp(host, captain, parent, [=] { openInfo(host, parent); });
}

Prefab createQueryResult(const Host& host, Node panel) {
  const Team& team = host.model->lookedUp;
  const Prefab root = createPiece("createQueryResult");
  fillSheet(root.piece("_sheet"), *host.model, true,
            [captain = team.captain](Prefab row, const Member& member) {
              if (member.key == captain) paint(row, gColor::blue);
            });
  connectApply(host, root, team.captain, team.name, panel);
  return root;
}

}  // namespace team
