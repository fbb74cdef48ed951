#pragma once

#include <map>

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/deadRising/rules/fight.hpp"
#include "scene/shared/boss/shopModel.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

// The zombie siege: alliances (428) or whole servers (429) defend their gates. One model serves both.
namespace deadRising {

enum class Side { defend = 1, attack = 2 };

// The player's standing.
struct MyInfo {
  Rank personal, camp;
  int64_t rankInfo = 0;  // kept, shown nowhere
  int earlyEnd = 0;      // 1: the contest ended before its time
  std::string allianceName;
  int64_t score = 0, gateHP = 0;
};

// The enemy camp whose map is open.
struct AttackView {
  MapState map;
  std::string sEnemyName;
  PlayerKey camp;  // {alliance id, server}
};

struct GatePicture {
  std::string path;
  int state = 1;  // 1 whole, 2 burning, 3 fallen
};

// The own map's counts when the player last left it, for the next offline summary.
struct SiegeMemory {
  int64_t iStart = 0;
  std::array<int64_t, kindCount> tZombieNum{};

  static SiegeMemory from(const Value& stored);
  Value toValue() const;
};

// What a map sync or a gate report hands back.
struct GateReport {
  Diff diff;
  int hits = 0;
  bool isMismatch = false;  // the server counted other hits: sync instead
};

// What a change touches, for the parts of the screens that redraw alone.
enum class Topic {
  ranks,        // the rank lists and the own standing, which the defend map's strip shows
  defenceNews,  // whether defence messages wait unread
};

class DeadRisingViewModel : public ViewModel, public phaseStrip::AwardState {
 public:
  DeadRisingViewModel();

  bool getIsOpen(int smallType) const override;
  NoticeGoto getIsNoticeGoto(int digit) const override;
  void isArea(int type);
  // The award states, the entry and the configuration, each mapped as it answers; the scene opens on a
  // ready model.
  void reqEnter(const SceneParams& params, Reply enter) override;
  void reqEntry(Reply done);
  std::string mappingEnterUrl();
  void mapAwardStates(const Value& reply);
  void mapAnswers(const Value& entry, const Value& config);
  void mapEntry(const Value& reply);
  void mapConfig(const Value& config);
  void getIsCanJoin(int canJoin);

  int rankState(int activeType, int rankType, const Rank& = {}) const override;
  int checkInRankByRankType(int activeType, int rankType, const Rank& = {}) const override;
  boss::WindowStatus getTimeStatus() const;
  // The dates as this camp lives them: its play ends where its fighting ended.
  ActivityTime campClock() const;
  bool isOpenNow() const { return getTimeStatus().status == boss::Window::open; }
  // At most five, the own among them: 1 camps, 2 players.
  std::vector<SiegeRankRow> getMainRankData(int rankType) const;
  RuleTexts ruleExtract() const;
  GatePicture getDoorImgPathBgHp(int64_t gateHP, Side side) const;

  // The march of a map, by the server clock now.
  March march() const;
  MapState& mapOf(Side side) { return side == Side::defend ? defendMap : attackView.map; }
  PlayerKey ownCamp() const;
  std::string getZombieNameByType(int kind) const { return deadViewInfo.kind(kind).name; }
  std::string getZombieEffectByType(int kind) const;
  std::string getZombiePropEffectByType(int kind) const;
  BuffTable getGroupBuff(PlayerKey camp) const;
  std::vector<CampRow> getNoSelfAllianceOrAreaMsg() const;
  std::vector<CampRow> getEnemyMsg() const { return enemyCamps(tAllianceList, tEnemyIDList, isServerCamps); }
  std::vector<DeployMsg> getDeployMsgByType(int listType) const;
  std::vector<OfflineGroup> gettOffLineMsg() const { return offlineGroups(tLeaveMsg.players); }
  // The own map's counts, kept for the next offline summary.
  void storeZombieNum() const;
  SiegeMemory memory() const;

  // What the screens choose or have seen.
  // The camp list's server filter: 0 every server, else the joined server by its place from 1.
  void chooseCampServer(int choice);
  // The zombie list's order, by its place in `March::listOrders` from 1.
  void chooseZombieOrder(int order) { iSortTypeZombie = order; }
  // The strip's tab, 1 camps and 2 players, which the lists over the map reload too.
  void chooseStripTab(int tab) { stripTab_ = tab; }
  // The player has opened the defence messages.
  void readDefenceNews();

