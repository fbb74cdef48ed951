#pragma once

#include <map>
#include <set>
#include <utility>

#include "gamelib/navigation/viewModel.hpp"
#include "model/rank.hpp"
#include "scene/active/whiteReligion/model/routeMap.hpp"
#include "scene/active/whiteReligion/model/servants.hpp"
#include "scene/active/whiteReligion/model/texts.hpp"
#include "scene/active/whiteReligion/rules/phases.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

// The white-lotus campaign: eight routes to the sect's master, inside one server (12) or across servers
// (412).
namespace whiteReligion {

struct Place {
  Rank rank;
  int64_t amount = 0;

  static Place from(const Value& row) { return {Rank::from(row[1]), row[2].integer()}; }
};

struct Grid {
  int maxNum = 0;
  std::map<int, CellRow> openAward;  // by cell
  int surNum = 0;                    // cells opened
  int isOpen = 0;                    // the last unsuccessful dig's result: digging is offered only at 0
};

struct ChestCount {
  int64_t total = 0, left = 0;  // a total of -1 has no limit
};

struct PackPoint {
  static constexpr int bought = 3;

  int giftID = 0, payID = 0;
  Awards items;
  std::string name;
  int64_t maxNum = 0, curNum = 0;  // stock (0 or less: none); pieces left
  int state = 0;                   // `bought`, or not yet
};

struct PlotPoint {
  int iPlotID = 0, state = 0;  // 0 not answered, 1 provided, else refused
};

struct GainPoint {
  int iGainPlotID = 0, iGainServantID = 0;
  double iBuff = 0;
  bool isFirstBuff = false;
};

struct Score {
  int64_t damage = 0, points = 0;
};

// What a change touches, for the parts of the screens that redraw alone.
enum class Topic {
  entry,       // the entry answered again: the routes' shares and the boss
  route,       // the player joined a route
  awardState,  // the claim state of the rank award, as the award button's dot tells it
  holdings,    // what a point's purchase spent and gave: silver, gold, the chest's key
  point,       // a point's own state: the pack bought, the story answered
};

class WhiteReligionViewModel : public ViewModel, public phaseStrip::AwardState {
 public:
  using Done = Callback;

  bool getIsOpen(int type) const override;
  // The type comes with the opening's `openType`.
  void reqEnter(const SceneParams& params, Reply enter) override;
  // The entry's answer, for the type already set.
  void mapEntered(const Value& reply) override;
  // The entry asked again once the route map closes, as the main view then redraws it.
  void reqEnterAgain();
  // An opening without a request: the type that it names, before its data is mapped. The entry sets it
  // itself.
  void takeOpening(const SceneParams& params);
  void setType(Reach reach);

  const Variant& variant() const { return *variant_; }
  bool isArea() const { return variant_->isArea; }
  TimeStatus getTimeStatus() const { return timeStatus(config.activeTimeConfig); }
  PointID point() const { return PointID::split(myCurPoint ? myCurPoint->id : 0); }
  int showLevel() const { return whiteReligion::showLevel(point().plate, int(map.size())); }
  double getBgPoision() const { return backgroundOffset(point().level, maxLevel, int(map.size())); }
  std::map<int, RouteShare> getLineData() const { return lineData(routesData, maxLevel); }
  void addPer(int route);
  void addMapInfo(int64_t pointID, const Value& rows);
  // Takes the cached map when its version is the server's.
  bool isReqMap();
  PointType typeAt(int64_t pointID) const;
  bool isPassed(int64_t pointID) const { return moveMap.contains(pointID); }

  int rankState(int activeType, int awardType, const Rank& = {}) const override;
  int checkInRankByRankType(int activeType, int awardType, const Rank& = {}) const override;
  bool getRed() const;

  double getServantFight(int servantID) const;
  std::vector<boss::ServantTurn> getServantOrder(std::optional<bool> ascending = {}) const;
  static std::string getNotExileServantsIDs();
  int64_t getExchangeNum(int exchangeID) const;
  int64_t getNeedInt(int exchangeID, int64_t timesDone) const;
  std::vector<markup::Piece> getNoticeText(const Notice& notice) const {
    return noticeText(notice, config, isArea());
  }
  const CellRow* getGridIsDrawAward(int cellID) const;

