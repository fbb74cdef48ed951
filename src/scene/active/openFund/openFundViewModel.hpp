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

  Kind kind = Kind::power;
  std::vector<Mission> missions;

  // Those that are configured.
  static std::vector<Line> all();

  // The player's power or office level.
  int64_t standing() const;
  // A position, counted from 1; past the end when all are claimed.
  int next() const;
  bool isRed() const;
};

class OpenFundViewModel : public ViewModel, public entryBar::OwnDot {
 public:
  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int) const override { return getIsOpen(); }
  bool isShowOutSideRed(int which = 0) const override;
  void reqEnter(const SceneParams& params, Reply enter) override;

  void reqMonthCardInfo(Fn<void(bool isVipChanged)> done) const;
  void reqAward(Line::Kind line, int position, Fn<void(const Awards&)> done);
  void markVisited() const;
};

}  // namespace openFund
