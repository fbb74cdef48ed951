/*
 * Sends the academy's requests and writes each reply into the view model before the caller's
 * callback runs, so that callback can read the new state. Learning gained in classes, outings and
 * grouped story results waits in studentAward until applyStudentAward books it, and requests that
 * bring new gains first book those still waiting. Event, dispatch and mission outcomes go through
 * getStoryAward, which applies what concerns the academy and returns the rest for the player's
 * account.
 */
#include "gamelib/requests/activityConfig.hpp"
#include "model/applyAward.hpp"
#include "scene/active/yingtianAc/model/yingtianAcViewModel.hpp"
#include "scene/active/yingtianAc/rules/store.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace yingtianAc {
namespace {

// Ids 3 and 7 go out as the single text "3,7".
Value studentList(const std::vector<int>& ids) {
  std::vector<std::string> texts;
  for (const int id : ids) texts.push_back(std::to_string(id));
  return stringUtil::join(texts, ",");
}

Value missionFields() { return {{"activityType", activeType1}, {"rankType", activeType2}}; }

}  // namespace

void YingtianAcViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("093500", {}, [this, enter](const Value& reply) {
    // A reply that is no table becomes an empty record, so that the version lookup and mapAnswers
    // still have a record to index.
    const Value answer = reply.isTable() ? reply : Value::record();
    // The version comes from the first reply, so the two requests must run one after the other.
    gReq::reqConfigLocal({.verNo = answer["verNo"], .rankType = activeType1, .smallType = activeType2},
                         keepingAlive([this, enter, answer](const Value& configuration) {
                           // Must come before enter, which may read anything that mapAnswers
                           // fills.
                           mapAnswers(answer, configuration);
                           enter();
                         }));
  });
}

void YingtianAcViewModel::takePrestige(int64_t prestige) {
  // The difference must be taken before curPrestige is overwritten: going from 500 to 530 leaves
  // 30 in totalFame, and a loss leaves a negative number.
  totalFame = prestige - curPrestige;
  curPrestige = prestige;
  maxPrestige = std::max(maxPrestige, prestige);
}

std::vector<LearningGain> YingtianAcViewModel::applyStudentAward() {
  // The exchange empties the list before the gains are booked, so a second call finds nothing and
  // no gain counts twice.
  std::vector<LearningGain> applied = std::exchange(studentAward, {});
  for (const LearningGain& gain : applied) setStudent(gain.studentID, gain.gain);
  return applied;
}

void YingtianAcViewModel::setStoryData(const Value& reply) {
  story = StoryPart::from(reply);
  // While answers remain the event goes on, and its place on the map must stay as stored.
  if (!story.isLast()) return;
  // The next marker is drawn afresh.
  eventPlaceID = 0;
  store::point.set(0);
}

void YingtianAcViewModel::addPrestige(int64_t change) {
  // A loss stops at 0: 30 with a change of -50 gives 0. The peak in maxPrestige is not lowered, as
  // the evaluation awards go by it.
  curPrestige = std::max<int64_t>(0, mathlib::added(curPrestige, change));
  maxPrestige = std::max(maxPrestige, curPrestige);
}

void YingtianAcViewModel::reqTravel(const std::vector<int>& studentIDs, Callback done) {
  request("093501", {{"id", studentList(studentIDs)}}, [this, done](const Value& reply) {
    const Value& info = reply["info"];
    curStrength = info[1].integer();
    curTravel = {info[2].integer(), info[3].integer()};
    totalKnow = info[4].integer();
    takePrestige(info[5].integer());
    // Gains still waiting from an earlier class or outing are booked here, because the next line
    // replaces the list.
    applyStudentAward();
    // The new gains are only parked; the students keep their old learning until applyStudentAward
    // runs.
    studentAward = reply["stdInfo"].rows<LearningGain>();
    done();
  });
}

void YingtianAcViewModel::reqUpTeachHouse(Callback done) {
  request("093502", {}, [this, done](const Value& reply) {
    houseLevel.teacher = HouseLevels::levelOf(reply["info"][1]);
    curStrength = reply["info"][2].integer();
    changed(Topic::info);
    done();
  });
}

