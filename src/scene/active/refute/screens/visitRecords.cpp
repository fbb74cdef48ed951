// Who visited the alliance's members, and the foes with their hit points and revenge: the yamen's visits
// dialog in the debate's words.
#include "scene/active/refute/screens/visitRecords.hpp"

#include "gamelib/cards/allianceCard.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "scene/shared/yamen/visits/visitsDialog.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace refute {
namespace {

using yamen::DefendRow, yamen::EnemyRow;

constexpr double toastSize = 30;
// The bound itself is not shown: a streak of 2 gives an empty line, 3 is the first to appear.
constexpr int shownStreak = 2;

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewMapFabs"); }

// The shared row speaks of scores, the debate of hit points: scoreChange carries the change in hit
// points, and hpLine reads it that way.
DefendRow defendRowOf(const DefendMessage& message) {
  return {.name = message.attackerName,
          .servantID = message.servantID,
          .beaten = message.beaten,
          .time = message.time,
          .scoreChange = message.hpChange,
          .fightType = message.fightType,
          .isAllBeaten = message.isAllBeaten,
          .streak = message.streak,
          .areaType = message.area,
          .userID = message.attackerID,
          .isOneKey = message.isOneKey,
          .memberName = message.memberName,
          .memberUserID = message.memberUserID,
          .visitorPosition = message.attackerPost};
}

// As with the visits, the foe's hit points travel in the shared row's score field, from which
// enemyRow binds them as "hp".
EnemyRow enemyRowOf(const Foe& foe) {
  return {.userID = foe.userID,
          .name = foe.name,
          .score = foe.hp,
          .time = foe.time,
          .areaType = foe.area,
          .position = foe.post};
}

// A visitor's or a foe's own line: who, from which post, and how long ago.
cui::Bindings visitorBindings(const std::string& name, int64_t userID, int post, int64_t time) {
  // The age is worked out at every reading, so it moves on when the row is updated; the other
  // three are fixed copies.
  return {{"name", [name] { return name; }},
          {"userID", [userID] { return userID; }},
          {"post", [post] { return gUI::alliancePositionName(post); }},
          {"passed", [time] { return timelib::getTimePass(time); }}};
}

Prefab defendRow(const DefendRow& row) {
  const Prefab item = fabs().create("createDefendRow");
  cui::Bindings bindings = visitorBindings(row.name, row.userID, row.visitorPosition, row.time);
  const std::string streak =
      row.streak > shownStreak
          ? markup::colored("DF320A", yamen::formatStr("challengeInfo_9", {concat(row.streak)}))
          : "";
  // The sentence is put together once, when the row is built, with the player's own ID so that a
  // visit on the player stands out.
  bindings.emplace_back("visit", [line = visitSentence(row, userModel::data().userID)] { return line; });
  bindings.emplace_back("streak", [streak] { return streak; });
  bindings.emplace_back("hp", [line = hpLine(row)] { return line; });
  item.bind(std::move(bindings));
  return item;
}

Prefab enemyRow(const EnemyRow& row, const Callback& revenge) {
  const Prefab item = fabs().create("createEnemyRow");
  cui::Bindings bindings = visitorBindings(row.name, row.userID, row.position, row.time);
  bindings.emplace_back("hp", [hp = row.score] { return hp; });
  item.bind(std::move(bindings));
  // No check is made here. Whether revenge is allowed is answered by mayRevenge in the look below.
  item.button("_btnRevenge").onRelease(revenge);
  return item;
}

// Lets the shared yamen dialog show the debate's data: it translates the model's messages and foes
// into yamen rows, supplies the row prefabs and answers the search questions with nothing.
class DebateVisitBook : public yamen::VisitBook {
 public:
  explicit DebateVisitBook(std::shared_ptr<RefuteViewModel> model) : model_(std::move(model)) {}

