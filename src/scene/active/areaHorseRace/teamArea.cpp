// The team area of the main screen: the player's team, or the ways into one.
#include "cUI/gColor.hpp"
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

constexpr double firstRowGap = 110, rowGap = 105, applicantGap = 190;
constexpr Color ownBlue = gColor::exact(0x467AFE);

// Who asks to join, by the office that sets his horse's speed.
Prefab createApplicant(const AreaHorseRaceViewModel& model, const team::Member& applicant) {
  const Prefab row = createPiece("createApplicant");
  const Node office = row["_gOffice"].add(
      userModel::getOfficeImage({.officeLV = applicant.look.officeLV, .size = 24, .color = "fff9d7"}));
  office.setX(-office.boundsInParent().xMin);
  row.fill("_txtSpeed", model.speedOf(applicant.look.officeLV));
  return row;
}

void addChat(Node view, const AreaHorseRaceViewModel& model, Node area) {
  const TeamRow& team = model.tTroops;
  const bool hasTeam = team.exists();
  const Node chat = chat::chat({.g = view,
                                .activityType = contest::crossServerType,
                                .activeType = raceType,
                                .teamID = hasTeam ? team.captain.userID : 0,
                                .teamAreaType = hasTeam ? team.captain.area : 0,
                                .areaID = model.areaID});
  area.add(chat).setAnchor(0.5, 0.5).at(area["_gChat"].position());
}

// The three buttons answer alike for who may not use them. The model announces a team joined or created,
// so the panels have nothing more to do after one.
void connectJoin(Node view, const ModelHandle& model, Node button, Fn<void(const team::Host&)> open) {
  gUI::onClick(button, [view, model, open] {
    if (const std::string refusal = model->joinRefusal(); !refusal.empty()) return void(gUI::toast(refusal));
    open({model, view, [] {}});
  });
}

