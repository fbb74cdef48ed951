#include "scene/active/chuHanBattle/screens/rankPopup.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/tableView.hpp"
#include "scene/active/chuHanBattle/screens/roundCountdown.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "scene/shared/yamen/visits/servantPicker.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace chuHanBattle {
namespace {

using yamen::FightType;

constexpr const char* art = "assets/newImage/scene/chuhanBattle/";
constexpr double listTop = 20, listGap = 20, lineDrop = 23, lineHeight = 48;
constexpr double personalTop = 40, personalGap = 10, personalHeight = 60;

// The card of a general of the player's own camp, who cannot be attacked, is shorter.
struct CardLook {
  double frame, bottom;
};
constexpr CardLook fullCard{550, 160}, shortCard{500, 115};
constexpr double feetY = 470, figureScale = 1.4;

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.MainViewFabs"); }

// The medals of the personal ranking, as in the rank popups of the details.
const rankPopup::Table& personalPlaces() {
  static const rankPopup::Table places{.valueTags = {"_txtName", "_txtCamp", "_txtDamage"},
                                       .secondColor = gColor::yellow,
                                       .laterColor = std::nullopt};
  return places;
}

std::string nameColor(EntryKind kind) {
  switch (kind) {
    case EntryKind::safe: return "FFF1DF";
    case EntryKind::atRisk: return "DF320A";
    default: return "9C9C9B";
  }
}

const char* countColor(int64_t value) { return value > 0 ? "DF320A" : "FFF1DF"; }

void openCard(int64_t userID, int64_t areaType) {
  gMusic::playEffect("button");
  gUI::playerInfo({.userID = userID, .area = areaType});
}

class RankPopup {
 public:
  RankPopup(Popup popup, Prefab root, yamen::Court court, Model model, Callback onVisit)
      : popup_(popup),
        root_(root),
        court_(std::move(court)),
        model_(std::move(model)),
        onVisit_(std::move(onVisit)) {}

  void build(RankTab tab) {
    gFabInit::initTabGroup({.tTabs = {root_.button("_btnServant"), root_.button("_btnPersonal")},
                            .iOpenIndex = static_cast<int>(tab),
                            .onTabClick = [this](int index) { select(RankTab(index)); }});
  }

 private:
  void select(RankTab tab) {
    content_.removeChildren();
    if (tab == RankTab::generals) return showGenerals();
    showPlayers();
  }

  void showGenerals() {
    const Prefab page = content_.add(fabs().create("createServantRankView"));
    page["_txtTip"].hide();
    const Node plate = page["_gTime"].add(fabs().create("createTimePlate"));
    // At zero the phase is read again from the model's data, without a request.
    startRoundCountdown(plate, model_, [](RoundCountdown& countdown) { countdown.restart(); });
    const std::vector<MainEntry> entries = model_->getMainViewRank();
    if (entries.empty()) return void(page["_txtTip"].show());
    const TableView list = page.list("_cusScrollView").view().as<TableView>();
    list.onRowRender([this, entries](Node slot, int index) { fillEntry(slot, entries, index); });
    // The first slot also holds the space above the list.
    for (const MainEntry& entry : entries)
      list.insertRows(1, heightOf(entry) + listGap + (list.getNumRows() == 0 ? listTop : 0));
    list.scrollToIndex(model_->getLastChallengeIndex(entries), 50ms);
  }

  double heightOf(const MainEntry& entry) const {
    if (entry.kind == EntryKind::line) return lineHeight + lineDrop;
    return lookOf(entry).frame;
  }

  CardLook lookOf(const MainEntry& entry) const {
    const bool isOwnCamp = entry.row.campID == model_->siege.tMyData.campID;
    return !isOut(entry) && isOwnCamp ? shortCard : fullCard;
  }

  // The list does not test the rows above its line; the card goes by the server clock.
  static bool isOut(const MainEntry& entry) {
    return entry.kind == EntryKind::eliminated || entry.row.isOutAt(timelib::getCurTime());
  }

  // Lines do not count among the places.
  static int placeOf(const std::vector<MainEntry>& entries, int index) {
    int place = 0;
    for (int i = 1; i <= index; ++i)
      place += entries[static_cast<size_t>(i - 1)].kind == EntryKind::line ? 0 : 1;
    return place;
  }

