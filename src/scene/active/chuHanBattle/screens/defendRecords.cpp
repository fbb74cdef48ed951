/*
 * Lists the yamen visits in a popup with up to two tabs, chosen by how the player joined.
 * Selecting a tab empties the content node and fills it from the model's campMsg or myMsg as they
 * stand at that moment; nothing is requested here. Both kinds of record are first turned into a
 * RowFace, so one list and one row builder serve them both, with the visit's wording passed in as
 * a function.
 */
#include "scene/active/chuHanBattle/screens/defendRecords.hpp"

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

// A streak up to this long goes unmentioned.
constexpr int shownStreak = 2;

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.MainViewFabs"); }

// Under the tabs, or under the times-hit plate of the own list, as the layout names them.
struct ListPlace {
  // These are the names of layout numbers, not the numbers; showList looks them up when it builds
  // a list.
  const char *height, *y;
};
constexpr ListPlace ownList{"ownListHeight", "ownListY"}, campList{"campListHeight", "campListY"};

// What both kinds of record show, in the same places.
struct RowFace {
  int64_t areaType = 0, userID = 0;
  std::string name;
  int64_t time = 0;
  std::string visit;
  int streak = 0;
  int64_t hurt = 0;
  yamen::FightType fightType = yamen::FightType::none;

  // A streak of 2 is left out and one of 3 is shown. The row's height and its text both ask here,
  // so a taller row and its streak line go together.
  bool showsStreak() const { return streak > shownStreak; }
};

// Either kind of record, with its visit already worded.
template <class Row>
RowFace faceOf(const Row& row, std::string visit) {
  // The values are matched to RowFace's fields by position, so a field added or moved there has to
  // be added or moved here too.
  return {row.areaType,     row.userID, row.name, row.time,
          std::move(visit), row.streak, row.hurt, row.fightType};
}

void addBadge(Prefab row, int index) {
  // The image is drawn from its own origin, so it is shifted until its centre lies on the badge's:
  // a centre at (12, 8) moves it by (-12, -8).
  const Node number = gUI::createNumImg({.num = index, .imgType = 10, .parent = row["_gBadge"]});
  const Point centre = number.boundsInParent().centre();
  number.moveBy(-centre.x, -centre.y);
}

class Records {
 public:
  Records(Popup popup, Prefab root, Model model) : popup_(popup), root_(root), model_(std::move(model)) {}

  void build() {
    const cui::Button own = root_.button("_btnMyDef"), camp = root_.button("_btnCampDef");
    // Tab numbers start at 1, and in select 1 means the player's own records. A general has both
    // tabs; a player who has not joined gets neither, and the content stays empty.
    switch (model_->siege.iJoinState) {
      case JoinState::general:
        gFabInit::initTabGroup({.tTabs = {own, camp}, .onTabClick = [this](int tab) { select(tab); }});
        break;
      case JoinState::participant:
        // A participant has only the camp's records, in the first tab's place.
        own.hide();
        camp.at(own.position());
        // The camp's tab is the only one here and so the first, but select must still get 2;
        // passing the tab's own number on would open the player's own records.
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
    showList(content_, getDefendListTimes(model_->siege.campMsg), campList, campVisitText);
  }

  void showOwn() {
    // The own records lie in a page of their own with the times-hit plate, and the list goes into
    // that page's slot. The camp's list goes straight into the content node.
    const Prefab page = content_.add(fabs().create("createMyDefView"));
    page.bind({{"takeHit", [this] { return model_->siege.tMyData.takeHit; }}});
    showList(page["_gItem"], getDefendListTimes(model_->siege.myMsg), ownList, ownVisitText);
  }

  template <class Row>
  void showList(Node slot, const std::vector<Row>& rows, ListPlace place,
                std::string (*visitText)(const Row&, const std::string&)) {
    // The empty notice goes into the content node and not into the slot, so it has the same place
    // under both tabs, and the times-hit plate of the own page stays visible.
    if (rows.empty()) return void(content_.add(fabs().create("createEmpty")));
    // The texts are made once for the whole list. The renderer keeps its own copy of the faces,
    // because rows can be drawn after this function and its rows argument are gone.
    std::vector<RowFace> faces;
    for (const Row& row : rows)
      faces.push_back(faceOf(row, visitText(row, servantModel::getName(row.servantID))));
    const PrefabModule layout = fabs();
    const TableView list = slot.add(layout.create("createList", {{"height", layout.number(place.height)},
                                                                 {"y", layout.number(place.y)}}))
                               .as<Prefab>()
                               .list("_list")
                               .view()
                               .as<TableView>();
    list.onRowRender(
        [this, faces](Node row, int index) { fill(row, faces[static_cast<size_t>(index - 1)], index); });
    // The rows go in one by one because their heights differ. The renderer is set before them, and
    // it counts rows from 1, hence the step back by one when it picks a face.
    for (const RowFace& face : faces) list.insertRows(1, heightOf(face));
  }

  static double heightOf(const RowFace& face) {
    return fabs().number(face.showsStreak() ? "streakRowHeight" : "rowHeight");
  }

  void fill(Node slot, const RowFace& face, int index) const {
    const PrefabModule layout = fabs();
    // The lower parts are placed from the row's height, so they move down when a streak line makes
    // the row taller. With a height of 120 and an inset of 10, the back is 110 high.
    const double height = heightOf(face);
    const Prefab row = slot.add(layout.create(
        "createDefendRow",
        {{"back", height - layout.number("rowBackInset")},
         {"hurtY", height - layout.number("rowHurtRise")},
         {"lineY", height - layout.number("rowLineRise")},
         {"header", stringUtil::format(yamen::tStr("brackets_12"), gFunc::getPlatString(face.areaType),
                                       face.name, face.userID)},
         {"time", model_->getVisitTime(face.time)},
         {"hurtColor", hurtColor(face.hurt)}},
        {{"visit", face.visit},
         {"streak", face.showsStreak() ? yamen::formatStr("challengeInfo_9", {concat(face.streak)}) : ""},
         {"hurt", hurtLine(face.hurt, face.fightType)}}));
    addBadge(row, index);
  }

  Popup popup_;
  Prefab root_;
  Model model_;
  // Initialised from root_, which must therefore stay declared above it.
  Node content_ = root_.add(newGroup());
};

}  // namespace

Popup showDefendRecords(Node layer, Model model) {
  const Popup popup = gUI::openPopup({.parent = layer, .motion = PopupOptions::Motion::none});
  const Prefab root = popup.add(fabs().create("createCampView"));
  popup.closeWith(root["gTitle/btnClose"]);
  // The root owns the records, so they last as long as the popup's content. The tabs are set up by
  // build and not by the constructor, because their callbacks keep the object's address.
  root.own<Records>(popup, root, std::move(model)).build();
  return popup;
}

}  // namespace chuHanBattle
