/*
 * Opens the war's details panel: dates, servers and rules over three award tabs, for the personal,
 * the coalition and the MVP ranking. One table describes the tabs, and createDetailsView turns
 * each entry into a tab with a function that fills its award list, a set of hooks for its phase
 * strip and a test for its red dot. The hooks read the model when they are called, so the strip
 * follows ranks and claims that change while the panel is open. A claim passes through two of
 * them: reqAward fetches the awards and keeps the rank, and celebrate then shows both.
 */
#include "scene/active/unionClash/screens/details.hpp"

#include "gamelib/awards/rewardReveal.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/rankLists.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

// clang-format off
constexpr const char* summary = "活动期间，拥有逐鹿中原凭证的玩家以联军形式参与活动，以衙门论战方式战斗。最终，以输出伤害进行排名，活动结束后玩家可领取相应奖励。";
// clang-format on
constexpr int stripButton = 153, detailsIndex = 5;

// The fixed texts of one tab, with the ranking they belong to; notInRange is handed to the strip
// along with the player's rank.
struct TabLook {
  RankType type;
  const char* name;
  const char* button;
  const char* label;
  const char* notInRange;
};

// The tabs appear in this order. The type links each entry to its tiers, its rank and its claim,
// so entries can be moved without touching other code.
constexpr TabLook tabLooks[] = {{RankType::personal, "个人奖励", "个人榜单", "个人排名：", "100000+"},
                                {RankType::coalition, "联军奖励", "联军榜单", "联军排名：", "10000+"},
                                {RankType::inCoalition, "MVP", "联军个人榜", "联军个人排名：", "10000+"}};

// Returns a reference into the model, not a copy. Any type other than personal or coalition gets
// the MVP tiers.
const AwardTiers& tiersOf(const UnionClashViewModel& model, RankType type) {
  switch (type) {
    case RankType::personal: return model.clash.personalAwards;
    case RankType::coalition: return model.clash.coalitionAwards;
    default: return model.clash.mvpAwards;
  }
}

// Both are needed: until the war is settled the MVP line stays general, even if a name is already
// there, and after it a missing name keeps it general too.
bool isMvpKnown(const UnionClashViewModel& model) {
  return model.isSettled() && !model.clash.mvpInfo.isEmpty();
}

std::string mvpLine(const UnionClashViewModel& model) {
  if (!isMvpKnown(model)) return "冠军联军输出伤害第一的玩家即可获得MVP奖励";
  const MvpInfo& mvp = model.clash.mvpInfo;
  return concat("恭喜",
                markup::colored("6cff00", concat(mvp.name, "（", gFunc::getPlatString(mvp.areaType), "）")),
                "获得MVP奖励");
}

// The MVP tab differs from the other two: it has a line of its own, a picture passed along with
// its tiers and the byLast rank rule.
void fillTiers(ScrollView list, const Model& model, RankType type) {
  const AwardTiers& tiers = tiersOf(*model, type);
  if (type != RankType::inCoalition)
    return details::listAwardTiers(list, tiers, {}, details::RankRule::byFirst, details::tallCardGap,
                                   "createAwardItem_2", details::tallCard);
  // Added to the list's parent, so it stays in place while the tiers scroll. It sits above the
  // list's upper edge, taking list.y() as the middle: a list at 600 with height 400 and a gap of
  // 20 puts it at 380.
  const Prefab line = list.parent().add(mainFabs().create("createMvpLine"));
  line.at(list.x(), list.y() - list.height() / 2 - mainFabs().number("mvpLineGap"));
  // Bound to the model, so the general text can give way to the winner's name while the panel is
  // open.
  bindToModel(*model, line, {{"mvpLine", [model] { return mvpLine(*model); }}});
  details::listAwardTiers(
      list, tiers, [](int) { return Node(newImage("assets/image/scene2/unionclash/other/cn_mvp.png")); },
      details::RankRule::byLast, details::tallCardGap, "createAwardItem_2", details::tallCard);
}

// The rank appears only in the captions of the personal and coalition awards; the MVP's caption
// has no number.
void showRankAward(Node over, RankType type, const std::string& rank, const Awards& awards) {
  const std::string caption =
      type == RankType::inCoalition ? "恭喜大人夺得冠军MVP" : concat("恭喜大人夺得排行第", rank, "名");
  gUI::showRewardReveal(awards, {.parent = over, .caption = caption, .look = rankAwardLook});
}

