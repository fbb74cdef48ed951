#pragma once

#include "gamelib/awards/owedAwards.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/child.hpp"
#include "scene/active/show/model/config.hpp"
#include "scene/active/show/rules/chance.hpp"
#include "scene/active/show/rules/lines.hpp"
#include "scene/active/show/rules/rows.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

struct Prop;

namespace show {

// The two awards, by the wire code that requests and the shared strip carry.
enum class AwardKind { chanceRank = 1, selection = 2 };
constexpr int awardCode(AwardKind kind) { return static_cast<int>(kind); }

struct SupportOrder {
  bool isMyFlag = false;
  int princeID = 0;  // the target's place
  PlayerKey target;
  std::string targetName;
  int propID = 0;
  int64_t number = 1;
};

// What a support did: the props the server took, the score they added and the awards they brought.
struct SupportResult {
  int64_t spent = 0, score = 0;
  Awards awards;
};

// What a change touches, for the parts of the screens that redraw alone.
enum class Topic {
  counts,    // the entrants of the places
  dispatch,  // the own child went to a place, which counts it too
  support,   // a support's totals, told once its awards have been seen
  messages,  // the supports received since the last visit
  prop,      // the support prop picked
  searches,  // the players searched for lately
  outcome,   // the own outcome and chance rank, as the award list tells them
};

class ShowViewModel : public ViewModel, public phaseStrip::AwardState {
 public:
  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int digit) const override;
  // The kind of show that an opening names, before anything is mapped for it.
  void takeOpening(const SceneParams& params);
  // Maps the award states, the own entry and the configuration, then opens the screen.
  void reqEnter(const SceneParams& params, Reply enter) override;
  // The same handed over with an opening: [award states, [entry, configuration]].
  void mapEntered(const Value& enterData) override;
  // The own entry and the configuration again, mapped before `done`: the re-entry at the result time.
  void reqEnter2(Callback done);
  // The award states come first: they name the cross-server address that the entry goes to.
  void mapAwardStates(const Value& awardStates);
  void mapEntry(const Value& reply);
  void mapConfig(const Value& record);

  void reqEnterPlace(int placeID, Callback done);
  void reqChooseChiled(int childID, int placeID, Callback done);
  void reqRankList(int placeID, Callback done);
  void reqSearchEnter(int placeID, Callback done);
  void reqSearch(PlayerKey goal, Callback done);
  void reqSupport(const SupportOrder& order, Fn<void(const SupportResult&)> done);
  void reqMessage(Callback done);
  void reqEnterAwardList(Callback done);
  void reqAwardList(Callback done);
  void reqSupportAwardList(Callback done);
  // The awards are owed until the claim popup pays them.
  void reqOnceAward(Fn<void(int outcomeKind)> done);
  void reqSupportAward(Callback done);
  void reqMyRank(Callback done);

  const ShowKind& kind() const { return kindOf(rankType); }
  ActivityTime::Phase phase() const { return activeTimeConfig.phase(); }
  // Dispatch and support, only while play runs.
  bool isCanJoin() const { return phase() == ActivityTime::Phase::running; }
  // From the result time, `aEnd` + `computeTime`.
  bool isAfterResult() const { return phase() >= ActivityTime::Phase::claiming; }
  // Support goes on through the last second of play; past it the controls tell so and refuse.
  bool refusesSupport() const;
  std::vector<Child*> getChildInfo() const;
  std::vector<Prop*> getStoragePropList() const;
  int propIndex() const;
  int rankState(int, int award, const Rank&) const override;
  int checkInRankByRankType(int, int award, const Rank&) const override;
  bool isAwardOwed(AwardKind kind) const { return checkInRankByRankType(0, awardCode(kind), {}) == 1; }
  bool getRed() const;
  RuleTexts txtCurRule() const;
  std::string palaceName(int placeID) const;
  std::string princeName(int placeID) const;
  Percentage ownChance() const;

  // The ceremony's trigger: once per event, after the results are out.
  void isResAni(Callback onReady);
  ShowStore store() const;
  void saveStore(const ShowStore& stored) const;
  void setSelectSupport(PlayerKey goal);
  // The place's support list with the own entrant in it, which also counts the place's entrants.
  void sortSupport(int placeID);
  // The search list's totals are the place's own again, as the place is drawn or a support's totals shown.
  void resetSearchTotals();
  void showSupportTotals();
  // The entrant that the support card works on: one of the search list, or the own one of the place.
  void targetEntrant(const EntrantRow& row, int placeID);
  void targetOwnEntrant(int placeID);
  void pickProp(int propID);
  // A place opened from the venue runs only the own supports made in it.
  void clearOwnNotices() { tNoticeSupport.clear(); }
  // The chance rank list finds the own row as it fills it.
  void seeChanceRow(int place);
  std::string getTalkText(int kind, std::optional<int> pick = {});
  // A line of the place's dialogue; every caller passes variant 0. Empty past the script's end.
  ScriptLine getDialog(int placeID, int variant, int index) const;

  int rankType = daughters.code();
  ActivityTime activeTimeConfig;
  Config config;
  int shiliFlag = 1;
  bool isAward[3] = {};  // by award code: whether it was claimed
  OwnEntry selectedInfo;
  std::vector<ReceivedSupport> leaveMsg, myMessage;
  std::map<int, int64_t> princeNum;
  std::vector<SupportNotice> tNotice;
  std::vector<OwnNotice> tNoticeSupport;
  PlaceSummary showPlaceInfo, myShowRankInfo;
  std::vector<EntrantRow> showPlaceRank, showRankList, otherList;
  int64_t otherTotalAttribute = 0, otherTotalSupport = 0;
  SupportTarget messData;
  std::vector<ResultRow> resultList;
  std::vector<ChanceRankRow> rankListInfo;
  int64_t myChanceRank = 0;
  double myChance = 0;
  int64_t myShiliRank = 0;
  int selectPropID = 0;
  Awards tReward;
  OwedAwards owed;

 protected:
  RequestScope scope() const override;

 private:
  void send(const std::string& code, const Value& fields, Reply onReply);
  // The own entrant as the place's summary sees it.
  EntrantRow ownEntrant() const;
  // The place's top rows end on the own entrant when it ranks below them.
  void pinOwnRow();
  // The last run of the kind, when several match.
  static ActivityTime runOf(int rankType);
  bool isResultListDue_ = true;
  int lastLine_ = 0;
};

}  // namespace show
