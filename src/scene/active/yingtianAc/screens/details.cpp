/*
 * Puts together the activity's detail dialog with its three tabs, and the ranking popup. The
 * shared dialog drives the tabs through callbacks: they fill the lists and tell whether a tab has
 * something to claim, and the ranking tab adds requests for rank, award and settlement. These
 * callbacks read one shared model at the time they run, and a claim is passed on through the
 * stored award flag. The evaluations can be asked for and listed again once per dialog, when
 * claiming begins. The ranking popup works on copies taken as it opens.
 */
#include "scene/active/yingtianAc/screens/details.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardBox.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/child.hpp"
#include "model/userModel.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace yingtianAc {
namespace {

constexpr const char* fabs = "active.yingtianAcView.yingtianRankFabs";

// clang-format off
constexpr const char* summary = "玩家通过管理书院，升级书院中的建筑，处理书院中发生的各种事件，提高学生的学识，增加书院的名誉。最后通过书院名誉进行排名，获得奖励。";
// clang-format on

using Model = std::shared_ptr<YingtianAcViewModel>;

double number(std::string_view name) { return gFabsMgr(fabs).number(name); }
// The layout gives its numbers as doubles, while the art options take whole numbers; a fraction
// would be cut off.
int art(std::string_view name) { return static_cast<int>(number(name)); }

AwardTiers rankTiers(const Config& config) {
  AwardTiers tiers;
  for (const RankTier& tier : config.personAward) tiers.push_back({tier.first, tier.last, tier.awards});
  return tiers;
}

void claimEvaluation(Model model, const details::Host& host, CommonButton button, Image stamp,
                     const Evaluation& row) {
  gMusic::playEffect("button");
  // Goes by maxPrestige, not curPrestige, and meeting the need exactly is enough: 500 against a
  // need of 500 sends the request, 499 gets the toast.
  if (model->maxPrestige < row.need) {
    gUI::toast("未达到领奖资格");
    return;
  }
  // Nothing on the card changes until the reply comes. The button then goes first, so it cannot be
  // tapped again while the seal plays, and the awards open only after the seal has ended.
  model->reqEvaluateAward(row.achieveID, button.whileAlive([=](const Awards& awards) {
    button.hide();
    host.refreshDots();
    model->storeAwardFlag();
    animations::seal(stamp.setVisible(true), {.onComplete = [host, awards] {
                       gNewUI::createGetAwardView({.parent = host.root, .tAward = awards});
                     }});
  }));
}

// Gives its height.
double addEvaluation(ScrollView list, Model model, const details::Host& host, const Evaluation& row,
                     double top) {
  const Prefab card = gFabsMgr("common.activeDetailViewFabs").create("createAwardItem_2");
  list.add(card).at(list.width() / 2, top);
  card["_gRank"].add(gFabsMgr(fabs).create("createEvaluationName", {{"name", row.name}}));
  card["_gAward"].add(gUI::createAwardIconTable(row.awards));
  // The card grows with its awards: two rows of icons at 100 each and a frame of 60 would make
  // 260. The height is read back from the node, and it is also what the row builder hands to the
  // lister.
  const double height =
      card["_imgBg"]
          .setHeight(gUI::awardRowCount(row.awards) * number("iconRowHeight") + number("evaluationFrame"))
          .height();
  const int64_t reached = model->maxPrestige;
  // Looked up by achieveID and not by position, as listEvaluations leaves some rows out.
  const bool isClaimed = model->evaluateGet.contains(row.achieveID);
  const Prefab line =
      gFabsMgr(fabs).create("createEvaluateLine", {{"standing", row.need <= reached ? "gain" : "loss"},
                                                   {"reached", reached},
                                                   {"need", row.need},
                                                   {"isOpen", !isClaimed}});
  // Measured up from the card's lower edge, so the final height has to be known first.
  card.add(line).at(0, height - number("evaluationLineRise"));
  const Image stamp = line.image("_imgStamp");
  const CommonButton button =
      gUI::createCommonButton({.text = "领取奖励", .size = 24, .btnNewType = art("claimButtonArt")});
  line["_gClaim"].add(button);
  // Grey, yet a tap still says why it cannot be claimed.
  button.setGrey(reached >= row.need ? 0 : 1).setVisible(!isClaimed);
  // `row` and `host` are references, but [=] stores copies of the objects themselves, so a tap
  // long after the listing still has them.
  button.onRelease([=] { claimEvaluation(model, host, button, stamp, row); });
  return height;
}

void listEvaluations(ScrollView list, Model model, const details::Host& host) {
  // Evaluations without awards are skipped, so a position in this list is not a position in the
  // configuration.
  std::vector<Evaluation> rows;
  for (const Evaluation& row : model->config.evaluateAward)
    if (!row.awards.empty()) rows.push_back(row);
  // Shared by the two callbacks below: the row builder notes the top of the first unclaimed card,
  // whether its need is met or not, and the final step scrolls there.
  auto firstOpen = std::make_shared<std::optional<double>>();
  details::listOneATick(
      list, static_cast<int>(rows.size()),
      [=](int index, double top) {
        const Evaluation& row = rows[static_cast<size_t>(index - 1)];
        if (!*firstOpen && !model->evaluateGet.contains(row.achieveID)) *firstOpen = top;
        return addEvaluation(list, model, host, row, top);
      },
      [=] {
        // With everything claimed there is no card to go to, and the list stays where it is.
        if (!*firstOpen) return;
        const double end = -list.endPosition().y;
        // Positions further down are negative. With the first open card at 500 and the end at
        // -300, min(500, 300) scrolls to -300 and not past the end; an end above 0 turns negative
        // here and is raised to 0.
        list.scrollToPosition({.y = -std::min(**firstOpen, std::max(end, 0.0)), .time = 100ms});
      },
      number("rowGap"));
}

// Once in the claiming time, a tab left open asks the details again, since a claim may have come in
// elsewhere.
void reaskOnce(ScrollView list, Model model, const details::Host& host, std::shared_ptr<bool> isDue) {
  // Acts only while the flag is set and the phase is claiming; at other times it does nothing and
  // waits for the next phase change.
  const auto reask = [=] {
    if (!*isDue || model->activeTimeConfig.phase() != ActivityTime::Phase::claiming) return;
    *isDue = false;
    // The flag is cleared before the request, not in the reply, so a phase change in between
    // cannot send a second one. The dialog's tab holds the same flag, so opening the tab again
    // does not repeat the request either.
    model->reqActiveDetails(list.whileAlive([=] {
      list.removeChildren();
      // Back to the top before the cards are built anew, because listEvaluations does its own
      // scrolling once it has finished.
      list.jumpTo({0, 0});
      listEvaluations(list, model, host);
      host.refreshDots();
      model->storeAwardFlag();
    }));
  };
  // Covers a tab opened when claiming has already begun, without waiting for a phase change.
  reask();
  model->activeTimeConfig.onPhaseChange(list, [reask](ActivityTime::Phase) { reask(); });
}

void listIdentities(ScrollView list, const Model& model) {
  const Prefab head = gFabsMgr(fabs).create("createExtraAdd");
  list.add(head);
  // A copy, as the rows are added one a tick and the builder outlasts this method.
  const std::vector<IdentityRow> rows = model->config.extraAddConfig;
  const double headHeight = number("identityTop"), rowHeight = number("identityRowHeight");
  details::listOneATick(
      list, static_cast<int>(rows.size()),
      [list, rows, headHeight, rowHeight](int index, double top) {
        const IdentityRow& row = rows[static_cast<size_t>(index - 1)];
        const Prefab item = gFabsMgr(fabs).create("createExtraAddItem",
                                                  {{"identity", childModel::getIdentityName(row.identityID)},
                                                   {"learning", row.learning},
                                                   {"bonus", row.bonus}});
        // `top` leaves out the head, and an item is placed by its middle: with a head of 60 and
        // rows of 40, the first item lands at 60 + 0 + 20 = 80.
        list.add(item).at(list.width() / 2, headHeight + top + rowHeight / 2);
        return rowHeight;
      },
      {}, number("identityGap"));
}

phaseStrip::StripOptions stripOf(const YingtianAcViewModel& model) {
  return {.activeType = activeType2,
          .awardType = 1,
          .strRank = "当前排名：",
          .btnStr = "活动排名",
          .iRank = model.myRank,
          .homeEnd = false,
          .fontSize = 22,
          .btnType = art("stripButtonArt"),
          .imgHaveGetXY = gFabsMgr(fabs).point("stripStampAt")};
}

// The strip is given as a callback, so the rank in it is read from the model whenever the dialog
// asks. showRank only displays the rows that the model already holds and requests nothing itself.
details::RankAward rankAward(Node parent, Model model) {
  return {.model = model,
          .strip = [model] { return stripOf(*model); },
          .reqRank = [model](Callback done) { model->reqPersonalRank(done); },
          .showRank = [parent, model] { showRankList(parent, *model); },
          .reqAward =
              [model](Fn<void(const Awards&)> done) {
                // The flag is stored before `done` returns control to the dialog; reqSettle below
                // keeps the same order.
                model->reqGetAward([model, done](const Awards& awards) {
                  model->storeAwardFlag();
                  done(awards);
                });
              },
          .reqSettle =
              [model](Callback done) {
                model->reqActiveDetails([model, done] {
                  model->storeAwardFlag();
                  done();
                });
              }};
}

std::string datesOf(const ActivityTime& time) {
  return concat(timelib::formatDate(time.iStart), "-", timelib::formatDate(time.aEnd));
}

}  // namespace