void buildNoTeam(Node view, const ModelHandle& model, Node area) {
  model->setGreeted(false);
  const Prefab noTeam = area.add(createPiece("createNoTeam"));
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

class TeamView {
 public:
  TeamView(Node view, ModelHandle model, Prefab root, Callback rebuild)
      : view_(view), handle_(std::move(model)), model_(*handle_), root_(root), rebuild_(std::move(rebuild)) {
    const Timed<Forming> status = model_.getTimeStatus2();
    isOver_ = status.status == Forming::over || model_.isActivityFinish;
    isForming_ = status.status == Forming::forming;
    greet();
    const TeamRow& team = model_.tTroops;
    root_.fill("_txtRank", team.rank.isPlaced() ? team.rank.text() : "暂无排名");
    // Only the view built right after a creation: a later one shows the server's total with its unit.
    if (model_.takeJustCreated())
      root_["_txtTotal"].setText("总成绩：0");
    else
      root_.fill("_txtTotal", team.total);
    addRows();
    addButtons();
    addChat(view_, model_, root_);
  }

 private:
  void greet() {
    if (model_.isGreeted()) return;
    model_.setGreeted(true);
    if (!model_.isCaptain()) team::showJoined(view_);
  }

  void addRows() {
    const Node rows = root_["_gRows"];
    for (int place = 0; place < model_.settings.maxMember; ++place) {
      const bool isFilled = place < int(model_.tTroopsTeam.size());
      const int kind = !isFilled ? 3 : place == 0 ? 1 : 2;
      const Prefab row = rows.add(createPiece("createMemberRow", {{"kind", kind}}));
      row.at(0, firstRowGap / 2 + (place == 0 ? 0 : firstRowGap - rowGap + place * rowGap));
      if (place == 0) row["_imgRow"].setHeight(firstRowGap);
      row["_gFilled"].setVisible(isFilled);
      row["_txtEmpty"].setVisible(!isFilled);
      if (isFilled) fillRow(row, model_.tTroopsTeam[place], place);
    }
  }

  void fillRow(const Prefab& row, const RaceMember& member, int place) {
    const bool isOwn = member.key == PlayerKey::own();
    if (place == 0) row.fill("_txtTeamName", model_.tTroops.name).show();
    const Node head = row["_gHead"].add(userModel::createHead(member.look)).setScale(0.42);
    gFunc::setTap(head, [key = member.key] { gUI::playerInfo({.userID = key.userID, .area = key.area}); });
    const Node name = row.fill("_txtName", place == 0 ? "队长" : "队员", member.name,
                               gFunc::getPlatString(member.key.area));
    const Node office = row["_gOffice"].add(
        userModel::getOfficeImage({.officeLV = member.look.officeLV, .size = 20, .color = "fff9d7"}));
    office.setX(-office.boundsInParent().xMin);
    row.fill("_txtSpeed", model_.speedOf(member.look.officeLV));
    row.fill("_txtToday", model_.returnNowNum(member.racesToday), model_.settings.racesPerDay);
    const Node personal = row.fill("_txtPersonal", member.distance);
    if (isOwn) {
      name.setFillColor(ownBlue);
      personal.setFillColor(ownBlue);
    }
    for (const char* tag : {"_txtTodayLabel", "_txtToday", "_txtPersonalLabel", "_txtPersonal"}) {
      row[tag].setVisible(!isForming_);
    }
    const bool mayKick = isForming_ && model_.isCaptain() && place > 0 && !isOver_;
    row["_btnKick"].setVisible(mayKick);
    gUI::onClick(row["_btnKick"], [this, member] { kick(member); });
  }

  void kick(const RaceMember& member) {
    gUI::showTextOption(
        {.texts = {"大人是否要将" + member.name + "踢出队伍"},
         .okListener = [model = handle_, key = member.key] { model->reqKickTeam(key, [] {}); }});
  }

  void addButtons() {
    const bool isCaptain = model_.isCaptain();
    const Node apply = root_["_btnApply"], main = root_["_btnMain"];
    apply.setVisible(isCaptain && !isOver_);
    if (!isCaptain) {
      main.setX(375);
      root_["_gRest"].setX(375);
    }
    root_["_imgRedApply"].setVisible(isCaptain && !isOver_ && model_.hasApplications &&
                                     model_.getTimeStatus().status != boss::Window::over);
    gUI::onClick(apply, [this] { openApplications(); });
    const char* caption = !isForming_ ? "开始游戏" : isCaptain ? "解散队伍" : "离开队伍";
    root_.button("_btnMain").setText(caption);
    gUI::onClick(main, [this, isCaptain] { pressMain(isCaptain); });
    if (isOver_) {
      main.hide();
      root_["_txtOver"].show();
      return;
    }
    if (!isForming_) showRest();
  }

  // The list notes its dot on the model as it closes, which announces nothing: the area is built again.
  void openApplications() {
    if (model_.activeTimeConfig.refusesFrom(ActivityTime::Phase::settling)) return;
    team::showApplications(
        {handle_, view_, rebuild_},
        {.rowHeight = applicantGap, .createRow = [model = handle_](const team::Member& applicant) {
           return createApplicant(*model, applicant);
         }});
  }

  void pressMain(bool isCaptain) {
    if (model_.activeTimeConfig.refusesFrom(ActivityTime::Phase::settling)) return;
    if (!isForming_) return start();
    const auto leave = [model = handle_, isCaptain] {
      if (isCaptain) return model->reqDismissTeam([] {});
      model->reqQuitTeam([] {});
    };
    gUI::showTextOption({.texts = {isCaptain ? "是否解散队伍" : "是否离开队伍"}, .okListener = leave});
  }

  void start() {
    if (model_.getTimeStatus().status != boss::Window::open) {
      const ActivityTime& time = model_.activeTimeConfig;
      return void(gUI::toast(concat("比赛时间段：", time.pStart, "点 - ", time.pEnd, "点")));
    }
    openRace(view_, handle_, rebuild_);
  }

  int racesLeft() const {
    const RaceMember* own = model_.ownMember();
    return own ? model_.returnNowNum(own->racesToday) : 0;
  }

  void showRest() {
    const int64_t rest = model_.settings.restedAt - timelib::getCurTime();
    if (racesLeft() > 0 && rest <= 0) return;
    root_["_btnMain"].hide();
    root_["_gRest"].show();
    if (racesLeft() <= 0) {
      root_["_txtRestLabel"].setText("今日次数已用完");
      root_["_txtRestLabel"].setY(0);
      root_["_txtRest"].hide();
      return;
    }
    root_["_txtRest"].setText(timelib::format(rest));
    restTimer_ = root_.every(1s, [this] {
      const int64_t left = model_.settings.restedAt - timelib::getCurTime();
      if (left >= 0) return void(root_["_txtRest"].setText(timelib::format(left)));
      restTimer_.cancel();
      root_["_btnMain"].show();
      root_["_gRest"].hide();
    });
  }

  const Node view_;
  const ModelHandle handle_;
  AreaHorseRaceViewModel& model_;
  const Prefab root_;
  const Callback rebuild_;
  bool isOver_ = false, isForming_ = false;
  Task restTimer_;
};

}  // namespace

void buildTeamArea(Node view, const ModelHandle& model, Node area, const Callback& rebuild) {
  if (!model->hasTeam()) return buildNoTeam(view, model, area);
  const Prefab root = area.add(createPiece("createTeamView"));
  root.own<TeamView>(view, model, root, rebuild);
}

}  // namespace areaHorseRace
