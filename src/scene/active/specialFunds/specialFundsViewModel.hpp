#pragma once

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

  static Fund from(const Value& row);
};

struct Window {
  int64_t start = 0, end = 0;
};

class SpecialFundsViewModel : public ViewModel {
 public:
  bool getIsOpen(int which = 0) const override;
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mappingEnter(const Value& reply);
  void reqBuy(const Fund& fund, Callback done);

  // From the earliest start to the latest end; nothing while the event has no run.
  std::optional<Window> getActiveTime() const;
  bool getIsBuyFoun(int fundID) const;

  std::vector<Fund> funds;  // those bought before this visit come last

 private:
  std::vector<int64_t> bought_;
};

}  // namespace specialFunds
