/*
 * Builds the rank award page: two tabs, the tier cards of the chosen ranking, and a strip with the
 * own standing, from which the player opens the rank list or claims. Choosing a tab stores its
 * type and rebuilds all three from the shared model. Requests also go through the model, and their
 * answers rebuild what may have changed. Answers that touch the page are tied to the life of one
 * of its nodes, because the page can close while one is pending.
 */
#include "scene/active/multiActive/rankAwards.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/awards/rewardView.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rowView.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/multiActive/layers.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"

namespace multiActive {
namespace {

const PrefabModule layout = gFabsMgr("active.multiActiveView.rankAwardsFabs");

// A single place goes through numberToString, while a range is written with plain digits: 4 and 10
// give 第4~10名.
std::string bandText(const Tier& tier) {
  if (tier.min == tier.max) return concat("第", numlib::numberToString(tier.min), "名");
  return concat("第", tier.min, "~", tier.max, "名");
}

// An empty list still counts as one row, so its card shows a row of empty boxes. With perRow 4, 5
// awards give ceil(1.25) = 2 rows, and addIcons then fills 8 slots, the last 3 with empty boxes.
double rowsOf(const Awards& awards) {
  return std::max(1.0, std::ceil(static_cast<double>(awards.size()) / layout.number("perRow")));
}

// Full rows, the last one filled up with empty boxes.
void addIcons(Node card, const Awards& awards, double top) {
  const double perRow = layout.number("perRow"), firstX = layout.number("iconFirstX");
  const Point step = layout.point("iconStep");
  const auto slots = static_cast<size_t>(rowsOf(awards) * perRow);
  for (size_t k = 0; k < slots; ++k) {
    const Point at{firstX + step.x * std::fmod(static_cast<double>(k), perRow),
                   top + step.y * std::floor(static_cast<double>(k) / perRow)};
    if (k < awards.size())
      card.add(gUI::createIconWithNum(awards[k])).at(at);
    else
      card.add(newImage(layout.picture("emptyBox"))).at(at);
  }
}

// type_ decides what tabs, tiers and strip show, so a change to it must go through select, or they
// would show different rankings.
class RankAwards {
 public:
  RankAwards(Node screen, Popup page, std::shared_ptr<MultiActiveViewModel> model)
      : screen_(screen), page_(page), model_(std::move(model)) {
    const Prefab root = page_.content().add(layout.create("createPage"));
    tabs_ = root["_gTabs"];
    tiers_ = root["_gTiers"];
    strip_ = root["_gStrip"];
    page_.closeWith(root["_imgClose"]);
    select(AwardType::personal);
  }

 private:
  // type_ is set first because all three builders read it. The marks are cleared before the strip
  // is built, so it does not take over the stamp state of the tab shown before.
  void select(AwardType type) {
    type_ = type;
    buildTabs();
    buildTiers();
    *marks_ = {};
    buildStrip();
  }

  // Also after a claim, when the dots have changed.
  void buildTabs() {
    tabs_.removeChildren();
    const auto tab = [this](const char* title, AwardType kind, const char* place) {
      const Prefab button =
          tabs_.add(layout.create(kind == type_ ? "createTabOn" : "createTabOff", {{"title", title}}));
      button.at(layout.point(place));
      button.bind({{"hasDot", [this, kind] { return isRed(kind); }}});
      button.button("btn").onRelease([this, kind] {
        gMusic::playEffect("button");
        select(kind);
      });
    };
    tab("个人排名", AwardType::personal, "personalTabAt");
    tab("联盟排名", AwardType::alliance, "allianceTabAt");
  }

  // The dot needs both a settled ranking and a check result of exactly 1.
  bool isRed(AwardType kind) const {
    return isSettled(model_->timeConfig, timelib::getCurTime()) &&
           model_->checkInRankByRankType(model_->activeID, static_cast<int>(kind)) == 1;
  }

