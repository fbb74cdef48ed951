// The entries of welfare and offers that need more than their row.
#include <algorithm>
#include <ranges>

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"
#include "scene/home/entryBar/bar.hpp"
#include "scene/home/sevenDay.hpp"
#include "scene/shared/topBar/topBar.hpp"
#include "sdks/sdk.hpp"
#include "tools/timelib.hpp"

namespace entryBar {
namespace {

using storageData::tUserPerData;
using timelib::getCurTime;

// A tab of the welfare hub. Builds under store review show none.
struct WelfareTab : Entry {
  // The number in the picture's name and the value passed to the scene: {69, 4} gives `btn69.png`
  // and an `activeType` of 4.
  struct Form {
    int button, activeType;
  };

  using Entry::Entry;
  static std::vector<EntryRow> listed(const EntryRow& row) { return listedIf(sdk::isTiaoGuo() == 0, row); }

  // Sets the label, icon and scene parameter and returns the answer for `isOpen`, which `build`
  // calls before it reads any of them.
  bool offer(const char* label, Form form) {
    row_.label = label;
    row_.icon = concat("assets/image/button/btn", form.button, ".png");
    params_.values.set("activeType", form.activeType);
    return sdk::isTiaoGuo() != 1;
  }
};

struct VipWelfare : WelfareTab {
  static constexpr int firstLevel = 2, firstSwitchedLevel = 11, lastLevel = 20;
  // One form for each level from 2 to 20, so a change of either bound must keep the 19 pairs in
  // step. Level 2 reads the first pair and level 20 the last.
  static constexpr Form forms[] = {{83, 7},   {69, 4},   {84, 8},   {95, 9},   {93, 10},
                                   {96, 11},  {94, 12},  {119, 15}, {120, 16}, {156, 18},
                                   {157, 19}, {164, 20}, {168, 21}, {169, 22}, {174, 23},
                                   {182, 24}, {189, 26}, {195, 27}, {197, 28}};
  static constexpr int firstChargeClaimed = 20;

  using WelfareTab::WelfareTab;

  bool isOpen() override {
    if (level == WelfareHub::firstCharge) return offer("首充礼包", {68, 2});
    // Keeps the index into `forms` within its bounds.
    if (level < firstLevel || level > lastLevel) return false;
    // From level 11 on, a switch named after the level can close the offer. Level 11 asks
    // `isOpenVip11` and, unless that is off, uses `forms[9]`, which is {156, 18}.
    if (level >= firstSwitchedLevel && userModel::data().switchNamed(concat("isOpenVip", level)).isOff())
      return false;
    return offer("VIP福利", forms[level - firstLevel]);
  }

  bool isRed() override {
    // A level above the player's own stays dark, and the hub is not asked about its award.
    if (level != WelfareHub::firstCharge) return level <= userModel::data().vipLV && hub->getVipAward(level);
    const SceneData& scene = userModel::sceneData();
    return userModel::data().RMB > scene.rmbBagVipExp && scene.isAddRed[firstChargeClaimed] == 0;
  }

  // Must stay above `level`, which is initialised from it. Both are set once, after the base class
  // has fetched the model, and hold for the life of the entry.
  const WelfareHub* hub = modelAs<WelfareHub>();
  const int level = hub ? hub->isOpenVipIcon() : 0;
};

struct WelfareCard : WelfareTab {
  using WelfareTab::WelfareTab;
  // The month offer goes first, and the year offer shows only while the month's time still runs.
  // At 500, with a month time of 600 and a year time of 400, the year offer shows; with both at
  // 600, none does.
  bool isOpen() override {
    const SceneData& scene = userModel::sceneData();
    if (getCurTime() > scene.monthOvertime) return offer("月卡福利", {98, 3});
    return getCurTime() > scene.yearOvertime && offer("年卡福利", {99, 13});
  }
};

struct SevenDays : Entry {
  static constexpr int64_t longestPeriod = 691200000;
  static constexpr int openedPoint = 26;

