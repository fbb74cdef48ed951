#include "scene/active/specialFunds/specialFundsViewModel.hpp"

#include <algorithm>

#include "data/logServerUtil.hpp"
#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"

namespace specialFunds {
namespace {

constexpr int bigType = 11;

const Registered<serverData::Schema> schema{"specialFundsConfig",
                                            {"9524",
                                             {"founID", "foundationName", "foundDay", "rewadFormat",
                                              "nowValue", "VIPLimit", "percentValue", "isOpen"}}};

}  // namespace

Fund Fund::from(const Value& row) {
  return {.id = row["founID"].asInt(),
          .name = row["foundationName"].text(),
          .days = row["foundDay"].integer(),
          .dailyAward = Award::from(row["rewadFormat"][1]),
          .price = row["nowValue"].integer(),
          .vipLimit = row["VIPLimit"].asInt(),
          .discount = row["percentValue"].number()};
}

std::optional<Window> SpecialFundsViewModel::getActiveTime() const {
  std::optional<Window> window;
  for (const ActivityTime& run : ActivityTime::all(bigType)) {
    const Window before = window.value_or(Window{run.aStart, run.aEnd});
    window = {std::min(before.start, run.aStart), std::max(before.end, run.aEnd)};
  }
  return window;
}

bool SpecialFundsViewModel::getIsOpen(int) const {
  const auto window = getActiveTime();
  return window && window->start <= timelib::getCurTime() && timelib::getCurTime() <= window->end;
}

bool SpecialFundsViewModel::getIsBuyFoun(int fundID) const { return std::ranges::count(bought_, fundID) > 0; }

void SpecialFundsViewModel::reqEnter(const SceneParams&, Reply enter) { request("091500", {}, enter); }

void SpecialFundsViewModel::mappingEnter(const Value& reply) {
  bought_ = reply["info"].integers();
  funds.clear();
  for (const bool isBought : {false, true}) {
    for (const Value& row : serverData::table("specialFundsConfig")) {
      const Fund fund = Fund::from(row);
      if (row["isOpen"] == 1 && getIsBuyFoun(fund.id) == isBought) funds.push_back(fund);
    }
  }
}

void SpecialFundsViewModel::reqBuy(const Fund& fund, Callback done) {
  request("091501", {{"founID", fund.id}}, [this, fund, done](const Value& reply) {
    int64_t& gold = userModel::data().gold;
    bought_.push_back(fund.id);
    gold = reply["info"].integer(gold - fund.price);
    logServerUtil::logGoldSpent(fund.price);
    done();
  });
}

}  // namespace specialFunds
