#pragma once

#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"

namespace packs {

// A paid event that a group of servers shares. Its entry data are [entry answer, configuration].
class CrossSaleModel : public ViewModel {
 public:
  void reqEnter(const SceneParams&, Reply enter) override;
  bool getIsOpen(int which = 0) const override;

  // Fetches and maps the entry data again.
  void refresh(Callback done);
  void mappingEnterData(const Value& enterData);
  std::vector<int64_t> tJoinArea() const;

  const int activeType;
  const ActivityTime activeTimeConfig;  // all 0 when the event is not scheduled

 protected:
  CrossSaleModel(int activeType, std::string enterCode, bool namesRankType = false);
  RequestScope scope() const override;

  virtual void mappingEnter(const Value& reply) = 0;
  virtual void mappingEnter2(const Value& config) = 0;
  // To the event's own service; the scope names the player and the group.
  void requestCross(const std::string& code, const Value& fields, Reply onReply);

 private:
  int64_t areaID() const;
  void mappingEnterUrl() const;

  std::string enterCode_;
  bool namesRankType_;
};

}  // namespace packs
