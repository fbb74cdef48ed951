// The rank and award view: personal and camp tiers with their strips, and the kill preview.
#include "model/userModel.hpp"
#include "scene/active/deadRising/rules/rankRules.hpp"
#include "scene/active/deadRising/screens/panels.hpp"
#include "scene/shared/boss/rankPanels.hpp"
#include "scene/shared/mvpVote/votePanel.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace deadRising {
namespace {

using boss::RankKind;
using Phase = ActivityTime::Phase;

// The siege's rank types: 1 personal, 2 the camp.
int rankTypeOf(RankKind kind) { return kind == RankKind::personal ? 1 : 2; }
// Takes the award type as a RankKind value: personal gives 1, and any other value gives 2.
int rankTypeOf(int awardType) { return rankTypeOf(RankKind(awardType)); }

AwardTiers tiersOf(const std::vector<TierRow>& rows) {
  AwardTiers tiers;
  for (const TierRow& row : rows) tiers.push_back({row.first, row.last, row.awards});
  return tiers;
}

boss::RankRow rowOf(const SiegeRankRow& row) { return {row.key, row.name, row.score}; }

// Lets the shared rank view run on the siege's model, translating its rank kinds into the siege's
// types. It shares ownership of the model, so the data lasts as long as the view needs it. Both
// tier tables are converted once, on construction, because tiers() returns references that must
// stay valid.
class SiegeRanks : public boss::RankModel {
 public:
  explicit SiegeRanks(std::shared_ptr<DeadRisingViewModel> data)
      : data_(std::move(data)),
        personal_(tiersOf(data_->deadViewInfo.personReward)),
        camps_(tiersOf(data_->deadViewInfo.groupReward)) {}

  int rankState(int activeType, int awardType, const Rank& rank) const override {
    return data_->rankState(activeType, rankTypeOf(awardType), rank);
  }
  int checkInRankByRankType(int activeType, int awardType, const Rank& rank) const override {
    return data_->checkInRankByRankType(activeType, rankTypeOf(awardType), rank);
  }
  int activeType() const override { return data_->activeType; }
  const ActivityTime& timeConfig() const override {
    // Worked out afresh on every call, since it depends on the current time. The member exists
    // only to return a reference, so a caller holding an earlier one sees it change with the next
    // call.
    time_ = stripTime(data_->activeTimeConfig, data_->iActiveEarlyEndTime, timelib::getCurTime());
    return time_;
  }
  int64_t claimsFrom() const override {
    // Claims open once the computing time after the early end has passed: an end at 1000 and a
    // computeTime of 300 give 1300.
    return data_->iActiveEarlyEndTime + data_->activeTimeConfig.computeTime;
  }
  bool isSpectator() const override { return data_->isPlayer != 1; }
  const AwardTiers& tiers(RankKind kind) const override {
    return kind == RankKind::personal ? personal_ : camps_;
  }
  Rank ownRank(RankKind kind) const override {
    return kind == RankKind::personal ? data_->myInfo.personal : data_->myInfo.camp;
  }
  void reqOwnRanks(Callback done) override { data_->reqEnterRanking(std::move(done)); }
  void reqRankList(RankKind kind, Fn<void(const boss::RankList&)> done) override {
    // The answer may come after the view, and this with it, has gone.
    data_->reqRankList(rankTypeOf(kind), [data = data_, kind, done] {
      const bool isPersonal = kind == RankKind::personal;
      // Read when the answer is in, so the own rank comes from the same moment as the rows.
      boss::RankList list{.ownRank = isPersonal ? data->myInfo.personal : data->myInfo.camp};
      for (const SiegeRankRow& row : isPersonal ? data->tPersonRank : data->tOtherRank)
        list.rows.push_back(rowOf(row));
      done(list);
    });
  }
  void reqClaim(RankKind kind, Fn<void(const Awards&)> done) override {
    data_->reqGetAward(rankTypeOf(kind), std::move(done));
  }

