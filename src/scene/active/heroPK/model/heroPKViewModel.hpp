#pragma once

#include <map>
#include <set>
#include <vector>

#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/servant.hpp"
#include "model/yamen/boutChain.hpp"
#include "scene/active/heroPK/rules/panelRules.hpp"
#include "scene/active/heroPK/rules/rules.hpp"
#include "scene/active/heroPK/rules/stored.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

namespace heroPK {

// What a replay shows: `fightSeed`, `myPosition` and the two sides' rows.
struct ReplayData {
  int64_t fightSeed = 0;
  int myPosition = 1;
  std::vector<yamen::bout::HeroServant> oneTServant, twoTServant;
  bool isOneEmpty = true, isTwoEmpty = true;  // the answer's lists, before blank rows stand in
};

// A servant's row in the dispatch panel.
enum class DispatchState : int { dispatchable = 1, restorable = 2, inLineUp = 3, exhausted = 4 };
struct DispatchEntry {
  Servant* servant = nullptr;
  DispatchState state = DispatchState::dispatchable;
};

struct RankListAnswer {
  int ownRank = 0;
  int64_t ownPopularity = 0, ownWins = 0;
  std::vector<RankRow> rows;
};

struct ExchangeState {
  std::map<int, int64_t> times;  // exchange id to times exchanged
};

// What a change touches, for the parts of the screens that redraw alone.
enum class Topic {
  standing,  // a fresh entry answer, an enlisting or a worship: the main screen's centre
  awards,    // the two lists' award states
  claims,    // whether points wait to be claimed
};

class HeroPKViewModel : public ViewModel, public phaseStrip::AwardState, public entryBar::OwnDot {
 public:
  HeroPKViewModel();

  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;
  bool isShowOutSideRed(int which = 0) const override;

  // Maps the entry answer and the configuration, then opens the screen.
  void reqEnter(const SceneParams& params, Reply enter) override;
  // The entry road again, for the answer alone: announced as the standing.
  void reqReentry();
  // Again only while the own race is counted and the player is still in the running: for panels that close
  // meanwhile.
  void reenterWhileCounting();
  // The award panel closes: the lists' dots are read again, as their result seconds may have passed
  // meanwhile, and the entry road runs again while the own race is counted.
  void closeAwards();
  void mapAnswers(const Value& reply, const Value& configuration);
  void mapEntry(const Value& reply);
  void mapConfig(const Value& configuration);

  void reqAwardView(Callback done);
  // List 1 the qualifier, 2 the final.
  void reqGetRankList(int list, Fn<void(const RankListAnswer&)> done);
  void reqGetAward(int list, Fn<void(const Awards&)> done);
  void reqEnlist(Callback done);
  // A search when `target` names a player; an empty search toasts and stops.
  void reqWorshipList(const PlayerKey& target, Callback done);
  void reqWorshipUser(const PlayerKey& target, Callback done);
  void reqSituation(const PlayerKey& goal, Callback done);
  void reqGetScore(int roundID, Fn<void(int64_t points)> done);
  void reqMatchDetails(Callback done);
  void reqMatch(Callback done);
  void reqSendServant(const std::vector<int>& servantIDs, int roundID, Callback done);
  // Hands over the answer's `stat`; -7 is a refusal that reaches here. A restore spends the prop and gives
  // the servant one more dispatch.
  void reqUseProp(int servantID, Fn<void(int stat)> done);
  void reqReView(int roundID, int64_t matchID, Callback done);
  void reqExchangeView(Callback done);
  void reqExchangeItem(int exchangeID, Callback done);
  void reqGetPowerRank(Callback done);

  // --- Rules over the model's state.
  const RaceInfo& getTimeStatusType();
  bool btnToast() { return getTimeStatusType().raceState > Phase::preparation; }
  Fall getIsDie(int rank);
  int getIsRedClaim();
  // Whether points wait, as a closing match list leaves them.
  void notePointsWaiting();
  // The main screen's status line told the player of the fall: no re-entry waits for the count any more.
  void noteFall() { hasFallen_ = true; }

  // --- Marks of the stored record.
  void noteAutoEnlistShown();
  void noteMatchesOpened();
  // The search's player goes to the front of the recent ones.
  void noteSearch(const PlayerKey& target, const std::string& name);
  // The result notice due for the own rank, if any, marked as shown; none while one is open, until
  // `noteNoticeClosed`.
  NoticeChoice takeNotice(int rank);
  void noteNoticeClosed() { isNoticeOpen_ = false; }
  bool getRedClaim();
  // The qualifier's and the final's claim; both false for a non-entrant.
  std::pair<bool, bool> getRed();
  int rankState(int activeType, int list, const Rank& = {}) const override;
  int checkInRankByRankType(int activeType, int list, const Rank& = {}) const override;
  // The own rank of the list that `baseMainInfo` item 6 names; -1 without that row.
  int ownRank() const;
  bool isOwn(const PlayerKey& key) const;
  PlayerKey ownKey() const;
  ActivityTime listTime(int list) const;

  // --- Dispatch: a visit's choice counts at once and is undone unless sent.
  void takeServant(int servantID) {
    dispatch.setHaveSend(servantID, DispatchBook::Op::dispatch, config.base);
  }
  void giveBackServant(int servantID) {
    dispatch.setHaveSend(servantID, DispatchBook::Op::withdraw, config.base);
  }
  void undoDispatchVisit() { dispatch.revert(); }
  int64_t dispatchesLeft(int servantID) const {
    return dispatch.getHaveSend(servantID, config.base).remaining;
  }
  // Dispatchable, restorable, in the saved line-up, exhausted; each by total attribute.
  std::vector<DispatchEntry> getServantList(const std::vector<int>& savedIDs) const;
  double getTotalAttr(const std::vector<int>& servantIDs) const;

  // --- Replay.
  static double getSkilllv(int skillID, int level);
  std::string getHurtText();
  static std::string getRandomData(int servantID);

  ActivityTime activeTimeConfig;
  int64_t areaID = 0;
  std::vector<int64_t> tJoinArea;
  MainInfo baseMainInfo;
  bool isPlayer = false;
  std::vector<RankRow> baseMainRank;
  AwardStateRow awardState[2];
  std::vector<FreeEntrant> freeStr;
  std::set<int> calcusIndex;
  Config config;
  RaceInfo tNowRaceInfo;
  std::vector<MatchRow> matchList;
  int matchViewRank = 0;
  int64_t matchViewWin = 0;
  SituationInfo tWorshipInfo;
  std::vector<MatchRow> tWorshipDetailList;
  std::set<int> tScoreGet;
  DispatchBook dispatch;
  std::vector<std::pair<BracketEntrant, BracketEntrant>> bracketPairs;
  std::vector<WorshipRow> tWorshipList;
  ExchangeState exchange;
  int64_t surIntegral = 0;
  ReplayData replay;

 protected:
  RequestScope scope() const override;

 private:
  std::optional<ActivityTime> currentRun() const;
  // The cross-server address and the servers taking part.
  void mapCrossServer();
  // The entry answer and the configuration, both fetched.
  void fetchEntry(Fn<void(const Value& reply, const Value& configuration)> done);
  void send(const std::string& code, const Value& fields, Reply onReply, RequestOptions options = {});

  int64_t areaType_ = 0;
  bool isExchangePending_ = true;
  int lastHurt_ = 0;
  bool hasFallen_ = false;
  bool isNoticeOpen_ = false;
};

}  // namespace heroPK