  void fillEntry(Node slot, const std::vector<MainEntry>& entries, int index) {
    const MainEntry& entry = entries[static_cast<size_t>(index - 1)];
    const double centre = 350;
    if (entry.kind == EntryKind::line) {
      slot.add(fabs().create("createOutLineView", {{"line", entry.lineText}})).at(centre, listTop + lineDrop);
      return;
    }
    const Prefab card = slot.add(fabs().create("createServantItem")).at(centre, index == 1 ? listTop : 0);
    fillCard(card, entry, placeOf(entries, index));
  }

  void fillCard(Prefab card, const MainEntry& entry, int place) {
    const GeneralRow& row = entry.row;
    const bool isOut = RankPopup::isOut(entry);
    const bool isOwnCamp = row.campID == model_->siege.tMyData.campID;
    const CardLook look = lookOf(entry);
    const std::string side = isOwnCamp ? "mine" : "enemy";
    card["_gBg"]
        .add(newImage(concat(art, "image9/image9_", side, ".png")))
        .setAnchor(0.5, 0)
        .setSize(670, look.frame);
    card["_gBottom"]
        .add(newImage(concat(art, "image9/image9_", side, "_bottom.png")))
        .setAnchor(0.5, 1)
        .setSize(667, look.bottom)
        .setY(look.frame);
    // The figure stands on the card's lower edge.
    card["_container"].setSize(650, look.frame - 10).setY(look.frame / 2);
    if (look.frame != fullCard.frame) {
      card["gInfo/_gInfo"].moveBy(0, 8);
      card["gInfo/_gTag"].moveBy(0, -150);
    }

    // The first three places keep their medals, eliminated or not.
    const std::string badge = place <= 3 ? concat(place) : isOut ? "5" : "4";
    card["_gIndex"].add(newImage(concat(art, "other/", badge, ".png")));
    const Node number =
        gUI::createNumImg({.num = place, .imgType = 1, .isNew = true, .parent = card["_gIndex"]});
    number.moveBy(-number.boundsInParent().centre().x, -number.boundsInParent().centre().y);

    const Node body = card["_container"].add(userModel::createBody(row.look));
    body.at(0, feetY - look.frame / 2).setScale(figureScale);
    if (const Image honor = userModel::createHonorImg(row.look.honorID))
      card["_gHonor"].add(honor).setScale(0.8);
    gFunc::setTap(card["_rectBody"], [row] { openCard(row.userID, row.areaType); }, 1.0);

    card.rich("_gName/_rTxtName")
        .setText(stringUtil::format("<text color = '{3}'>{1}({2})</text>", markup::escape(row.name),
                                    gFunc::getPlatString(row.areaType), nameColor(entry.kind)));
    card.label("gInfo/_gInfo/_txtForce")
        .setText(stringUtil::format("总势力: {1}", numlib::Y(static_cast<double>(row.influence))));
    card.rich("gInfo/_gInfo/_rTxtCamps").format("阵营: {1}", model_->getFieldNameByFieldID(row.campID));
    card.rich("gInfo/_gInfo/_rTxtDamage")
        .setText(stringUtil::format("承受伤害: <text color = '{2}'>{1}</text>", row.takeHurt,
                                    countColor(row.takeHurt)));
    card.rich("gInfo/_gInfo/_rTxtTimes")
        .setText(stringUtil::format("被打次数: <text color = '{2}'>{1}</text>", row.takeHit,
                                    countColor(row.takeHit)));

    card["gInfo/_gTag/_imgFail"].setVisible(isOut);
    card["gInfo/_gTag/_gBtn"].setVisible(!isOut && !isOwnCamp);
    if (isOut) {
      gColor::setGray(card["_gBg"]);
      gColor::setGray(card["_gIndex"]);
    }
    card.button("gInfo/_gTag/_gBtn/_btnChallenge").onRelease([this, row] {
      attack(row, FightType::challenge);
    });
    card.button("gInfo/_gTag/_gBtn/_btnArrest").onRelease([this, row] { attack(row, FightType::chase); });
  }

