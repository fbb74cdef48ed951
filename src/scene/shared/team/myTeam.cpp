/*
 * Builds the player's own team panel: a list with a row for each place, and the buttons to
 * dismiss, quit, see applications or play. createMyTeam reads the model, binds the panel's values
 * and lets the list call createPlace per row, while connectButtons attaches the handlers. The
 * values are copied when the panel is built, so a later change to the team shows only once it is
 * built anew. The dismiss, quit and kick requests therefore take host.refreshTeam as their
 * callback, and each is sent only after the player confirms.
 */
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/shared/team/pieces.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"

namespace team {
namespace {

bool leadsTeam(const Host& host) { return host.model->ownTeam.captain == PlayerKey::own(); }

// The question and its listener outlive this call, so both take copies of what they need from the
// member. whileAlive ties the kick to the view, so a confirmation after the view has gone sends
// nothing.
void confirmKick(const Host& host, const Member& member) {
  const Prefab question = createPiece("createKickQuestion");
  question.bind({{"name", [name = member.name] { return name; }}});
  const auto kick = [host, key = member.key] { host.model->reqKickTeam(key, host.refreshTeam); };
  gUI::showCusOption({.obj = question, .okListener = host.view.whileAlive(kick)});
}

// Places count from 1, and a place beyond the last member gets the empty piece instead of a row.
Prefab createPlace(const Host& host, int place, const std::string& gainLabel) {
  const Team& team = host.model->ownTeam;
  const Member* member = tablelib::at(team.members, place);
  if (!member) return createPiece("createEmptyPlace");

  // Both tests must hold, so the member list has to carry the captain first for his row to be
  // marked as his.
  const bool isCaptainRow = place == 1 && member->key == team.captain;
  const Prefab row = createPiece("createPlace");
  showHead(row, *member);
  // With the captain looking on while teams form, place 1 gives false and place 2 true; once the
  // teams are formed every row gives false.
  const bool mayKick = !isCaptainRow && leadsTeam(host) && host.model->stage() == Stage::forming;
  row.bind({{"teamName", [name = team.name] { return name; }},
            {"role", [isCaptainRow] { return isCaptainRow ? "队长：" : "队员："; }},
            {"name", [name = member->name] { return name; }},
            {"area", [area = member->key.area] { return gFunc::getPlatString(area); }},
            {"ink", [isOwn = member->key == PlayerKey::own()] { return isOwn ? "ownInk" : "dimInk"; }},
            {"power", [power = member->power] { return numlib::Y(power); }},
            {"gainLabel", [gainLabel] { return gainLabel; }},
            {"gains", [gains = member->gains] { return gains; }},
            {"mayKick", [mayKick] { return mayKick; }}});
  const Node teamName = row["_txtTeam"];
  if (!isCaptainRow) teamName.removeSelf();
  layout::centerInY(0, fabs().number("placeLineGap"),
                    {teamName, row["_txtName"], row["_txtPower"], row["_txtGains"]});
  // Copies the member, because the pointer leads into ownTeam.members, which may change before the
  // tap.
  gUI::onClick(row["_btnKick"], [host, member = *member] { confirmKick(host, member); });
  return row;
}

// The request is a pointer to a virtual method, so the activity's own override runs. The question
// is kept as a bare pointer and must outlive the button, as a string literal does.
void askOnClick(const Host& host, Node button, const char* question, void (TeamModel::*request)(Callback)) {
  const auto send = [=] { (*host.model.*request)(host.refreshTeam); };
  gUI::onClick(button,
               [=] { gUI::showTextOption({.texts = {question}, .okListener = host.view.whileAlive(send)}); });
}

// leadsForming, joinsForming and mayPlay exclude one another: a captain while teams form gets only
// the first, another member only the second. After forming, mayPlay holds if there is a caption;
// with an empty one all three are false.
cui::Bindings bindings(const Host& host, const MyTeamOptions& options) {
  const TeamModel& model = *host.model;
  const bool isForming = model.stage() == Stage::forming, leads = leadsTeam(host);
  return {{"gainLabel", [label = options.gainLabel] { return label; }},
          {"total", [total = model.ownTeam.total(&Member::gains)] { return total; }},
          {"count", [count = model.ownTeam.members.size()] { return count; }},
          {"limit", [limit = model.limitNum] { return limit; }},
          {"leadsForming", [=] { return isForming && leads; }},
          {"joinsForming", [=] { return isForming && !leads; }},
          {"hasApplications", [has = model.hasApplications] { return has; }},
          {"playCaption", [caption = options.playCaption] { return caption; }},
          {"mayPlay", [=, hasPlay = !options.playCaption.empty()] { return !isForming && hasPlay; }}};
}

void connectButtons(const Host& host, Prefab root, const MyTeamOptions& options) {
  gUI::onClick(root["_btnApplications"], [host] { showApplications(host); });
  askOnClick(host, root["_btnDismiss"], "是否解散当前队伍？", &TeamModel::reqDismissTeam);
  askOnClick(host, root["_btnQuit"], "是否退出当前队伍？", &TeamModel::reqQuitTeam);
  gUI::onClick(root["_btnPlay"], options.onPlay);
}

}  // namespace

Node createMyTeam(const Host& host, const MyTeamOptions& options) {
  const TeamModel& model = *host.model;
  // An empty group rather than nothing, so that the caller can insert the result at any stage.
  if (model.stage() == Stage::closed) return newGroup();
  const Prefab root = createPiece("createMyTeam");
  root.bind(bindings(host, options));
  const auto addPlace = [host, label = options.gainLabel](Node slot, int place) {
    slot.add(createPlace(host, place, label));
  };
  // Rows follow the limit, not the member count: with a limit of 5 and 3 members, places 4 and 5
  // come out empty.
  root.list("_list").setFuncAndRow(
      {.rowNum = model.limitNum, .rowHeight = fabs().number("placeHeight"), .createItemFunc = addPlace});
  connectButtons(host, root, options);
  return root;
}

}  // namespace team