Popup showDetails(Node parent, Model model, Callback onClose) {
  const ActivityTime& time = model->activeTimeConfig;
  // Opened before the settlement was over, its last second too, the evaluations will be asked for again.
  const auto isDue =
      std::make_shared<bool>(time.phase(ActivityTime::settledThroughEnd) <= ActivityTime::Phase::settling);
  model->storeAwardFlag();
  // The hours are left out only when pStart is 0 and pEnd is 24; a span from 9 to 24 shows them.
  // The identity tab has nothing to claim, so its last check is a constant false.
  return details::showDetailPanel(
      {.parent = parent,
       .maskAlpha = number("detailsShade"),
       .theme = "应天书院",
       .time = time,
       .dates = datesOf(time),
       .showsHours = !(time.pStart == 0 && time.pEnd == 24),
       .countdown = {.toStart = "活动开启倒计时", .afterPlay = "活动时间"},
       .summary = summary,
       .rules = model->tCurRule,
       .tabs = {{"排名奖励",
                 [model](ScrollView list, const details::Host&) {
                   details::listAwardTiers(list, rankTiers(model->config), details::RankRule::byExact,
                                           number("rowGap"));
                 },
                 rankAward(parent, model),
                 {},
                 [model] { return model->isRankClaimable(); }},
                {"评价奖励",
                 [model, isDue](ScrollView list, const details::Host& host) {
                   // Listed at once from what the model has, so the tab is not empty while a
                   // repeated request is under way.
                   listEvaluations(list, model, host);
                   reaskOnce(list, model, host, isDue);
                 },
                 std::nullopt,
                 {},
                 [model] { return model->isEvaluateGet(); },
                 {},
                 number("factsPanel")},
                {"身份名誉",
                 [model](ScrollView list, const details::Host&) { listIdentities(list, model); },
                 std::nullopt,
                 {},
                 [] { return false; },
                 {},
                 number("factsPanel")}},
       .onClose = std::move(onClose),
       .isCloseCalledAtTap = true});
}

