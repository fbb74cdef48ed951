// The support search: the place's entrants by chance, and a search by server and player number.
#include "scene/active/show/screens/supportSearch.hpp"

#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/skeletalRole.hpp"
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

constexpr int rowsPerStep = 35, buttonArt = 153;
constexpr double rowHeight = 190, headScale = 0.8, textShift = 40, recentRow = 70, recentFull = 195,
                 fieldWidth = 180;
constexpr Millis rowStepTime = 5ms;

Prefab createPiece(std::string_view builder, const Value& with = {}) {
  return gFabsMgr("active.showView.showSupportFabs").create(builder, with);
}

PlayerKey ownKey() { return {static_cast<int>(runtimeData::data().areaType), userModel::data().userID}; }

std::string money(int64_t amount) { return numlib::YW(static_cast<double>(amount), 2); }

class SupportSearch {
 public:
  SupportSearch(Prefab root, Popup popup, ShowViewModel& model, PlaceScreen& place)
      : root_(root),
        popup_(popup),
        model_(model),
        place_(place),
        placeID_(place.currentPlace()),
        server_(static_cast<int>(runtimeData::data().areaType)) {}

  void build() {
    const int rankType = model_.rankType;
    root_["_gImgBg"].add(newImage(concat("assets/image/scene2/show/bg/bg3_", rankType, ".jpg")));
    writeNotes();
    buildSearchBar();
    model_.onChange(root_, Topic::searches, [this] { refreshSort(); });
    refreshSort();
    refreshList();
    decorate();
    root_.button("_btnClose").onRelease([this] {
      gMusic::playEffect("button");
      textEntry::end();
      popup_.removeSelf();
    });
  }

 private:
  void writeNotes() const {
    const Config& config = model_.config;
    const bool isOpen = model_.shiliFlag == 1;
    const char* note = "使用声援道具可获得道具奖励并增加参选子嗣的声援分数，提升子嗣中选概率";
    root_["_txtNote"].setVisible(isOpen).setText(note);
    root_["_txtNoteRight"].setVisible(!isOpen).setText(concat("*", note));
    root_["_txtCondition"].setVisible(!isOpen);
    if (model_.shiliFlag == 2)
      root_["_txtCondition"].setText(
          stringUtil::format("*大人在本区势力排名{1}名以内时可使用声援道具声援参选子嗣", config.rankLimit));
    else
      root_["_txtCondition"].setText(
          stringUtil::format("*大人在本区势力排名{1}名以内或VIP等级≥{2}时可使用声援道具声援参选子嗣",
                             config.rankLimit, config.vipLimit));
  }

  void buildSearchBar() {
    root_["_txtServer"].setText(gFunc::getPlatString(server_));
    const Node servers = root_["_gServerList"].hide();
    searchDrops::buildServers(servers, contest::areaList(model_.rankType),
                              {.shownRows = 8, .fullHeight = 425}, [this](int64_t area) {
                                textEntry::end();
                                selectServer(static_cast<int>(area));
                              });
    gUI::onClick(root_["_btnServer"], [servers] { servers.setVisible(!servers.isVisible()); });
    root_.input("_inputNumber").setHandlerFunction([servers](cui::InputField::Event event) {
      if (event == cui::InputField::Event::began) servers.hide();
    });
    gUI::onClick(root_["_btnRecent"],
                 [this] { root_["_gRecent"].setVisible(!root_["_gRecent"].isVisible()); });
    root_.button("_btnQuery").onRelease([this] { query(); });
  }

  void selectServer(int server) {
    server_ = server;
    root_["_txtServer"].setText(gFunc::getPlatString(server));
  }

  void query() {
    gMusic::playEffect("button");
    textEntry::end();
    root_["_gRecent"].hide();
    root_["_gServerList"].hide();
    const std::string typed = root_.input("_inputNumber").text();
    if (typed.empty()) return void(gUI::toast("玩家编号不能为空！"));
    if (!isInteger(typed) || !gFunc::isCheck(typed)) return void(gUI::toast("请输入正确的玩家编号！"));
    const PlayerKey goal{server_, static_cast<int64_t>(std::stod(typed))};
    model_.reqSearch(goal, root_.whileAlive([this, goal] {
      model_.setSelectSupport(goal);
      createSupportCard(popup_.parent(), model_, place_, root_.whileAlive([this] { popup_.removeSelf(); }));
    }));
  }