  void attack(const GeneralRow& row, FightType type) {
    gMusic::playEffect("button");
    const bool isChase = type == FightType::chase;
    if (model_->siege.isActiveOver)
      return void(gUI::toast(isChase ? "活动已结束，无法追捕" : "活动已结束，无法挑战"));
    if (row.isOutAt(timelib::getCurTime()))
      return void(gUI::toast(isChase ? "该武将已被淘汰，无法被追捕" : "该武将已被淘汰，无法被挑战"));
    const yamen::PickerOptions picker{
        .challengeType = isChase ? yamen::PickKind::chase : yamen::PickKind::challenge,
        .enemyName = isChase ? row.name : "",
        .txtType = 2,
        .parent = popup_.content()};
    yamen::optionalBox(court_, picker, popup_.whileAlive([this, row, type](int servantID, const Callback&) {
      model_->reqReady({.fightType = type,
                        .enemyUserID = row.userID,
                        .servantID = servantID,
                        .enemyAreaType = row.areaType,
                        .enemyName = row.name},
                       popup_.whileAlive([this, row] {
                         model_->noteChallenged(row.key());
                         const Callback onVisit = onVisit_;
                         popup_.removeSelf();
                         onVisit();
                       }));
    }));
  }

  void showPlayers() {
    const Prefab page = content_.add(fabs().create("createPersonalRankView"));
    page["_txtTip"].hide();
    const MyData& mine = model_->siege.tMyData;
    page.rich("gBottom/_rTxtName")
        .format("昵称: {1}({2})", userModel::data().nickName,
                gFunc::getPlatString(runtimeData::data().areaType));
    page.rich("gBottom/_rTxtCamp")
        .setText(concat("阵营: ", markup::colored("6cff00", model_->ownFieldName())));
    page.rich("gBottom/_rTxtRank")
        .setText(concat("活动排名: ", markup::colored("6cff00", mine.personalRank.text())));
    page.rich("gBottom/_rTxtDamage")
        .setText(concat("造成伤害: ", markup::colored("6cff00", concat(mine.causeHurt))));
    const std::vector<PersonalRow> rows = model_->siege.tPersonalRank;
    if (rows.empty()) return void(page["_txtTip"].show());
    const TableView list = page.list("_cusScrollViewPer").view().as<TableView>();
    list.onRowRender([this, rows](Node slot, int index) {
      fillPlayer(slot, rows[static_cast<size_t>(index - 1)], index);
    });
    list.insertRows(1, personalTop + personalHeight);
    list.insertRows(static_cast<int>(rows.size()) - 1, personalHeight + personalGap);
  }

  void fillPlayer(Node slot, const PersonalRow& row, int place) const {
    const double top = place == 1 ? personalTop : personalGap;
    const Prefab item = slot.add(fabs().create("createPersonalItem")).at(350, top + personalHeight / 2);
    rankPopup::showPlace(item, place, personalPlaces());
    item.label("_txtName")
        .setText(stringUtil::format("{1}({2})", row.name, gFunc::getPlatString(row.areaType)));
    item.label("_txtCamp").setText(model_->getFieldNameByFieldID(row.campID));
    item.label("_txtDamage").setText(concat(row.causeHurt));
    gFunc::setTap(item["rect_7"], [row] { openCard(row.userID, row.areaType); }, 1.0);
  }

  Popup popup_;
  Prefab root_;
  yamen::Court court_;
  Model model_;
  Callback onVisit_;
  Node content_ = root_.add(newGroup());
};

}  // namespace

Popup showGeneralRank(Node layer, const yamen::Court& court, Model model, RankTab tab, Callback onVisit) {
  const Popup popup = gUI::openPopup({.parent = layer, .motion = PopupOptions::Motion::none});
  const Prefab root = popup.add(fabs().create("createRankView"));
  root["gTitle"].add(newImage(concat(art, "title/cn_title3.png")));
  popup.closeWith(root["gTitle/btnClose"]);
  root.own<RankPopup>(popup, root, court, std::move(model), std::move(onVisit)).build(tab);
  return popup;
}

}  // namespace chuHanBattle