  void buildTiers() {
    tiers_.removeChildren();
    const Point size = layout.point("listSize");
    const double padding = layout.number("listPadding"), gap = layout.number("cardGap");
    const ScrollView list =
        tiers_
            .add(newScrollView(
                {.width = size.x, .height = size.y, .topPadding = padding, .horizontalScrollDisabled = true}))
            .at(size.x / 2, size.y / 2);
    const bool isPersonal = type_ == AwardType::personal;
    const auto& tiers = isPersonal ? model_->perAwardConfig : model_->aliAwardConfig;
    double y = 0;
    // addCard returns the card's height, which with the gap gives the next top: heights 100 and
    // 150 with a gap of 10 put the second card at 110 and leave y at 270.
    for (size_t k = 0; k < tiers.size(); ++k) y += addCard(list, tiers[k], static_cast<int>(k) + 1, y) + gap;
    list.setScrollHeight(y + padding);
  }

  double addCard(ScrollView list, const Tier& tier, int position, double top) const {
    const bool isPersonal = type_ == AwardType::personal;
    const double firstRows = isPersonal ? rowsOf(tier.personal) : rowsOf(tier.slots[0]);
    const double allianceStep = layout.number("allianceRowStep");
    // The base heights already hold one row, hence the - 1. Alliance cards stack two sections, so
    // 2 rows and 1 row add 2 + 1 - 1 = 2 steps.
    const double height =
        isPersonal ? layout.number("personalHeight") + layout.number("personalRowStep") * (firstRows - 1)
                   : layout.number("allianceHeight") + allianceStep * (firstRows + rowsOf(tier.slots[1]) - 1);
    // Tiers ending within the top three take their position in the list as medal, the others share
    // 4. Bands 1~1, 2~2, 3~3 and 4~10 give 1, 2, 3 and 4, while a band 1~3 at the head gives 1.
    const int medal = tier.max <= 3 ? position : 4;
    const Node card =
        list.add(layout.create("createTierCard",
                               {{"height", height}, {"medal", medal}, {"band", bandText(tier)}}))
            .at(layout.number("cardLeft"), top);
    if (isPersonal) return addIcons(card, tier.personal, layout.number("personalIconsTop")), height;
    for (int i = 0; i < 2; ++i) {
      // The second section starts below all icon rows of the first: 2 rows there move it down by
      // two row steps plus the section gap.
      const double sectionTop =
          layout.number("sectionTop") + (i == 0 ? 0 : allianceStep * firstRows + layout.number("sectionGap"));
      card.add(layout.create("createSection", {{"top", sectionTop}, {"section", i + 1}}));
      addIcons(card, tier.slots[static_cast<size_t>(i)], sectionTop + layout.number("iconsBelowSection"));
    }
    return height;
  }

  const Standing& own() const { return ownOf(type_); }
  const Standing& ownOf(AwardType type) const { return model_->myInfo[type == AwardType::personal ? 0 : 1]; }

  // Gives the strip's holder, which takes the stamp.
  Node buildStrip() {
    // Only the children go. strip_ itself has to stay, since pending requests are tied to its life
    // and must outlast a rebuild.
    strip_.removeChildren();
    const Node holder = newGroup(strip_);
    const bool isPersonal = type_ == AwardType::personal;
    const bool qualifies = !model_->rankLimit || model_->rankLimit->second;
    // A numeric rank is preferred and narrowed to int; without one the rank is read from its text.
    // Missing the rank limit counts as not joined on the personal tab only, and having no limit
    // counts as qualifying.
    phaseStrip::StripOptions options{
        .model = model_,
        .marks = marks_,
        .activeType = model_->activeID,
        .awardType = static_cast<int>(type_),
        .timeConfig = model_->timeConfig,
        .strRank = isPersonal ? "个人排名：" : "联盟排名：",
        .btnStr = isPersonal ? "个人榜单" : "联盟榜单",
        .iRank = own().rank ? Rank(mathlib::heldTo<int>(*own().rank)) : Rank::from(own().rankText),
        .noJoin = isPersonal && !qualifies,
        .rankColor = Color::hex(0xfee959),
        .fontSize = 28,
        .btnNewType = 2,
        .parent = holder,
        .imgHaveGetXY = layout.point("stampAt"),
        .onRank = [this] { openList(); },
        .onClaim = [this] { claim(); },
        .onSettle = [this] { reloadStanding(); }};
    if (isPersonal && model_->rankLimit) options.rankLimit = qualifies ? 1 : 0;
    holder.add(phaseStrip::createDtime(options)).setY(layout.point("stampAt").y);
    return holder;
  }