  // The route: 0 asks for the own one, 1 to 8 joins that one for good.
  void reqMapType(int teamID, Done done);
  // Joins route 1 to 8 for good and counts the player among its members.
  void reqJoinRoute(int route, Done done);
  void reqCurRouteMap(int teamID, Done done);
  void reqReadyFight(int64_t pointID, Done done);
  void reqFightView(Done done);
  // `done(true)` when the territory welfare changed and nothing was fought.
  void reqStartFight(int servantID, Fn<void(bool)> done);
  void reqRestoreServant(int servantID, Done done);
  // A kill the client learnt of finishes the point without a request.
  void markPointFinished() { finishPoint(PointState::finished); }
  // The route-clear reward, given once to the fight screen that shows it.
  Awards takeFinishAward() { return std::exchange(finishAward, {}); }
  void orderServants(bool ascending) { upDown = ascending; }
  void markPackBought() {
    tRMBShopConfig.state = PackPoint::bought;
    changed(Topic::point);
  }
  // A participant across servers outside the places is shown, and kept, as "10000+".
  void keepOwnRankOutside();
  // 1 continues, 2 gives the point up.
  void reqGo(PointState goType, Done done);
  void reqChest(int64_t pointID, Done done);
  void reqOpenChest(Fn<void(const Awards&)> done);
  void reqBuyCheatKey(Done done = {});
  void reqBaozdj(int64_t pointID, Done done);
  // `done(result, cell)`; `failed` runs once a failure has been answered.
  void reqWajue(int cellID, Fn<void(int, const CellRow&)> done, Callback failed);
  void reqGainPiont(int64_t pointID, Done done);
  void reqPlotPiont(int64_t pointID, Done done);
  void reqSendProvideState(bool isProvide, Fn<void(const Awards&)> done);
  void reqMysteryShop(int64_t pointID, Done done);
  void reqMysteryBuy(const Offer& offer, Done done);
  void reqRmbShop(int64_t pointID, Done done);
  void reqShop(Done done);
  void reqShopOfExchange(int exchangeID, Fn<void(const Awards&)> done);
  void reqMyRankList(Done done, Callback failed = {});
  void reqOnceAward(Done done);
  void reqEnterAwardList(Done done);
  void reqAwardState(Done done);
  // The claim state for the award button's dot: a spectator across servers asks nothing.
  void reqAwardDot();

  Config config;
  int isPlayer = 1;
  std::vector<RouteRow> routesData;
  int myRoute = 0, maxLevel = 0;
  Npc bossInfo, npcInfo;
  std::optional<CurrentPoint> myCurPoint;
  std::map<int64_t, PointRow> mapInfo;
  std::set<int64_t> moveMap;
  std::string md5;
  std::vector<MapPlate> map;
  MarchRank mapRank;
  bool isMyKill = false;
  std::vector<Notice> runNotice;
  Awards finishAward;  // the route-clear reward, until the fight screen has shown it
  Rank myRank;
  bool isRankClaimed = false;
  bool upDown = false;  // weakest first
  ServantBook servants;
  std::vector<RankRow> damageRank;
  Place myDamage;
  Score hurtValue;
  ChestCount chest;
  Grid gridData;
  std::vector<DigRow> baoZdjNotice;
  std::vector<WeightedProp> awardMuch;
  std::vector<Offer> tMysteryShopConfig;
  PackPoint tRMBShopConfig;
  PlotPoint tPlotPointConfig;
  GainPoint tGainPointConfig;
  std::map<int, int64_t> exchange;
  int64_t surplusIntegral = 0;
  std::vector<RankRow> rankList;
  Place myRankList;
  Awards tReward;

 protected:
  RequestScope scope() const override;

 private:
  void enterAs(Reach reach, Callback entered);
  void ask(Code code, Value fields, Reply onReply, RequestOptions options = {});
  // Point events pass only in the day's hours; else the phase's text leads out of the campaign.
  bool passesGate() const;
  void gated(Code code, Value fields, Reply onReply, RequestOptions options = {});
  void takeNpc(const Value& row);
  void finishPoint(PointState state);
  void getIsCanJoin();

  const Variant* variant_ = &variantOf(Reach::local);
};

}  // namespace whiteReligion
