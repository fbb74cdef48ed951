// The team area of the main screen: the player's team, or the ways into one.
#include "cUI/tap.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/queries.hpp"
#include "scene/active/areaHorseRace/screens.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "scene/shared/team/panels.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace areaHorseRace {
namespace {

// Who asks to join, by the office that sets his horse's speed.
Prefab createApplicant(const AreaHorseRaceViewModel& model, const team::Member& applicant) {
  const Prefab row = createPiece("createApplicant");
  const Node office = row["_gOffice"].add(
      userModel::getOfficeImage({.officeLV = applicant.look.officeLV, .size = 24, .color = "fff9d7"}));
  // Moves the picture so that its left edge lands on 0: if its bounds start at -12, x becomes 12.
  // The same is done for the office in a member's row.
  office.setX(-office.boundsInParent().xMin);
  // The binding keeps a reference to the model, so the model has to outlive the row. The office
  // level is copied, as the applicant may not last.
  row.bind({{"speed", [&model, level = applicant.look.officeLV] { return model.speedOf(level); }}});
  return row;
}

// Serves both states of the area: without a team, the chat is opened with team id 0 and area 0.
void addChat(Node view, const AreaHorseRaceViewModel& model, Node area) {
  const TeamRow& team = model.tTroops;
  const bool hasTeam = team.exists();
  const Node chat = chat::chat({.g = view,
                                .activityType = contest::crossServerType,
                                .activeType = raceType,
                                .teamID = hasTeam ? team.captain.userID : 0,
                                .teamAreaType = hasTeam ? team.captain.area : 0,
                                .areaID = model.areaID});
  // The chat becomes a child of the area itself and merely borrows the position of `_gChat`.
  area.add(chat).setAnchor(0.5, 0.5).at(area["_gChat"].position());
}

// The three buttons answer alike for who may not use them. The model announces a team joined or created,
// so the panels have nothing more to do after one.
void connectJoin(Node view, const ModelHandle& model, Node button, Fn<void(const team::Host&)> open) {
  // The refusal is asked for at the press, not when the button is built, so it reflects the model
  // at that moment. An empty text means the player may go on.
  gUI::onClick(button, [view, model, open] {
    if (const std::string refusal = model->joinRefusal(); !refusal.empty()) return void(gUI::toast(refusal));
    open({model, view, [] {}});
  });
}

void buildNoTeam(Node view, const ModelHandle& model, Node area) {
  // A captain who has dissolved his team stays greeted for the rest of the visit; leaving clears it alone.
  if (model->isTeamAbsent()) model->setGreeted(false);
  const Prefab noTeam = area.add(createPiece("createNoTeam"));
  // A player without entry sees the notice, yet the three buttons below are still connected; what
  // a press does for him is up to joinRefusal().
  if (!model->isPlayer) {
    noTeam["_gNotice"].show();
    noTeam.fill("_txtNoVoucher", model->propName);
  }
  connectJoin(view, model, noTeam["_btnCreate"], team::showCreatePanel);
  connectJoin(view, model, noTeam["_btnRandom"], team::joinAtRandom);
  connectJoin(view, model, noTeam["_btnSearch"], [](const team::Host& host) {
    team::showRecommendedTeams(host, {.areaCaption = "选择区服：",
                                      .captainCaption = "队长编号：",
                                      .notNumber = "请输入大于0的数字",
                                      .form = team::FinderOptions::Form::card,
                                      .queriesWhileFormingOnly = false});
  });
  addChat(view, *model, noTeam);
}

// What a row of the team shows: a member, or an empty place (`member` null).
cui::Bindings memberBindings(const AreaHorseRaceViewModel& model, const RaceMember* member, int place,
                             bool isForming, bool isOver) {
  const bool isFilled = member != nullptr, isOwn = isFilled && member->key == PlayerKey::own();
  // A copy, with defaults for an empty place, so the bindings below neither follow a null pointer
  // nor depend on the model's member list staying where it is.
  const RaceMember shown = isFilled ? *member : RaceMember{};
  // Wraps a flag as a getter with its value fixed at build time. Rows don't follow a later change
  // of phase; that takes a new build of the area.
  const auto is = [](bool flag) { return [flag] { return flag; }; };
  // Values taken through `model` are read at each update, the others are fixed. `mayKick` needs
  // the captain as viewer, a team still forming, and a place above 0, so the captain's own row
  // never offers it.
  return {{"isFilled", is(isFilled)},
          {"isEmpty", is(!isFilled)},
          {"isCaptainRow", is(isFilled && place == 0)},
          {"teamName", [&model] { return model.tTroops.name; }},
          {"role", [place] { return place == 0 ? "队长" : "队员"; }},
          {"name", [shown] { return shown.name; }},
          {"area", [shown] { return gFunc::getPlatString(shown.key.area); }},
          {"speed", [&model, shown] { return model.speedOf(shown.look.officeLV); }},
          {"racesLeft", [&model, shown] { return model.returnNowNum(shown.racesToday); }},
          {"racesPerDay", [&model] { return model.settings.racesPerDay; }},
          {"distance", [shown] { return shown.distance; }},
          {"nameInk", [isOwn] { return isOwn ? "ownInk" : "rowInk"; }},
          {"distanceInk", [isOwn] { return isOwn ? "ownInk" : "gainInk"; }},
          {"isRaced", is(!isForming)},
          {"mayKick", is(isForming && model.isCaptain() && place > 0 && !isOver)}};
}

// One build of the team's view. The phase flags are read once in the constructor, and later only
// the rest timer changes a flag, so a new phase or a changed team shows when the area is built
// again.
class TeamView {
 public:
  TeamView(Node view, ModelHandle model, Prefab root, Callback rebuild)
      : view_(view), handle_(std::move(model)), model_(*handle_), root_(root), rebuild_(std::move(rebuild)) {
    const Timed<Forming> status = model_.getFormingStatus();
    // Either sign is enough: the phase worked out from the times, or the model's own finish flag.
    isOver_ = status.status == Forming::over || model_.isActivityFinish;
    isForming_ = status.status == Forming::forming;
    // Only the view built right after a creation: a later one shows the server's total with its unit.
    isJustCreated_ = model_.takeJustCreated();
    greet();
    // The rows and the button state read the phase flags, so those are set above. The view's own
    // bindings come after addButtons(), which decides whether the horse rests.
    addRows();
    addButtons();
    root_.bind(bindings());
    addChat(view_, model_, root_);
  }