  // Requests. `failed` runs after a refusal or failure has been answered, as for a touch shield.
  void reqEnterRanking(Callback done, Callback failed = {});
  void reqAllianceVote(Reply done, Callback failed = {});
  void reqVote(int64_t mvpUserID, Reply done, Callback failed = {});
  // 1 players, 2 camps; it announces the ranks, as a sync of the own map does when the gate has moved.
  void reqRankList(int listType, Callback done, Callback failed = {});
  // The list of the strip's open tab.
  void reqStripRanks(Callback done, Callback failed = {}) { reqRankList(3 - stripTab_, done, failed); }
  void reqCrashDoor(const Zombies& crashed, Side side, Fn<void(const GateReport&)> done,
                    Callback failed = {});
  void reqEnterdefendMap(Callback done, Callback failed = {});
  // `done` gets no diff when the map had not changed.
  void reqRefreshZombie(Side side, Fn<void(std::optional<Diff>)> done, Callback failed = {});
  void reqDefendMsg(Callback done, Callback failed = {});
  void reqGetDeployMsg(Callback done, Callback failed = {});
  void reqEnterDeployView(Callback done, Callback failed = {});
  void reqEnterAttackMap(const CampRow& camp, Callback done, Callback failed = {});
  // `putType` 1 spends free dispatches, 2 props. Push mode hands back no diff: the zombies come by push.
  void reqThrowZombie(int kind, int putTimes, int putType, Fn<void(std::optional<Diff>)> done,
                      Callback failed = {});
  void reqFightView(int64_t zombieID, Callback done, Callback failed = {});
  // `done(welfareChanged, outcome)`; a -7 refusal shows its message and then runs `closed`.
  void reqStartFight(int64_t zombieID, int kind, int servantID, Fn<void(bool, DispatchGain)> done,
                     Callback closed, Callback failed = {});
  void reqRestoreServant(int servantID, Callback done, Callback failed = {});
  void reqGetAward(int rankType, Fn<void(const Awards&)> done, Callback failed = {});
  void reqActivityShop(Callback done, Callback failed = {});
  void reqShopBuy(int buyID, int64_t useGold, Callback done, Callback failed = {});
  void reqShopOfExchange(int exchangeID, Callback done, Callback failed = {});
  // Another player's fight; a zombie that it killed is not the player's kill.
  void fightLongConnectData(const Value& push);
  // An enemy's gate fell, as its map's push tells.
  void enemyGateFell() { attackView.map.gateHP = 0; }
  // Push 18302 on a map; nothing for the gate's own events.
  std::optional<Diff> LongConnectHandleZombie(const Value& push, Side side);

  int64_t getNeedInt(int exchangeID, int64_t exchanged) const;
  // Seconds to the next fight poll; the siege waits 5000 s, not 5, when no row matches.
  double getRefreshTime(double hpPercent) const {
    return boss::pollSeconds(deadViewInfo.refreshConfig, hpPercent, 5000);
  }
  int64_t getExchangeNum(int exchangeID) const { return shopCounts.exchangedOf(exchangeID); }
  int64_t getBuyPropNum(int packID) const { return shopCounts.boughtOf(packID); }
  int64_t getGiftBuyTimes(int packID) const { return getBuyPropNum(packID); }
  // The power charm's pack, if the shop sells one.
  const ShopRow* getQianghuaGift() const;
  boss::ServantState isCanFight(int servantID) const { return boss::stateOf(fight.servants, servantID); }
  std::vector<boss::ServantTurn> getServantOrder(std::optional<bool> ascending = {}) const;
  // By votes, then by the tie order.
  void checkVoteData(const Value& tallyRows);

  int activeType = allianceCamps;
  bool isServerCamps = false;
  int propID = 3368;  // the voucher
  int isPlayer = 0;
  int64_t areaID = 0, areaType = 0;
  std::vector<int64_t> tJoinArea;
  ActivityTime activeTimeConfig;
  int64_t iActiveEarlyEndTime = 0;
  std::string allianceName;
  int64_t allianceID = 0;
  MyInfo myInfo;
  std::array<int, 2> tAwardState{};  // camp, personal: 1 claimed
  bool isBeOut = false;
  MapState defendMap;
  AttackView attackView;
  std::array<int64_t, kindCount> tHaveZombieProps{};  // free dispatches by kind
  std::vector<SiegeRankRow> tPersonRank, tOtherRank;
  std::vector<DefenceMsg> tDefendMsg;
  std::vector<CampRow> tAllianceList;
  std::vector<PlayerKey> tEnemyIDList;
  std::map<PlayerKey, BuffTable> tGroupBuff;
  std::vector<DeployMsg> tDeployMsg;
  Offline tLeaveMsg;
  int64_t isShowDefendViewRed = 0;
  int iSortTypeZombie = 1;
  std::optional<int64_t> iSortArea;  // none: every server
  int64_t qiangHuaTimes = 0, surplusIntegral = 0;
  boss::ShopCounts shopCounts;
  std::map<int64_t, VoteTally> mvpVoteData;
  int isMvpGet = 0;
  std::optional<std::string> firstMvp;  // the nickname of the MVP who claimed the first camp award
  std::string myAllMvp;
  bool upDown = false;
  ZombieFight fight;
  bool isMyKill = false;
  Config deadViewInfo;

 protected:
  RequestScope scope() const override;

 private:
  void ask(const char* code, const Value& fields, Reply onReply, Callback failed);
  Value campFields(Side side, const char* group, const char* area) const;
  void takeGate(Side side, int64_t gateHP);
  bool isOwn(PlayerKey player) const;

  int stripTab_ = 1;
};

}  // namespace deadRising
