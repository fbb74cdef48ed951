#pragma once

#include <map>
#include <set>

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/noticeGoto.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/award.hpp"
#include "scene/active/summit/rows.hpp"
#include "scene/shared/contest/contestModel.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

namespace summit {

// Orders runs by their start, then by type.
bool timeCompare(const ActivityTime& a, const ActivityTime& b);
// The contests of `umbrella`'s window among `runs`, in their order.
std::vector<ActivityTime> windowOf(const ActivityTime& umbrella, const std::vector<ActivityTime>& runs);
// Running, then settling or claiming, then coming, then past; each by `timeCompare`.
std::vector<ActivityTime> displayOrder(std::vector<ActivityTime> runs, int64_t now);
// Form 1: 【a】、【b】; 2: a、b; 4: 【a】【b】, a line break, 【c】【d】; any other: "".
std::string titleText(std::vector<ActivityTime> runs, int form);
std::string contestTitle(int smallType);

// A day's text and the players worshipped on it.
using WorshipDays = std::map<std::string, std::set<PlayerKey>>;

class SummitViewModel : public ViewModel,
                        public phaseStrip::AwardState,
                        public entryBar::OpenRuns,
                        public SummitSchedule {
 public:
  // What the screens redraw on: the own rows of the award list and the claims; the gold packs bought; a
  // ranking fetched again.
  enum class Topic { awards, goldPacks, ranks };

  bool getIsOpen(int = 0) const override;
  NoticeGoto getIsNoticeGoto(int) const override { return getIsOpen(); }
  std::optional<ActivityTime> activeTimeConfig() const override;
  std::string getSummitActive(int form) const override;
  std::vector<ActivityTime> getSummitRuns() const;
  // Sets `DistrictID2`.
  std::vector<ActivityTime> getOpenActive() const override;
  // Sets `DistrictID` when a contest is open for the shop.
  void getOpenShop();
  // Refills `tAwardTimeRank`.
  bool getIsAwardTime();
  // The times a gold pack of this shop or a paid pack was bought.
  int getHaveBuy(PackKind kind, int giftID) const;

  std::optional<std::string> mappingEnterUrl() const;
  // The 200200 answer, for the contests' model first, so that the summit's address is the one left.
  void mapEntered(const Value& reply) override;
  void mappingEnter(const Value& reply);
  void getIsCanJoin(int propID);
  // The 110000_GC answer: both lists and both own rows.
  void mapRanks(const Value& reply);
  // Each champion of the answer, beside those of the other contests.
  void mapChampions(const Value& reply);

  int rankState(int activeType, int awardType, const Rank& = {}) const override;
  int checkInRankByRankType(int activeType, int awardType, const Rank& = {}) const override;
  int getRed() const;
  // Reads the rank-award button's dot again; the main screen does so with its own award-list answers only.
  void readAwardNews() { isExistRed = getRed() == 1; }
  std::vector<PersonalRow> getNotMyAreaRankData() const;
  bool isWorship(const PlayerKey& player) const;
  RuleTexts getActiveDetailsText() const;

  // Opens the scene once the entry, its ranks and, for `goList`, the champions are mapped.
  void reqEnter(const SceneParams& params, Reply enter) override;
  void reqEnter2(Reply done);
  void reqChampion(Reply done);
  void reqEnterAwardList(Callback done = {});
  void reqRankList(int listType, Callback done);
  void reqSearch(const PlayerKey& goal, Callback done);
  void reqGetMyAreaRank(Callback done);
  // The strips built after it leave the claimed stamp to the claim's own.
  void reqAward(int awardType, Fn<void(const Awards&)> done);
  void reqWorshipInfo(Callback done);
  void reqWorship(const PlayerKey& player, Fn<void(const Award&)> done);
  // Without an open contest it toasts and calls nothing.
  void reqShop(Callback done);
  void reqBuyGift(int packageID, int64_t useGold, Callback done);

  // The model that the screens of the contests run on, made with the first use.
  const std::shared_ptr<contest::ContestModel>& contest();
  // A contest's requests go to its own address from `pointAtContest` on, and the summit's to the summit's
  // again from `leaveContest`; a contest's screen stands over the summit's from `showContest` until then.
  void pointAtContest(int smallType) const;
  void showContest() { isInContest_ = true; }
  void leaveContest();
  bool isInContest() const { return isInContest_; }

  ActivityTime umbrella;
  int64_t areaID = 0;
  Settings settings;
  std::vector<ActivityTime> shopRuns;
  mutable int DistrictID2 = 0;
  int DistrictID = 0;
  std::set<int> tAwardTimeRank;  // the contests whose settlement is over
  std::map<int, Champion> championInfo;
  int seasonID = 0;
  std::vector<Bought> goldGiftNum;
  bool isContest = false;
  int propID = 0;
  std::map<int, int> isAward;  // by award kind; 1 once claimed
  OwnRow myRankInfo{Rank::from("暂无名次"), "99", ""};
  OwnRow myAreaInfo{Rank(1), "900", ""};
  std::vector<PersonalRow> personalRankInfo;
  std::vector<AreaRow> areaRankInfo;
  std::vector<PersonalRow> myAreaRankInfo;  // most popular first
  bool isExistRed = false;                  // the rank-award button's dot, as last read
  Awards tReward;
  int worshipsUsed = 0;
  std::optional<Award> awardWorship;
  std::optional<FoundPlayer> otherInfo;
  WorshipDays worshipSummit;

 private:
  // What the cross-server requests carry.
  RequestScope crossScope() const;
  void crossRequest(const std::string& code, const Value& fields, Reply onReply);
  std::optional<ActivityTime> lastUmbrella() const;
  void saveWorship() const;

  std::shared_ptr<contest::ContestModel> contest_;
  bool isInContest_ = false;
};

}  // namespace summit
