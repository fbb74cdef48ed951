#pragma once

#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/recruit/recruitRules.hpp"
#include "scene/active/recruit/themes.hpp"

namespace recruit {

// One card of a recruit screen: a servant and the record that it stands on.
struct RecruitCard {
  int servantID = 0;
  ActivityTime time;
};

// The two recruit requests, each settled by the client once the server accepts it.
class RecruitRequests : public ViewModel {
 protected:
  void reqSingleRecruit(int servantID, int recruitType, Callback done);
  // "092700", settled only for recruit type 1; the currency recruit sends it unchanged.
  void reqGroupRecruit(int rankType, RecruitRow::Type type, int servantID, Callback done);
};

// What tells the two recruit screens apart, answered by their models.
class RecruitEvent : public RecruitRequests, public entryBar::OwnDot {
 public:
  void reqEnter(const SceneParams& params, Reply enter) override;
  // Asks `getIsOpen` of the `openType` that the opening names, also where it comes without a request.
  void takeOpening(const SceneParams& params) { isOpen_ = getIsOpen(params["openType"].asInt()); }
  // What the entry found.
  bool isOpen() const { return isOpen_; }
  // Set by an open `getIsOpen`; 0 until then.
  int openType() const { return openType_; }
  // Of `openType`; none while the event is closed.
  virtual std::optional<Theme> theme() const = 0;
  // Taken once, when the screen is built.
  virtual std::vector<RecruitCard> cards() const = 0;
  // A group event ends at `aEnd` and then refuses at confirmation; a single one still sends.
  virtual bool refusesAfterEnd() const = 0;
  virtual bool blocksTouch() const = 0;
  // Whether the client settles it, and so queues a ceremony.
  virtual bool isSettled() const { return true; }
  virtual void recruit(const RecruitCard& card, Callback done) = 0;

 protected:
  mutable int openType_ = 0;

 private:
  bool isOpen_ = false;
};

}  // namespace recruit