// Makes the hooks for one tab's strip. Two of them share the rank string through the shared
// pointer, and each call makes a new one, so a claim in one tab cannot change the caption of
// another.
details::RankAward awardOf(Stage* stage, const Model& model, const TabLook& look) {
  const RankType type = look.type;
  auto rank = std::make_shared<std::string>();  // the place the claim was for, until its ceremony
  return {
      .model = model,
      .strip =
          [model, look] {
            const ClashData& clash = model->clash;
            // This is an iterator into the model's ranks, not the shared string of the same name
            // outside. A player with no entry gets a default Rank, and isMvpGet is set for the MVP
            // tab alone.
            const auto rank = clash.myRankInfo.find(static_cast<int>(look.type));
            return phaseStrip::StripOptions{
                .activeType = activeType(),
                .awardType = static_cast<int>(look.type),
                .strRank = look.label,
                .btnStr = look.button,
                .iRank = rank == clash.myRankInfo.end() ? Rank() : rank->second,
                .notInRange = look.notInRange,
                .noJoin = !clash.isPlayer,
                .isMvpGet = look.type == RankType::inCoalition
                                ? std::optional<int>(clash.mvpInfo.isEmpty() ? 0 : 1)
                                : std::nullopt,
                .homeEnd = false,
                .fontSize = 22,
                .btnType = stripButton,
                .imgHaveGetXY = Point{565, 1200}};
          },
      .reqRank = [model](Callback done) { model->reqRank(done); },
      .showRank = [stage, model, type] { openRankList(stage, model, type); },
      .reqAward =
          [stage, model, type, rank](Fn<void(const Awards&)> done) {
            // Tied to the stage's view, so an answer that comes after the view is gone is dropped.
            // The rank is stored before done runs, because a celebration that follows from done
            // reads it.
            model->reqRankAward(
                type, stage->view.whileAlive([done, rank](const std::string& place, const Awards& awards) {
                  *rank = place;
                  done(awards);
                }));
          },
      .celebrate = [type, rank](Node over,
                                const Awards& awards) { showRankAward(over, type, *rank, awards); },
      .reqSettle = [stage, model](Callback done) { model->reqSettledRanks(stage->view.whileAlive(done)); }};
}

}  // namespace

// Without the war's times there is nothing to show, so onClose runs at once, if there is one, and
// the caller's flow goes on as though the panel had been closed.
void createDetailsView(Stage* stage, const Model& model, Callback onClose) {
  if (!model->clash.activeTimeConfig) return onClose ? onClose() : void();
  const ActivityTime& time = *model->clash.activeTimeConfig;
  std::vector<details::Tab> tabs;
  for (const TabLook& look : tabLooks) {
    const RankType type = look.type;
    tabs.push_back(
        {.name = look.name,
         .fill = [model, type](ScrollView list, const details::Host&) { fillTiers(list, model, type); },
         .award = awardOf(stage, model, look),
         .isRed =
             [model, type] {
               // The dot needs both a claimable award and a phase of claiming or later; the
               // comparison relies on the order in which Phase lists its values.
               return model->activeState().phase >= Phase::claiming &&
                      model->getAwardStatus(type) == ClaimState::claimable;
             }});
  }
  RuleTexts rules;
  for (const auto& row : model->getCurRule()) rules.push_back({.label = row.title, .text = row.text});
  const Popup popup = details::showDetailPanel(
      {.parent = stage->view,
       .maskAlpha = 0.7,
       .theme = "逐鹿中原",
       .time = time,
       .dates = timelib::formatDate(time.iStart) + "~" + timelib::formatDate(time.aEnd),
       .areas = model->clash.areaList,
       .areasLabel = "活动区服",
       .areasUnit = "区",
       .areaCut = {},  // the whole list, grouped, with no link to it
       .summary = summary,
       .rules = rules,
       .ruleLinkCaption = "活动规则",
       .tabs = std::move(tabs),
       .onOpen =
           [model](const details::Host& host) {
             // A claim or the settlement can change which tabs have something to collect, so both
             // topics refresh the dots. The subscription is made on the panel's root.
             for (const Topic topic : {Topic::claims, Topic::settlement})
               model->onChange(host.root, topic, host.refreshDots);
           },
       .onClose = onClose});
  gUI::sceneJump(popup, detailsIndex, [popup] { popup.close(); });
}

}  // namespace unionClash
