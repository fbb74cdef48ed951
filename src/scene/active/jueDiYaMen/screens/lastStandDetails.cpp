/*
 * Fills the shared detail panel for this contest: dates, areas, rules with a link to the
 * elimination rounds, and a tab each for personal and alliance awards. The tabs are made by one
 * function that takes the kind of award and hands the panel callbacks for ranks, claiming and
 * celebrating. These callbacks read the model when they run, so they show the latest answer.
 * Personal tiers use the shared list, while alliance tiers get a card of their own with the
 * leader's and the members' awards.
 */
#include "scene/active/jueDiYaMen/screens/lastStandDetails.hpp"

#include "data/serverData.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "platform/display/image.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/rules/config.hpp"
#include "scene/active/jueDiYaMen/screens/rankPopups.hpp"
#include "scene/shared/details/awardGain.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "scene/shared/rounds/roundTable.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

// The two award lists, by their wire numbers.
enum class AwardKind { personal = 1, alliance = 2 };
// The number goes into the strip's awardType and the red dot's query, so reordering the kinds must
// not change it.
constexpr int codeOf(AwardKind kind) { return static_cast<int>(kind); }

// Called anew through the tab's strip callback, so the ranks in it are those the model holds at
// that moment.
phaseStrip::StripOptions stripOf(const JueDiYaMenViewModel& model, AwardKind kind) {
  const bool isPersonal = kind == AwardKind::personal;
  phaseStrip::StripOptions strip{.activeType = model.release().activeType, .awardType = codeOf(kind)};
  strip.strRank = isPersonal ? "个人排名：" : "联盟排名：";
  strip.btnStr = isPersonal ? "个人榜单" : "联盟榜单";
  // The personal rank is a Rank already; the alliance's is a plain number, held to the range of
  // int before it becomes one.
  strip.iRank = isPersonal ? model.rankData.myRank : Rank(mathlib::heldTo<int>(model.rankData.allianceRank));
  strip.noJoin = !model.holdsVoucher();
  strip.btnType = 153;
  strip.btnParam.btnType2 = 154;
  strip.imgHaveGetXY = gFabsMgr("active.jueDiYaMenView.detailFabs").point("stampAt");
  return strip;
}

// A card a tier: the leader's awards over the member's.
double addAllianceCard(ScrollView list, const AllianceTier& tier, double top) {
  // Takes the first entry for the post. A tier that has none for it gives empty awards, not an
  // error.
  const auto awardsOf = [&tier](Post post) {
    for (const auto& [at, awards] : tier.byPost) {
      if (at == post) return awards;
    }
    return Awards{};
  };
  // An empty block still counts as one row, so its title keeps its room.
  const Awards leader = awardsOf(Post::leader), member = awardsOf(Post::member);
  const int leaderRows = std::max(1, gUI::awardRowCount(leader)),
            memberRows = std::max(1, gUI::awardRowCount(member));
  // The card grows a row height with each further row of awards, the members' block below the leader's.
  const PrefabModule layout = gFabsMgr("active.jueDiYaMenView.detailFabs");
  const double rowHeight = layout.number("rowHeight");
  // The layout's cardHeight already allows for one of the rows, hence the -1. With a cardHeight of
  // 300 and rows of 100, two leader rows and one member row make 300 + 100 * 2 = 500.
  const double height = layout.number("cardHeight") + rowHeight * (leaderRows + memberRows - 1);
  const Prefab card = list.add(layout.create("createAllianceCard")).as<Prefab>();
  card.at(layout.number("cardX"), top);
  card["_imgFrame"].setHeight(height);
  card["_gTitle"].add(details::createRankTitle(tier.min, tier.max, details::RankRule::byFirst));
  const gUI::AwardRowsOptions look{
      .rowStep = layout.number("iconRowStep"), .fillsLastRow = true, .hasGlow = true};
  card["_gLeader"].add(gUI::createAwardRows(leader, look));
  // Measured from where the leader's block starts: at y 90 with two rows of 100 and a gap of 40,
  // the members' awards begin at 330. Their title is placed from the same value, so the two move
  // together.
  const double memberTop = card["_gLeader"].y() + rowHeight * leaderRows + layout.number("blockGap");
  card["_imgMemberTitle"].setY(memberTop - layout.number("memberTitleRise"));
  card["_gMember"].setY(memberTop).add(gUI::createAwardRows(member, look));
  // The caller places the cards one after another, and needs the height because it differs from
  // tier to tier.
  return height;
}

