// The summit's rank rewards: the tiers of each ranking, its phase strip, the claim and the lists.
#include "cUI/prefab.hpp"
#include "data/serverData.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/awards/rewardView.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "model/awardTier.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/summit/phases.hpp"
#include "scene/active/summit/screens.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace summit {
namespace {

PrefabModule fabs() { return gFabsMgr("active.summitView.summitViewFabs"); }

// A kind other than personal falls to the area table. Both tables are keyed by the model's
// `areaID`, so the tiers depend on the player's group of areas and not on the kind alone.
AwardTiers tiersOf(const SummitViewModel& model, int kind) {
  const char* table = kind == awardKind::personal ? "multiPerRankAward" : "multiAreaRankAward";
  return serverData::table(table)[model.areaID]["rankDetail"].rows<AwardTier>();
}

// One screen for two rankings: `kind_` says which is shown, and the tiers, the strip, the claim
// and the list all follow it. The tiers are rebuilt on a change of tab, the strip also when the
// model reports its awards.
class RankScreen {
 public:
  RankScreen(Node view, std::shared_ptr<SummitViewModel> model, Popup popup)
      : view_(view), model_(std::move(model)), popup_(popup) {
    root_ = popup.add(fabs().create("createRankView"));
    model_->onChange(root_, SummitViewModel::Topic::awards, [this] { buildStrip(); });
    bindToModel(*model_, root_, bindings());
    gUI::onClick(root_["_btnPersonalRank"], [this] { select(awardKind::personal); });
    gUI::onClick(root_["_btnAreaRank"], [this] { select(awardKind::area); });
    popup.closeWith(root_["_btnClose"]);
    // Builds the first tab's tiers and strip, so it must come after the root and its listeners are
    // in place.
    select(awardKind::personal);
  }

 private:
  void select(int kind) {
    // Set first, because `listTiers` and `buildStrip` read it.
    kind_ = kind;
    root_["_btnPersonalRank"].setGrey(kind == awardKind::personal ? 0 : fabs().number("dimmedTab"));
    root_["_btnAreaRank"].setGrey(kind == awardKind::area ? 0 : fabs().number("dimmedTab"));
    listTiers();
    *marks_ = {};
    // The strip is built after the marks are reset, so that those of the other ranking don't carry
    // over.
    buildStrip();
    root_.update();
  }

  // The rank dots are due once the settlement is over.
  cui::Bindings bindings() const {
    // The clock is asked first, so the model's rank check is skipped until the settlement's end.
    // From that very second a result of 1 lights the tab's dot.
    const auto isDue = [this](int kind) {
      return isSettlementOver(model_->umbrella, timelib::getCurTime()) &&
             model_->checkInRankByRankType(codeOf(Run::umbrella), kind) == 1;
    };
    return {{"hasPersonalNews", [isDue] { return isDue(awardKind::personal); }},
            {"hasAreaNews", [isDue] { return isDue(awardKind::area); }}};
  }