void YingtianAcViewModel::reqUpCottage(Callback done) {
  request("093503", {}, [this, done](const Value& reply) {
    // The cells stand the other way round than in reqUpTeachHouse: action points first, then the
    // level.
    curStrength = reply["info"][1].integer();
    houseLevel.cottage = HouseLevels::levelOf(reply["info"][2]);
    addStudents = reply["stdInfo"].rows<Student>();
    int64_t learning = 0;
    // admit works out each recruit's identity, while the sum collects their learning: recruits
    // with 40 and 60 raise the prestige by 100.
    for (const Student& recruit : addStudents) {
      students.admit(recruit, config);
      learning = mathlib::added(learning, recruit.learning);
    }
    // A student's learning is academy prestige; counted here, so that no early close loses it.
    addPrestige(learning);
    changed(Topic::info);
    done();
  });
}

void YingtianAcViewModel::reqClass(Callback done) {
  request("093504", {}, [this, done](const Value& reply) {
    // The cells are ordered differently from those of reqTravel; only the prestige stands in cell
    // 5 in both.
    const Value& info = reply["info"];
    totalKnow = info[1].integer();
    takePrestige(info[5].integer());
    curStrength = info[2].integer();
    curClass = {info[3].integer(), info[4].integer()};
    applyStudentAward();
    studentAward = reply["stdInfo"].rows<LearningGain>();
    done();
  });
}

void YingtianAcViewModel::reqActiveDetails(Callback done) {
  request("093505", {}, [this, done](const Value& reply) {
    const Value& info = reply["info"];
    myRank = Rank::from(info[1][1]);
    rankInfo = reply["rank"].rows<MainRankRow>();
    mainRankNum = static_cast<int>(rankInfo.size());
    maxPrestige = info[4].integer();
    personGet = info[2].asInt() == 1;
    // Emptied first, so that the set holds just the ids of this answer.
    evaluateGet.clear();
    for (const int64_t id : info[3].integers()) evaluateGet.insert(static_cast<int>(id));
    done();
  });
}

void YingtianAcViewModel::reqGetAward(Fn<void(const Awards&)> done) {
  request("093506", {}, [this, done](const Value& reply) {
    // Set in the reply, not on sending, so the award is not marked as taken before the server has
    // answered.
    personGet = true;
    myRank = Rank::from(reply["info"][1]);
    const Awards awards = Award::listFrom(reply["info"][2]);
    userModel::award(awards);
    done(awards);
  });
}

void YingtianAcViewModel::reqEvaluateAward(int levelID, Fn<void(const Awards&)> done) {
  request("093507", {{"achieveID", levelID}}, [this, levelID, done](const Value& reply) {
    // The reply names only the awards, so the level comes from the request. Once in the set, it no
    // longer counts in isEvaluateGet.
    evaluateGet.insert(levelID);
    const Awards awards = Award::listFrom(reply["info"]);
    userModel::award(awards);
    done(awards);
  });
}

// Applies outcome rows one by one and adds up learning and prestige for display. A grouped
// learning row of 20 for student 3 adds 20 to the sum and waits in studentAward; ungrouped, it is
// booked on the student at once and joins the sum only if it is of an academy kind.
StoryAward YingtianAcViewModel::getStoryAward(const Value& list) {
  totalKnow = 0;
  StoryAward result;
  for (const auto& [row, isGrouped] : outcomeRows(list)) {
    switch (effectOf(row)) {
      case Effect::learning:
        if (isGrouped) {
          result.sum = mathlib::added(result.sum, row.amount);
          studentAward.push_back({row.subID, row.amount});
        } else {
          setStudent(row.subID, row.amount);
          if (isAcademyKind(row)) result.sum = mathlib::added(result.sum, row.amount);
        }
        break;
      case Effect::prestige:
        // Prestige is only summed here; reqDispatch and reqAnswer take the new total itself from
        // their reply.
        if (isGrouped || isAcademyKind(row)) result.sum = mathlib::added(result.sum, row.amount);
        break;
      case Effect::action: curStrength = mathlib::added(curStrength, row.amount); break;
      case Effect::leaves: removeStudent(row.subID); break;
      // Left to the callers, which pass these rows to userModel::award.
      case Effect::resource:
      case Effect::item: result.others.push_back(row); break;
      case Effect::nothing: break;
    }
  }
  return result;
}

