/*
 * Builds the activity's details dialog, with one tab of awards by rank and one by evaluation, and
 * the separate panel of ranked players. showDetails describes everything to the shared detail
 * panel and hands it callbacks into the view model for its requests and its strip. The evaluation
 * tab adds its cards one a tick and then scrolls to the tier the model names. A claim there runs
 * through the model, and its reply updates the card by hand, since the card's bindings hold values
 * taken when it was built.
 */
#include "scene/active/trial/details.hpp"

#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardBox.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace trial {
namespace {

PrefabModule layout() { return gFabsMgr("active.trialView.trialViewFabs"); }
// The old art of the claim buttons, by its number.
int claimButtonArt() { return static_cast<int>(layout().number("claimButtonArt")); }

// The panel's own lines give a record without a settlement five minutes of it; the strip keeps the record.
constexpr ActivityTime::Defaults panelTimeDefaults{.computeTime = 300};

std::string summaryOf(const TrialViewModel& model) {
  constexpr const char* rest =
      "通过了解案情去挖掘事情的真相，提升民望；每一次不同的选择都会影响你的民望更有可能影响案情走向";
  // Without an area the activity is open to all players of the server; across servers the text
  // names the prop that a player must own.
  if (!model.variant.isArea()) return concat("本服活动所有玩家均可参与，", rest);
  return concat("跨服活动，拥有【", propModel::getPropName(model.propID), "】的玩家方可参与，", rest);
}

AwardTiers rankTiers(const Config& config) {
  AwardTiers tiers;
  for (const RankTier& tier : config.reward) tiers.push_back({tier.first, tier.last, tier.awards});
  return tiers;
}

// Eligibility is checked on the tap, since a grey button still answers. The reply is bound to the
// button's life, so one that arrives after the card has gone does not touch it.
void claimGrade(std::shared_ptr<TrialViewModel> model, const details::Host& host, CommonButton button,
                Image stamp, int64_t grade, int64_t reached) {
  gMusic::playEffect("button");
  if (!model->isParticipant() || reached < grade) {
    gUI::toast("未达到领奖资格");
    return;
  }
  model->reqGetPerAward(grade, button.whileAlive([=](const Awards& reward) {
    // The button goes at once, so the same tier cannot be tapped again, and the award view waits
    // until the stamp has landed.
    button.hide();
    host.refreshDots();
    animations::seal(stamp, {.onComplete = [host, reward] {
                       gNewUI::createGetAwardView({.parent = host.root, .tAward = reward});
                     }});
  }));
}

// The returned height lets listOneATick work out where the next card starts.
double addGrade(ScrollView list, std::shared_ptr<TrialViewModel> model, const details::Host& host,
                const GradeTier& tier, double top) {
  const Prefab card = gFabsMgr("common.activeDetailViewFabs").create("createAwardItem_2");
  list.add(card).at(list.width() / 2, top);
  card["_gRank"].add(layout().create("createGradeTitle", {{"grade", model->getEvaluation(tier.grade)}}));
  card["_gAward"].add(gUI::createAwardIconTable(tier.awards));
  const int rows = gUI::awardRowCount(tier.awards);
  // The frame grows with the icon rows: with gradeIconRow 100 and gradeFrame 60, two rows give
  // 260.
  const double frame = rows * layout().number("gradeIconRow") + layout().number("gradeFrame");
  const double height = card["_imgBg"].setHeight(frame).height();
  // Tiers are judged by `highest`, not by the current reputation. A player who does not take part
  // counts as having reached 0.
  const int64_t reached = model->isParticipant() ? model->tMyInfo.highest : 0;
  const Prefab line = layout().create("createGradeLine");
  card.add(line).setY(height - layout().number("gradeLineRise"));
  // Read once, as the card is built. The bindings below return this copy, so they do not notice a
  // later claim.
  const bool isClaimed = std::ranges::find(model->isGetGrade, tier.grade) != model->isGetGrade.end();
  line.bind({{"reached", [reached] { return reached; }},
             {"goal", [goal = tier.grade] { return goal; }},
             {"isReached", [goal = tier.grade, reached] { return reached >= goal; }},
             {"isShort", [goal = tier.grade, reached] { return reached < goal; }},
             {"isClaimed", [isClaimed] { return isClaimed; }},
             {"isUnclaimed", [isClaimed] { return !isClaimed; }}});
  const Image stamp = line.image("_imgStamp");
  const CommonButton button = gUI::createCommonButton(
      {.text = "领取奖励", .size = layout().number("claimFont"), .btnType = claimButtonArt()});
  line["_gClaim"].add(button);
  // Grey, yet a tap still says why it cannot be claimed.
  button.setGrey(model->isParticipant() && reached >= tier.grade ? 0 : 1);
  // Capturing by value copies the tier, the model pointer and the host, which are references here,
  // so a later tap does not depend on the caller's variables.
  button.onRelease([=] { claimGrade(model, host, button, stamp, tier.grade, reached); });
  return height;
}

void listGrades(ScrollView list, std::shared_ptr<TrialViewModel> model, const details::Host& host) {
  // A copy, because the cards are added over later ticks, after this function has returned.
  const std::vector<GradeTier> tiers = model->trialViewInfo.personReward;
  // Shared by the two callbacks: the first notes where each card starts, the second scrolls to one
  // of those places.
  auto tops = std::make_shared<std::vector<double>>();
  details::listOneATick(
      list, static_cast<int>(tiers.size()),
      [=](int index, double top) {
        tops->push_back(top);
        // The lister counts from 1, the vector from 0.
        return addGrade(list, model, host, tiers[static_cast<size_t>(index - 1)], top);
      },
      [=] {
        const int target = model->getToY();
        // The target is a tier number counted from 1. Below 1, or beyond the cards listed, the
        // list stays where it is.
        if (target < 1 || static_cast<size_t>(target) > tops->size()) return;
        // The last of several tiers stops short of its top by lastGradeDrop. With tops 0, 300 and
        // 600 and a drop of 100, target 3 scrolls to -500 and target 2 to -300. A single tier gets
        // no drop, and the result never goes above the list's start.
        const bool isLast = static_cast<size_t>(target) == tops->size() && target > 1;
        const double y =
            (*tops)[static_cast<size_t>(target - 1)] - (isLast ? layout().number("lastGradeDrop") : 0);
        list.scrollToPosition({.y = -std::max(y, 0.0), .time = 200ms});
      });
}

// Reads the model at each call, so asking again gives the current rank. The mark for not joining
// applies across servers only.
phaseStrip::StripOptions stripOf(const TrialViewModel& model) {
  return {.activeType = model.variant.activeType,
          .awardType = 1,
          .strRank = "当前排名：",
          .btnStr = "活动排名",
          .iRank = model.tMyInfo.rank,
          .noJoin = model.variant.isArea() && !model.isParticipant(),
          .homeEnd = false,
          .fontSize = layout().number("stripFont"),
          .btnType = claimButtonArt(),
          .imgHaveGetXY = layout().point("stripStampAt")};
}

}  // namespace

