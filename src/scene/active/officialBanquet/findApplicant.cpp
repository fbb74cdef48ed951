// The host's search among his applicants by player number, and by server in a banquet open to others.
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "model/userModel.hpp"
#include "platform/input/textField.hpp"
#include "scene/active/officialBanquet/screen.hpp"
#include "scene/shared/playerSearch/playerSearch.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace officialBanquet {
namespace {

// Maps the model's stored searches to the search bar's own entry type. It is called again after a
// search is stored, so the bar's list follows the model.
std::vector<playerSearch::Recent> recentOf(const OfficialBanquetViewModel& model) {
  std::vector<playerSearch::Recent> recent;
  for (const Searched& each : model.selectStorage()) recent.push_back({each.area, each.userID, each.name});
  return recent;
}

// Owned by the popup, so the click handlers and the search bar may hold plain references to it for
// as long as the popup stands.
struct Finder {
  Screen& screen;
  Node popup;
  Prefab frame, find, result;
  playerSearch::SearchBar bar;
  Callback onDecided;
  // Cleared by show() for a newly found applicant and set when the answer to a decision arrives.
  // From then on both buttons only say that he has been dealt with.
  bool isDecided = false;
  // Zero-based place of the found row in tApplyInfo, sent along with the decision: the third
  // applicant has position 2.
  size_t position = 0;
  // A copy, because the bindings read it at later updates, when the list it came from may have
  // changed.
  Applicant chosen;

  cui::Bindings bindings() {
    return {{"name", [this] { return chosen.name; }},
            {"nameColor", [this] { return chosen.allianceMark == -1 ? "blue" : "plain"; }},
            {"alliance", [this] { return chosen.alliance.empty() ? "暂无联盟" : chosen.alliance; }},
            {"seatsLeft", [this] { return seatsLeft(*screen.model); }}};
  }

  // A player is told apart by server and number together. With own server 5, a row without a
  // server matches a search for server 5 and no other.
  void search(int64_t area, int64_t userID) {
    OfficialBanquetViewModel& model = *screen.model;
    if (area == runtimeData::data().areaType && userID == userModel::data().userID)
      return void(gUI::toast("不能查询自己！"));
    const int64_t ownArea = runtimeData::data().areaType;
    const auto& all = model.tApplyInfo;
    const auto found = std::ranges::find_if(all, [&](const Applicant& row) {
      return row.userID == userID && row.area.value_or(ownArea) == area;
    });
    if (found == all.end()) return void(gUI::toast("暂无该玩家申请信息"));
    // Stored before the bar is refilled, so the name just found is already among the recent
    // searches. A search that finds nobody is not stored.
    model.setselectStorage({area, userID, found->name});
    bar.setRecent(recentOf(model));
    show(*found, static_cast<size_t>(found - all.begin()));
  }

  // Everything the result shows is set before update() reads the bindings, and the figure of the
  // applicant found earlier is taken out first. The handlers copy the row, since the argument
  // refers into the model's list.
  void show(const Applicant& row, size_t at) {
    isDecided = false;
    position = at;
    chosen = row;
    result.show();
    result["_container_1"].removeChildren();
    result["_container_1"].add(playerSearch::createFoundFigure(row.look));
    result.update();
    gUI::onClick(result["_btnAgree"], [this, row] { decide(row, Deal::agree); });
    gUI::onClick(result["_btnRefuse"], [this, row] { decide(row, Deal::refuse); });
  }

  void decide(const Applicant& row, Deal deal) {
    if (isDecided) return void(gUI::toast("已处理"));
    const int64_t area = row.area.value_or(runtimeData::data().areaType);
    screen.model->reqApplyManage(
        {.dealType = deal, .targetAreaType = area, .targetUserID = row.userID, .index = position},
        popup.whileAlive([this, deal](const Value&) {
          isDecided = true;
          gUI::toast(dealToast(deal));
          result.update();
          onDecided();
        }));
  }

  void close() {
    gMusic::playEffect("button");
    textEntry::end();
    // The frame animates out first and the popup goes at the end. The callback keeps its own
    // handle to the popup, because removing the popup also ends the Finder that holds the member.
    animations::popOut(frame, {.onComplete = [gone = popup] { gone.removeSelf(); }});
  }
};

}  // namespace

void openFindApplicant(Screen& screen, Callback onDecided) {
  OfficialBanquetViewModel& model = *screen.model;
  const Node popup = screen.view.add(newGroup());
  const Node shade = addShade(popup, "createDarkShade");
  const Prefab frame = popup.add(fabs().create("createMsgView")).at(fabs().point("findAt"));
  const Prefab find = frame["_gFind"].add(fabs().create("createMsgFind"));
  const Prefab result = find["_gRes"].add(fabs().create("createSelectRes"));
  result.hide();
  // Created with an empty search bar, since the bar's search callback needs a reference to the
  // finished Finder. The real bar is put in right after.
  Finder& finder = popup.own<Finder>(Finder{screen, popup, frame, find, result, {}, onDecided});
  result.bind(finder.bindings());
  finder.bar = find["_gSelect"].add(playerSearch::createSearchBar(
      {.areas = model.tJoinArea,
       .area = runtimeData::data().areaType,
       .hasAreas = model.isCross,
       .areaRowHeight = fabs().number("areaRowHeight"),
       .areaListHeight = fabs().number("areaListHeight"),
       .holder = "输入玩家编号",
       .onQuery = [result] { result.hide(); },
       .onSearch = [&finder](int64_t area, int64_t userID) { finder.search(area, userID); }}));
  finder.bar.setScale(fabs().number("searchBarScale"));
  finder.bar.setRecent(recentOf(model));
  shade.onTap([bar = finder.bar](const Touch&) {
    textEntry::end();
    bar["_gAreas"].hide();
    bar["_gRecent"].hide();
    return true;
  });
  gUI::sceneJump(popup, backIndex::activity + 1, [&finder] { finder.close(); });
  gUI::onRelease(frame["_btnClose"], [&finder] { finder.close(); });
  animations::popIn(frame);
}

}  // namespace officialBanquet