details::Tab tabOf(const StagePtr& stage, const Model& model, AwardKind kind) {
  const bool isPersonal = kind == AwardKind::personal;
  details::RankAward award{
      .model = model,
      .strip = [model, kind] { return stripOf(*model, kind); },
      .reqRank =
          [model](Callback done) {
            // While the round is being settled, nothing is requested and `done` is not called; the
            // toast is the whole answer.
            if (model->getWeedNumTime().phase == Phase::settling)
              return (void)gUI::toast("本轮战斗结束，数据统计中...");
            model->reqRank(done);
          },
      .showRank = [stage, model,
                   isPersonal] { (isPersonal ? showPersonRank : showAllianceRank)(stage, model, {}); },
      .reqAward =
          [model, isPersonal](Fn<void(const Awards&)> done) {
            // tReward is read only after the claim has been answered, when it holds what was
            // given. Both kinds of claim use the same field.
            const auto claimed = [model, done] { done(model->tReward); };
            isPersonal ? model->reqPerAward(claimed) : model->reqAllianceAward(claimed);
          },
      .celebrate =
          [model, isPersonal](Node over, const Awards& awards) {
            // Looked up at the time of the reveal, so the caption names the place as the model has
            // it then.
            const int place = isPersonal ? model->rankData.myRank.place()
                                         : mathlib::heldTo<int>(model->rankData.allianceRank);
            gUI::showRewardReveal(awards, {.parent = over,
                                           .caption = details::gainCaption(details::GainKind::place, place),
                                           .holdsPlay = gUI::RevealOptions::Hold::untilClosed,
                                           .look = rewardLook});
          }};
  const auto fill = [model, isPersonal](ScrollView list, const details::Host&) {
    if (isPersonal)
      return details::listAwardTiers(list, model->perAward, {}, details::RankRule::byFirst,
                                     details::tallCardGap, "createAwardItem_2", details::tallCard);
    // Copied, because the cards are built over several ticks and the model's list could change in
    // between. The list counts from 1, so index 1 takes tiers[0].
    const std::vector<AllianceTier> tiers = model->aliAward;
    details::listOneATick(
        list, int(tiers.size()),
        [list, tiers](int index, double top) { return addAllianceCard(list, tiers[size_t(index - 1)], top); },
        {}, gFabsMgr("active.jueDiYaMenView.detailFabs").number("cardGap"));
  };
  return {.name = isPersonal ? "个人奖励" : "联盟奖励",
          .fill = fill,
          .award = std::move(award),
          .isRed = [model, kind] { return model->isAwardDotShown(codeOf(kind)); }};
}

void showSchedule(Node parent, const JueDiYaMenViewModel& model) {
  gMusic::playEffect("button");
  std::vector<rounds::RoundLine> lines;
  // A round that eliminates everyone below a line is written with a sign: an outNum of 100 reads
  // "<100" there and "100" under the other rules.
  for (const OutEntry& entry : model.schedule)
    lines.push_back(
        {.time = entry.outTime,
         .taken = entry.outType == OutRule::belowLine ? concat("<", entry.outNum) : concat(entry.outNum)});
  rounds::showRoundTable({.parent = parent,
                          .title = "cn_title45.png",
                          .head = {"淘汰轮次", "淘汰时间", "淘汰个人排名"},
                          .rounds = std::move(lines),
                          .backIndex = index::schedule,
                          .frame = Size{700, 770}});
}

}  // namespace

void createLastStandDetailsView(const StagePtr& stage, const Model& model, Callback onClose) {
  // Without a configured time there is nothing to show: no panel opens, and `onClose` is never
  // called.
  const std::optional<ActivityTime> time = model->getRankActiveConfig();
  if (!time) return;
  const int activeType = model->release().activeType;
  const Node parent = stage->view;
  // The rounds table opened by the rule link gets the stage's view as its parent, not the panel,
  // and has its own back index.
  details::showDetailPanel(
      {.parent = parent,
       .maskAlpha = 0.7,
       .backIndex = index::details,
       .themeLabel = "活动详情",
       .theme = "衙门绝地赛",
       .time = *time,
       .dates = timelib::formatDate(time->aStart) + "~" + timelib::formatDate(time->aEnd),
       .countdown = {.toEnd = "活动时间"},
       .areas = serverData::table("multiAreaConfig")[activeType]["areaList"].integers(),
       .areasLabel = "参与区服",
       .areasUnit = "区",
       .areaCut = {},  // the whole list, grouped, with no link to it
       .summary = model->getActiveDetailsText().first,
       .rules = model->ruleExtract(),
       .ruleLinkCaption = "（淘汰轮次）",
       .onRuleLink = [parent, model] { showSchedule(parent, *model); },
       .tabs = {tabOf(stage, model, AwardKind::personal), tabOf(stage, model, AwardKind::alliance)},
       .onClose = std::move(onClose)});
}

}  // namespace jueDiYaMen