void YingtianAcViewModel::reqDispatch(int answerID, const std::vector<int>& studentIDs,
                                      Fn<void(const StoryAward&)> done) {
  request("093508", {{"id", studentList(studentIDs)}, {"answerId", answerID}},
          [this, done](const Value& reply) {
            setStoryData(reply);
            // Gains of a dispatch whose result never showed are the student's all the same.
            applyStudentAward();
            takePrestige(reply["info"][1].integer());
            // Comes after the older gains are booked, since it adds this dispatch's grouped gains
            // to the same list, where they wait for the result to be shown.
            StoryAward outcome = getStoryAward(reply["info"][2]);
            // Merged before booking, so that the account and the callback get the same rows.
            outcome.others = Award::summed(outcome.others);
            userModel::award(outcome.others);
            done(outcome);
          });
}

void YingtianAcViewModel::reqPersonalRank(Callback done) {
  request("093509", {}, [this, done](const Value& reply) {
    myRank = Rank::from(reply["info"][1]);
    curPrestige = reply["info"][2].integer();
    personalRank = reply["rank"].rows<PersonalRankRow>();
    done();
  });
}

void YingtianAcViewModel::reqEvent(Callback done) {
  request("093510", {}, [this, done](const Value& reply) {
    // Rows of the previous event must not show up beside the new one.
    storyAward.clear();
    curEvent = Charge::from(reply["info"]);
    setStoryData(reply);
    done();
  });
}

void YingtianAcViewModel::reqAnswer(int answerID, Callback errListener, Callback done) {
  request("093511", {{"answerId", answerID}},
          [this, done](const Value& reply) {
            setStoryData(reply);
            // Books older gains before getStoryAward adds the ones of this answer.
            applyStudentAward();
            const Value& info = reply["info"];
            // Set without takePrestige, so totalFame keeps its earlier value.
            curPrestige = info[1].integer();
            maxPrestige = std::max(maxPrestige, curPrestige);
            storyAward.clear();
            // Keeps every row for display, including those that getStoryAward applies and does not
            // return.
            for (const auto& [row, isGrouped] : outcomeRows(info[2])) storyAward.push_back(row);
            userModel::award(getStoryAward(info[2]).others);
            // A direct answer shows no result rows that would apply its learning.
            applyStudentAward();
            done();
          },
          {.onFailed = std::move(errListener)});
}

void YingtianAcViewModel::reqMission(Callback done) {
  request("093700", missionFields(), [this, done](const Value& reply) {
    mission.replaceStates(reply["taskInfo"].rows<missions::State>());
    changed(Topic::missions);
    done();
  });
}

void YingtianAcViewModel::reqMissionAward(int taskID, Fn<void(const Awards&)> done) {
  Value fields = missionFields();
  // Task 0 asks for all awards at once: it sends isOneKey 1, while task 7 sends isOneKey 0 with
  // its own ID.
  fields.merge({{"isOneKey", taskID == 0 ? 1 : 0}, {"taskID", taskID}});
  request("093701", fields, [this, done](const Value& reply) {
    mission.storeClaims(reply["taskInfo"][1].rows<missions::State>());
    const Awards merged = Award::summed(Award::listFrom(reply["taskInfo"][2]));
    // The merged awards are turned back into rows because getStoryAward reads rows; that way
    // action points from a mission reach curStrength like those of an event. The callback still
    // gets the full merged list.
    Value rows = Value::list();
    for (const Award& award : merged) rows.push(award.toValue());
    userModel::award(getStoryAward(rows).others);
    changed(Topic::missions);
    changed(Topic::info);
    done(merged);
  });
}

}  // namespace yingtianAc
