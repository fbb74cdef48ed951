/*
 * Holds the state behind the activity pages: which page opens, what has been claimed and which
 * goals are unlocked. reqEnter settles the page first, then asks the server or waits briefly, and
 * mapEntered stores the reply by page before the screen enters. A claim's reply grants the award,
 * records it, signals the change and then calls back. Reading states of the fraud stories sit in
 * device storage, apart from the model's own set of claimed ids.
 */
#include "scene/active/sundry/sundryViewModel.hpp"

#include <algorithm>

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/applyAward.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/display/node.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace sundry {
namespace {

// The values are matched against goID in the guide's client table, so the two have to stay in
// step.
enum Goal {
  children = 3,
  wives = 4,
  marriage = 5,
  search = 22,
  clanHall = 29,
  cabinet = 30,
  recruiting = 31
};

int officeThreshold(int row) { return serverData::table("sutraConfig")[row][1].asInt(); }

// The fallback answers only when no model is found; a model that exists decides for itself.
bool isSceneOpen(std::string_view scene, bool withoutModel = false) {
  const auto model = gFunc::getModel(scene);
  return model ? model->getIsOpen() : withoutModel;
}

// A positive princeID counts as married even without the marriage flag.
bool hasMarriedChild() {
  return std::ranges::any_of(userModel::data().childs, [](const auto& entry) {
    return entry.second.getIsMarriage() || entry.second.princeID > 0;
  });
}

// A goal without a case of its own counts as unlocked.
bool isUnlocked(int goID) {
  const PlayerData& player = userModel::data();
  switch (goID) {
    case wives: return player.officeLV > 1;
    case children: return !player.childs.empty();
    case marriage: return player.isHadAdultChild > 0;
    case search: return isSceneOpen("map.findView", player.officeLV >= player.findOpenOfficeLV);
    case clanHall: return hasMarriedChild() && player.isOpenClanHall.isOn();
    case cabinet:
      return player.isOpenCabinet.isOn() &&
             isSceneOpen("map.cabinetView", player.officeLV >= player.cabinetOfficeLv);
    case recruiting: return isSceneOpen("active.currencyRecruitView");
    default: return true;
  }
}

}  // namespace

Page pageOf(const SceneParams& params) {
  return static_cast<Page>(params["openType"].asInt(static_cast<int>(Page::wantStrong)));
}

GuideRow GuideRow::from(const Value& row) {
  const PlayerData& player = userModel::data();
  // Only the cabinet row names the cabinet's office level; the rest are formatted with the find
  // level.
  const int office = row["goID"] == cabinet ? player.cabinetOfficeLv : player.findOpenOfficeLV;
  return {row["title"].text(),
          row["tip"].text(),
          stringUtil::format(row["unlock"].text(), userModel::getOfficeName(office)),
          row["goID"].asInt(),
          row["statisticsID"].asInt(),
          row["gotoTab"]};
}

Story Story::from(const Value& row) {
  return {row[1].asInt(), row[2].text(), row[3].rows<Line>(), Award::listFrom(row[4])};
}

Reading readingOf(int vigilantID) { return readings.get(vigilantID); }

void setReading(int vigilantID, Reading reading) { readings.set(vigilantID, reading); }

void SundryViewModel::takeOpening(const SceneParams& params) {
  openType = pageOf(params);
  // Sections count from 1, so 0 leaves them all folded. Naming the guide as openType thus opens it
  // folded, while leaving openType out unfolds the first section.
  openStrongTab = params["openType"].isAbsent() ? 1 : 0;
}

void SundryViewModel::reqEnter(const SceneParams& params, Reply enter) {
  takeOpening(params);
  // The reply is stored before entering, so that the page finds its data in the model.
  const Reply mapThenEnter = [this, enter](const Value& reply) {
    mapEntered(reply);
    enter();
  };
  switch (openType) {
    case Page::returnWelfare: return request("280200", {}, mapThenEnter);
    case Page::antiFraud: return request("310100", {}, mapThenEnter);
    // Pages without a request pass an empty record along the same path, which is how the
    // regression days get read.
    default: stage().after(10ms, keepingAlive([mapThenEnter] { mapThenEnter(Value::record()); }));
  }
}

bool SundryViewModel::getIsOpen(int page) const {
  const PlayerData& player = userModel::data();
  switch (static_cast<Page>(page)) {
    case Page::returnWelfare:
      // The end time itself is already too late: the page is open only while it lies ahead of the
      // current time.
      return player.backReward[1] == 1 && player.backReward[2].integer() > timelib::getCurTime();
    case Page::wantStrong: return player.officeLV < officeThreshold(4);
    case Page::antiFraud: return player.officeLV >= officeThreshold(12);
    default: return false;
  }
}

NoticeGoto SundryViewModel::getIsNoticeGoto(int page) const {
  // The switch silences the notice alone; getIsOpen does not look at it.
  if (static_cast<Page>(page) == Page::antiFraud && userModel::data().isOpenAntiFraud.isOff()) return false;
  return getIsOpen(page);
}

void SundryViewModel::mapEntered(const Value& reply) {
  const Value& info = reply["info"];
  if (openType == Page::returnWelfare) {
    loginDay = info[1].asInt();
    // Days are added to the set without clearing it, so entering again keeps those already known.
    for (const int64_t day : info[2].integers()) returnData.insert(day);
  } else if (openType == Page::regression) {
    regressionDays = userModel::data().backReward[3][3].asInt();
  } else if (openType == Page::antiFraud) {
    for (const int64_t id : info.integers()) isGet.insert(id);
  }
}

// Both lists keep the table's order. With days 1 to 4 and days 1 and 3 claimed, the result is 2,
// 4, 1, 3.
std::vector<ReturnAward> SundryViewModel::getSortReturnAward() const {
  std::vector<ReturnAward> open, claimed;
  for (const ReturnAward& row : serverData::table("rechargeReward")[7].rows<ReturnAward>()) {
    (returnData.contains(row.iDay) ? claimed : open).push_back(row);
  }
  open.insert(open.end(), claimed.begin(), claimed.end());
  return open;
}

void SundryViewModel::reqReturnAward(int iDay, Claimed done) {
  request("280201", {{"day", iDay}}, [this, iDay, done](const Value& reply) {
    const Awards awards = Award::listFrom(reply["info"]);
    userModel::award(awards);
    returnData.insert(iDay);
    changed();
    done(awards);
  });
}

std::vector<GuideGroup> SundryViewModel::getPageData() const {
  std::vector<GuideGroup> groups;
  for (const Value& group : clientData::table("wantStrong")) {
    // The group goes in before its rows are filtered, so one whose rows are all switched off stays
    // as an empty section and the later sections keep their numbers.
    groups.push_back({group["statisticsID"].asInt(), {}});
    for (const Value& row : group["rows"]) {
      if (userModel::data().switchNamed(row["switch"].text()).isOff()) continue;
      groups.back().rows.push_back(GuideRow::from(row));
    }
  }
  return groups;
}

bool SundryViewModel::checkStrongUnlock(int goID) {
  if (!tUnlockStrong_.contains(goID)) tUnlockStrong_[goID] = isUnlocked(goID);
  return tUnlockStrong_[goID];
}

// Brings device storage up to the claimed ids from the server; stories outside that set keep their
// stored state.
void SundryViewModel::getAwradStat() const {
  for (const int64_t id : isGet) setReading(static_cast<int>(id), Reading::claimed);
}

void SundryViewModel::markRead(int vigilantID) {
  setReading(vigilantID, Reading::read);
  changed();
}

void SundryViewModel::reqGetAward(int vigilantID, Claimed done) {
  request("310101", {{"vigilantID", vigilantID}}, [this, vigilantID, done](const Value& reply) {
    const Awards awards = Award::listFrom(reply["reward"]);
    userModel::award(awards);
    // The set serves getIsGet in this model, the stored state outlives it, so a claim has to
    // update both.
    isGet.insert(vigilantID);
    setReading(vigilantID, Reading::claimed);
    changed();
    done(awards);
  });
}

}  // namespace sundry
