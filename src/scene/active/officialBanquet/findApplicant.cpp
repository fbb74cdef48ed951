// The host's search among his applicants by player number, and by server in a banquet open to others.
#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "model/userModel.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/textField.hpp"
#include "scene/active/officialBanquet/screen.hpp"
#include "scene/shared/playerSearch/playerSearch.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"

namespace officialBanquet {
namespace {

constexpr double shadeAlpha = 0.7;

std::vector<playerSearch::Recent> recentOf(const OfficialBanquetViewModel& model) {
  std::vector<playerSearch::Recent> recent;
  for (const Searched& each : model.selectStorage()) recent.push_back({each.area, each.userID, each.name});
  return recent;
}

struct Finder {
  Screen& screen;
  Node popup;
  Prefab frame, find, result;
  playerSearch::SearchBar bar;
  Callback refresh;
  bool isDecided = false;
  size_t position = 0;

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
    model.setselectStorage({area, userID, found->name});
    bar.setRecent(recentOf(model));
    show(*found, static_cast<size_t>(found - all.begin()));
  }

  void fillSeats() const {
    const OfficialBanquetViewModel& model = *screen.model;
    result.rich("_txtSeatNum")
        .setText(concat("剩余席位：<text color = 'f2b660'>",
                        model.enteredSeats() - static_cast<int>(model.joinStr.size()), "</text>"));
  }

  void show(const Applicant& row, size_t at) {
    isDecided = false;
    position = at;
    result.show();
    result["_container_1"].removeChildren();
    result["_container_1"].add(playerSearch::createFoundFigure(row.look));
    result.rich("_gText/richText1").setText(markup::escape(row.name));
    if (row.allianceMark == -1) result["_gText/richText1"].setFillColor(gColor::blue);
    result.rich("_gText/richText2")
        .setText(markup::escape(concat("联盟：", row.alliance.empty() ? "暂无联盟" : row.alliance)));
    fillSeats();
    const Applicant chosen = row;
    gUI::onClick(result["_btnAgree"], [this, chosen] { decide(chosen, Deal::agree); });
    gUI::onClick(result["_btnRefuse"], [this, chosen] { decide(chosen, Deal::refuse); });
  }

  void decide(const Applicant& row, Deal deal) {
    if (isDecided) return void(gUI::toast("已处理"));
    const int64_t area = row.area.value_or(runtimeData::data().areaType);
    screen.model->reqApplyManage(
        {.dealType = deal, .targetAreaType = area, .targetUserID = row.userID, .index = position},
        popup.whileAlive([this, deal](const Value&) {
          isDecided = true;
          gUI::toast(dealToast(deal));
          fillSeats();
          refresh();
        }));
  }

  void close() {
    gMusic::playEffect("button");
    textEntry::end();
    animations::popOut(frame, {.onComplete = [gone = popup] { gone.removeSelf(); }});
  }
};

}  // namespace

void openFindApplicant(Screen& screen, Callback refresh) {
  OfficialBanquetViewModel& model = *screen.model;
  const Node popup = screen.view.add(newGroup());
  const Node shade =
      popup.add(newRect(750, 1334)).setFillColor(Color{0, 0, 0, shadeAlpha}).at(375, 667).swallowTouches();
  const Prefab frame = popup.add(fabs().create("createMsgView")).at(375, 640);
  const Prefab find = frame["_gFind"].add(fabs().create("createMsgFind"));
  const Prefab result = find["_gRes"].add(fabs().create("createSelectRes"));
  result.hide();
  Finder& finder = popup.own<Finder>(Finder{screen, popup, frame, find, result, {}, refresh});
  finder.bar = find["_gSelect"].add(playerSearch::createSearchBar(
      {.areas = model.tJoinArea,
       .area = runtimeData::data().areaType,
       .hasAreas = model.isCross,
       .areaRowHeight = 58,
       .areaListHeight = 319,
       .holder = "输入玩家编号",
       .onQuery = [result] { result.hide(); },
       .onSearch = [&finder](int64_t area, int64_t userID) { finder.search(area, userID); }}));
  finder.bar.setScale(0.95);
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
