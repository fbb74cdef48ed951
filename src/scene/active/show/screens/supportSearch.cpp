// The support search: the place's entrants by chance, and a search by server and player number.
#include "scene/active/show/screens/supportSearch.hpp"

#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/texts/gameTexts.hpp"
#include "model/userModel.hpp"
#include "platform/input/textField.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/rules/chance.hpp"
#include "scene/active/show/screens/placeScreen.hpp"
#include "scene/active/show/screens/supportCard.hpp"
#include "scene/active/show/screens/supportPanel.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "scene/shared/yamen/visits/searchDrops.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

// The pause between steps of the entrant list; entrantsPerStep says how many rows a step adds.
constexpr Millis rowStepTime = 5ms;

PrefabModule fabs() { return gFabsMgr("active.showView.showSupportFabs"); }

// Server and user number together name a player, so the same number on another server is someone
// else.
PlayerKey ownKey() { return {static_cast<int>(runtimeData::data().areaType), userModel::data().userID}; }

std::string money(int64_t amount) { return numlib::YW(static_cast<double>(amount), 2); }

// Drives the search view and is owned by its root node. There are two ways to an entrant: a row of
// the place's list goes straight to the card under the place, while a typed number is requested
// from the server chosen in server_ and opens a card popup of its own. Recent searches only fill
// in the input and the server. The text entry is ended before a step that leaves or covers the
// input.
class SupportSearch {
 public:
  SupportSearch(Prefab root, Popup popup, ShowViewModel& model, PlaceScreen& place)
      : root_(root),
        popup_(popup),
        model_(model),
        place_(place),
        placeID_(place.currentPlace()),
        server_(static_cast<int>(runtimeData::data().areaType)) {}

  // The entrant rows are built once, so the sort has to come before them. Recent searches are
  // listed now and again on each change of their topic.
  void build() {
    buildSearchBar();
    model_.sortSupport(placeID_);
    bindToModel(model_, root_, bindings());
    model_.onChange(root_, Topic::searches, [this] { listRecent(); });
    listRecent();
    listEntrants();
    root_.button("_btnClose").onRelease([this] {
      gMusic::playEffect("button");
      // Ended while the popup still stands, since the input field goes with it.
      textEntry::end();
      popup_.removeSelf();
    });
  }

 private:
  // The support flag: 1 is open to all, 2 asks a rank, any other a rank or a VIP level.
  cui::Bindings bindings() {
    // Shared by two bindings that must be opposites. Flag 2 gives isLimited with needsRank, and a
    // flag such as 3 gives isLimited with needsRankOrVip, so just one of the three conditions
    // holds at a time.
    const auto isOpenToAll = [this] { return model_.shiliFlag == 1; };
    return {{"isOpenToAll", isOpenToAll},
            {"isLimited", [isOpenToAll] { return !isOpenToAll(); }},
            {"needsRank", [this] { return model_.shiliFlag == 2; }},
            {"needsRankOrVip", [this] { return model_.shiliFlag != 1 && model_.shiliFlag != 2; }},
            {"rankLimit", [this] { return model_.config.rankLimit; }},
            {"vipLimit", [this] { return model_.config.vipLimit; }},
            {"server", [this] { return gFunc::getPlatString(server_); }},
            {"hasRecent", [this] { return !model_.store().selectSupport.empty(); }},
            {"hasNoEntrants", [this] { return model_.otherList.empty(); }},
            {"isOwnPlace",
             [this] { return model_.config.open.singleID == 0 && model_.selectedInfo.placeID == placeID_; }}};
  }

