// The entries of welfare and offers that need more than their row.
#include <algorithm>

#include "data/storageData.hpp"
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
  struct Form {
    int button, activeType;
  };

  using Entry::Entry;
  static std::vector<EntryRow> listed(const EntryRow& row) { return listedIf(sdk::isTiaoGuo() == 0, row); }

  bool offer(const char* label, Form form) {
    row_.label = label;
    row_.icon = concat("assets/image/button/btn", form.button, ".png");
    params_.values.set("activeType", form.activeType);
    return sdk::isTiaoGuo() != 1;
  }
};

struct VipWelfare : WelfareTab {
  static constexpr int firstLevel = 2, firstSwitchedLevel = 11, lastLevel = 20;
  static constexpr Form forms[] = {{83, 7},   {69, 4},   {84, 8},   {95, 9},   {93, 10},
                                   {96, 11},  {94, 12},  {119, 15}, {120, 16}, {156, 18},
                                   {157, 19}, {164, 20}, {168, 21}, {169, 22}, {174, 23},
                                   {182, 24}, {189, 26}, {195, 27}, {197, 28}};
  static constexpr int firstChargeClaimed = 20;

  using WelfareTab::WelfareTab;

  bool isOpen() override {
    if (level == WelfareHub::firstCharge) return offer("首充礼包", {68, 2});
    if (level < firstLevel || level > lastLevel) return false;
    if (level >= firstSwitchedLevel && userModel::data().switchNamed(concat("isOpenVip", level)).isOff())
      return false;
    return offer("VIP福利", forms[level - firstLevel]);
  }

  bool isRed() override {
    if (level != WelfareHub::firstCharge) return level <= userModel::data().vipLV && hub->getVipAward(level);
    const SceneData& scene = userModel::sceneData();
    return userModel::data().RMB > scene.rmbBagVipExp && scene.isAddRed[firstChargeClaimed] == 0;
  }

  const WelfareHub* hub = modelAs<WelfareHub>();
  const int level = hub ? hub->isOpenVipIcon() : 0;
};

struct WelfareCard : WelfareTab {
  using WelfareTab::WelfareTab;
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
  void tap() override {
    gReq::reqSubmitPoint(openedPoint);
    gUI::createSeven([bar = bar_] { bar.refreshSevendayRed(); }, bar_);
  }
};

struct ReturnWelfare : Entry {
  using Entry::Entry;
  void enter() override {
    params_.onComplete = [bar = bar_] {
      gUI::refreshTopMsg();
      bar.refresh();
    };
    Entry::enter();
  }
};

struct Regression : Entry {
  using Entry::Entry;
  static std::vector<EntryRow> listed(const EntryRow& row) {
    return listedIf(userModel::data().backReward[3][1] == 1, row);
  }
  bool isRed() override {
    return Entry::isRed() || getCurTime() >= tUserPerData()["regressionTodayTime"].integer();
  }
};

struct OpeningFund : Entry {
  using Entry::Entry;
  bool isRed() override { return Entry::isRed() || !userModel::hasOpenedFund(); }
};

struct LimitedOffers : Entry {
  using Entry::Entry;
  bool isRed() override {
    const std::string key = userModel::areaPlayerKey();
    Value& resets = storageData::data().slot("limitWelfareTabRed");
    if (!resets.has(key)) resets.set(key, Value::list({0, 0}));
    const bool hasReset = std::min(resets[key][1].integer(), resets[key][2].integer()) < getCurTime();
    const auto hasUnseenOffer = [](const Value& tab) { return tab["isRed"].flag(); };
    return Entry::isRed() || hasReset ||
           std::ranges::any_of(storageData::data()["limitWelfareRed"][key], hasUnseenOffer);
  }
};

struct LuckyBuy : Entry {
  using Entry::Entry;
  bool isRed() override {
    const Value seen = tUserPerData()["luckyBuyRed"];
    const bool hasBegunSince = seen[1][1].integer() <= getCurTime() && seen[1][2] == 0;
    const auto isDrawn = [](const Value& round) { return round[1].integer() < getCurTime(); };
    return Entry::isRed() || hasBegunSince || std::ranges::any_of(seen[2], isDrawn);
  }
};

// A visit is kept as [the launch's start, the newest sale window then open].
struct SkinLaunch : Entry {
  using Entry::Entry;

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

  bool isRed() override {
    if (lastVisit().isAbsent()) lastVisit() = Value::list({0, 0});
    const Value visit = lastVisit();
    return visit[1].integer() < start() || visit[2].integer() < newestWindow();
  }

  void enter() override {
    lastVisit() = Value::list({start(), newestWindow()});
    params_.values.set("activeConfig", row_.activity);
    Entry::enter();
  }

  Value& lastVisit() const { return tUserPerData().slot("launchSkin").slot(row_.which); }
  int64_t start() const { return row_.activity["iStart"].integer(); }
  int64_t newestWindow() const { return modelAs<SkinLaunches>()->isNewOpen(row_.activity["skinList"]); }
};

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
