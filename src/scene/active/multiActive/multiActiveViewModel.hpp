#pragma once

#include <map>
#include <optional>

#include "gamelib/navigation/noticeGoto.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "gamelib/player/redPoint.hpp"
#include "scene/active/multiActive/themeRules.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

namespace multiActive {

enum class AwardType { personal = 1, alliance = 2 };

struct RankLine {
  std::string name;
  int64_t score = 0;
  int64_t areaType = 0;  // the player's own server where the answer names none
  int64_t userID = 0;

  static RankLine from(const Value& row);
};

struct Notice {
  std::string name;
  int propID = 0;
  Awards reward;
  int64_t areaType = 0;

  static Notice from(const Value& row);
};

// Own standing of the play view.
struct PlayInfo {
  int64_t blood = 0;
  std::optional<int64_t> rank;
  int64_t score = 0;
  std::string allianceName;  // empty without an alliance
  std::optional<int64_t> allianceRank;
  int64_t allianceScore = 0;
  std::string rankText, allianceRankText;  // the server's words where it gives no place
};

// What the theme's screens redraw alone.
enum class Topic { itemDot, rankDot, points };

// One theme's state. Several themes may run at once; each screen maps the entry answer into its own instance.
class MultiActiveViewModel : public ViewModel, public ThemedEvents, public phaseStrip::AwardState {
 public:
  bool getIsOpen(int activeID) const override;
  Value getMultiActiveConfig(int activeID) const override;
  void reqPowerfulEnter(int activityID, Fn<void(const Value&)> done) override;
  void reqPowerfulEnter(int activityID, bool isAreaFlag, Reply done);
  // The theme's id and flags come with the answer that another screen fetched.
  void takeOpening(const SceneParams& params);
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapEntered(const Value& reply) override;
  std::string mappingEnterUrl();
  // Whether the opening brought an entry answer for a theme.
  bool hasEntry() const { return hasEntry_; }

  void reqIntoActive(Callback done);
  void reqPropAck(int propID, Callback done, Callback lift = {});
  // `propNum` is what is deducted: the smaller of five and the number held.
  void reqFiveUse(int propID, int64_t propNum, Reply done, Callback lift = {});
  void reqMyInfo(Callback done);
  // The standing, and from it the rank award's dot; a theme opened from the list whose award is not waiting
  // is no longer marked new there.
  void reqOwnStanding(Callback done = {});
  void reqlookRankListDetails(AwardType type, Callback done);
  void reqProbConfig(Callback done);
  void reqRankAward(AwardType type, Callback done, Callback lift = {});
  void reqAllclothingAward(Callback done);
  void reqBuyItem(const PackRow& pack, Reply done);
  void reqGetRechargeAward(int packageID, Reply done);
  void reqExchangeItem(const ExchangeRow& row, Callback done);

  // Queries of the screens.
  std::optional<ThemeRow> theme() const { return themeRow(activeID, isCrossServer()); }
  bool isCrossServer() const;
  void getMultiActiveTimeConfig();
  void getListAwardConfig();
  std::vector<ItemRow> getActivePropConfig() const { return itemRows(activeID, isAreaFlag); }
  std::vector<ExchangeRow> getActiveExchangeConfig() const {
    return exchangeRows(activeID, areaID, isAreaFlag);
  }
  std::vector<PackRow> getActivePack() const { return packRows(activeID, areaID, isAreaFlag); }
  void getActivePropPath();
  int64_t getPropHurt(int propID) const;
  // The held event items, in configuration order.
  std::vector<int> heldItems() const;
  std::optional<int> getSelectPropID() const;
  void selectProp(int propID) { selectPropID = propID; }
  void chooseFiveAtOnce(bool isChosen) { isOnekey = isChosen; }
  int64_t getBuyPropNum(int packID);
  int64_t getExchangeNum(int exchangeID) const;
  bool isHadGet(int packID) const;
  DayStatus getTimeStatus() const;
  BossStatus getBossStatus() const;
  // Toasts outside today's hours.
  bool checkCanDropPropTime() const;
  int getImgType() const;
  Awards getMyAward(AwardType type, std::optional<int64_t> rank, int position) const;
  int rankState(int activeID, int awardType, const Rank& = {}) const override;
  int checkInRankByRankType(int activeID, int awardType, const Rank& = {}) const override;
  // Writes the theme's red-point record and tells the item button's dot.
  void setPropRed();
  // The item box has closed: the dot is read again, for a day or a phase that may have turned meanwhile.
  void itemBoxClosed() { changed(Topic::itemDot); }
  bool getPropRed() const;
  int getRed();
  // The notice's middle part, the item's name set off by spaces, and the score line of the play view.
  std::string noticeText(int propID) const;
  std::string scoreText(int64_t score) const;

  int activeID = 0;
  bool isAreaFlag = false;
  bool isFromList = false;  // opened from the themed-event list
  int64_t areaID = 0;
  std::vector<int64_t> areaList;
  ActivityTime timeConfig;
  int64_t surIntegral = 0;
  int isPrize = 0;
  int limitLv = 8;
  std::optional<std::pair<int64_t, bool>> rankLimit;  // the power-rank bound, and whether it is met
  std::map<int, int64_t> buy, exchange;
  std::string lastData;
  int64_t chargeMoney = 0;
  std::vector<int> getPack;
  PlayInfo info;
  std::vector<RankLine> rankOneTopTen, allianceRankTopTen;
  std::vector<Notice> todoNotice;
  Awards tReward;
  bool isMykill = false;
  std::string killText;
  std::array<Standing, 2> myInfo;
  Standing myRankInfo;
  std::vector<RankLine> rankList;
  std::array<std::vector<RankLine>, 2> areaRankList;
  std::vector<Tier> perAwardConfig, aliAwardConfig;
  Value probConfig;
  int selectPropID = 0;
  bool isOnekey = false;
  std::map<int, std::string> tPropLightPath;  // in the documents directory
  int isExistRed = 0;

 private:
  RequestOptions crossScope(bool isFull, Callback lift = {}) const;
  void mappingPlay(const Value& reply, bool isUse);
  void mappingStanding(const Value& reply);
  void afterUse(const Value& reply, int propID, int64_t deducted);
  void claimed(AwardType type, Awards awards);
  void writeRed(const std::map<int, Value>& cells) const;
  const std::vector<Tier>& tiersOf(AwardType type) const;
  RedPoint redPoint() const;
  void unmarkNew() const;

  bool hasEntry_ = false;
};

}  // namespace multiActive
