/*
 * Answers the academy's requests and registers them with its missions, action prop and activity.
 * The handlers fetch the record through academyOf, which regrows the charges, and those that spend
 * make their refusals first. Travel and classes turn draws into learning and prestige, and
 * prestige decides the rank and its awards. A story runs from drawEvent, which sets the event,
 * cast and first stage, to answerEvent or dispatch, which apply the chosen outcome and let follow
 * set the next stage; stage 0 means none is open.
 */
#include <algorithm>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/ladder.hpp"
#include "server/shared/missions.hpp"
#include "server/shared/propUses.hpp"
#include "server/tables.hpp"
#include "server/yingtianAc/academy.hpp"
#include "util/stringUtil.hpp"

namespace server::yingtianAc {
namespace {

constexpr int mainRows = 10, listedPlaces = 100, firstRivalID = 31600;
constexpr int prestigeRow = 48, learningRow = 49, actionRow = 51, leaves = 13;
constexpr const char* unranked = "未上榜";

Academy& academyFor(Call& call) { return academyOf(call.account); }
const Value& base() { return configuration()["base"]; }

// Yields a number up to place 100 and text beyond it; isAwardWaiting tells the two apart with
// isNumber.
Value rankOf(const Academy& academy) {
  const int place = placeOf(academy.prestige);
  return place <= listedPlaces ? Value(place) : Value(unranked);
}

// True while either award can be fetched: the rank award, in the claiming period, unclaimed and
// with a tier for the place, or an unclaimed evaluation whose threshold the highest prestige has
// reached. Later losses of prestige do not take evaluations away.
bool isAwardWaiting(Academy& academy) {
  const Value& tiers = configuration()["rankReward"][1][2];
  const bool isRanked =
      rankOf(academy).isNumber() && tierAt(tiers, placeOf(academy.prestige), 1, 2).isPresent();
  if (times(calendar).isClaiming() && !academy.isRankClaimed && isRanked) return true;
  return std::ranges::any_of(configuration()["achieveReward"], [&](const Value& row) {
    return row[3].integer() <= academy.highest && !academy.claimedEvaluations.contains(row[1].asInt());
  });
}

const Value& events() {
  static const Value all = table("academyEvents");
  return all;
}

// Meant for an open story only: stage 0 is the marker for none, so callers test the stage first.
const Value& stageRow(const Academy& academy) {
  return events()[academy.eventIndex]["stages"][academy.stage];
}

// The story part of the current stage, with its students' placeholders.
Value storyPart(const Academy& academy) {
  if (academy.stage == 0)
    return {{"text", Value::list()},
            {"answer", Value::list()},
            {"param", Value::list()},
            {"paramData", Value::list()}};
  const Value& stage = stageRow(academy);
  Value answers = Value::list(), params = Value::list(), data = Value::list();
  // Columns of an answer row: 1 is its id, 2 and 5 go out as the preview, 3 decides between
  // answerEvent and dispatch, 4 limits the students sent. Column 6, the next stage, is not sent.
  for (const Value& row : stage["answers"]) {
    const Value preview = Value::list({row[2], row[5]});
    answers.push(Value::list({row[1], preview, row[3], Value::list({Value::list({1, row[4]})})}));
  }
  for (size_t index = 0; index < academy.cast.size(); ++index) {
    const int number = static_cast<int>(index) + 1;
    params.push(Value::list({number, 1}));
    // Pairs each placeholder number with a student id: a cast of 4 and 9 gives 1 with 4 and 2 with
    // 9, the numbering castMember reads back.
    data.push(Value::list({number, academy.cast[index]}));
  }
  return {{"text", stage["text"]}, {"answer", answers}, {"param", params}, {"paramData", data}};
}

// The option that the call picks in the event under way; refuses once the event is over.
const Value& chosenAnswer(const Call& call, const Academy& academy) {
  if (academy.stage != 0) {
    for (const Value& row : stageRow(academy)["answers"])
      if (row[1].asInt() == call["answerId"].asInt()) return row;
  }
  refuse("事件已结束");
}

// One outcome row as the client is told it: the placeholder of a student row becomes the student.
Value apply(Call& call, Academy& academy, const Value& row, int student) {
  const int kind = row[1].asInt(), id = row[2].asInt();
  const int64_t amount = row[4].integer();
  if (kind == leaves) {
    academy.students.erase(student);
    return Value::list({kind, 0, student, 0});
  }
  if (kind == 1 && id == learningRow) {
    academy.teach(student, amount);
    return Value::list({kind, id, student, amount});
  }
  // Prestige and action live in the academy and not in the account's values, so they are handled
  // before the general loss and grant below.
  if (kind == 1 && id == prestigeRow) academy.addPrestige(amount);
  if (kind == 1 && id == actionRow) academy.action = std::max<int64_t>(academy.action + amount, 0);
  if (kind == 1 && (id == prestigeRow || id == actionRow)) return row;
  if (amount < 0) {
    // A loss takes what there is.
    int64_t& held = kind == 1 ? call.account.values[id] : call.account.props[id];
    // Holding 3 and losing 5 leaves 0, not -2.
    held = std::max<int64_t>(held + amount, 0);
    return row;
  }
  return call.account.grant(Awards{Award::from(row)})[1];
}

// Turns the 1-based placeholder in column 3 into a student id. Out of range gives 0, which no
// student has, since ids start at 1.
int castMember(const Academy& academy, const Value& row) {
  const int number = row[3].asInt();
  return number >= 1 && number <= std::ssize(academy.cast) ? academy.cast[number - 1] : 0;
}

// Moves the story on past an answer; an ended story leaves the marker free.
void follow(Academy& academy, const Value& answer) {
  // Stage 0 ends the story. eventIndex stays, as drawEvent counts on from it.
  academy.stage = answer[6].asInt();
  if (academy.stage == 0) academy.cast.clear();
}

void refuseNoAction(const Academy& academy) {
  if (academy.action < 1) refuse("行动力不足");
}

// Refuses unknown ids and repeats; a repeated id would otherwise earn its gain twice on one trip.
// The order sent is kept.
std::vector<int> chosen(Call& call, const Academy& academy) {
  std::vector<int> ids;
  for (const std::string& piece : stringUtil::split(call["id"].text(), ",")) {
    const int id = Value(piece).asInt();
    if (!academy.students.contains(id) || std::ranges::find(ids, id) != ids.end()) refuse("学生不存在");
    ids.push_back(id);
  }
  return ids;
}

Value enter(Call& call) {
  Academy& academy = academyFor(call);
  return {{"info", Value::list({academy.teacher, academy.cottage, academy.prestige, academy.action,
                                academy.events.count, academy.events.start, academy.lessons.count,
                                academy.lessons.start, academy.outings.count, academy.outings.start})},
          {"calcu", Value::list({0, academy.stage != 0 ? 1 : 0, isAwardWaiting(academy) ? 1 : 0})},
          {"stdInfo", academy.studentRows()},
          {"verNo", configuration()["verNo"]}};
}

Value travel(Call& call) {
  refuseClosed();
  Academy& academy = academyFor(call);
  refuseNoAction(academy);
  if (academy.outings.count < 1) refuse("出游次数不足");
  const std::vector<int> ids = chosen(call, academy);
  if (ids.empty() || std::ssize(ids) > base()[9].integer()) refuse("请选择出游的学生");
  const Value& level = configuration()["coachHouseLv"][academy.teacher];
  // Nothing is spent until the checks above have passed. The cap goes to spend so that a full
  // count restarts its clock.
  --academy.action;
  academy.outings.spend(base()[7].integer());
  Value gains = Value::list();
  int64_t total = 0;
  for (const int id : ids) {
    const int64_t gain = academy.draw(level[4].integer(), level[5].integer());
    academy.teach(id, gain);
    total += gain;
    gains.push(Value::list({id, gain}));
  }
  return {{"info", Value::list({academy.action, academy.outings.count, academy.outings.start, total,
                                academy.prestige})},
          {"stdInfo", gains}};
}

Value upgradeTeacher(Call& call) {
  refuseClosed();
  Academy& academy = academyFor(call);
  if (academy.teacher >= configuration()["coachHouseLv"].size()) refuse("教官宅已达到最高等级");
  refuseNoAction(academy);
  --academy.action;
  return {{"info", Value::list({++academy.teacher, academy.action})}};
}

Value upgradeCottage(Call& call) {
  refuseClosed();
  Academy& academy = academyFor(call);
  const Value& levels = configuration()["teacherHouseLv"];
  if (academy.cottage >= levels.size()) refuse("庐舍已达到最高等级");
  refuseNoAction(academy);
  --academy.action;
  ++academy.cottage;
  Value recruits = Value::list();
  // The row of the new level, read after the increment, says how many students join; each
  // admission also adds to prestige.
  for (int added = 0; added < levels[academy.cottage][2].asInt(); ++added)
    recruits.push(academy.studentRow(academy.admit()));
  return {{"info", Value::list({academy.action, academy.cottage})}, {"stdInfo", recruits}};
}

Value holdClass(Call& call) {
  refuseClosed();
  Academy& academy = academyFor(call);
  refuseNoAction(academy);
  if (academy.lessons.count < 1) refuse("开课次数不足");
  if (academy.students.empty()) refuse("书院暂无学生");
  const Value& level = configuration()["coachHouseLv"][academy.teacher];
  --academy.action;
  academy.lessons.spend(base()[5].integer());
  Value gains = Value::list();
  int64_t total = 0;
  for (auto& [id, pupil] : academy.students) {
    const int64_t gain = academy.draw(level[2].integer(), level[3].integer());
    total += gain;
    gains.push(Value::list({id, gain}));
  }
  for (const Value& gain : gains) academy.teach(gain[1].asInt(), gain[2].integer());
  return {{"info", Value::list({total, academy.action, academy.lessons.count, academy.lessons.start,
                                academy.prestige})},
          {"stdInfo", gains}};
}

// Lists the player among computed rivals. A place beyond count is passed to ladder as 0, the value
// for unlisted: with ten rows, place 40 becomes 0.
Value mainRank(Call& call, int count, bool withTime) {
  const Academy& academy = academyFor(call);
  const int own = placeOf(academy.prestige);
  Value rows = Value::list();
  for (const auto& [place, userID, isOwn] :
       ladder(count, own <= count ? own : 0, call.account.userID, firstRivalID)) {
    Value row = isOwn ? Value::list({userID, call.account.nickName, academy.prestige})
                      : Value::list({userID, playerName(userID), rivalPrestige(place)});
    if (withTime) row.push(times(calendar).aStart + place * 317);
    rows.push(row);
  }
  return rows;
}

Value details(Call& call) {
  Academy& academy = academyFor(call);
  return {{"info", Value::list({Value::list({rankOf(academy)}), academy.isRankClaimed ? 1 : 0,
                                Value::listOf(academy.claimedEvaluations), academy.highest})},
          {"rank", mainRank(call, mainRows, true)}};
}

Value claimRank(Call& call) {
  Academy& academy = academyFor(call);
  // The tier follows the prestige at the moment of the claim, not the highest one reached.
  const Value& reward = tierAt(configuration()["rankReward"][1][2], placeOf(academy.prestige), 1, 2)[3];
  const Value granted = payOnce(call.account, times(calendar), academy.isRankClaimed, reward,
                                "不在领奖时间内", "大人未进入排行榜");
  return {{"info", Value::list({rankOf(academy), granted})}};
}

Value claimEvaluation(Call& call) {
  Academy& academy = academyFor(call);
  const int id = call["achieveID"].asInt();
  for (const Value& row : configuration()["achieveReward"]) {
    if (row[1].asInt() != id) continue;
    if (academy.highest < row[3].integer()) refuse("未达到领奖资格");
    // insert checks and marks in one step, so the award below is paid once for each id.
    if (!academy.claimedEvaluations.insert(id).second) refuse("奖励已领取");
    return {{"info", call.account.grant(row[4])}};
  }
  refuse("奖励不存在");
}

Value personalRank(Call& call) {
  const Academy& academy = academyFor(call);
  return {{"info", Value::list({rankOf(academy), academy.prestige})},
          {"rank", mainRank(call, listedPlaces, false)}};
}

Value drawEvent(Call& call) {
  refuseClosed();
  Academy& academy = academyFor(call);
  // An open story is shown again without cost, so a client may repeat the request; only stage 0
  // spends a charge and picks the next event.
  if (academy.stage == 0) {
    if (academy.events.count < 1) refuse("随机事件次数不足");
    academy.events.spend(base()[3].integer());
    // Goes round the table in order: with five events, 4 leads to 5 and 5 back to 1.
    academy.eventIndex = academy.eventIndex % events().size() + 1;
    const int needed = events()[academy.eventIndex]["cast"].asInt();
    if (std::ssize(academy.students) < needed) academy.eventIndex = 3;  // one that names no student
    academy.cast.clear();
    for (const auto& [id, pupil] : academy.students)
      if (std::ssize(academy.cast) < events()[academy.eventIndex]["cast"].asInt()) academy.cast.push_back(id);
    academy.stage = 1;
  }
  Value reply = storyPart(academy);
  reply.set("info", academy.events.pair());
  return reply;
}

Value answerEvent(Call& call) {
  refuseClosed();
  Academy& academy = academyFor(call);
  const Value answer = chosenAnswer(call, academy);
  // Values 1 and 3 in column 3 are answered here and the rest through dispatch, which makes the
  // opposite test; the two have to agree.
  if (answer[3].asInt() != 1 && answer[3].asInt() != 3) refuse("请先选择派遣的学生");
  Value outcome = Value::list();
  for (const Value& row : answer[5]) {
    const int student = castMember(academy, row);
    // An earlier row may have removed the student, and a placeholder out of range gives 0; rows
    // that need an absent student are left out of the outcome.
    if ((row[1].asInt() == leaves || row[2].asInt() == learningRow) && !academy.students.contains(student))
      continue;
    outcome.push(apply(call, academy, row, student));
  }
  follow(academy, answer);
  Value reply = storyPart(academy);
  reply.set("info", Value::list({academy.prestige, outcome}));
  return reply;
}

Value dispatch(Call& call) {
  refuseClosed();
  Academy& academy = academyFor(call);
  const Value answer = chosenAnswer(call, academy);
  if (answer[3].asInt() == 1 || answer[3].asInt() == 3) refuse("此选项无需派遣学生");
  const std::vector<int> ids = chosen(call, academy);
  // Fewer than asked may go, once the player has agreed to it.
  if (ids.empty() || std::ssize(ids) > answer[4].integer(base()[9].integer())) refuse("派遣的学生人数不符");
  Value grouped = Value::list(), outcome = Value::list();
  // Learning rows apply to each student sent and are collected into one nested list at the end of
  // the outcome; the other rows apply once, with student 0. Two students and one learning row give
  // one group of two entries.
  for (const Value& row : answer[5]) {
    if (row[2].asInt() != learningRow) {
      outcome.push(apply(call, academy, row, 0));
      continue;
    }
    for (const int id : ids) grouped.push(apply(call, academy, row, id));
  }
  if (!grouped.empty()) outcome.push(grouped);
  follow(academy, answer);
  Value reply = storyPart(academy);
  reply.set("info", Value::list({academy.prestige, outcome}));
  return reply;
}

Value tasks() { return configuration()["task"]; }
// Action is kept in the academy, so that award is added there, and the rest go to the account one
// at a time.
void payTask(Account& account, const Awards& awards) {
  Academy& academy = academyOf(account);
  for (const Award& award : awards) {
    if (award.kind == Award::Kind::player && award.id == actionRow) {
      academy.action += award.amount;
    } else {
      account.grant(Awards{award});
    }
  }
}
void useActionProp(Call& call, int64_t count) { academyOf(call.account).action += count; }

const Registered<Handler> handlers[] = {
    {"093500", {enter}},          {"093501", {travel}},          {"093502", {upgradeTeacher}},
    {"093503", {upgradeCottage}}, {"093504", {holdClass}},       {"093505", {details}},
    {"093506", {claimRank}},      {"093507", {claimEvaluation}}, {"093508", {dispatch}},
    {"093509", {personalRank}},   {"093510", {drawEvent}},       {"093511", {answerEvent}}};
const Registered<Missions> missions{"1-16", {tasks, payTask}};
// The key is the text of actionProp and has to change with it.
const Registered<PropUse> propUse{"3025", {useActionProp}};
// These hours repeat openHour and closeHour in academy.cpp, which refuseClosed enforces, so a
// change is needed in both places.
const Registered<Activity> activity{calendar,
                                    {bigType, smallType, "应天书院", {{"pStart", 8}, {"pEnd", 22}}}};

}  // namespace
}  // namespace server::yingtianAc
