/*
 * Builds the card of an alliance: its name and level, a column of details, and a scrolling list of
 * members. The summary and the members arrive already parsed in the options, while limits and
 * experience steps are looked up in the server's alliance table by level. Tapping a member opens
 * that player's card inside this popup, with the alliance's area handed on.
 */
#include "gamelib/cards/allianceCard.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"

namespace {

PrefabModule fabs() { return gFabsMgr("gamelib.allianceCardFabs"); }

// The table is indexed by level and its size serves as the top level. With 10 entries, level 9
// reads entry 10, while level 10 gives "MAX" instead of reading past the end.
std::string nextLevelExp(int64_t level) {
  const Value& levels = serverData::table("alliance");
  return level >= levels.size() ? "MAX" : levels[level + 1]["exp"].text();
}

void addDetails(Node place, const AllianceSummary& alliance) {
  const std::pair<const char*, Shown> details[] = {
      {"联盟经验：", concat(alliance.exp, "/", nextLevelExp(alliance.level))},
      {"联盟财富：", alliance.wealth},
      {"联盟势力：", numlib::Y(static_cast<double>(alliance.influence))},
      {sdk::getGameID() == "2003" ? "盟主line：" : "联盟qq群：", alliance.contact},
      {"对外宣言：", alliance.declaration},
  };
  double y = 125;
  for (const auto& [label, value] : details) {
    const Prefab line = place.add(fabs().create("createDetail")).at(0, y);
    line["_txtLabel"].setText(label);
    line["_txtValue"].setText(value);
    y += line.height() + 10;
  }
}

void fillMember(Node row, const AllianceCardMember& member, Callback openCard) {
  const Prefab line = row.add(fabs().create("createMember"));
  const Node name = line["_txtName"].setText(member.nickName);
  const Node position = line["_txtPosition"].setText(gUI::alliancePositionName(member.position));
  if (member.userID == userModel::data().userID) {
    for (const Node text : {name, position}) text.setFillColor(gColor::deepYellow);
  }
  gFunc::setTap(line["_rectTap"], openCard, 1);
}

}  // namespace

// Cells are picked by position, so a change in the row's layout must be followed here. The
// initializers have to keep the order in which the struct declares its fields.
AllianceSummary AllianceSummary::from(const Value& row) {
  return {.name = row[2].text(),
          .level = row[3].integer(),
          .exp = row[4].integer(),
          .wealth = row[6].integer(),
          .memberCount = row[7].integer(),
          .influence = row[8].integer(),
          .declaration = row[9].text(),
          .contact = row[12].text()};
}

std::string gUI::alliancePositionName(int position) {
  return clientData::table("alliancePosition")[position]["position"].text();
}

Popup gUI::allianceDetailInfo(const AllianceCardOptions& options) {
  // Runs before the box is opened, so the caller's work in it can't rely on the popup.
  options.onShow();
  const AllianceSummary& alliance = options.allianceData;
  const BoxDialog dialog =
      gNewUI::openBox({.size = 4,
                       .title = "assets/newImage/scene/alliance/title7.png",
                       .popup = {.parent = options.parent, .backIndex = backIndex::allianceCard}});
  dialog.box.imgBase().hide();
  const Prefab card = dialog.box.add(fabs().create("createCard"));
  card.fill("_txtName", alliance.name, alliance.level);
  addDetails(card["_gDetails"], alliance);
  card.fill("_txtCount", alliance.memberCount, serverData::table("alliance")[alliance.level]["maxNum"]);

  // A copy, because the options are const and the sort works in place. Lower position numbers come
  // first: 3, 1, 2 is listed as 1, 2, 3.
  std::vector<AllianceCardMember> members = options.memberData;
  tablelib::bubbleSort(members, [](const auto& a, const auto& b) { return a.position < b.position; });
  // Popup, area and user id are captured by value, since a tap comes long after this function and
  // its locals have gone.
  const auto fill = [popup = dialog.popup, area = options.allianceArea](Node row,
                                                                        const AllianceCardMember& member) {
    fillMember(row, member, [popup, area, userID = member.userID] {
      gMusic::playEffect("button");
      playerInfo({.userID = userID, .area = area, .parent = popup});
    });
  };
  card["_gList"].add(
      createRowView(rowsOf(members, {.width = 640, .height = 395, .rowHeight = 60, .topPadding = 15}, fill)));
  return dialog.popup;
}
