#include "scene/active/chuHanBattle/screens/rankPanel.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace chuHanBattle {
namespace {

constexpr const char* outStamp = "assets/newImage/scene/chuhanBattle/title/cn_title2.png";
constexpr int ownSlot = 5;

struct TabLook {
  double height, gap;
  const char* emptyText;
};
constexpr TabLook generalsLook{260, 5, "暂无武将排名信息"}, playersLook{285, 7, "暂无个人排名信息"};

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.MainViewFabs"); }

// The battle entry leaves the server's -1 for no rank as it came.
std::string placeOf(const Rank& rank) {
  return rank.isNumber() && !rank.isPlaced() ? unrankedText : rank.text();
}

std::string nameOf(const std::string& name, int64_t areaType) {
  return stringUtil::format("{1}({2})", name, gFunc::getPlatString(areaType));
}

class Panel {
 public:
  Panel(Prefab root, Model model, Fn<void(RankTab)> openRank)
      : root_(root), model_(std::move(model)), openRank_(std::move(openRank)) {}

  void build() {
    root_["_gShowDetail/_txtLine"].setWidth(root_["_gShowDetail/_txtTip"].width() + 2);
    const auto open = [this] {
      gMusic::playEffect("button");
      model_->reqMoreRankDetail(root_.whileAlive([this] { openRank_(tab_); }));
    };
    root_.button("_btnChallenge").onRelease(open);
    gFunc::setTap(root_["_gShowDetail"], open);
    gFabInit::initTabGroup({.tTabs = {root_.button("_btnArea"), root_.button("_btnPersonal")},
                            .iOpenIndex = static_cast<int>(tab_),
                            .onTabClick = [this](int tab) {
                              if (isBuilt_) gMusic::playEffect("button");
                              refresh(RankTab(tab));
                            }});
    isBuilt_ = true;
  }

  void refresh(std::optional<RankTab> tab) {
    tab_ = tab.value_or(tab_);
    const bool isGenerals = tab_ == RankTab::generals;
    const TabLook& look = isGenerals ? generalsLook : playersLook;
    const Node back = root_["_imgRankBg"].setHeight(look.height);
    const double bottom = back.boundsInParent().yMax;
    root_["_gPersonalRow"].setVisible(isGenerals);
    root_["_gAreaRow"].setVisible(!isGenerals);
    root_["_gBtnChallenge"].setVisible(isGenerals).setY(bottom - 12);
    root_["_gShowDetailPraent"].setVisible(!isGenerals).setY(bottom + 6);
    const bool isEmpty =
        isGenerals ? model_->siege.tServantPank.empty() : model_->siege.tPersonalRank.empty();
    root_.label("_txtRankTip").setText(look.emptyText).setVisible(isEmpty).setY((back.y() + bottom) / 2 + 20);

    const Node items = root_["_gItem"];
    items.removeChildren();
    if (isGenerals) return placeGenerals(items, look.gap);
    placePlayers(items, look.gap);
  }

 private:
  void placeGenerals(Node items, double gap) const {
    const int64_t now = timelib::getCurTime();
    double y = 0;
    int place = 0;
    for (const GeneralRow& row : model_->getGeneralTopFive()) {
      ++place;
      const Prefab item = items.add(fabs().create("createMainViewServantItem")).at(0, y);
      const bool isOwn = model_->isOwnRow(row.userID, row.areaType), isOut = row.isOutAt(now);
      item.label("_txtIndex").setText(isOwn ? placeOf(model_->siege.tMyData.servantRank) : concat(place));
      item.label("_txtName").setText(nameOf(row.name, row.areaType));
      item.label("_txtCamp").setText(model_->getFieldNameByFieldID(row.campID));
      item.label("_txtRates").setText(concat(row.takeHit));
      item.label("_txtScore").setText(isOut ? "" : concat(row.takeHurt));
      if (isOut) item.add(newImage(outStamp)).at(item["_txtScore"].position()).setScale(0.9);
      if (isOwn) {
        for (const char* tag : {"_txtIndex", "_txtName", "_txtCamp", "_txtRates", "_txtScore"})
          gColor::setColor(item[tag], "orange");
      }
      y += item.height() + gap;
    }
  }

  void placePlayers(Node items, double gap) const {
    const Rank& ownRank = model_->siege.tMyData.personalRank;
    double y = 0, rowStep = 0;
    int place = 0;
    for (const PersonalRow& row : model_->getPersonalTopFive()) {
      ++place;
      const Prefab item = items.add(fabs().create("createMainViewPelItem"));
      rowStep = item.height() + gap;
      const bool isOwn = model_->isOwnRow(row.userID, row.areaType);
      // An own row without a place stands in the last slot, however few rows come before it.
      item.at(0, isOwn && !ownRank.isNumber() ? rowStep * (ownSlot - 1) : y);
      item.label("_txtIndex").setText(isOwn ? placeOf(ownRank) : concat(place));
      item.label("_txtName").setText(nameOf(row.name, row.areaType));
      item.label("_txtCamp").setText(model_->getFieldNameByFieldID(row.campID));
      item.label("_txtScore").setText(concat(row.causeHurt));
      if (isOwn) {
        for (const char* tag : {"_txtIndex", "_txtName", "_txtCamp", "_txtScore"})
          gColor::setColor(item[tag], "orange");
      }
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

RankPanel createRankPanel(Node slot, Model model, Fn<void(RankTab)> openRank) {
  const Prefab root = slot.add(fabs().create("createTopRankView"));
  Panel& panel = root.own<Panel>(root, std::move(model), std::move(openRank));
  panel.build();
  return {root, root.whileAlive([&panel](std::optional<RankTab> tab) { panel.refresh(tab); })};
}

}  // namespace chuHanBattle
