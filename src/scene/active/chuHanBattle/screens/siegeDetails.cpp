/*
 * Assembles the contest's details panel by turning the view model's siege data into options and
 * callbacks for the shared detail dialog. Three tabs, one for each award kind, come from one
 * builder, with a switch on the kind where they differ. The strip, tier and round callbacks keep
 * the model handle and read `siege` when they run, so they show what later answers have brought,
 * while the time and dates in the header are read once on opening. A camp text too wide for its
 * line is cut, and a link then leads to the full server list.
 */
#include "scene/active/chuHanBattle/screens/siegeDetails.hpp"

#include "platform/display/image.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"
#include "scene/active/chuHanBattle/rules/phaseText.hpp"
#include "scene/active/chuHanBattle/screens/serverList.hpp"
#include "scene/active/chuHanBattle/screens/siegeRanks.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "scene/shared/rounds/roundTable.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace chuHanBattle {
namespace {

// clang-format off
constexpr const char* summary = "活动期间，大人将以衙门的战斗方式论战敌方阵营的守城将军，根据击败敌对将军的门客数量来对其造成相应的伤害，同时可进行挑战/追捕，双方守城将军会以承受伤害进行排名，淘汰倒计时结束将淘汰承受伤害最高的将军，当存活武将均为同一阵营时，该阵营获胜。";
// clang-format on
constexpr int detailsBackIndex = 6;

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.OtherViewFabs"); }

// A camp's text for the area line, and whether its end was cut off.
struct Part {
  std::string shown;
  bool isCut = false;
};

Part partOf(const ChuHanBattleViewModel& model, int camp) {
  const std::string name = model.getFieldNameByFieldID(camp);
  const std::string servers = stringUtil::join(numlib::quSortConnact(model.getAreaByFieldID(camp)), "、");
  const std::string whole = stringUtil::format("{1}({2}区)", name, servers);
  const PrefabModule layout = fabs();
  // The whole text is wrapped at the layout's width, and a second line means that it does not fit.
  // Then only the first line is kept, and "...)" closes the bracket whose end went with the cut.
  const common::WrappedText wrapped =
      common::uWidthTwo(whole, layout.number("areaPartWidth"), layout.number("areaPartFont"));
  const bool isCut = wrapped.lines.size() > 1;
  return {isCut ? wrapped.lines.front() + "...)" : whole, isCut};
}

Node writeAreas(Prefab dialog, const Model& model, Node parent) {
  const Part own = partOf(*model, model->siege.tMyData.campID);
  const Part enemy = partOf(*model, model->siege.iEnemyFieldID);
  const Node line = dialog.rich("_rtxtAreas")
                        .format("活动区服：<text size = 22 color = '6CFF00' isFull = 1>{1}</text>",
                                own.shown + "、" + enemy.shown);
  // One link serves both camps, so either cut is enough to show it; the list it opens gives both
  // in full.
  const Node link = dialog["_gAreaLink"].setVisible(own.isCut || enemy.isCut);
  // The full texts are built at the tap, which is why the handler keeps the model handle and not
  // the two parts above.
  gUI::onClick(link, [parent, model] {
    showServerList(parent, campServersText(*model, model->siege.tMyData.campID),
                   campServersText(*model, model->siege.iEnemyFieldID));
  });
  return line;
}

::AwardTiers tiersOf(const std::vector<AwardTier>& rows) {
  ::AwardTiers tiers;
  // The best rank is the smaller number: best 2 and worst 5 become min 2 and max 5.
  for (const AwardTier& row : rows)
    tiers.push_back({.min = row.best, .max = row.worst, .rewardFormat = row.awards});
  return tiers;
}

// The reference points into `siege`, so it must not outlive the model. A kind other than general
// or personal gets the camp rows.
const std::vector<AwardTier>& rowsOf(const SiegeData& siege, AwardKind kind) {
  switch (kind) {
    case AwardKind::general: return siege.tGeneralAward;
    case AwardKind::personal: return siege.tPersonalAward;
    default: return siege.tFieldAward;
  }
}

// Runs each time the tab's `strip` callback is called, so rank, join state and result are those of
// that moment. The camp case sets no caption or button text, only a result in the place of a rank.
phaseStrip::StripOptions stripOf(const ChuHanBattleViewModel& model, AwardKind kind) {
  const SiegeData& siege = model.siege;
  phaseStrip::StripOptions strip{
      .activeType = activeType, .awardType = static_cast<int>(kind), .homeEnd = false};
  strip.imgHaveGetXY = fabs().point("claimedStampAt");
  switch (kind) {
    case AwardKind::general:
      strip.strRank = "将军排名：";
      strip.btnStr = "将军榜单";
      strip.iRank = siege.tMyData.servantRank;
      strip.rankBtnType = phaseStrip::RankKind::hiddenIfOut;
      // Only the general join state counts as joined here, while for the personal ranking below
      // every state but `none` does.
      strip.noJoin = siege.iJoinState != JoinState::general;
      strip.noJoinText = phaseStrip::NoJoinText::noCertificateToClaim;
      strip.notInRange = unrankedText;
      break;
    case AwardKind::personal:
      strip.strRank = "个人排名：";
      strip.btnStr = "个人榜单";
      strip.iRank = siege.tMyData.personalRank;
      strip.rankBtnType = phaseStrip::RankKind::personal;
      strip.noJoin = siege.iJoinState == JoinState::none;
      strip.notInRange = unrankedText;
      break;
    case AwardKind::camp:
      // Winning stands in as rank 1 and all else as 0. Until the contest is over the value stays
      // 0, even if the winner's camp id already matches the player's.
      strip.iRank = Rank(siege.isActiveOver && siege.tWinFieldData.campID == siege.tMyData.campID ? 1 : 0);
      strip.rankBtnType = phaseStrip::RankKind::campResult;
      break;
  }
  return strip;
}

// Once the general ranking closes, the state is asked for again, which the main list redraws on.
Callback afterGeneralRank(const Model& model) {
  // The claiming period is checked when the ranking closes, not when it opens, so a popup left
  // open past its end asks for nothing.
  return [model] {
    if (!model->isClaimingOver()) model->reqState(Topic::generals);
  };
}

// Binds one award kind to the shared tab. `showRank` displays the rows that `reqRank` has loaded
// into the model, so the request has to be answered first.
details::Tab tabOf(Node view, const Model& model, AwardKind kind, const char* name) {
  details::RankAward award{
      .model = model,
      .strip = [model, kind] { return stripOf(*model, kind); },
      .reqRank = [model, kind](Callback done) { model->reqEnterRankDetail(kind, done); },
      .showRank =
          [view, model, kind] {
            showSiegeRank(view, model, kind,
                          kind == AwardKind::general ? afterGeneralRank(model) : Callback());
          },
      .reqAward = [model, kind](Fn<void(const Awards&)> done) { model->reqGetAward(kind, done); },
      .reqSettle = [model](Callback done) { model->reqDetail(done); }};
  const auto fill = [model, kind](ScrollView list, const details::Host&) {
    const ::AwardTiers tiers = tiersOf(rowsOf(model->siege, kind));
    if (kind != AwardKind::camp) return details::listAwardTiers(list, tiers);
    // The camp tiers get a picture each: index 1 shows the winning one, every other index the
    // losing one.
    details::listAwardTiers(list, tiers, [](int index) -> Node {
      return newImage(fabs().picture(index == 1 ? "campWon" : "campLost"));
    });
  };
  return {.name = name, .fill = fill, .award = std::move(award)};
}

void showRounds(Node parent, const ChuHanBattleViewModel& model) {
  gMusic::playEffect("button");
  std::vector<rounds::RoundLine> lines;
  for (const RoundRow& round : model.siege.tRoundConfig) {
    // An `outNum` of 50 reads "<50" for a `belowLine` round and "50" for any other kind.
    lines.push_back(
        {.time = round.outTime,
         .taken = round.kind == OutKind::belowLine ? concat("<", round.outNum) : concat(round.outNum)});
  }
  rounds::showRoundTable({.parent = parent,
                          .title = "cn_title45.png",
                          .head = {"淘汰轮次", "淘汰时间", "淘汰将军排名"},
                          .rounds = std::move(lines)});
}

}  // namespace