  // The strip calls this through onSettle. The answer ends in select, so tabs and tiers are
  // rebuilt along with the standing, for whichever tab is chosen by then.
  void reloadStanding() {
    model_->reqMyInfo(strip_.whileAlive([this] {
      buildStrip();
      select(type_);
    }));
  }

  // The stamp comes down on the rebuilt strip first, and what was won shows once it stands, with the rank of
  // the tab claimed: another tab may have been chosen meanwhile.
  void claim() {
    gMusic::playEffect("button");
    // The flag is held on this empty node, so the node must be removed on both paths: when the
    // seal has landed, and in the second callback, which rebuilds nothing.
    const Node busy = newGroup(page_.content());
    holdFlag(busy, PlayerFlag::isPlay, false);
    const AwardType type = type_;
    model_->reqRankAward(type, strip_.whileAlive([this, busy, type] {
      buildTabs();
      // Built before stampsClaimed is set, so that sealStamp can bring the stamp down on this
      // holder. With the mark set first, the stamp would already stand before its animation.
      const Node holder = buildStrip();
      // Later rebuilds show the stamp standing.
      marks_->stampsClaimed = true;
      phaseStrip::sealStamp(holder, layout.point("stampAt"), page_.content().whileAlive([this, busy, type] {
        busy.removeSelf();
        congratulate(type);
      }));
    }),
                         [busy] { busy.removeSelf(); });
  }

  void congratulate(AwardType type) const {
    const Standing& claimed = ownOf(type);
    const std::string rank = claimed.rank ? concat(*claimed.rank) : claimed.rankText;
    gUI::showRewardView(model_->tReward, {.sCongra = concat("恭喜大人夺得排行第", rank, "名"),
                                          .congraColor = gColor::yellow,
                                          .congraSize = 26,
                                          .title = layout.picture("rewardTitle"),
                                          .banner = layout.picture("rewardBanner"),
                                          .rise = 150,
                                          .maskAlpha = 0.7,
                                          .parent = page_.content(),
                                          .backIndex = backIndexOf(Layer::rankReward)});
  }

  void openList() {
    gMusic::playEffect("button");
    // Copied before the request, so a tab chosen while waiting does not change which ranking the
    // list is titled and built for.
    const AwardType type = type_;
    // A cross-server standing answer already holds both lists.
    if (model_->isAreaFlag) return showList(type);
    model_->reqlookRankListDetails(type, strip_.whileAlive([this, type] { showList(type); }));
  }

