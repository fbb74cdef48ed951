/*
 * Shows the full rankings in a popup with two tabs, and starts a challenge or a chase from a
 * general's card. Choosing a tab empties the shared content node and builds that page from the
 * model's current data. The lists need each row's height before the row is drawn, so heights and
 * cards are computed from the same layout numbers and the same entries. An attack passes through
 * checks, the choice of a servant and a request to the model; after that the popup closes and
 * `onVisit` runs.
 */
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
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace chuHanBattle {
namespace {

using yamen::FightType;

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.MainViewFabs"); }

// The card of a general of the player's own camp, who cannot be attacked, is shorter.
struct CardLook {
  // `frame` is the card's full height: it sets the row's height in the list as well as the card's
  // own size.
  double frame, bottom, infoY, tagY;
};

// Joins the kind and the name into the layout's key: "full" and "CardFrame" give "fullCardFrame".
CardLook cardLook(const PrefabModule& layout, const char* kind) {
  const auto number = [&](const char* name) { return layout.number(concat(kind, name)); };
  return {number("CardFrame"), number("CardBottom"), number("CardInfoY"), number("CardTagY")};
}

// What the lists compute their rows from, as the layout names it.
struct ListPlaces {
  // `top` is added to the first slot only, `gap` to every slot of the generals' list.
  double centre, top, gap, lineDrop, lineHeight;
  double personalTop, personalGap, personalHeight;
  double figureInset, feetY, figureScale, honorScale;
  CardLook fullCard, shortCard;

  static ListPlaces of(const PrefabModule& layout) {
    // The values are matched to the fields by position, so their order must follow the
    // declarations above.
    return {layout.number("listCentre"),  layout.number("listTop"),        layout.number("listGap"),
            layout.number("lineDrop"),    layout.number("lineHeight"),     layout.number("personalTop"),
            layout.number("personalGap"), layout.number("personalHeight"), layout.number("figureInset"),
            layout.number("feetY"),       layout.number("figureScale"),    layout.number("honorScale"),
            cardLook(layout, "full"),     cardLook(layout, "short")};
  }
};

// The medals of the personal ranking, as in the rank popups of the details.
const rankPopup::Table& personalPlaces() {
  static const rankPopup::Table places{.valueTags = {"_txtName", "_txtCamp", "_txtDamage"},
                                       .secondColor = gColor::yellow,
                                       .laterColor = std::nullopt};
  return places;
}

// The default serves the eliminated; a line has a kind too, but gets no card and so no name
// colour.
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

  // Nothing here builds a page directly: the first one comes from the tab group calling `select`
  // for the open index.
  void build(RankTab tab) {
    gFabInit::initTabGroup({.tTabs = {root_.button("_btnServant"), root_.button("_btnPersonal")},
                            .iOpenIndex = static_cast<int>(tab),
                            .onTabClick = [this](int index) { select(RankTab(index)); }});
  }

 private:
  // The old page is removed before the new one is added, and the generals' countdown goes with its
  // plate.
  void select(RankTab tab) {
    content_.removeChildren();
    if (tab == RankTab::generals) return showGenerals();
    showPlayers();
  }

  void showGenerals() {
    // The page works on this one copy. Heights, places and the scroll target are all taken from
    // it, so they agree on the indexes even if the model's list changes meanwhile.
    const std::vector<MainEntry> entries = model_->getMainViewRank();
    const Prefab page = content_.add(fabs().create("createServantRankView"));
    page.bind({{"noGenerals", [isEmpty = entries.empty()] { return isEmpty; }}});
    const Node plate = page["_gTime"].add(fabs().create("createTimePlate"));
    // At zero the phase is read again from the model's data, without a request.
    startRoundCountdown(plate, model_, [](RoundCountdown& countdown) { countdown.restart(); });
    // An empty ranking still gets its time plate and the bound empty text, but no rows.
    if (entries.empty()) return;
    const TableView list = page.list("_cusScrollView").view().as<TableView>();
    // The handler holds its own copy of the entries, because rows are drawn after this method's
    // local list may be gone.
    list.onRowRender([this, entries](Node slot, int index) { fillEntry(slot, entries, index); });
    // The first slot also holds the space above the list.
    for (const MainEntry& entry : entries)
      list.insertRows(1, heightOf(entry) + places_.gap + (list.getNumRows() == 0 ? places_.top : 0));
    // Comes after the rows are in, since the target must exist to be scrolled to.
    list.scrollToIndex(model_->getLastChallengeIndex(entries), 50ms);
  }

  // Leaves out the gap and the top space, which `showGenerals` adds: with a frame of 200, a gap of
  // 10 and a top of 20, the first slot is 230 high and a later one 210.
  double heightOf(const MainEntry& entry) const {
    if (entry.kind == EntryKind::line) return places_.lineHeight + places_.lineDrop;
    return lookOf(entry).frame;
  }

  // Only a living general of the own camp gets the short card; an eliminated one gets the full
  // card whatever the camp. `heightOf` and `makeCard` both ask here, so that slot and card match.
  CardLook lookOf(const MainEntry& entry) const {
    const bool isOwnCamp = entry.row.campID == model_->siege.tMyData.campID;
    return !isOut(entry) && isOwnCamp ? places_.shortCard : places_.fullCard;
  }

  // The list does not test the rows above its line; the card goes by the server clock.
  static bool isOut(const MainEntry& entry) {
    // Either sign is enough: the kind the list gave, or the time at which the row counts as out.
    return entry.kind == EntryKind::eliminated || entry.row.isOutAt(timelib::getCurTime());
  }

  // Lines do not count among the places.
  static int placeOf(const std::vector<MainEntry>& entries, int index) {
    // Counts the entries up to and including `index` that are not lines. For general, general,
    // line, general, index 4 gives place 3.
    int place = 0;
    for (int i = 1; i <= index; ++i)
      place += entries[static_cast<size_t>(i - 1)].kind == EntryKind::line ? 0 : 1;
    return place;
  }

  void fillEntry(Node slot, const std::vector<MainEntry>& entries, int index) {
    // The list counts its rows from 1, the vector from 0.
    const MainEntry& entry = entries[static_cast<size_t>(index - 1)];
    if (entry.kind == EntryKind::line) {
      slot.add(fabs().create("createOutLineView", {{"line", entry.lineText}}))
          .at(places_.centre, places_.top + places_.lineDrop);
      return;
    }
    const Prefab card = makeCard(entry, placeOf(entries, index));
    // The first card moves down by the extra space its slot was given; later cards start at the
    // slot's edge.
    slot.add(card).at(places_.centre, index == 1 ? places_.top : 0);
  }

  // Builds a card whose state is fixed at the time it is drawn. `place` is the position without
  // the lines, not the index in the list.
  Prefab makeCard(const MainEntry& entry, int place) {
    const GeneralRow& row = entry.row;
    // Taken once, so the frame, the medal, the greying and the bindings cannot disagree if the
    // general drops out while the card is being built.
    const bool isOut = RankPopup::isOut(entry);
    const bool isOwnCamp = row.campID == model_->siege.tMyData.campID;
    const CardLook look = lookOf(entry);
    // The first three places keep their medals, eliminated or not.
    const std::string medal = place <= 3 ? concat(place) : isOut ? "5" : "4";
    // The medal is "2" for place 2 in either state; for place 7 it is "4" while the general lives
    // and "5" once out.
    const Prefab card =
        fabs().create("createServantItem", {{"side", isOwnCamp ? "mine" : "enemy"},
                                            {"frame", look.frame},
                                            {"bottom", look.bottom},
                                            // The figure stands on the card's lower edge.
                                            {"figureHeight", look.frame - places_.figureInset},
                                            {"figureY", look.frame / 2},
                                            {"infoY", look.infoY},
                                            {"tagY", look.tagY},
                                            {"medal", medal},
                                            {"nameColor", nameColor(entry.kind)},
                                            {"name", row.name},
                                            {"server", gFunc::getPlatString(row.areaType)},
                                            {"force", numlib::Y(static_cast<double>(row.influence))},
                                            {"camp", model_->getFieldNameByFieldID(row.campID)},
                                            {"damage", row.takeHurt},
                                            {"damageColor", countColor(row.takeHurt)},
                                            {"hits", row.takeHit},
                                            {"hitsColor", countColor(row.takeHit)}});
    card.bind({{"isOut", [isOut] { return isOut; }},
               {"canAttack", [isOut, isOwnCamp] { return !isOut && !isOwnCamp; }}});

    const Node number =
        gUI::createNumImg({.num = place, .imgType = 1, .isNew = true, .parent = card["_gIndex"]});
    // Centres the number on its parent's origin, however many digits it has: an image spanning 0
    // to 30 has its centre at 15 and moves by -15. Both offsets are read before the move.
    number.moveBy(-number.boundsInParent().centre().x, -number.boundsInParent().centre().y);
    // Taking off half the frame turns `feetY` into an offset from the card's middle: 180 on a card
    // 200 high becomes 80.
    card["_container"]
        .add(userModel::createBody(row.look))
        .setY(places_.feetY - look.frame / 2)
        .setScale(places_.figureScale);
    // Without an honor image the slot stays empty.
    if (const Image honor = userModel::createHonorImg(row.look.honorID))
      card["_gHonor"].add(honor).setScale(places_.honorScale);
    // The handlers copy the row, since the entry they were made from need not outlive the drawing
    // of the card.
    gFunc::setTap(card["_rectBody"], [row] { openCard(row.userID, row.areaType); }, 1.0);
    // Grey covers the background and the place number only; the figure keeps its colours.
    if (isOut) {
      gColor::setGray(card["_gBg"]);
      gColor::setGray(card["_gIndex"]);
    }
    card.button("gInfo/_gTag/_gBtn/_btnChallenge").onRelease([this, row] {
      attack(row, FightType::challenge);
    });
    card.button("gInfo/_gTag/_gBtn/_btnArrest").onRelease([this, row] { attack(row, FightType::chase); });
    return card;
  }

  // Serves both buttons; `type` chooses the messages, the picker's options and the kind of fight
  // requested.
  void attack(const GeneralRow& row, FightType type) {
    gMusic::playEffect("button");
    const bool isChase = type == FightType::chase;
    // Tested at the press, not taken from the card, because the contest may have ended since it
    // was drawn. This test comes first, so its message wins when the general is out as well.
    if (model_->siege.isActiveOver)
      return void(gUI::toast(isChase ? "活动已结束，无法追捕" : "活动已结束，无法挑战"));
    // Uses the current server time, so a general who dropped out after the card was drawn is
    // refused here.
    if (row.isOutAt(timelib::getCurTime()))
      return void(gUI::toast(isChase ? "该武将已被淘汰，无法被追捕" : "该武将已被淘汰，无法被挑战"));
    // The enemy's name goes to the picker only for a chase; a challenge leaves it empty.
    const yamen::PickerOptions picker{
        .challengeType = isChase ? yamen::PickKind::chase : yamen::PickKind::challenge,
        .enemyName = isChase ? row.name : "",
        .txtType = yamen::PickerNotes::damage,
        .parent = popup_.content()};
    // Both steps use `this`, which lives with the popup's root, so each is tied to the popup by
    // `whileAlive`. The row is copied into them because the choice and the answer come later.
    yamen::optionalBox(court_, picker, popup_.whileAlive([this, row, type](int servantID, const Callback&) {
      model_->reqReady({.fightType = type,
                        .enemyUserID = row.userID,
                        .servantID = servantID,
                        .enemyAreaType = row.areaType,
                        .enemyName = row.name},
                       popup_.whileAlive([this, row] {
                         // Runs once the request has succeeded in calling back, so a visit that
                         // was only picked is not noted.
                         model_->noteChallenged(row.key());
                         // Copied to a local because removing the popup can destroy this object
                         // and `onVisit_` with it. The popup closes first, then the next screen
                         // opens.
                         const Callback onVisit = onVisit_;
                         popup_.removeSelf();
                         onVisit();
                       }));
    }));
  }

  void showPlayers() {
    const Prefab page = content_.add(fabs().create("createPersonalRankView"));
    // The list is drawn from this copy, while the player's own line above it reads the model
    // through its bindings.
    const std::vector<PersonalRow> rows = model_->siege.tPersonalRank;
    page.bind({{"nickName", [] { return userModel::data().nickName; }},
               {"server", [] { return gFunc::getPlatString(runtimeData::data().areaType); }},
               {"camp", [this] { return model_->ownFieldName(); }},
               {"rank", [this] { return model_->siege.tMyData.personalRank.text(); }},
               {"damage", [this] { return concat(model_->siege.tMyData.causeHurt); }},
               {"noPlayers", [isEmpty = rows.empty()] { return isEmpty; }}});
    // Also keeps the row count below from becoming -1.
    if (rows.empty()) return;
    const TableView list = page.list("_cusScrollViewPer").view().as<TableView>();
    list.onRowRender([this, rows](Node slot, int index) {
      fillPlayer(slot, rows[static_cast<size_t>(index - 1)], index);
    });
    // The first slot holds the top space instead of the gap. With a top of 20, a height of 60 and
    // a gap of 10 it is 80 high and the others 70. For a single player the second call inserts no
    // rows.
    list.insertRows(1, places_.personalTop + places_.personalHeight);
    list.insertRows(static_cast<int>(rows.size()) - 1, places_.personalHeight + places_.personalGap);
  }

  void fillPlayer(Node slot, const PersonalRow& row, int place) const {
    // Must make the same choice as the slot heights in `showPlayers`, or the items would not fit
    // their slots.
    const double top = place == 1 ? places_.personalTop : places_.personalGap;
    const Prefab item = slot.add(
        fabs().create("createPersonalItem",
                      {{"name", stringUtil::format("{1}({2})", row.name, gFunc::getPlatString(row.areaType))},
                       {"camp", model_->getFieldNameByFieldID(row.campID)},
                       {"damage", concat(row.causeHurt)}}));
    // The item is placed by its middle: a top of 20 and a height of 60 put it at 50.
    item.at(places_.centre, top + places_.personalHeight / 2);
    rankPopup::showPlace(item, place, personalPlaces());
    gFunc::setTap(item["rect_7"], [row] { openCard(row.userID, row.areaType); }, 1.0);
  }

  Popup popup_;
  Prefab root_;
  yamen::Court court_;
  Model model_;
  Callback onVisit_;
  const ListPlaces places_ = ListPlaces::of(fabs());
  // Relies on `root_` being declared earlier, as members are initialized in the order of
  // declaration.
  Node content_ = root_.add(newGroup());
};

}  // namespace

Popup showGeneralRank(Node layer, const yamen::Court& court, Model model, RankTab tab, Callback onVisit) {
  const Popup popup = gUI::openPopup({.parent = layer, .motion = PopupOptions::Motion::none});
  const Prefab root = popup.add(fabs().create("createRankView"));
  popup.closeWith(root["gTitle/btnClose"]);
  // The root owns the object, so the handlers that keep `this` end with the popup's content.
  // `build` comes last, when the object has its final address.
  root.own<RankPopup>(popup, root, court, std::move(model), std::move(onVisit)).build(tab);
  return popup;
}

}  // namespace chuHanBattle