Popup showRankList(Node parent, const YingtianAcViewModel& model) {
  // Rows and configuration are copied because the table's callbacks run later. The open popup thus
  // keeps its ranking even if the model receives a new one.
  const std::vector<PersonalRankRow> rows = model.personalRank;
  const Config config = model.config;
  rankPopup::Table table{.emptyTag = "_txtNoPlayerTip",
                         .rowBuilder = "createPersonalItem",
                         .count = static_cast<int>(rows.size()),
                         .valueTags = {"_txtName", "_txtEvaluate", "_txtPrestige"}};
  table.with = [rows, config](int place) {
    // Places count from 1. The evaluation is not part of the row but is worked out from its
    // prestige.
    const PersonalRankRow& row = rows[static_cast<size_t>(place - 1)];
    return Value{
        {"name", row.name}, {"evaluation", config.getEvaluaName(row.prestige)}, {"prestige", row.prestige}};
  };
  // Uses the same copied rows as the texts, so a tap opens the player who is shown at that place.
  table.onTap = [rows, parent](int place) {
    gUI::playerInfo({.userID = rows[static_cast<size_t>(place - 1)].userID, .parent = parent});
  };
  // The player's own line comes from the model and not from the rows, so it is filled even when
  // the player is not among them. It shows curPrestige, whereas the evaluation awards go by
  // maxPrestige.
  return rankPopup::showRankPanel({.parent = parent,
                                   .module = fabs,
                                   .builder = "createPersonalRank",
                                   .with = {{"ownName", userModel::data().nickName},
                                            {"ownRank", model.myRank.text()},
                                            {"ownPrestige", model.curPrestige},
                                            {"ownEvaluation", model.getEvaluaName(model.curPrestige)}},
                                   .tables = {table}});
}

}  // namespace yingtianAc
