/*
 * Draws the battle screen's short ranking, one tab for generals and one for players. A tab click
 * or a change of the model's state leads to `show`, which refreshes the bound visibility, fits the
 * background to the tab and builds the rows anew from the model. `tab_` is the state they share:
 * the bindings, the layout and the popup opened from here read it. The panel object belongs to its
 * root node, whose handlers capture `this`.
 */
#include "scene/active/chuHanBattle/screens/rankPanel.hpp"

#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace chuHanBattle {
namespace {

// The layout's names of what differs between the tabs.
struct TabLook {
  const char *backHeight, *rowGap;
};
constexpr TabLook generalsLook{"generalsBackHeight", "generalsRowGap"},
    playersLook{"playersBackHeight", "playersRowGap"};

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.MainViewFabs"); }

// The battle entry leaves the server's -1 for no rank as it came.
std::string placeOf(const Rank& rank) {
  // Only a number without a place becomes the unranked text; a rank that is not a number keeps its
  // own text.
  return rank.isNumber() && !rank.isPlaced() ? unrankedText : rank.text();
}

std::string nameOf(const std::string& name, int64_t areaType) {
  return stringUtil::format("{1}({2})", name, gFunc::getPlatString(areaType));
}

const char* lookOf(bool isOwn) { return isOwn ? "ownCell" : "cell"; }

class Panel {
 public:
  Panel(Prefab root, Model model, Fn<void(RankTab)> openRank)
      : root_(root), model_(std::move(model)), openRank_(std::move(openRank)) {}

  void build() {
    root_["_gShowDetail/_txtLine"].setWidth(root_["_gShowDetail/_txtTip"].width() + 2);
    const auto open = [this] {
      gMusic::playEffect("button");
      // `tab_` is read when the answer comes, not at the press, so the popup opens on the tab
      // shown by then.
      model_->reqMoreRankDetail(root_.whileAlive([this] { openRank_(tab_); }));
    };
    root_.button("_btnChallenge").onRelease(open);
    gFunc::setTap(root_["_gShowDetail"], open);
    root_.bind(bindings());
    gFabInit::initTabGroup({.tTabs = {root_.button("_btnArea"), root_.button("_btnPersonal")},
                            .iOpenIndex = static_cast<int>(tab_),
                            .onTabClick = [this](int tab) {
                              // A call that comes while the group is still being set up makes no
                              // sound.
                              if (isBuilt_) gMusic::playEffect("button");
                              // The index is cast straight to `RankTab`, so the order of the
                              // buttons must match the enum's 1 and 2. `tab_` is set before
                              // `show`, which reads it.
                              tab_ = RankTab(tab);
                              show();
                            }});
    model_->onChange(root_, Topic::state, [this] { show(); });
    isBuilt_ = true;
  }

 private:
  cui::Bindings bindings() const {
    const auto isGenerals = [this] { return tab_ == RankTab::generals; };
    return {
        {"isGenerals", isGenerals},
        {"isPlayers", [isGenerals] { return !isGenerals(); }},
        {"noGenerals", [this, isGenerals] { return isGenerals() && model_->siege.tServantPank.empty(); }},
        {"noPlayers", [this, isGenerals] { return !isGenerals() && model_->siege.tPersonalRank.empty(); }}};
  }

  void show() const {
    root_.update();
    const PrefabModule layout = fabs();
    const bool isGenerals = tab_ == RankTab::generals;
    const TabLook& look = isGenerals ? generalsLook : playersLook;
    const Node back = root_["_imgRankBg"].setHeight(layout.number(look.backHeight));
    // Read after `setHeight`, because the button and the link hang from the new lower edge.
    const double bottom = back.boundsInParent().yMax;
    root_["_gBtnChallenge"].setY(bottom - layout.number("challengeLift"));
    root_["_gShowDetailParent"].setY(bottom + layout.number("detailDrop"));
    // Halfway down the background, plus the drop: with its y at 100 and its bottom at 500 the tips
    // stand at 300 plus `emptyTipDrop`.
    const double tipY = (back.y() + bottom) / 2 + layout.number("emptyTipDrop");
    for (const char* tip : {"_txtGeneralsEmpty", "_txtPlayersEmpty"}) root_[tip].setY(tipY);

    const Node items = root_["_gItem"];
    items.removeChildren();
    if (isGenerals) return placeGenerals(items, layout.number(look.rowGap));
    placePlayers(items, layout.number(look.rowGap));
  }

  void placeGenerals(Node items, double gap) const {
    // One reading of the clock judges the whole list, so rows drawn together agree on who is out.
    const int64_t now = timelib::getCurTime();
    double y = 0;
    int place = 0;
    for (const GeneralRow& row : model_->getGeneralTopFive()) {
      ++place;
      // The own row shows the rank from the player's data, while other rows show their position in
      // the list. `place` counts the own row too, so the numbers after it do not shift.
      const bool isOwn = model_->isOwnRow(row.userID, row.areaType), isOut = row.isOutAt(now);
      const Prefab item = items.add(
          fabs().create("createMainViewServantItem",
                        {{"look", lookOf(isOwn)},
                         {"place", isOwn ? placeOf(model_->siege.tMyData.servantRank) : concat(place)},
                         {"name", nameOf(row.name, row.areaType)},
                         {"camp", model_->getFieldNameByFieldID(row.campID)},
                         {"hits", concat(row.takeHit)},
                         {"score", isOut ? "" : concat(row.takeHurt)}}));
      item.setY(y);
      // The same test leaves the score empty above.
      if (isOut) item.add(fabs().create("createOutStamp"));
      y += item.height() + gap;
    }
  }

  void placePlayers(Node items, double gap) const {
    const Rank& ownRank = model_->siege.tMyData.personalRank;
    double y = 0, rowStep = 0;
    int place = 0;
    for (const PersonalRow& row : model_->getPersonalTopFive()) {
      ++place;
      const bool isOwn = model_->isOwnRow(row.userID, row.areaType);
      const Prefab item = items.add(
          fabs().create("createMainViewPelItem", {{"look", lookOf(isOwn)},
                                                  {"place", isOwn ? placeOf(ownRank) : concat(place)},
                                                  {"name", nameOf(row.name, row.areaType)},
                                                  {"camp", model_->getFieldNameByFieldID(row.campID)},
                                                  {"score", concat(row.causeHurt)}}));
      // Slots count from 1 and y from 0: with a height of 40, a gap of 10 and `ownRowSlot` 5, an
      // own row without a place stands at 50 * 4 = 200.
      rowStep = item.height() + gap;
      // An own row without a place stands in the last slot, however few rows come before it.
      item.setY(isOwn && !ownRank.isNumber() ? rowStep * (fabs().number("ownRowSlot") - 1) : y);
      y += rowStep;
    }
  }

  Prefab root_;
  Model model_;
  Fn<void(RankTab)> openRank_;
  RankTab tab_ = RankTab::generals;
  bool isBuilt_ = false;
};

}  // namespace

Node createRankPanel(Node slot, Model model, Fn<void(RankTab)> openRank) {
  const Prefab root = slot.add(fabs().create("createTopRankView"));
  // `build` runs on the object the root already owns, since its handlers keep `this`.
  root.own<Panel>(root, std::move(model), std::move(openRank)).build();
  return root;
}

}  // namespace chuHanBattle