 private:
  const std::shared_ptr<DeadRisingViewModel> data_;
  const AwardTiers personal_, camps_;
  mutable ActivityTime time_;
};

constexpr const char* captionArt = "assets/image/scene/allianceRank/tip/";

// With MVP voting on, the captions carry the list number twice.
std::string captionOf(int list) {
  return userModel::data().isOpenMvpVote.isOn() ? concat(captionArt, list, "_", list, ".png")
                                                : concat(captionArt, list, ".png");
}

boss::TierCards personalCards(const std::vector<TierRow>& rows) {
  boss::TierCards cards{.top = 20, .gap = 20};
  // The place is the card's position, not a rank: tiers 1-1, 2-3 and 4-10 get places 1, 2 and 3.
  for (int place = 1; const TierRow& row : rows)
    cards.cards.push_back({.place = place++, .min = row.first, .max = row.last, .lists = {{"", row.awards}}});
  return cards;
}

// Each card joins the two award lists of one rank range, each under its own caption. Unlike the
// personal cards, the place here is the last rank of the range, so a tier 2-3 has place 3.
boss::TierCards allianceCards(const DeadRisingViewModel& model) {
  boss::TierCards cards{.top = 20, .gap = 10};
  const bool showsTaker = userModel::data().isOpenMvpVote.isOn() && model.firstMvp.has_value();
  for (const TierPair& pair : tierPairs(model.deadViewInfo.groupReward)) {
    boss::TierCardOptions card{.place = pair.last, .min = pair.first, .max = pair.last};
    card.lists = {{captionOf(1), pair.lists[0]}, {captionOf(2), pair.lists[1]}};
    // Only the first card names the taker, on its second list. The test for an empty vector works
    // because the card is pushed after it.
    if (showsTaker && cards.cards.empty())
      card.lists[1].note = stringUtil::format("{1}领取了该奖励", model.firstMvp.value_or(""));
    cards.cards.push_back(std::move(card));
  }
  return cards;
}

// The vote panel needs the answer's data, so it opens only when that arrives, and only if the view
// is still there. Each vote cast goes through the model, and its answer is turned into VoteData
// before the panel gets it.
void openVote(const std::shared_ptr<DeadRisingViewModel>& model, Node view) {
  gMusic::playEffect("button");
  model->reqAllianceVote(view.whileAlive([model, view](const Value& answer) {
    const auto voteFun = [model](int64_t candidateID, contest::Voted done) {
      model->reqVote(candidateID, [done](const Value& answer) { done(contest::VoteData::from(answer)); });
    };
    view.add(contest::allianceMvpVoteView({.timeData = model->activeTimeConfig,
                                           .resData = contest::VoteData::from(answer),
                                           .voteFun = voteFun}));
  }));
}

void dressStrip(const std::shared_ptr<DeadRisingViewModel>& model, RankKind kind, Node view,
                phaseStrip::StripOptions& strip) {
  const bool isCamp = kind == RankKind::server, isAreas = model->isServerCamps;
  strip.strRank = !isCamp ? "个人排名：" : isAreas ? "区服排名：" : "联盟排名：";
  strip.btnStr = !isCamp ? "个人榜单" : isAreas ? "区服榜单" : "联盟榜单";
  strip.fontSize = 24;
  // Someone who isn't a player counts as not having joined, except on the camp tab with server
  // camps, where the whole area is ranked. For them noJoin is true on the personal tab and false
  // on that one.
  strip.noJoin = model->isPlayer != 1 && !(isCamp && isAreas);
  // The MVP name, its claimed state and the vote button belong to alliance camps alone.
  if (!isCamp || isAreas) return;
  strip.mvpName = model->myAllMvp;
  strip.isMvpGet = model->isMvpGet;
  if (userModel::data().isOpenMvpVote.isOn()) strip.onVote = [model, view] { openVote(model, view); };
}

// The open tab and its dots read the dates again once play is over.
void rereadAtPlayEnd(Node view, const ActivityTime& time, Callback reread) {
  // Nothing to wait for if play is already over. Otherwise a node under the view carries the
  // watch, so it ends with the view, and it removes itself on the first phase past running, so the
  // reread happens once.
  if (time.phase() > Phase::running) return;
  const Node watch = newGroup(view);
  time.onPhaseChange(watch, [watch, reread](Phase phase) {
    if (phase <= Phase::running) return;
    watch.removeSelf();
    reread();
  });
}

}  // namespace

void openRankView(Siege& siege, Callback closed) {
  const std::shared_ptr<DeadRisingViewModel> model = siege.model;
  boss::RankLook look{
      .serverTiersName = model->isServerCamps ? "区服排名" : "联盟排名",
      .congratulation = "恭喜大人成功领取第{1}名奖励",
      .page = boss::RankPage{
          .module = "shared.boss.rankPanelsFabs", .rankFrame = 960, .rankList = 950, .extraList = 1140}};
  // Filled by reference through onRefresh, so showRankRewards has to call that before it returns;
  // rereadAtPlayEnd then takes its own copy. A call after this function has ended would write to a
  // local that is gone.
  Callback reread;
  const Node view = boss::showRankRewards(
      {.parent = siege.view,
       .model = std::make_shared<SiegeRanks>(model),
       .look = look,
       .extraTabs = {{"击杀预览", [model](ScrollView list) { listKindCards(list, *model); }}},
       .onComplete = std::move(closed),
       .tierCards =
           [model](RankKind kind) {
             if (kind == RankKind::personal) return personalCards(model->deadViewInfo.personReward);
             // Server camps have one award list for each tier, so they use the personal layout;
             // alliances need the paired one.
             return model->isServerCamps ? personalCards(model->deadViewInfo.groupReward)
                                         : allianceCards(*model);
           },
       .dressStrip = [model](RankKind kind, Node view,
                             phaseStrip::StripOptions& strip) { dressStrip(model, kind, view, strip); },
       .openList =
           [&siege](RankKind kind, Node view, Callback closed) {
             gMusic::playEffect("button");
             // The siege is held by reference here and must outlive the view. The list reports its
             // type on closing, which the shared view doesn't take, so it is dropped.
             openRankList(siege, rankTypeOf(kind), [closed](int) { closed(); }, view);
           },
       .onRefresh = [&reread](Callback refresh) { reread = std::move(refresh); }});
  rereadAtPlayEnd(view, model->activeTimeConfig, reread);
}

}  // namespace deadRising
