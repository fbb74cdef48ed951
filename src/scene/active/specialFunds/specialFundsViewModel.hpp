#pragma once

#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/award.hpp"

namespace specialFunds {

struct Fund {
  int id = 0;
  std::string name;
  int64_t days = 0;
  Award dailyAward;
  int64_t price = 0;
  int vipLimit = 0;
  double discount = 0;  // in tenths of the full price
  bool boughtBefore =
      false;  // as the visit opened: one bought now keeps its row until the screen opens again

  static Fund from(const Value& row);
};

class SpecialFundsViewModel : public ViewModel {
 public:
  bool getIsOpen(int which = 0) const override;
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapEntered(const Value& reply) override;
  void reqBuy(const Fund& fund, Callback done);

  // One span from the earliest start to the latest end of play, its last second still open; nothing while
  // the event has no run.
  std::optional<ActivityTime> getActiveTime() const;
  bool getIsBuyFoun(int fundID) const;

  std::vector<Fund> funds;  // those bought before this visit come last

 private:
  std::vector<int64_t> bought_;
};

}  // namespace specialFunds