  using Entry::Entry;
  bool isOpen() override {
    const PlayerData& player = userModel::data();
    return player.sevenDayData.has(2) && getCurTime() < player.sevenDayTime[2].integer() &&
           player.sevenDayTime[1].integer() < longestPeriod;
  }
  // Opens a panel in place of a scene and skips the steps of the base tap. The callback holds a
  // copy of the bar's handle, so it does not depend on this entry, which a refresh may have
  // dropped.
  void tap() override {
    gReq::reqSubmitPoint(openedPoint);
    gUI::createSeven([bar = bar_] { bar.showSevenDayDot(); }, bar_);
  }
};

struct ReturnWelfare : Entry {
  using Entry::Entry;
  void enter() override {
    // Has to be set before the base `enter` passes the parameters on. It captures the bar and not
    // the entry, which that same `enter` may drop by a refresh.
    params_.onComplete = [bar = bar_] {
      gUI::refreshTopMsg();
      bar.refresh();
    };
    Entry::enter();
  }
};

struct Regression : Entry {
  using Entry::Entry;
  // Tested when the row list is made, so a later change of `backReward` shows only in a new bar.
  static std::vector<EntryRow> listed(const EntryRow& row) {
    return listedIf(userModel::data().backReward[3][1] == 1, row);
  }
  bool isRed() override { return Entry::isRed() || getCurTime() >= userModel::regressionSeenUntil.get(); }
};

struct OpeningFund : Entry {
  using Entry::Entry;
  bool isRed() override { return Entry::isRed() || !userModel::hasOpenedFund(); }
};

struct LimitedOffers : Entry {
  using Entry::Entry;
  bool isRed() override {
    // Stores default resets for a player who has none, so that the read below finds a record.
    if (!userModel::offerResets.has()) userModel::offerResets.set({});
    const userModel::OfferResets resets = userModel::offerResets.get();
    // The earlier of the two decides: with resets at 300 and 900, the dot is lit from just after
    // 300.
    const bool hasReset = std::min(resets.weekly, resets.monthly) < getCurTime();
    // `iota` leaves out its end, so the + 1 takes in the last tab.
    const auto tabs = std::views::iota(1, userModel::offerTabs + 1);
    return Entry::isRed() || hasReset ||
           std::ranges::any_of(tabs, [](int tab) { return userModel::offerNews.get(tab); });
  }
};

struct LuckyBuy : Entry {
  using Entry::Entry;
  bool isRed() override {
    const userModel::LuckyBuyMarks seen = userModel::luckyBuyMarks.get();
    // The start lights the dot only if the marks do not already say that it had begun. Each draw
    // in the marks lights it once its time has passed.
    const bool hasBegunSince = seen.start <= getCurTime() && !seen.hadStarted;
    const auto isDrawn = [](const auto& round) { return round.second.at < getCurTime(); };
    return Entry::isRed() || hasBegunSince || std::ranges::any_of(seen.draws, isDrawn);
  }
};

// The launch's start, and the newest sale window then open, at the player's last visit.
struct SkinVisit {
  int64_t start = 0, newestWindow = 0;

  // Reads back the list that `toValue` writes, so both must keep the same order: `start` at 1,
  // `newestWindow` at 2.
  static SkinVisit from(const Value& stored) { return {stored[1].integer(), stored[2].integer()}; }
  Value toValue() const { return Value::list({start, newestWindow}); }
};
const storageData::Slot<SkinVisit, int> skinVisits{tUserPerData, {"launchSkin"}};

struct SkinLaunch : Entry {
  using Entry::Entry;

  // Each open launch gets a copy of the row with the whole launch in `activity`, from which
  // `start`, `newestWindow` and `enter` read later.
  static std::vector<EntryRow> listed(const EntryRow& row) {
    const auto launches = gFunc::getModel<SkinLaunches>(row.scene);
    if (!launches) return {};
    std::vector<EntryRow> rows;
    for (const Value& launch : launches->getAllOpenActive()) {
      rows.push_back(row);
      rows.back().which = launch["activeID"].asInt();
      rows.back().label = launch["title"].text();
      rows.back().activity = launch;
    }
    return rows;
  }

  // A launch not seen before is stored as zeros, so a start above 0 lights the dot. After a visit
  // stored as 100 and 250, a newest window of 300 lights it again.
  bool isRed() override {
    if (!skinVisits.has(row_.which)) skinVisits.set(row_.which, {});
    const SkinVisit visit = skinVisits.get(row_.which);
    return visit.start < start() || visit.newestWindow < newestWindow();
  }

  void enter() override {
    // Stored ahead of the base `enter`, so that the entry built by its refresh compares against
    // this visit.
    skinVisits.set(row_.which, {start(), newestWindow()});
    params_.values.set("activeConfig", row_.activity);
    Entry::enter();
  }

  int64_t start() const { return row_.activity["iStart"].integer(); }
  // Has no null test, as it relies on `listed` having found a `SkinLaunches` model for the same
  // scene.
  int64_t newestWindow() const { return modelAs<SkinLaunches>()->isNewOpen(row_.activity["skinList"]); }
};

// Registration takes `listed` by name from the class, so one declared there or in a nearer base,
// such as `WelfareTab`, replaces that of `Entry` without being virtual.
const RegisteredKind<VipWelfare> welfareHub{"welfareHub"};
const RegisteredKind<WelfareCard> welfareCard{"welfareCard"};
const RegisteredKind<SevenDays> sevenDays{kind::sevenDays};
const RegisteredKind<ReturnWelfare> returnWelfare{"returnWelfare"};
const RegisteredKind<Regression> regression{kind::regression};
const RegisteredKind<OpeningFund> openingFund{"openingFund"};
const RegisteredKind<LimitedOffers> limitedOffers{"limitedOffers"};
const RegisteredKind<LuckyBuy> luckyBuy{"luckyBuy"};
const RegisteredKind<SkinLaunch> skinLaunch{"skinLaunch"};

}  // namespace
}  // namespace entryBar
