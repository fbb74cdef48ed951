#pragma once

#include <map>
#include <set>

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/award.hpp"

namespace sundry {

enum class Page { returnWelfare = 1, wantStrong = 2, regression = 3, antiFraud = 4 };

// The params' `openType`; the guide when there is none.
Page pageOf(const SceneParams& params);

struct ReturnAward {
  int iDay = 0;
  Awards awards;

  static ReturnAward from(const Value& row) { return {row[1].asInt(), Award::listFrom(row[2])}; }
};

struct GuideRow {
  std::string title, tip, unlock;
  int goID = 0, statisticsID = 0;
  Value gotoTab;

  static GuideRow from(const Value& row);
};

struct GuideGroup {
  int statisticsID = 0;
  std::vector<GuideRow> rows;
};

struct Story {
  struct Line {
    bool isPlayer = false;
    std::string text;

    static Line from(const Value& row) { return {row[1] == 1, row[2].text()}; }
  };
  int vigilantID = 0;
  std::string title;
  std::vector<Line> lines;  // the last is the summary
  Awards awards;

  static Story from(const Value& row);
};

// As it is stored on the device.
enum class Reading { unread = 0, read = 1, claimed = 2 };
// Each vigilant's story as the player has it.
inline const storageData::Slot<Reading, int> readings{storageData::tUserPerData, {"antiFraudRed"}};

Reading readingOf(int vigilantID);
void setReading(int vigilantID, Reading reading);

class SundryViewModel : public ViewModel {
 public:
  using Claimed = Fn<void(const Awards&)>;

  // The page that the opening names, and whether the ways to grow stronger open on their first tab.
  void takeOpening(const SceneParams& params);
  // Only the return welfare and the fraud guide ask the server.
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapEntered(const Value& reply) override;
  bool isPop(const SceneParams&) const override { return true; }
  bool getIsOpen(int page) const override;
  NoticeGoto getIsNoticeGoto(int page) const override;

  // Unclaimed days first.
  std::vector<ReturnAward> getSortReturnAward() const;
  void reqReturnAward(int iDay, Claimed done);

  std::vector<GuideGroup> getPageData() const;
  // The first answer for a goal stands for the life of the model.
  bool checkStrongUnlock(int goID);

  bool getIsGet(int vigilantID) const { return isGet.contains(vigilantID); }
  void getAwradStat() const;
  // Once its story has been read to the end.
  void markRead(int vigilantID);
  void reqGetAward(int vigilantID, Claimed done);

  Page openType = Page::wantStrong;
  int openStrongTab = 0;
  int loginDay = 0, regressionDays = 0;
  std::set<int64_t> returnData, isGet;

 private:
  std::map<int, bool> tUnlockStrong_;
};

}  // namespace sundry