  void listTiers() const {
    const ScrollView scroll = root_.scroll("_tierScroll");
    scroll.removeChildren();
    const PrefabModule layout = fabs();
    const int iconsPerRow = static_cast<int>(layout.number("tierIconsPerRow"));
    const double iconStep = layout.number("tierIconStep"), iconTop = layout.number("tierIconTop");
    double y = 0;
    for (const AwardTier& tier : tiersOf(*model_, kind_)) {
      // Rounds up to whole rows: at five a row, 5 awards take one row and 7 take (7 + 4) / 5 = 2.
      // A tier without awards would come to 0 and is raised to one row.
      const int rows =
          std::max<int>(1, (static_cast<int>(tier.rewardFormat.size()) + iconsPerRow - 1) / iconsPerRow);
      const double height = layout.number("tierTitleHeight") + iconStep * rows;
      const Prefab card = scroll.add(layout.create("createTierCard", {{"height", height}}));
      card.at(layout.number("tierX"), y);
      card["gTitle"].add(details::createRankTitle(tier.min, tier.max, details::RankRule::byFirst));
      // The last row is filled up with empty slots: 7 awards at five a row make 10 slots, of which
      // 3 are empty.
      const int slots = rows * iconsPerRow;
      for (int index = 0; index < slots; ++index) {
        // Columns are centred on 0 when their number is odd: five a row with a step of 90 gives
        // -180, -90, 0, 90 and 180. Index 7 lands in column 0 of the second row, at 90 plus
        // `iconTop`. An even number sits half a step to the left, as the division drops the half.
        const Point at{(index % iconsPerRow - iconsPerRow / 2) * iconStep,
                       (index / iconsPerRow) * iconStep + iconTop};
        if (index < std::ssize(tier.rewardFormat)) {
          const Node icon =
              card["gIcons"].add(gUI::createIconWithNum(tier.rewardFormat[index])).at(at.x, at.y);
          icon.add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0}));
        } else {
          const Point size = layout.point("emptySlotSize");
          card["gIcons"].add(newImageRect(layout.picture("emptySlot"), size.x, size.y)).at(at.x, at.y);
        }
      }
      y += height + layout.number("tierGap");
    }
    // By now `y` holds the heights of all the tiers with a gap after each, the last one included,
    // so it serves as the scroll height.
    scroll.setScrollHeight(y);
  }

  void buildStrip() {
    const Node parent = root_["_gStrip"];
    // The strip is replaced as a whole, since this runs on each change of tab and on each report
    // of the awards.
    parent.removeChildren();
    const bool isPersonal = kind_ == awardKind::personal;
    const OwnRow& own = isPersonal ? model_->myRankInfo : model_->myAreaInfo;
    // The phases follow the umbrella's run and not a single contest's. Missing the contest matters
    // to the personal ranking alone, so the area strip is not marked as not joined. The callbacks
    // read `kind_` when tapped, which matches the strip shown because a change of tab builds a new
    // one.
    const Node strip = phaseStrip::createDtime({
        .model = model_,
        .marks = marks_,
        .activeType = codeOf(Run::umbrella),
        .awardType = kind_,
        .timeConfig = model_->umbrella,
        .strRank = isPersonal ? "个人排名：" : "区服排名：",
        .btnStr = isPersonal ? "个人榜单" : "区服榜单",
        .iRank = own.rank,
        .noJoin = isPersonal && !model_->isContest,
        .rankColor = fabs().color("stripRankColor"),
        .fontSize = fabs().number("stripFont"),
        .btnType = 153,
        .parent = parent,
        .imgHaveGetXY = fabs().point("stampAt"),
        .onRank = [this] { openList(kind_); },
        .onClaim = [this] { claim(); },
        .onSettle = [this] { settle(); },
    });
    parent.add(strip).setY(fabs().number("stripY"));
  }

  void claim() {
    // The kind is fixed at the tap: the player may change tabs before the reply or while the stamp
    // falls, and the congratulation must still name the rank that was claimed.
    const int kind = kind_;
    model_->reqAward(kind, root_.whileAlive([this, kind](const Awards&) {
      gMusic::playEffect("up_bgm");
      // The congratulation waits for the stamp, which calls back when it is done; both callbacks
      // are tied to the root, as they use this screen.
      phaseStrip::sealStamp(root_["_gStrip"], fabs().point("stampAt"),
                            root_.whileAlive([this, kind] { congratulate(kind); }));
    }));
  }

  // A personal rank of 3 reads "恭喜大人夺得排行第3名". The awards come from the model's `tReward`, so this
  // has to run after the claim's reply. The view hangs on `view_`, outside this popup, and its
  // closing callback captures nothing from the screen.
  void congratulate(int kind) const {
    const Rank& rank = kind == awardKind::personal ? model_->myRankInfo.rank : model_->myAreaInfo.rank;
    gUI::showRewardView(model_->tReward, {.sCongra = "恭喜大人夺得排行第" + rank.text() + "名",
                                          .congraColor = fabs().color("congratulationColor"),
                                          .title = fabs().picture("congratulationTitle"),
                                          .maskAlpha = fabs().number("congratulationDim"),
                                          .parent = view_,
                                          .onClose = [] { setFlag(PlayerFlag::isPlay, true); }});
  }

  // No callback is passed; the strip is redrawn if the model reports its awards, which the
  // constructor listens for.
  void settle() { model_->reqEnterAwardList(); }

  void openList(int kind) const {
    SummitViewModel& model = *model_;
    const Node parent = root_;
    // The rows are read from the model inside the callback, because they are there to read once
    // the reply is in. An area row has no player, so its name is empty and its id 0.
    model.reqRankList(kind, parent.whileAlive([&model, parent, kind] {
      const bool isPersonal = kind == awardKind::personal;
      std::vector<rankPopup::Row> rows;
      if (isPersonal) {
        for (const PersonalRow& row : model.personalRankInfo)
          rows.push_back({row.name, row.key.userID, row.points, row.key.area});
      } else {
        for (const AreaRow& row : model.areaRankInfo) rows.push_back({"", 0, row.points, row.area});
      }
      const OwnRow& own = isPersonal ? model.myRankInfo : model.myAreaInfo;
      // The summit's own list: its title art, its rows' height, two rows a step, and "排名：" in the own
      // line.
      const char* area = isPersonal ? "" : "Area";
      // The suffix picks the builders by name: the personal list uses "createRankItemView", the
      // area list "createRankItemViewArea", and the row builder goes the same way. The layout
      // module must therefore define both pairs.
      rankPopup::showPersonalRank({.parent = parent,
                                   .scoreName = "分数",
                                   .rows = rows,
                                   .ownRank = own.rank,
                                   .ownScore = Value(own.points).integer(),
                                   .showsAreas = true,
                                   .isAreaList = !isPersonal,
                                   .module = "active.summitView.summitViewFabs",
                                   .builder = concat("createRankItemView", area),
                                   .rowBuilder = concat("createListItemView", area),
                                   .rowsPerStep = 2,
                                   .rowHeight = fabs().number("rankRowHeight")});
    }));
  }

  Node view_;
  const std::shared_ptr<SummitViewModel> model_;
  // Shared with each strip that is built, so the marks outlast a rebuild after an awards report;
  // `select` resets the contents and keeps the object.
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  Popup popup_;
  Prefab root_;
  int kind_ = awardKind::personal;
};

}  // namespace

void openSummitRanks(Node view, const std::shared_ptr<SummitViewModel>& model, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = view,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .onClose = std::move(onClose)});
  // The popup's content owns the screen, so the `this` held by the button callbacks stays valid
  // while that content exists.
  popup.content().own<RankScreen>(view, model, popup);
}

}  // namespace summit
