/*
 * Holds the state of the event and exchanges it with the server. reqEnter comes first: its two
 * answers go through mapAnswers, which fills the time, the config and the missions that the other
 * requests build on. Each later request writes its answer into these fields and only then calls
 * its callback, so a view can read the model at once. The prop count passes through setEnergy, and
 * the seen marks compare a stored instance end with the present one.
 */
#include "scene/active/findChouheung/findChouheungViewModel.hpp"

#include <algorithm>

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/ceremonies/showcases.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/applyAward.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "util/stringUtil.hpp"

namespace findChouheung {
namespace {

// The instance end for which the gallery, and the missions, were last opened.
const storageData::Slot<int64_t> gallerySeenFor{storageData::tUserPerData, {"chouHeung", "award"}};
const storageData::Slot<int64_t> missionsSeenFor{storageData::tUserPerData, {"chouHeung", "mission"}};

int64_t ownID() { return userModel::data().userID; }

}  // namespace

// The fields are read by position: name, round, awards, time and user id at 1 to 5.
Notice Notice::from(const Value& row) {
  // Rounds count from 1; a damaged one reads as none, so that rounds are compared without overflow.
  return {row[1].text(), std::max(row[2].asInt(), 0), Award::listFrom(row[3]), row[4].text(),
          row[5].integer()};
}

// The cast makes the enumerators' own values the server's codes, so reordering ActiveState would
// change what this gives.
int stateCode(ActiveState state) { return static_cast<int>(state); }

std::string stateText(ActiveState state) {
  switch (state) {
    case ActiveState::preview:
    case ActiveState::beforeHours: return "活动尚未开始，请等待官方开启";
    case ActiveState::running: return "进行中";
    default: return "活动已结束，秋香已离开";
  }
}

// Looks through the runs listed for the big id instead of reading `time`, so it also answers
// before reqEnter has filled the model. The argument plays no part.
bool FindChouheungViewModel::getIsOpen(int) const {
  return std::ranges::any_of(ActivityTime::all(searchBigID), [](const ActivityTime& run) {
    return run.row["smallType"].asInt() == searchSmallID && run.isOpen();
  });
}

NoticeGoto FindChouheungViewModel::getIsNoticeGoto(int) const {
  return !userModel::data().openFindChouheung.isOff() && getIsOpen();
}

// The first answer carries the config's version number, so the record can only be asked for after
// it. The first answer is captured by value, because mapAnswers needs both together, and `enter`
// runs last, on a filled model.
void FindChouheungViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("093400", {}, [this, enter](const Value& reply) {
    gReq::reqConfigLocal({.verNo = reply["verNo"][1], .rankType = searchBigID, .smallType = searchSmallID},
                         keepingAlive([this, reply, enter](const Value& record) {
                           mapAnswers(reply, record);
                           enter();
                         }));
  });
}

// The config must be read before setEnergy, which finds the user's prop by config.propID. If no
// run is found, the time already held stays.
void FindChouheungViewModel::mapAnswers(const Value& reply, const Value& record) {
  time = ActivityTime::last(searchBigID, searchSmallID).value_or(time);
  config = Config::from(record);
  board.beautiesNum = config.totalNum;
  missions = missions::Book(config.tasks);
  setEnergy(reply["info"][1].integer());
  missionRed = reply["red"][1].flag();
  trumpetLimit = Participation::from(reply["scoreUpLimit"]);
}

std::string FindChouheungViewModel::propName() const { return Prop::of(config.propID).name; }

RuleTexts FindChouheungViewModel::ruleExtract() const {
  const std::string prop = propName();
  const std::string last =
      config.convertID > 0
          ? stringUtil::format("8.活动结束后将清除剩余{1}，剩余{1}将通过邮件按抽中{2}的奖励折算发放。", prop,
                               levelText(config.convertID).label)
          : stringUtil::format("8.活动结束后将清除剩余{1}。", prop);
  // Dividing by 3600.0 keeps part hours: a roundTime of 5400 seconds gives 1.5, where whole
  // division would give 1.
  return {
      {"", stringUtil::format("1.活动期间将举行多轮全服寻访，{1}位佳人随机排列，大人需从中找出唯一的秋香，"
                              "页面可上下滑动。",
                              config.totalNum)},
      {"", stringUtil::format("2.每掀开一位佳人的面纱消耗1个{1}。", prop)},
      {"", stringUtil::format("3.{1}可通过完成活动任务获得。", prop)},
      {"", "4.每位佳人每轮只能被掀开一次。"},
      {"", "5.掀开面纱后按佳人的等级获得奖励，奖励详情可在奖励图鉴中查看。"},
      {"", "6.有玩家找到秋香，或本轮刷新倒计时结束时，所有佳人将重置，开启新一轮寻访。"},
      {"", stringUtil::format("7.每轮寻访持续{1}小时。", config.roundTime / 3600.0)},
      {"", last}};
}