  const std::vector<DefendRow>& getDefendListTimes() override {
    // The list is rebuilt on every call and returned by reference, so rows taken from an earlier
    // call are no longer valid after the next one. getEnemyListTimes works the same way.
    defend_.clear();
    for (const DefendMessage& message : model_->getDefendListTimes()) defend_.push_back(defendRowOf(message));
    return defend_;
  }
  const std::vector<EnemyRow>& getEnemyListTimes() override {
    enemies_.clear();
    for (const Foe& foe : model_->getEnemyListTimes()) enemies_.push_back(enemyRowOf(foe));
    return enemies_;
  }
  std::string getVisitTime(int64_t time) const override { return timelib::getTimePass(time); }
  bool isAllianceYamen() const override { return true; }
  // The debate has no search.
  std::vector<int64_t> areaList() const override { return {}; }
  bool showsServerPicker() const override { return false; }
  void reqEnemy(int64_t, int64_t, yamen::SearchMode, Callback) override {}
  std::optional<yamen::SearchTarget> chaseInfo() const override { return std::nullopt; }
  std::vector<yamen::RecentTarget> getStorageDataNumber(yamen::SearchMode) override { return {}; }
  void saveStorageDataNumber(const yamen::RecentTarget&, yamen::SearchMode) override {}

  yamen::VisitLook look() const override {
    // The callbacks in the look capture this copy of the pointer and not the book, so they hold
    // the model on their own.
    const std::shared_ptr<RefuteViewModel> model = model_;
    // One height serves all the visit rows, whatever the length of their sentence; a prefab whose
    // text wraps further needs a larger "defendRowHeight".
    const double defendHeight = fabs().number("defendRowHeight");
    return {.tabs = {"防守消息", "仇人"},
            .defendHeight = [defendHeight](const DefendRow&) { return defendHeight; },
            .defendRow = [](const DefendRow& row) { return defendRow(row); },
            .enemyHeight = fabs().number("enemyRowHeight"),
            .enemyRow = [](const EnemyRow& row, Callback revenge) { return enemyRow(row, revenge); },
            .mayRevenge =
                [model](const EnemyRow& row) {
                  // Revenge is not held back by the leader's threshold.
                  const std::optional<std::string> why =
                      model->noAttackLeader(row.userID, AttackKind::revenge);
                  // The optional holds the reason for a refusal, so an empty one means the revenge
                  // may go ahead. A refusal is explained here, and the dialog just gets false.
                  if (why) gUI::toast(*why, 1000ms, toastSize);
                  return !why;
                },
            .isBattlefieldFrame = true,
            .listPanel = 880,
            .listHeight = 860};
  }

 private:
  std::shared_ptr<RefuteViewModel> model_;
  std::vector<DefendRow> defend_;
  std::vector<EnemyRow> enemies_;
};

}  // namespace

std::string visitSentence(const DefendRow& row, int64_t ownUserID) {
  const std::string servant = servantModel::getName(row.servantID);
  const std::string verb = yamen::visitWord(row.fightType);
  // The name already carries its colour markup, so it is passed as Rich and not as plain text.
  const markup::Rich member{
      markup::colored(row.memberUserID == ownUserID ? "fee95a" : "FFF1DF", row.memberName)};
  // A complete defeat is tested before the count. With 5 beaten and isAllBeaten set the first
  // sentence is used, with 5 and the flag unset the third, and with 0 or fewer the second, which
  // names no count. isOneKey picks the key's variant in all three.
  if (row.isAllBeaten)
    return yamen::formatStr(yamen::keyFor("visitInfo_1", row.isOneKey),
                            {servant, verb, concat(row.beaten), member, "FFF1DF"});
  if (row.beaten <= 0)
    return yamen::formatStr(yamen::keyFor("visitInfo_2", row.isOneKey), {servant, verb, member});
  return yamen::formatStr(yamen::keyFor("visitInfo_3", row.isOneKey),
                          {servant, verb, concat(row.beaten), member, "FFF1DF"});
}

std::string hpLine(const DefendRow& row) {
  if (row.scoreChange == 0) return markup::colored("6CFF00", yamen::formatStr("createVisit_6", {"", "0"}));
  // The template receives the size of the change without its sign: -120 is passed as "120". A gain
  // takes the same path and the same colour.
  std::string line = yamen::formatStr("createVisit_7", {"", concat(mathlib::magnitude(row.scoreChange))});
  // A loss in a chase has its finished line wrapped in a further text. The number is not
  // multiplied here, so scoreChange is shown as it came.
  if (row.scoreChange < 0 && row.fightType == yamen::FightType::chase)
    line = yamen::formatStr("createVisit_3", {line});
  return markup::colored("DF320A", line);
}

Node openVisitRecords(const StagePtr& scene) {
  return yamen::openVisits(scene->court, std::make_shared<DebateVisitBook>(scene->model), {});
}

}  // namespace refute