  void buildSearchBar() {
    // Starts hidden and is toggled by the server button. The node handle is copied into the
    // handlers below.
    const Node servers = root_["_gServerList"].hide();
    searchDrops::buildServers(servers, contest::areaList(model_.rankType),
                              {.shownRows = static_cast<size_t>(fabs().number("serverRows")),
                               .fullHeight = fabs().number("serverListHeight")},
                              [this](int64_t area) {
                                // Picking a server ends any typing first and then changes only the
                                // server; the number stays in the input.
                                textEntry::end();
                                selectServer(static_cast<int>(area));
                              });
    gUI::onClick(root_["_btnServer"], [servers] { servers.setVisible(!servers.isVisible()); });
    root_.input("_inputNumber").setHandlerFunction([servers](cui::InputField::Event event) {
      // Starting to type closes the server list, so the two are not open together.
      if (event == cui::InputField::Event::began) servers.hide();
    });
    // Visibility is read from the node itself, so the toggle stays right after query() or
    // listRecent() has hidden the list.
    gUI::onClick(root_["_btnRecent"],
                 [this] { root_["_gRecent"].setVisible(!root_["_gRecent"].isVisible()); });
    root_.button("_btnQuery").onRelease([this] { query(); });
  }

  // The label reads server_ through a binding, hence the update. The next query uses the same
  // field.
  void selectServer(int server) {
    server_ = server;
    root_.update();
  }

  // Closes whatever is open, checks the text and asks for the player. Nothing is requested for an
  // empty or malformed number, and the view stays open for another try.
  void query() {
    gMusic::playEffect("button");
    textEntry::end();
    root_["_gRecent"].hide();
    root_["_gServerList"].hide();
    const std::string typed = root_.input("_inputNumber").text();
    if (typed.empty()) return void(gUI::toast("玩家编号不能为空！"));
    // The integer test stands before isCheck and before the conversion below, which would throw on
    // text without a number.
    if (!isInteger(typed) || !gFunc::isCheck(typed)) return void(gUI::toast("请输入正确的玩家编号！"));
    // The number passes through a double, which holds whole numbers exactly up to 2^53, or
    // 9007199254740992.
    const PlayerKey goal{server_, static_cast<int64_t>(std::stod(typed))};
    // The answer brings no data of its own: the card reads the found entrant from the model. The
    // goal is captured by value, so choosing another server while waiting does not change which
    // search is recorded.
    model_.reqSearch(goal, root_.whileAlive([this, goal] {
      model_.setSelectSupport(goal);
      // The card is a child of the popup's parent and not of the popup, so removing the search
      // from onGo leaves the card standing until it closes itself.
      createSupportCard(popup_.parent(), model_, place_, root_.whileAlive([this] { popup_.removeSelf(); }));
    }));
  }

  void listRecent() {
    // A copy, so the rows do not depend on the store's vector while they are built.
    const std::vector<SearchedPlayer> recent = model_.store().selectSupport;
    std::vector<searchDrops::SavedSearch> saved;
    for (const SearchedPlayer& row : recent) saved.push_back({row.userID, row.nickname, row.server});
    // Hidden on each rebuild, so a newly recorded search also closes the list.
    const Node holder = root_["_gRecent"].hide();
    const double recentRow = fabs().number("recentRow"), recentFull = fabs().number("recentFull");
    // The list grows with its content up to two rows and then keeps one fixed height: 0 rows give
    // 0, 2 give twice recentRow, 3 or 10 give recentFull.
    const auto height = [recentRow, recentFull](size_t rows) {
      return rows <= 2 ? recentRow * static_cast<double>(rows) : recentFull;
    };
    searchDrops::buildSaved(holder, saved,
                            {.width = fabs().number("recentWidth"),
                             .rowHeight = recentRow,
                             .height = height,
                             .rowBuilder = "createStackedHistoryRow"},
                            [this](const searchDrops::SavedSearch& entry) {
                              // Picking a saved search fills in the number and the server but
                              // sends nothing; the query button does that. An entry without a
                              // server keeps the one now chosen.
                              textEntry::end();
                              root_.input("_inputNumber").setText(concat(entry.userID));
                              selectServer(static_cast<int>(entry.areaType.value_or(server_)));
                            });
  }

  // Rows come in one a step, so the list stays a sequence of its own rather than a bound list.
  void listEntrants() {
    // Old rows are cleared first, so a second call would replace the list instead of adding to it.
    root_.list("_listScroll")
        .clearGroup()
        .setItems(model_.otherList,
                  {.rowHeight = fabs().number("entrantRowHeight"),
                   .delayRow = static_cast<int>(fabs().number("entrantsPerStep")),
                   .doDelayTime = rowStepTime},
                  [this](Node slot, const EntrantRow& row, int index) { addRow(slot, row, index); });
  }

