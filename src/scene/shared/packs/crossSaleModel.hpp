#pragma once

#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/viewModel.hpp"

namespace packs {

// A paid event that a group of servers shares. Its entry is the answer of its own service and its
// configuration, which the model maps before the screen opens.
class CrossSaleModel : public ViewModel {
 public:
  void reqEnter(const SceneParams&, Reply enter) override;
  bool getIsOpen(int which = 0) const override;

  virtual void mapAnswers(const Value& reply, const Value& config) = 0;
  // The same two handed over with an opening: [entry answer, configuration].
  void mapEntered(const Value& enterData) override;
  // Fetches and maps the entry's answers: for the entry, and again when the screen asks.
  void refresh(Callback mapped);
  std::vector<int64_t> tJoinArea() const;

  const int activeType;
  const ActivityTime activeTimeConfig;  // all 0 when the event is not scheduled

 protected:
  CrossSaleModel(int activeType, std::string enterCode, bool namesRankType = false);
  RequestScope scope() const override;

  // To the event's own service; the scope names the player and the group.
  void requestCross(const std::string& code, const Value& fields, Reply onReply);

 private:
  int64_t areaID() const;
  void mappingEnterUrl() const;

  std::string enterCode_;
  bool namesRankType_;
};

}  // namespace packs
