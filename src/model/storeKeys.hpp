#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"

// The marks in the stores that more than one folder reads, as the home's entry bar reads those of activities,
// declared once for all of them.
namespace userModel {

using storageData::given;
using storageData::Slot;

// The area type, then the user id.
std::string areaPlayerKey();

// The opening fund's entry shows a red dot until the player has opened the fund in this area.
inline const Slot<int> fundOpened{storageData::data, {"isFirstFund", areaPlayerKey}};
bool hasOpenedFund();
void markFundOpened();

// The welfare hub's service tab, and the home's service button, light while news waits.
enum class ServiceNews { none = 0, waiting = 1, seen = 2 };
inline const Slot<ServiceNews> serviceNews{storageData::data, {"isShowVIPcusService", areaPlayerKey}};

// The end of the last return to office that the player opened.
inline const Slot<int64_t> regressionSeenUntil{storageData::tUserPerData, {"regressionTodayTime"}};

// The warlords' entry was last opened then.
inline const Slot<int64_t> warlordsSeenAt{storageData::tUserPerData, {"warlordsRed"}};
// 1 while the academy holds an award.
inline const Slot<int> academyAward{storageData::tUserPerData, {"yingtianData", "award"}};
// The mahjong teams the player has had.
inline const Slot<int64_t> mahjongTeams{storageData::tUserPerData, {"mahjongData", "exTeam"}};

// The limited offers: a tab (1 to `offerTabs`) has an offer that the player has not seen.
constexpr int offerTabs = 3;
inline const Slot<bool, int> offerNews{storageData::data, {"limitWelfareRed", areaPlayerKey, given, "isRed"}};
// The weekly and monthly resets that their tabs last showed.
struct OfferResets {
  int64_t weekly = 0, monthly = 0;

  static OfferResets from(const Value& stored) { return {stored[1].integer(), stored[2].integer()}; }
  Value toValue() const { return Value::list({weekly, monthly}); }
};
inline const Slot<OfferResets> offerResets{storageData::data, {"limitWelfareTabRed", areaPlayerKey}};

// The lucky buy as the player last saw it.
struct LuckyBuyMarks {
  struct Draw {
    int64_t at = 0;
    bool isPrizeWaiting = false;
  };
  int64_t start = 0;
  bool hadStarted = true;
  std::map<int, Draw> draws;  // by round

  static LuckyBuyMarks from(const Value& stored);
  Value toValue() const;
};
inline const Slot<LuckyBuyMarks> luckyBuyMarks{storageData::tUserPerData, {"luckyBuyRed"}};

// The hidden gift packs already shown on a day; the limited offers and the recharge awards keep such lists.
struct GiftsShown {
  int64_t day = -1;  // a time of that day, or -1
  std::vector<int64_t> giftIDs;

  static GiftsShown from(const Value& stored) { return {stored[1].integer(-1), stored[2].integers()}; }
  Value toValue() const { return Value::list({day, Value::listOf(giftIDs)}); }
  bool isOfToday() const;
  bool listsToday(int64_t giftID) const;
};

// Coaching an ally, as it came out on the day of the ally's last invitation.
struct CoachMark {
  int64_t answeredAt = 0;
  bool wasCoached = false, wasFull = false;

  static CoachMark from(const Value& stored) { return {stored[1].integer(), stored[2] == 1, stored[3] == 1}; }
  Value toValue() const { return Value::list({answeredAt, wasCoached ? 1 : 0, wasFull ? 1 : 0}); }
};
inline const Slot<CoachMark, int64_t> coachMarks{storageData::tUserPerData, {"chatSutraMsg"}};

}  // namespace userModel
