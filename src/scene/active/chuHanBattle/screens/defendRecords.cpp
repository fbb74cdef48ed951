#include "scene/active/chuHanBattle/screens/defendRecords.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "model/servantTexts.hpp"
#include "platform/scroll/tableView.hpp"
#include "scene/active/chuHanBattle/rules/defendTexts.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "tools/markup.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace chuHanBattle {
namespace {

constexpr int shownStreak = 2;
constexpr double rowHeight = 200, streakRowHeight = 232;
// Under the tabs, and under the times-hit plate of the own list.
struct ListPlace {
  double height, y;
};
constexpr ListPlace ownList{990, 100}, campList{1070, 48};

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.MainViewFabs"); }

// What both kinds of record show, in the same places.
struct RowFace {
  int64_t areaType = 0, userID = 0;
  std::string name;
  int64_t time = 0;
  std::string visit;
  int streak = 0;
  int64_t hurt = 0;
  yamen::FightType fightType = yamen::FightType::none;

  double height() const { return streak > shownStreak ? streakRowHeight : rowHeight; }
};

RowFace faceOf(const OwnDefendRow& row) {
  return {row.areaType,
          row.userID,
          row.name,
          row.time,
          ownVisitText(row, servantModel::getName(row.servantID)),
          row.streak,
          row.hurt,
          row.fightType};
}

RowFace faceOf(const CampDefendRow& row) {
  return {row.areaType,
          row.userID,
          row.name,
          row.time,
          campVisitText(row, servantModel::getName(row.servantID)),
          row.streak,
          row.hurt,
          row.fightType};
}

void addBadge(Prefab row, int index) {
  const Node number = gUI::createNumImg({.num = index, .imgType = 10, .parent = row["_gBadge"]});
  const Point centre = number.boundsInParent().centre();
  number.moveBy(-centre.x, -centre.y);
}

class Records {
 public:
  Records(Popup popup, Prefab root, Model model) : popup_(popup), root_(root), model_(std::move(model)) {}

  void build() {
    const cui::Button own = root_.button("_btnMyDef"), camp = root_.button("_btnCampDef");
    switch (model_->siege.iJoinState) {
      case JoinState::general:
        gFabInit::initTabGroup({.tTabs = {own, camp}, .onTabClick = [this](int tab) { select(tab); }});
        break;
      case JoinState::participant:
        // A participant has only the camp's records, in the first tab's place.
        own.hide();
        camp.at(own.position());
        gFabInit::initTabGroup({.tTabs = {camp}, .onTabClick = [this](int) { select(2); }});
        break;
      case JoinState::none:
        own.hide();
        camp.hide();
        break;
    }
  }

 private:
  void select(int tab) {
    content_.removeChildren();
    if (tab == 1) return showOwn();
    showList(content_, getDefendListTimes(model_->siege.campMsg), campList);
  }

  void showOwn() {
    const Prefab page = content_.add(fabs().create("createMyDefView"));
    page.fill("_rTxtTimes", model_->siege.tMyData.takeHit);
    showList(page["_gItem"], getDefendListTimes(model_->siege.myMsg), ownList);
  }

  template <class Row>
  void showList(Node slot, const std::vector<Row>& rows, ListPlace place) {
    if (rows.empty()) return void(content_.add(fabs().create("createEmpty")));
    std::vector<RowFace> faces;
    for (const Row& row : rows) faces.push_back(faceOf(row));
    const TableView list = slot.add(fabs().create("createList", {{"height", place.height}, {"y", place.y}}))
                               .as<Prefab>()
                               .list("_list")
                               .view()
                               .as<TableView>();
    list.onRowRender(
        [this, faces](Node row, int index) { fill(row, faces[static_cast<size_t>(index - 1)], index); });
    for (const RowFace& face : faces) list.insertRows(1, face.height());
  }

  void fill(Node slot, const RowFace& face, int index) const {
    const double height = face.height();
    const Prefab row = slot.add(fabs().create(
        "createDefendRow", {{"back", height - 20}, {"hurtY", height - 60}, {"lineY", height - 24}}));
    row["_txtHeader"].setText(stringUtil::format(
        yamen::tStr("brackets_12"), gFunc::getPlatString(face.areaType), face.name, face.userID));
    row["_txtTime"].setText(model_->getVisitTime(face.time));
    row.rich("_rtxtVisit").setText(face.visit);
    if (face.streak > shownStreak)
      row.rich("_rtxtStreak").setText(yamen::formatStr("challengeInfo_9", {concat(face.streak)}));
    const cui::RichText hurt = row.rich("_rtxtHurt");
    cui::RichText::Options options = hurt.options();
    options.color = gColor::h2t(hurtColor(face.hurt));
    hurt.setOptions(options).setText(hurtLine(face.hurt, face.fightType));
    addBadge(row, index);
  }

  Popup popup_;
  Prefab root_;
  Model model_;
  Node content_ = root_.add(newGroup());
};

}  // namespace

Popup showDefendRecords(Node layer, Model model) {
  const Popup popup = gUI::openPopup({.parent = layer, .motion = PopupOptions::Motion::none});
  const Prefab root = popup.add(fabs().create("createCampView"));
  popup.closeWith(root["gTitle/btnClose"]);
  root.own<Records>(popup, root, std::move(model)).build();
  return popup;
}

}  // namespace chuHanBattle