Popup showSiegeDetails(Node view, const Model& model, Node parent, Callback onClose) {
  std::vector<details::Tab> tabs{tabOf(view, model, AwardKind::general, "将军奖励"),
                                 tabOf(view, model, AwardKind::personal, "个人奖励"),
                                 tabOf(view, model, AwardKind::camp, "阵营奖励")};
  // Popups opened from this panel go to two places: the rankings to `view`, the server list and
  // the round table to `parent`.
  return details::showDetailPanel(
      {.parent = parent,
       .backIndex = detailsBackIndex,
       .theme = "楚汉之争",
       .time = model->fightingClock(),
       .dates = playDates(model->siege.tCurActiveConfig),
       .countdown = {.afterPlay = "活动时间"},
       .summary = summary,
       .rules = model->ruleExtract(),
       .writeAreas = [model, parent](Prefab dialog) { return writeAreas(dialog, model, parent); },
       .ruleLinkCaption = "淘汰轮次",
       .onRuleLink = [parent, model] { showRounds(parent, *model); },
       .tabs = std::move(tabs),
       // After a claim.
       .onOpen =
           [model](const details::Host& host) {
             model->onChange(host.root, Topic::awards, host.refreshDots);
           },
       .onClose = onClose});
}

}  // namespace chuHanBattle