  void addRow(Node slot, const EntrantRow& row, int index) {
    // The texts are plain values made when the row is built, not bindings, so a row does not
    // follow later changes of the model. The chance is taken against the totals of the whole list.
    const Value with{
        {"rankType", model_.rankType},
        {"index", index},
        {"name", row.nickname},
        {"server", gFunc::getPlatString(row.server)},
        {"child", row.childName},
        {"attribute", money(row.attribute)},
        {"support", money(row.support)},
        {"chance",
         chanceOf(row.attribute, model_.otherTotalAttribute, row.support, model_.otherTotalSupport).text}};
    const Prefab item = slot.add(fabs().create("createEntrantRow", with));
    // The player's own entrant gets a marker, a pulsing light and a figure; its button works like
    // the others.
    if (row.key() == ownKey()) {
      item["_gOwn"].show();
      animations::breathingAlpha(item["_imgLight"], {.showAlpha = 0.8, .hideAlpha = 0.4, .time = 1600ms});
      item["_gFigure"].add(gUI::newSkeletalRole({.sprineName = "showMy"}));
    }
    // A figure number of 0 means there is no look to draw a head from.
    if (row.figureID != 0) {
      const PlayerLook look{row.figureID, row.officeLV, row.honorID, row.fashionID};
      const Node head = item["_gHead"].add(userModel::createHead(look));
      // Only the key is copied, since the row is a reference and the tap comes later.
      gUI::onClick(head, [this, key = row.key()] {
        textEntry::end();
        gUI::playerInfo({.userID = key.userID, .area = key.server, .parent = root_});
      });
    } else {
      // Without a head the lines take its room.
      item["_gTexts"].setX(item["_gHead"].x() - fabs().number("nameShift"));
    }
    item["_gButton"]
        .add(gUI::createCommonButton(
            {.text = "前往声援",
             .width = 140,
             .height = 67,
             .btnType = static_cast<int>(gFabsMgr("active.showView.showSupportFabs").number("goButtonArt"))}))
        .onRelease([this, row] { goSupport(row); });
  }

  // Puts the chosen entrant on the card under the place. An unqualified player gets a toast and
  // the view stays open.
  void goSupport(const EntrantRow& row) {
    gMusic::playEffect("button");
    textEntry::end();
    root_["_gRecent"].hide();
    if (!isSupportQualified(model_)) return void(gUI::toast("大人未达到声援条件"));
    // The target is set before the card is added, because CardTarget::target makes the card show
    // the model's target.
    model_.targetEntrant(row, placeID_);
    place_.addBottom(CardTarget::target);
    // Must be the last step: the popup holds the root that owns this object.
    popup_.removeSelf();
  }

  Prefab root_;
  Popup popup_;
  ShowViewModel& model_;
  PlaceScreen& place_;
  // Fixed when the view opens, so the list, the own-place test and the chosen target agree on one
  // place.
  int placeID_;
  // Starts as the player's own server and changes with the server list or a recent search.
  int server_;
};

}  // namespace

Node createSupportView(Node parent, ShowViewModel& model, PlaceScreen& place) {
  gMusic::rePlayBGM("feast");
  const Popup popup =
      gUI::openPopup({.parent = parent, .maskAlpha = 0.7, .motion = PopupOptions::Motion::none});
  // A tap on the mask only ends the text entry. The view is removed by its close button, by a
  // support from a row or by the found entrant's card.
  popup.onMaskTap([] { textEntry::end(); }, false);
  const Prefab root = popup.add(
      fabs().create("createMainView", {{"rankType", model.rankType}, {"placeID", place.currentPlace()}}));
  // The root owns the search object, so the callbacks that capture it stay valid as long as the
  // nodes they hang on.
  root.own<SupportSearch>(root, popup, model, place).build();
  return popup;
}

}  // namespace show
