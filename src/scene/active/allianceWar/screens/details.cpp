/*
 * Fills the shared detail dialog for the alliance war: schedule, servers, rules, summary and one
 * award tab. The tab's callbacks turn the dialog's wishes into requests to the model and pass the
 * answers back. Popups are held back from the opening until the dialog closes, when waiting
 * messages are handed on to the reports.
 */
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/allianceWar/model/screenPanels.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "scene/shared/contest/tierLists.hpp"
#include "scene/shared/details/awardGain.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "util/stringUtil.hpp"

namespace allianceWar {
namespace {

// clang-format off
constexpr const char* summary = "活动期间，拥有【{1}】的玩家方可参与跨服联盟割据战活动；活动期间内，参赛玩家以联盟为单位，与其他联盟进行地区的争夺来扩张自己的领地；活动结束时根据联盟占领的总地区数进行排名可领取丰厚奖励。";
// clang-format on

bool isVoteOn() { return userModel::data().isOpenMvpVote.isOn(); }

// Each reward row becomes one tier and keeps its place in the order, with the row's first and last
// rank as the tier's bounds.
AwardTiers tiersOf(const std::vector<RewardRow>& rows) {
  AwardTiers tiers;
  for (const RewardRow& row : rows)
    tiers.push_back(
        {.min = row.firstRank, .max = row.lastRank, .rewardFormat = row.awards, .positionId = row.kind});
  return tiers;
}

// The canvas-placed bands stand where the dialog's list would. A band starts above the foot of the one
// before, over the frame's shadow.
void listBands(ScrollView list, const AllianceWarData& data) {
  // A claimer is named only while the vote is on and the model knows a first MVP; otherwise the
  // tiers get none.
  const std::optional<std::string> claimer =
      isVoteOn() && !data.firstMvp.empty() ? std::optional(data.firstMvp) : std::nullopt;
  const Node bands = contest::createAllianceTiers(tiersOf(data.multiAllianceAward), claimer,
                                                  {.list = {.width = mapFabs().number("bandListWidth"),
                                                            .gap = -mapFabs().number("bandOverlap"),
                                                            .bottomPadding = 0}});
  // The bands become a sibling of the list, so its bounds are taken in the parent's coordinates.
  // They keep their own width but take the list's height, and the list is hidden once its area has
  // been read.
  const Bounds area = list.boundsInParent();
  list.parent().add(bands).at(area.centre()).setSize(bands.width(), area.height());
  list.hide();
}

// Gathers what the dialog needs for the award tab. The callbacks hold the model itself and read
// its data when they are called, so a claim or settlement made meanwhile shows in the next strip
// or celebration.
details::RankAward allianceAward(Node root, const WarModel& model) {
  details::RankAward award{
      .model = model,
      .strip =
          [model] {
            const AllianceWarData& data = model->data;
            return phaseStrip::StripOptions{.activeType = activeType,
                                            .awardType = 1,
                                            .strRank = "联盟排名：",
                                            .btnStr = "联盟榜单",
                                            .iRank = Rank::from(Value(data.alliRank)),
                                            .noJoin = !data.isPlayer,
                                            .isMvpGet = data.isMvpGet ? 1 : 0,
                                            .mvpName = data.myMVPName,
                                            .homeEnd = false};
          },
      .reqAward = [root, model](Fn<void(const Awards&)> done) { model->reqGetAward(root.whileAlive(done)); },
      .celebrate =
          [model](Node over, const Awards& awards) {
            const Rank rank = Rank::from(Value(model->data.alliRank));
            details::showAwardGain(over, awards, details::GainKind::alliancePlace, rank.place());
          },
      .reqSettle = [root, model](Callback done) { model->reqActiveDetails(root.whileAlive(done)); }};
  // Carries the ranking from reqRank to showRank, which run at different times and so share one
  // vector. Until an answer has come it is empty.
  const auto rows = std::make_shared<std::vector<RegionRow>>();
  award.reqRank = [model, rows](Callback done) {
    model->reqGetAlliRankList([rows, done](const std::vector<RegionRow>& list) {
      *rows = list;
      // Called only after the rows are stored, so that showRank finds them if the dialog goes on
      // to it from here.
      done();
    });
  };
  award.showRank = [root, model, rows] { openAllianceRanks(root, model, *rows); };
  // Decided once, as the dialog opens. With the vote off the field stays unset and no vote
  // requests are offered.
  if (isVoteOn()) {
    award.vote = details::RankAward::Vote{
        .reqVotes =
            [model](contest::Voted done) {
              model->reqAllianceVote([done](const Value& reply) { done(contest::VoteData::from(reply)); });
            },
        .voteFun =
            [model](int64_t candidateID, contest::Voted done) {
              model->reqVote(candidateID,
                             [done](const Value& reply) { done(contest::VoteData::from(reply)); });
            }};
  }
  return award;
}

}  // namespace

void openDetails(Node root, const WarModel& model, Callback onClose, Callback onReports) {
  const AllianceWarData& data = model->data;
  // Held back before the dialog is built and released in `close`, so the two calls must stay
  // paired.
  model->allowPopups(false);
  details::Tab alliance{
      .name = "联盟奖励",
      .fill = [model](ScrollView list, const details::Host&) { listBands(list, model->data); },
      .award = allianceAward(root, model)};
  // Popups are allowed again before the caller's onClose runs. The messages are looked up only
  // after that, so those that came in while the dialog was open count too, and with none onReports
  // isn't called.
  const auto close = [model, onClose, onReports] {
    model->allowPopups(true);
    onClose();
    if (!model->data.tMessage.empty()) onReports();
  };
  details::showDetailPanel({.parent = root,
                            .maskAlpha = 0.7,
                            .theme = "联盟割据",
                            .time = data.activeTimeConfig,
                            .showsHours = true,
                            .countdown = {.toStart = "活动开始倒计时", .afterPlay = "活动时间"},
                            .areas = data.areaList,
                            .areaLook = {.title = mapFabs().picture("serversTitle"), .top = 30, .frame = 2},
                            .summary = stringUtil::format(summary, propModel::getPropName(data.propID)),
                            .rules = data.tCurRule,
                            .tabs = {std::move(alliance)},
                            // After a claim or a settlement.
                            .onOpen =
                                [model](const details::Host& host) {
                                  // The subscription is tied to the dialog's root, and each change
                                  // of the awards refreshes its dots.
                                  model->onChange(host.root, Topic::awards, host.refreshDots);
                                },
                            .onClose = close,
                            // The reports take over from the details at once.
                            .closesAtOnce = [model] { return !model->data.tMessage.empty(); }});
}

}  // namespace allianceWar