 private:
  // Flags reached through `this` are read at each update, so the end of a rest shows without a
  // rebuild; `isCaptain` is fixed when the bindings are made. The main button's caption splits on
  // forming and captain just as pressMain() does, and the two must stay in step.
  cui::Bindings bindings() {
    const TeamRow& team = model_.tTroops;
    const bool isCaptain = model_.isCaptain();
    return {
        {"rank", [&team] { return team.rank.isPlaced() ? team.rank.text() : "暂无排名"; }},
        {"total", [&team] { return team.total; }},
        {"totalUnit", [this] { return isJustCreated_ ? "" : "米"; }},
        {"mayApply", [this, isCaptain] { return isCaptain && !isOver_; }},
        {"hasApplications",
         [this, isCaptain] {
           // The dot needs a captain, a contest that isn't over, waiting applications, and a day's
           // window that hasn't ended.
           return isCaptain && !isOver_ && model_.hasApplications &&
                  model_.getTimeStatus().status != boss::Window::over;
         }},
        {"mainCaption",
         [this, isCaptain] { return !isForming_ ? "开始游戏"
                                    : isCaptain ? "解散队伍"
                                                : "离开队伍"; }},
        {"isMainShown", [this] { return !isOver_ && !isResting_; }},
        {"isOver", [this] { return isOver_; }},
        {"isResting", [this] { return isResting_; }},
        {"hasRacesLeft", [this] { return racesLeft() > 0; }},
        {"isSpent", [this] { return racesLeft() <= 0; }},
        {"restLeft", [this] { return timelib::format(model_.settings.restedAt - timelib::getCurTime()); }}};
  }