Popup showDetails(Node parent, std::shared_ptr<TrialViewModel> model, Callback onClose) {
  // The callbacks hold the shared pointer, so the model lives at least as long as the panel keeps
  // them.
  const details::RankAward award{
      .model = model,
      .strip = [model] { return stripOf(*model); },
      .reqRank = [model](Callback done) { model->reqGetPerRankList(done); },
      .showRank = [parent, model] { showRankList(parent, *model); },
      .reqAward = [model](Fn<void(const Awards&)> done) { model->reqGetAward(done); },
      .reqSettle = [model](Callback done) { model->reqActiveDetails(done); }};
  const ActivityTime& time = model->activeTimeConfig;
  return details::showDetailPanel(
      {.parent = parent,
       .maskAlpha = 0.7,
       .theme = model->variant.isArea() ? "青天再世" : "青天犹在",
       .time = ActivityTime::from(time.row, panelTimeDefaults),
       .stripTime = time,
       .dates = concat(timelib::formatDayHour(time.iStart), "~", timelib::formatDayHour(time.aEnd)),
       .countdown = {.toStart = "活动开始倒计时", .afterPlay = "活动时间"},
       .areas = model->variant.isArea() ? model->tJoinArea : std::vector<int64_t>{},
       .areaLook = gNewUI::battlefieldAreas(layout().picture("areasTitle"), layout().number("areasTitleRise"),
                                            layout().picture("areasBack")),
       .summary = summaryOf(*model),
       .rules = model->rules(),
       .tabs = {{"排名奖励",
                 [model](ScrollView list, const details::Host&) {
                   details::listAwardTiers(list, rankTiers(model->trialViewInfo), details::RankRule::byUpper);
                 },
                 award},
                {"评价奖励",
                 [model](ScrollView list, const details::Host& host) { listGrades(list, model, host); },
                 std::nullopt,
                 {},
                 [model] { return model->isGetPerAward(); },
                 {},
                 layout().number("gradePanelHeight")}},
       .onClose = std::move(onClose)});
}

Popup showRankList(Node parent, const TrialViewModel& model) {
  const bool isArea = model.variant.isArea();
  // A copy, so the open panel keeps its rows even if the model's list is replaced by a later
  // reply.
  const std::vector<RankRow> rows = model.tPerRank;
  rankPopup::Table table{.emptyTag = "_txtNoPlayerTip",
                         .rowBuilder = "createPersonalItem",
                         .count = static_cast<int>(rows.size()),
                         .valueTags = {"_txtName", "_txtEvaluation", "_txtScore"}};
  // This holds the model by reference and is called as rows are built, so the model has to outlive
  // the panel.
  const auto evaluate = [&model](int64_t reputation) { return model.getEvaluation(reputation); };
  table.with = [rows, isArea, evaluate](int place) -> Value {
    // Places count from 1, so place 1 is the first row.
    const RankRow& row = rows[static_cast<size_t>(place - 1)];
    // Across servers the second column tells where a player comes from, otherwise the evaluation.
    // The column titles and the player's own line make the same choice and must change with it.
    return {{"name", row.name},
            {"evaluation", isArea ? gFunc::getPlatString(row.player.area) : evaluate(row.reputation)},
            {"score", row.reputation}};
  };
  table.onTap = [rows, parent](int place) {
    const RankRow& row = rows[static_cast<size_t>(place - 1)];
    gUI::playerInfo({.userID = row.player.userID, .area = row.player.area, .parent = parent});
  };
  const Standing& own = model.tMyInfo;
  // Worked out once, as the panel opens, whereas the rows ask for their evaluations one by one.
  const std::string ownColumn =
      isArea ? gFunc::getPlatString(runtimeData::data().areaType) : model.evaluation();
  return rankPopup::showRankPanel(
      {.parent = parent,
       .module = "active.trialView.trialViewFabs",
       .builder = "createRankPersonal",
       .titles = {{"_txtTopEvaluation", isArea ? "区服" : "评价"}},
       .fillOwn =
           [own, ownColumn, isArea](Prefab root) {
             root.bind({{"ownName", [] { return userModel::data().nickName; }},
                        {"ownRank", [own] { return own.rank.text(); }},
                        {"ownScore", [own] { return own.reputation; }},
                        {"ownColumnTitle", [isArea] { return isArea ? "区服" : "评价"; }},
                        {"ownColumn", [ownColumn] { return ownColumn; }}});
           },
       .tables = {table}});
}

}  // namespace trial
