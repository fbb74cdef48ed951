/*
 * Turns the rows of the client table into typed steps. Each step reads its nested actions, and
 * each action its speaker and holes, so a change to a column name has to be made here. The rows
 * are parsed when the shared `Table` state is built, and `all` hands out a reference to that one
 * list.
 */
#include "gamelib/guide/guideStep.hpp"

#include "data/clientData.hpp"
#include "model/config.hpp"
#include "util/context.hpp"

namespace gGuide {
namespace {

struct Table {
  const std::vector<Step> steps = clientData::table("guideSteps").rows<Step>();
};

// Keeps an absent cell apart from a 0 that was written in the table.
std::optional<int> optionalInt(const Value& cell) {
  return cell.isPresent() ? std::optional(cell.asInt()) : std::nullopt;
}

// Cells count from 1: x, then y.
Point pointFrom(const Value& pair) { return {pair[1].number(), pair[2].number()}; }

Speaker speakerFrom(const Value& row) {
  return {.roleName = row["roleName"].text(),
          .roleImg = row["roleImg"].text(),
          .wifeID = optionalInt(row["wifeID"]),
          .roleScale = row["roleScale"].optionalNumber(),
          .newRoleImg = row["newRoleImg"].text(),
          .isLeft = row["isLeft"].flag(),
          .isFirst = row["isFirst"].flag(),
          .posName = row.has("posName") ? std::optional(pointFrom(row["posName"])) : std::nullopt};
}

}  // namespace

// Cells 1 to 4 are centre x, centre y, width and height: {320, 480, 100, 60} has its top at 450
// and its bottom at 510.
Hole Hole::from(const Value& row) {
  return {row[1].number(), row[2].number(), row[3].number(), row[4].number()};
}

Action Action::from(const Value& row) {
  // Both flags need an exact match, so any other word in `guidFunc` and `newGuidFunc` leaves the
  // action a spotlight. `canTouchArea` is read without a presence check, as the fallback for the
  // two optional areas.
  return {.isDialogue = row["guidFunc"] == "dialogue",
          .hasNewDialogue = row["newGuidFunc"] == "newDialogue",
          .plain = row["plain"].texts(),
          .sound = row["sound"].text(),
          .speaker = speakerFrom(row),
          .doOther = row["doOther"].flag(),
          .sceneID = optionalInt(row["sceneID"]),
          .canTouchArea = Hole::from(row["canTouchArea"]),
          .canNewTouchArea = rowIfPresent<Hole>(row["canNewTouchArea"]),
          .canNewTouchArea2 = rowIfPresent<Hole>(row["canNewTouchArea2"]),
          .plainBg = row["plainBg"].optionalNumber(),
          .finger = pointFrom(row["finger"]),
          .isCircle = row["box"] == "circle",
          .isFight = row["isFight"].flag(),
          .standIn = row["standIn"].text()};
}

Step Step::from(const Value& row) {
  return {.id = row["id"].asInt(),
          .scene = row["scene"].text(),
          .actions = row["actions"].rows<Action>(),
          .sceneID = optionalInt(row["sceneID"]),
          .newScene = optionalInt(row["newScene"]),
          .sp = optionalInt(row["sp"]),
          .officeLV = optionalInt(row["officeLV"]),
          .mainMission = optionalInt(row["mainMission"]),
          .isHadAdultChild = optionalInt(row["isHadAdultChild"])};
}

const std::vector<Step>& Step::all() { return state<Table>().steps; }

}  // namespace gGuide