  void greet() {
    // The area is built many times in a visit, so the flag on the model keeps the message from
    // repeating. It is set for a captain too, who gets no message; buildNoTeam() clears it once
    // the team is gone.
    if (model_.isGreeted()) return;
    model_.setGreeted(true);
    if (!model_.isCaptain()) team::showJoined(view_);
  }

  void addRows() {
    const Node rows = root_["_gRows"];
    // With a first height of 120 and a step of 80, the row centres fall at 60, 180 and 260: the
    // second row starts where the taller first one ends, and from there on the step is even.
    const double firstHeight = layout().number("firstRowHeight"), rowStep = layout().number("rowStep");
    // Goes by the places allowed, not by the members present, so free places get a row and members
    // beyond maxMember get none.
    for (int place = 0; place < model_.settings.maxMember; ++place) {
      const bool isFilled = place < int(model_.tTroopsTeam.size());
      // Kind 1 is the captain's row, 2 a member's, 3 an empty place. The first entry of the member
      // list is taken to be the captain.
      const int kind = !isFilled ? 3 : place == 0 ? 1 : 2;
      const Prefab row = rows.add(createPiece("createMemberRow", {{"kind", kind}}));
      // The captain's row is the taller, and the others follow it.
      row.at(0, firstHeight / 2 + (place == 0 ? 0 : firstHeight - rowStep + place * rowStep));
      if (place == 0) row["_imgRow"].setHeight(firstHeight);
      // Points into the model's list and is used only within this pass of the loop; whatever
      // outlives it takes a copy.
      const RaceMember* member = isFilled ? &model_.tTroopsTeam[place] : nullptr;
      row.bind(memberBindings(model_, member, place, isForming_, isOver_));
      if (member) connectRow(row, *member);
    }
  }

  void connectRow(const Prefab& row, const RaceMember& member) {
    const Node head =
        row["_gHead"].add(userModel::createHead(member.look)).setScale(layout().number("memberHeadScale"));
    gFunc::setTap(head, [key = member.key] { gUI::playerInfo({.userID = key.userID, .area = key.area}); });
    const Node office = row["_gOffice"].add(
        userModel::getOfficeImage({.officeLV = member.look.officeLV, .size = 20, .color = "fff9d7"}));
    office.setX(-office.boundsInParent().xMin);
    // The member is captured by value, since the model's list may have been replaced by the time
    // the button is pressed.
    gUI::onClick(row["_btnKick"], [this, member] { kick(member); });
  }

  void kick(const RaceMember& member) {
    // Nothing is sent until the player confirms. The confirmation holds the model and the key, not
    // this view, which may be rebuilt while the dialog is open. The request's own callback is
    // empty because the model announces the change of team.
    gUI::showTextOption(
        {.texts = {"大人是否要将" + member.name + "踢出队伍"},
         .okListener = [model = handle_, key = member.key] { model->reqKickTeam(key, [] {}); }});
  }

  void addButtons() {
    const bool isCaptain = model_.isCaptain();
    // Alone, the member's button takes the middle.
    if (!isCaptain) {
      const double middle = layout().number("soloButtonX");
      root_["_btnMain"].setX(middle);
      root_["_gRest"].setX(middle);
    }
    gUI::onClick(root_["_btnApply"], [this] { openApplications(); });
    gUI::onClick(root_["_btnMain"], [this, isCaptain] { pressMain(isCaptain); });
    // Rest matters only once racing has begun. While the team forms, `isResting_` stays false,
    // which keeps the main button shown for leaving or dissolving.
    if (!isOver_ && !isForming_) startRest();
  }