  // Two flags are at work: isCrossServer picks the layouts and the footer's standing, while
  // isAreaFlag picks the rows. areaRankList keeps personal and alliance apart, but rankList is a
  // single list, so outside area mode the details of the same type must have been requested first.
  void showList(AwardType type) {
    const bool isPersonal = type == AwardType::personal, isCross = model_->isCrossServer();
    const Popup popup = gUI::openPopup({.parent = page_.content(),
                                        .backIndex = backIndexOf(Layer::rankList),
                                        .onClose = strip_.whileAlive([this] { buildStrip(); })});
    const CommonBox box = gNewUI::createCommonBox(5, popup.content());
    box.gTop().add(newImage(layout.picture(isPersonal ? "personalListTitle" : "allianceListTitle")));
    const Node body =
        popup.content().add(layout.create(isCross ? "createCrossList" : "createLocalList",
                                          {{"nameHead", isPersonal ? "玩家昵称" : "联盟昵称"}}))["_gBody"];
    const auto& rows = model_->isAreaFlag ? model_->areaRankList[isPersonal ? 0 : 1] : model_->rankList;
    const Node parent = popup.content();
    const Point size = layout.point("rankRowsSize"), at = layout.point("rankRowsAt");
    body.add(gUI::createRowView(
        gUI::rowsOf(rows,
                    {.width = size.x,
                     .height = size.y,
                     .rowHeight = layout.number("rankRowHeight"),
                     .x = at.x,
                     .y = at.y},
                    [isPersonal, isCross, parent](Node row, const RankLine& line, int place) {
                      fillListRow(row, line, place, isCross);
                      if (isPersonal)
                        gFunc::setTap(row, [line, isCross, parent] {
                          // The line is captured by value, because the tap can come long after the
                          // row was built and must not depend on the model's list staying as it
                          // was. The area is passed for cross-server rows only.
                          gUI::playerInfo({.userID = line.userID,
                                           .area = isCross ? std::optional(line.areaType) : std::nullopt,
                                           .parent = parent});
                        });
                    })));
    addListFooter(body, isPersonal, isCross);
    popup.closeWith(box.btnClose());
  }

  static void fillListRow(Node row, const RankLine& line, int place, bool isCross) {
    const bool isTop = place <= 3;
    const Prefab shown = row.add(layout.create(
        isCross ? "createCrossRow" : "createLocalRow",
        {{"rankArt", isTop ? layout.picture("topRank", {{"place", place}}) : layout.picture("rank")},
         {"isTop", isTop},
         {"place", place},
         {"name", line.name},
         {"area", gFunc::getPlatString(line.areaType)},
         {"score", line.score}}));
    const Node divider = shown["divider"];
    // Scales the width the layout gave, so it must run once per row; a second run would scale it
    // again.
    divider.setWidth(divider.width() * layout.number("dividerShare"));
  }

  void addListFooter(Node body, bool isPersonal, bool isCross) const {
    const Standing& mine = isCross ? model_->myInfo[isPersonal ? 0 : 1] : model_->myRankInfo;
    const bool qualifies = !model_->rankLimit || model_->rankLimit->second;
    // A player who misses the limit reads as unranked in the personal list, even when a rank is
    // there. The alliance footer ignores the limit.
    const std::string rank =
        isPersonal && !qualifies ? "暂无排名" : (mine.rank ? concat(*mine.rank) : mine.rankText);
    body.add(layout.create(isCross ? "createCrossFooter" : "createLocalFooter",
                           {{"name", mine.name.empty() ? "无" : mine.name},
                            {"area", gFunc::getPlatString(runtimeData::data().areaType)},
                            {"rank", rank},
                            {"score", mine.score}}));
  }

  Node screen_;
  Popup page_;
  std::shared_ptr<MultiActiveViewModel> model_;
  // Shared with the strip through its options. The pointer never changes and select overwrites
  // what it points to, so the strip's copy refers to the same marks.
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  AwardType type_ = AwardType::personal;
  Node tabs_, tiers_, strip_;
};

}  // namespace

// The close callback is tied to the screen beneath, not to the page that is closing. The popup's
// content owns the RankAwards object, so nothing here has to keep it.
void showRankAwards(Node screen, const std::shared_ptr<MultiActiveViewModel>& model) {
  const Popup page = gUI::openPopup({.parent = screen,
                                     .maskAlpha = 1,
                                     .backIndex = backIndexOf(Layer::rankAwards),
                                     .motion = PopupOptions::Motion::none,
                                     .onClose = screen.whileAlive([model] { model->reqOwnStanding(); })});
  page.content().own<RankAwards>(screen, page, model);
}

}  // namespace multiActive
