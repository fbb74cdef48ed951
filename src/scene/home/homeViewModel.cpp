/*
 * Turns server replies into the state that the home scene reads. Quest and notices are kept as raw
 * values in the shared scene data, and `MainQuest::own` and `getNoticeInfo` parse them anew on
 * each call. A `MainQuest` is therefore a snapshot: after a claim, callers must ask for it again
 * to see the next quest.
 */
#include "scene/home/homeViewModel.hpp"

#include "data/logServerUtil.hpp"
#include "model/userModel.hpp"

// An empty row counts as all quests done, just as a 1 in column 1 does.
MainQuest MainQuest::from(const Value& row) {
  return {.isAllDone = row[1] == 1 || row.empty(),
          .number = row[2].asInt(),
          .isClaimable = row[3] == 1,
          .name = row[5].text(),
          .task = row[9].text(),
          .current = row[12].integer(),
          .goal = row[6].integer(),
          .countsOffices = row[11] == 1,
          .awards = Award::listFrom(row[7]),
          .target = row[8].asInt(),
          .guidedTarget = row[13].asInt(),
          .light = row[10]};
}

MainQuest MainQuest::own() { return from(userModel::sceneData().mainMission); }

void HomeViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("010102", {}, [enter](const Value& reply) {
    SceneData& screens = userModel::sceneData();
    // A key that the reply leaves out keeps its earlier value.
    if (reply.has("mainMission")) screens.mainMission = reply["mainMission"];
    if (reply.has("gameNotice")) screens.gameNotice = reply["gameNotice"];
    screens.isAddRed.merge(reply["isAddRed"]);
    userModel::data().alreadyCoach = reply["alreadyCoach"].asInt(userModel::data().alreadyCoach);
    enter(reply);
  });
}

void HomeViewModel::reqMainMission(Fn<void(bool)> done) {
  const MainQuest quest = MainQuest::own();
  request("010107", {{"missionID", quest.number}}, [quest, done](const Value& reply) {
    // Counted before the awards are applied, so that growth shows: 0 waiting before and 1 after
    // gives true.
    const size_t waiting = userModel::data().unLockServantList.size();
    userModel::award(Award::listFrom(reply["reward"]));
    // The log below still names the claimed quest, because `quest` was copied before this
    // replacement.
    userModel::sceneData().mainMission = reply["mainMission"];
    logServerUtil::doLog({.logType = logServerUtil::LogType::mainMission,
                          .mainMissionID = quest.number,
                          .mainMissionName = quest.name});
    done(userModel::data().unLockServantList.size() > waiting);
  });
}

Notices HomeViewModel::getNoticeInfo() {
  const Value& lists = userModel::sceneData().gameNotice;
  return {lists[1].rows<PictureNotice>(), lists[2].rows<TextNotice>()};
}