  void refreshSort() {
    const std::vector<SearchedPlayer> recent = model_.store().selectSupport;
    std::vector<searchDrops::SavedSearch> saved;
    for (const SearchedPlayer& row : recent) saved.push_back({row.userID, row.nickname, row.server});
    root_["_btnRecent"].setVisible(!saved.empty());
    const Node holder = root_["_gRecent"].hide();
    const auto height = [](size_t rows) {
      return rows <= 2 ? recentRow * static_cast<double>(rows) : recentFull;
    };
    searchDrops::buildSaved(holder, saved,
                            {.width = fieldWidth,
                             .rowHeight = recentRow,
                             .height = height,
                             .rowBuilder = "createStackedHistoryRow"},
                            [this](const searchDrops::SavedSearch& entry) {
                              textEntry::end();
                              root_.input("_inputNumber").setText(concat(entry.userID));
                              selectServer(static_cast<int>(entry.areaType.value_or(server_)));
                            });
  }

  void refreshList() {
    model_.sortSupport(placeID_);
    const std::vector<EntrantRow>& rows = model_.otherList;
    root_["_txtEmpty"].setVisible(rows.empty());
    root_.list("_listScroll")
        .clearGroup()
        .setItems(rows, {.rowHeight = rowHeight, .delayRow = rowsPerStep, .doDelayTime = rowStepTime},
                  [this](Node slot, const EntrantRow& row, int index) { addRow(slot, row, index); });
  }

  void addRow(Node slot, const EntrantRow& row, int index) {
    const bool isOwn = row.key() == ownKey();
    const Prefab item = slot.add(createPiece("createEntrantRow", {{"rankType", model_.rankType}}));
    item["_gOwn"].setVisible(isOwn);
    if (isOwn) {
      animations::breathingAlpha(item["_imgLight"], {.showAlpha = 0.8, .hideAlpha = 0.4, .time = 1600ms});
      item["_gFigure"].add(gUI::newSkeletalRole({.sprineName = "showMy"}));
    }
    item.fill("_txtIndex", index);
    double textX = item["_gTexts"].x();
    if (row.figureID != 0) {
      const PlayerLook look{row.figureID, row.officeLV, row.honorID, row.fashionID};
      const Node head = item["_gHead"].add(userModel::createHead(look)).setScale(headScale);
      gUI::onClick(head, [this, key = row.key()] {
        textEntry::end();
        gUI::playerInfo({.userID = key.userID, .area = key.server, .parent = root_});
      });
    } else {
      textX = item["_gHead"].x() - textShift;
    }
    item["_gTexts"].setX(textX);
    item.fill("_txtName", row.nickname, gFunc::getPlatString(row.server));
    item.fill("_txtChild", row.childName);
    item.fill("_txtAttr", money(row.attribute));
    item.fill("_txtSupport", money(row.support));
    item.fill(
        "_txtChance",
        chanceOf(row.attribute, model_.otherTotalAttribute, row.support, model_.otherTotalSupport).text);
    item["_gButton"]
        .add(gUI::createCommonButton({.text = "前往声援", .width = 140, .height = 67, .btnType = buttonArt}))
        .onRelease([this, row] { goSupport(row); });
  }

  void goSupport(const EntrantRow& row) {
    gMusic::playEffect("button");
    textEntry::end();
    root_["_gRecent"].hide();
    if (!isSupportQualified(model_)) return void(gUI::toast("大人未达到声援条件"));
    model_.targetEntrant(row, placeID_);
    place_.refreshBottomBtn(CardTarget::target);
    popup_.removeSelf();
  }

  void decorate() const {
    root_["_gPlate"].add(
        newImage(concat("assets/image/scene2/show/type/name5/", placeID_, "_", model_.rankType, ".png")));
    const bool isOwnPlace = model_.config.open.singleID == 0 && model_.selectedInfo.placeID == placeID_;
    root_["_imgOwnPlace"].setVisible(isOwnPlace);
  }

  Prefab root_;
  Popup popup_;
  ShowViewModel& model_;
  PlaceScreen& place_;
  int placeID_;
  int server_;
};

}  // namespace

Node createSupportView(Node parent, ShowViewModel& model, PlaceScreen& place) {
  gMusic::rePlayBGM("feast");
  const Popup popup =
      gUI::openPopup({.parent = parent, .maskAlpha = 0.7, .motion = PopupOptions::Motion::none});
  popup.onMaskTap([] { textEntry::end(); }, false);
  const Prefab root = popup.add(createPiece("createMainView", {{"rankType", model.rankType}}));
  root.own<SupportSearch>(root, popup, model, place).build();
  return popup;
}

}  // namespace show