// Keeps curEnergy and the user's own prop record equal, and a count below 0 is taken as 0. Where
// the user has no record of the prop, only curEnergy changes.
void FindChouheungViewModel::setEnergy(int64_t count) {
  curEnergy = std::max<int64_t>(count, 0);
  if (Prop* prop = userModel::prop(config.propID)) prop->number = curEnergy;
}

void FindChouheungViewModel::reqMainView(Callback done) {
  request("093403", {}, [this, done](const Value& reply) {
    board.read(reply["info"], reply["taskinfo"], config.totalNum, ownID());
    setNotices(reply["firstNotice"]);
    changed();
    done();
  });
}

// Sends the round on the board together with the slot. The energy, oneGet and the board are all
// set before `done`, because the reveal popup reads its awards and its level from them.
void FindChouheungViewModel::reqGet(int slot, Callback done, Callback reread, Callback lift) {
  const Value fields{{"curRound", board.round.number}, {"pointIndex", slot}};
  request("093404", fields,
          [this, slot, done](const Value& reply) {
            const Value& info = reply["info"];
            setEnergy(info[1].integer());
            oneGet = Award::listFrom(info[3]);
            // The level is held within 1 to levelCount: a 0 becomes 1, and anything above becomes
            // levelCount.
            board.revealOne(slot, std::clamp(info[2].asInt(levelCount), 1, levelCount), ownID());
            // The skin ceremony is held back here, and showSkins runs it when the reveal popup
            // closes.
            userModel::award(oneGet, {.isShowSkin = false});
            changed();
            done();
          },
          {.isReservationRefused = true, .onRefused = reread, .onFailed = lift});
}

void FindChouheungViewModel::reqTen(Fn<void(const Awards&)> done, Callback reread, Callback lift) {
  request("093405", {{"curRound", board.round.number}},
          [this, done](const Value& reply) {
            setEnergy(reply["info"][1].integer());
            tenAward = board.revealTen(reply["reward"].rows<TenRow>(), ownID());
            Awards combined;
            for (const TenRow& row : tenAward) {
              // oneGet changes only when the target is among the rows; otherwise it keeps the
              // awards of an earlier draw.
              if (row.level == targetLevel) oneGet = row.awards;
              userModel::award(row.awards, {.isShowSkin = false});
              // The rows are joined without merging, so a prop paid by two rows stands twice in
              // `combined`.
              combined.insert(combined.end(), row.awards.begin(), row.awards.end());
            }
            changed();
            done(combined);
          },
          {.isReservationRefused = true, .onRefused = reread, .onFailed = lift});
}

// Both forms of the notices are set from the same rows and so stay in step. An answer that is no
// table empties both.
void FindChouheungViewModel::setNotices(const Value& rows) {
  noticeRows = rows.isTable() ? rows : Value::list();
  tNotice = noticeRows.rows<Notice>();
}

void FindChouheungViewModel::reqGetNotice(Callback done) {
  request("093406", {}, [this, done](const Value& reply) {
    setNotices(reply["notice"]);
    done();
  });
}

// Asking for the missions also counts as seeing them, so this run's end is stored before `done`.
void FindChouheungViewModel::reqMission(Callback done) {
  request("093401", {}, [this, done](const Value& reply) {
    missions.replaceStates(reply["taskinfo"].rows<missions::State>());
    missionRed = missions.canGetMission() > 0;
    missionsSeenFor.set(time.iEnd);
    storageData::saveUserAreaStroage();
    done();
  });
}

// A taskID of 0 claims all at once and is sent with isOneKey as 1.
void FindChouheungViewModel::reqMissionAward(int taskID, Fn<void(int64_t, int64_t)> done) {
  const Value fields{{"isOneKey", taskID == 0 ? 1 : 0}, {"taskID", taskID}};
  request("093402", fields, [this, done](const Value& reply) {
    // Must be read before setEnergy overwrites it. A count that goes from 5 to 12 gives a gain of
    // 7, whatever `paid` adds up to.
    const int64_t before = curEnergy;
    const int64_t paid = missions.storeClaims(reply["taskInfo"].rows<missions::State>());
    setEnergy(reply["info"][1].integer());
    missionRed = missions.canGetMission() > 0;
    done(paid, curEnergy - before);
  });
}

// The mark is an instance's end and not a flag, so a run with another end shows as new again
// without any reset.
bool FindChouheungViewModel::isGalleryNew() const { return gallerySeenFor.get() != time.iEnd; }

void FindChouheungViewModel::markGallerySeen() const {
  gallerySeenFor.set(time.iEnd);
  storageData::saveUserAreaStroage();
}

bool FindChouheungViewModel::hasMissionNews() const {
  return missionRed || missionsSeenFor.get() != time.iEnd;
}

int FindChouheungViewModel::firstSkin(const Awards& awards) {
  const auto skin = std::ranges::find(awards, Award::Kind::skin, &Award::kind);
  return skin == awards.end() ? 0 : skin->id;
}

void FindChouheungViewModel::showSkins(const Awards& awards) {
  for (const Award& award : awards)
    if (award.kind == Award::Kind::skin) gUI::getSkinAnimation(award.id);
}

}  // namespace findChouheung