  // The list notes its dot on the model as it closes, which announces nothing: the area is built again.
  void openApplications() {
    // The phase is asked again at the press because `isOver_` dates from the build, and settling
    // may have begun since.
    if (model_.activeTimeConfig.refusesFrom(ActivityTime::Phase::settling)) return;
    team::showApplications({handle_, view_, rebuild_},
                           {.rowHeight = layout().number("applicantStep"),
                            .createRow = [model = handle_](const team::Member& applicant) {
                              return createApplicant(*model, applicant);
                            }});
  }

  void pressMain(bool isCaptain) {
    if (model_.activeTimeConfig.refusesFrom(ActivityTime::Phase::settling)) return;
    // Outside the forming window the button starts a race, for captain and member alike.
    if (!isForming_) return start();
    // Captures the model and the role, not `this`, so the answer still works if the view goes
    // while the question is open.
    const auto leave = [model = handle_, isCaptain] {
      if (isCaptain) return model->reqDismissTeam([] {});
      model->reqQuitTeam([] {});
    };
    gUI::showTextOption({.texts = {isCaptain ? "是否解散队伍" : "是否离开队伍"}, .okListener = leave});
  }

  void start() {
    // A team can be past forming while the day's hours are shut, so the window is checked here on
    // its own, and the toast names the hours.
    if (model_.getTimeStatus().status != boss::Window::open) {
      const ActivityTime& time = model_.activeTimeConfig;
      return void(gUI::toast(concat("比赛时间段：", time.pStart, "点 - ", time.pEnd, "点")));
    }
    // The race gets `rebuild_` as its closing callback, so the races left and the rest are worked
    // out anew when it goes.
    openRace(view_, handle_, rebuild_);
  }

  int racesLeft() const {
    // The player may be absent from the member list; that counts as no races left, and the view
    // then shows as spent.
    const RaceMember* own = model_.ownMember();
    return own ? model_.returnNowNum(own->racesToday) : 0;
  }

  // The horse rests until its end has passed, or all day once the races are spent.
  void startRest() {
    // With restedAt 1000 and the clock at 940, 60 seconds remain. The difference is 0 or less once
    // the horse is ready.
    const int64_t rest = model_.settings.restedAt - timelib::getCurTime();
    isResting_ = racesLeft() <= 0 || rest > 0;
    // With the races spent no timer is started, as waiting out the rest would not bring the main
    // button back.
    if (!isResting_ || racesLeft() <= 0) return;
    restTimer_ = root_.every(1s, [this] {
      // Strictly below 0, so the countdown still shows its zero at second 1000 and the rest ends
      // at 1001.
      if (model_.settings.restedAt - timelib::getCurTime() < 0) {
        restTimer_.cancel();
        isResting_ = false;
      }
      // Runs on the last tick as well, after the flag is cleared; that update swaps the countdown
      // for the main button.
      root_.update();
    });
  }

  const Node view_;
  // Must be declared before `model_`, which refers to the object it holds: members are initialised
  // in order of declaration.
  const ModelHandle handle_;
  AreaHorseRaceViewModel& model_;
  const Prefab root_;
  const Callback rebuild_;
  bool isOver_ = false, isForming_ = false, isJustCreated_ = false, isResting_ = false;
  // Kept so that the timer's own callback can cancel it when the rest is over.
  Task restTimer_;
};

}  // namespace

// Adds to `area` without emptying it, so clearing the earlier build is up to the caller.
void buildTeamArea(Node view, const ModelHandle& model, Node area, const Callback& rebuild) {
  if (!model->hasTeam()) return buildNoTeam(view, model, area);
  const Prefab root = area.add(createPiece("createTeamView"));
  // The view's callbacks hold a bare `this`, so its root piece owns it, and both go together on a
  // rebuild.
  root.own<TeamView>(view, model, root, rebuild);
}

}  // namespace areaHorseRace
