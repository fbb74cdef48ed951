#pragma once

#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/award.hpp"

namespace openFund {

// The player record's `fundData`.
struct Fund {
  bool isOffered = false, isBought = false;
  int64_t buyDeadline = 0, closesAt = 0, validUntil = 0;  // `closesAt` is 0 until every mission is claimed
  double buyHours = 0;
  int payID = 0;
  int64_t months = 0;

  static Fund current();
};

struct Mission {
  int64_t goal = 0;
  Awards awards;

  static Mission from(const Value& row) {
    return {row["goal"].integer(), Award::listFrom(row["rewardFormat"])};
  }
};

// Missions that are claimed strictly in order.
struct Line {
  enum class Kind { power = 1, office = 2 };
  // Where a mission stands for the player, by its position against the next one to claim.
  enum class Step { toActivate, ahead, running, claimable, claimed };

  Kind kind = Kind::power;
  std::vector<Mission> missions;

  // Those that are configured.
  static std::vector<Line> all();

  // "势力任务" or "官品任务".
  std::string_view title() const;
  // The player's power or office level.
  int64_t standing() const;
  // A position, counted from 1; past the end when all are claimed.
  int next() const;
  bool isRed() const;
  Step stepOf(int position) const;
};

class OpenFundViewModel : public ViewModel, public entryBar::OwnDot {
 public:
  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int) const override { return getIsOpen(); }
  bool isShowOutSideRed(int which = 0) const override;
  void reqEnter(const SceneParams& params, Reply enter) override;

  // Announces the purchase once it is verified, before `done`.
  void reqMonthCardInfo(Fn<void(bool isVipChanged)> done);
  void reqAward(Line::Kind line, int position, Fn<void(const Awards&)> done);
  void markVisited() const;
  // The last day of validity that the screen names: the day before the end, except for a fund bought on this
  // visit, which names the end itself.
  int64_t lastDayShown() const;

  // What the screen shows of the purchase: the record's at the opening, then this visit's payment.
  bool isBought = false;
  bool isBoughtThisVisit = false;
};

}  // namespace openFund
