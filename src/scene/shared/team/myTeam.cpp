#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/shared/team/pieces.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"

namespace team {
namespace {

constexpr double rowHeight = 145;

bool leadsTeam(const Host& host) { return host.model->ownTeam.captain == PlayerKey::own(); }

void confirmKick(const Host& host, const Member& member) {
  const Prefab question = createPiece("createKickQuestion");
  question.fill("_txtQuestion", member.name);
  const auto kick = [host, key = member.key] { host.model->reqKickTeam(key, host.refreshTeam); };
  gUI::showCusOption({.obj = question, .okListener = host.view.whileAlive(kick)});
}

Prefab createPlace(const Host& host, int place, const std::string& gainLabel) {
  const Team& team = host.model->ownTeam;
  const Member* member = tablelib::at(team.members, place);
  if (!member) return createPiece("createEmptyPlace");

  const bool isCaptainRow = place == 1 && member->key == team.captain;
  const Prefab row = createPiece("createPlace");
  showHead(row, *member);
  const Node teamName = row.fill("_txtTeam", team.name);
  if (!isCaptainRow) teamName.removeSelf();
  const Node name = row.fill("_txtName", isCaptainRow ? "队长：" : "队员：", member->name,
                             gFunc::getPlatString(member->key.area));
  if (member->key == PlayerKey::own()) name.setFillColor(Color::hex(0xFEE959));
  layout::centerInY(0, 4,
                    {teamName, name, row.fill("_txtPower", numlib::Y(member->power)),
                     row.fill("_txtGains", gainLabel, member->gains)});
  row["_btnKick"].setVisible(!isCaptainRow && leadsTeam(host) && host.model->stage() == Stage::forming);
  gUI::onClick(row["_btnKick"], [host, member = *member] { confirmKick(host, member); });
  return row;
}

void askOnClick(const Host& host, Node button, const char* question, void (TeamModel::*request)(Callback)) {
  const auto send = [=] { (*host.model.*request)(host.refreshTeam); };
  gUI::onClick(button,
               [=] { gUI::showTextOption({.texts = {question}, .okListener = host.view.whileAlive(send)}); });
}

void connectButtons(const Host& host, Prefab root, const MyTeamOptions& options) {
  const bool isForming = host.model->stage() == Stage::forming;
  root["_gCaptain"].setVisible(isForming && leadsTeam(host));
  root["_gMember"].setVisible(isForming && !leadsTeam(host));
  root["_imgRed"].setVisible(host.model->hasApplications);
  gUI::onClick(root["_btnApplications"], [host] { showApplications(host); });
  askOnClick(host, root["_btnDismiss"], "是否解散当前队伍？", &TeamModel::reqDismissTeam);
  askOnClick(host, root["_btnQuit"], "是否退出当前队伍？", &TeamModel::reqQuitTeam);
  root.button("_btnPlay").setText(options.playCaption).setVisible(!isForming && !options.playCaption.empty());
  gUI::onClick(root["_btnPlay"], options.onPlay);
}

}  // namespace

Node createMyTeam(const Host& host, const MyTeamOptions& options) {
  const TeamModel& model = *host.model;
  if (model.stage() == Stage::closed) return newGroup();
  const Prefab root = createPiece("createMyTeam");
  root.fill("_txtTotal", options.gainLabel, model.ownTeam.total(&Member::gains));
  root.fill("_txtCount", model.ownTeam.members.size(), model.limitNum);
  const auto addPlace = [host, label = options.gainLabel](Node slot, int place) {
    slot.add(createPlace(host, place, label));
  };
  root.list("_list").setFuncAndRow(
      {.rowNum = model.limitNum, .rowHeight = rowHeight, .createItemFunc = addPlace});
  connectButtons(host, root, options);
  return root;
}

}  // namespace team
