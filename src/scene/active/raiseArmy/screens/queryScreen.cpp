// The recommended targets of other servers, and a search by server and player number.
#include "scene/active/raiseArmy/screens/queryScreen.hpp"

#include "cUI/rowList.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/textField.hpp"
#include "scene/active/raiseArmy/rules/queryTexts.hpp"
#include "scene/active/raiseArmy/screens/attackEntry.hpp"
#include "scene/active/raiseArmy/screens/overlays.hpp"
#include "scene/shared/playerSearch/playerSearch.hpp"
#include "tools/gMusic.hpp"

namespace raiseArmy {
namespace {

constexpr int rowsAStep = 5;

// Keeps the saved order and leaves out entries whose number does not parse as a player number.
std::vector<playerSearch::Recent> recentOf(const std::vector<RecentQuery>& saved) {
  std::vector<playerSearch::Recent> recent;
  for (const RecentQuery& query : saved) {
    if (const auto number = playerSearch::playerNumber(query.number))
      recent.push_back({query.area, *number, query.name});
  }
  return recent;
}

// Redraws follow one path: reload() asks the model, the model announces the targets topic, and
// showRows() rebuilds the list. The timer, a closed detail view and a completed attack all go
// through reload().
class QueryScreen {
 public:
  QueryScreen(Node view, RaiseArmyViewModel& model, Node group) : view_(view), model_(model), group_(group) {}

  void build() {
    // Lies beneath the view added next, so a touch that misses the controls lands here and closes
    // the open lists.
    const Node mask = addTouchShield(group_);
    gFunc::touchRelease(mask, [this] { closeDropDowns(); });
    root_ = group_.add(fabs().create("createQueryView"));
    bindToModel(model_, root_,
                {{"attackRange", [this] { return model_.attackRank; }},
                 {"hasNoTargets", [this] { return model_.targets.empty(); }}});
    // The first joined area is preselected, or the player's own when there are none.
    const int64_t first = model_.tJoinArea.empty() ? runtimeData::data().areaType : model_.tJoinArea.front();
    bar_ = playerSearch::createSearchBar(
        {.areas = model_.tJoinArea,
         .area = first,
         .areaRowHeight = fabs().number("queryAreaRowHeight"),
         .areaListHeight = fabs().number("queryAreaListHeight"),
         .searchLabel = "玩家查询：",
         .emptyText = "玩家编号不可为空",
         .wrongText = "请输入正确的玩家编号",
         .onQuery = [] {},
         .onSearch = [this](int64_t area, int64_t userID) { search(area, userID); }});
    root_["_gSearch"].insert(bar_);
    bar_.setRecent(recentOf(model_.getSaveData()));
    model_.onChange(group_, Topic::targets, [this] { showRows(); });
    // Draws the targets the model already holds, without waiting for a change.
    showRows();
    // The model's interval is in milliseconds; zero or less falls back to 60000, one minute. The
    // timer belongs to the group and ends with it.
    group_.every(Millis(model_.iTuiJianCD > 0 ? model_.iTuiJianCD : 60000), [this] { reload(); });
    gUI::onClick(root_["_btnClose"], [this] { close(); });
    gUI::sceneJump(group_, backIndex::activity + 2, [this] {
      gMusic::playEffect("button");
      close();
    });
  }

 private:
  void closeDropDowns() const {
    textEntry::end();
    bar_.closeDropDowns();
  }

  // The number is stored among the recent searches only when the answer arrives, because the name
  // saved beside it comes from that answer. If the screen is gone by then, the answer is dropped.
  void search(int64_t area, int64_t userID) {
    const std::string number = concat(userID);
    model_.reqQuary(area, number, group_.whileAlive([this, area, userID, number](const QueryInfo& info) {
      model_.saveStorageDataNumber(number, info.name, area);
      showPlayerDetail(
          view_, model_, group_,
          {.target = {userID, area}, .number = number, .info = info, .onClose = [this] { reload(); }});
    }));
  }

  void reload() { model_.reqGetQuaryList(); }

  void showRows() {
    root_.list("_scrollView")
        .setItems(model_.targets, {.rowHeight = fabs().number("queryRowHeight"), .delayRow = rowsAStep},
                  [this](Node row, const TargetRow& target, int index) { fillRow(row, target, index); });
  }

  // Own area and reach are worked out as the row is drawn and kept by its handlers, so the button
  // acts on what the row shows.
  void fillRow(Node slot, const TargetRow& target, int index) {
    const bool isOwnArea = target.key.area == runtimeData::data().areaType;
    const Reach reach = model_.isCanAttack(target.rank);
    const Prefab row = slot.add(fabs().create("createPlayItem", {{"index", index}},
                                              {{"name", targetName(target.name, target.key.area, isOwnArea)},
                                               {"standing", targetRank(target.rank, reach)},
                                               {"power", targetPower(target.power)}}));
    row.bind({{"isOwnArea", [isOwnArea] { return isOwnArea; }},
              {"isOtherArea", [isOwnArea] { return !isOwnArea; }}});
    const Look& look = target.look;
    const Node head = row["_gHead"].add(
        userModel::createHead({look.figureID, look.officeLV, look.honorID, look.fashionID}));
    // The key is copied, since the target refers to a list entry that a reload may replace. The
    // attack button below copies the whole target for the same reason.
    gFunc::setTap(head, [this, key = target.key] {
      gMusic::playEffect("button");
      closeDropDowns();
      group_.insert(gUI::playerInfo({.userID = key.userID, .area = key.area}));
    });
    gUI::onClick(row["_btnAttack"], [this, target, reach] {
      closeDropDowns();
      enterAttack(view_, model_,
                  {.target = target.key,
                   .name = target.name,
                   .reach = reach,
                   .isWeaponFirst = true,
                   .insertInto = group_,
                   .parent = group_,
                   .closeAsker = [group = group_] { group.removeSelf(); },
                   .onComplete = [this] { reload(); }});
    });
  }

  // The hub redraws on the answer.
  void close() {
    // Ends text entry at once, but the screen stays up until the reload answers and only then
    // removes itself.
    textEntry::end();
    model_.reqReload(group_.whileAlive([this] { group_.removeSelf(); }));
  }

  // Handed on to the attack and detail screens; this screen's own nodes go under group_.
  Node view_;
  RaiseArmyViewModel& model_;
  Node group_;
  Prefab root_;
  playerSearch::SearchBar bar_;
};

}  // namespace

void showQueryView(Node view, RaiseArmyViewModel& model, Node parent) {
  const Node group = parent.add(newGroup());
  // The group owns the screen, so handlers that hold its address stay valid for as long as the
  // group stands.
  group.own<QueryScreen>(view, model, group).build();
}

}  // namespace raiseArmy
