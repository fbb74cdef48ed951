/*
 * Runs the table screen: it draws the seats, the desk, the hand, the rank lines and the notices
 * from the shared model and passes the player's taps on to it. Answers change the model first and
 * the screen redraws from it afterwards, while a tick each second follows the clock. A play goes
 * from tapTile through the request to the tile's flight, and the landing redraws the table before
 * the play show is ended. Late callbacks that touch the screen are wrapped in whileOpen, so they
 * are dropped once it has closed.
 */
#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/mahjong/panels.hpp"
#include "scene/active/mahjong/shows.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/packs/serverLine.hpp"
#include "scene/shared/rankStrip/rankStrip.hpp"
#include "scene/shared/team/panels.hpp"
#include "scene/shared/ticker/ticker.hpp"
#include "tools/animations.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace mahjong {
namespace {

// Groups are numbered from the player's own as 1, so this is the third one round the table.
constexpr int topSlot = 3;
// Stands above any kind drawn, so std::min replaces it with the first waiting kind, and finding it
// unchanged means that no set waits.
constexpr int noneWaiting = 999;
// The seat across the table has its plate beside it, clear of the desk.
Value beside() { return {{"px", 150}, {"py", 0}}; }
// The entry bar's dot: lowered on leaving, raised again while a completed set or the rank award waits.
void leaveMarks(const MahjongViewModel& model) {
  // The dot goes down first and is raised only by what still waits, so a mark from an earlier
  // visit does not linger. Saving comes last, after the dot and the team size are set.
  const RedPoint dot("mahjongView");
  dot.setFlag(false);
  userModel::mahjongTeams.set(std::ssize(model.ownTeam.members));
  const auto waits = [](const auto& entry) { return entry.second.unclaimed > 0; };
  // An award that waits counts here only after the details have been opened.
  if (model.hasOpenedDetails && model.rankAwardWaits(timelib::getCurTime())) dot.setFlag(true);
  if (std::ranges::any_of(model.table.desk, waits)) dot.setFlag(true);
  storageData::saveUserAreaStroage();
}

std::string areaLabel(int64_t area) { return "(" + gFunc::getPlatString(area) + ")"; }

// Held through state<>() and not in the view, so closing the screen does not reset it.
struct FirstVisit {
  bool showDetail = true;
};

// The model, the view, whileOpen and leave come from the base class; this class holds only the
// nodes and what the player has picked or already been shown.
class MahjongView : public ModelScene<MahjongViewModel> {
  void create(const SceneParams&) override {
    chat::resetKuafu();
    setFlag(PlayerFlag::isPlay, false);
    gMusic::rePlayBGM("find");
    root_ = view().add(createPiece("createMainView"));
    // Set before the bindings are first read, as isTeaming and hasTeamed depend on it.
    isTeaming_ = model_->isCreateTeamTime();
    bindToModel(*model_, root_, bindings());
    model_->onChange(root_, Topic::team, [this] { redrawTable(); });
    leaveWith(root_["_gTop/btnClose"], [this] { leaveTable(); });
    connectButtons();
    fillInfo();
    watchDeskShade();
    view().every(1000ms, [this] { tick(); });
    // Called once by hand, so the countdown is not blank until the first second has passed.
    tick();
    redrawTable();
    // Needed for a player without a team, for whom redrawTable returns before it reaches the rank
    // lines.
    showRankLines();
    // Kept out of redrawTable, so an ordinary redraw does not send the drifting notices back to
    // their start.
    startNotices();
    // Only the first visit of a run opens the details by itself.
    if (std::exchange(state<FirstVisit>().showDetail, false)) showDetails(view(), model_, {});
  }

  // The team kit redraws the table after each of its own requests.
  team::Host teamHost() {
    return {model_,
            view(),
            whileOpen([this] { redrawTable(); }),
            {.maskAlpha = 0.4, .cardMaskAlpha = 0.4, .isWide = true}};
  }

  cui::Bindings bindings() {
    // The closures below keep references to these parts of the model, so it has to update them in
    // place and outlive the bindings.
    const ActivityTime& time = model_->activeTimeConfig;
    const auto isSettling = [this] { return model_->getActiveState().code == Phase::settling; };
    // During the settlement the list counts as empty even if the model holds rows, in step with
    // showRankLines, which draws none then.
    const auto hasNoRank = [this, isSettling] { return isSettling() || model_->mainRank.empty(); };
    const Standing& own = model_->standing;
    const team::PlayerKey& captain = model_->ownTeam.captain;
    // The teaming ends where the play starts, so teamEnd shows aStart. The teaming flag is the
    // stored one, so the controls change together with a redraw and not at some update in between.
    return {{"hasTeam", [this] { return model_->hasTeam(); }},
            {"noTeam", [this] { return !model_->hasTeam(); }},
            {"start", [&time] { return timelib::formatDayHour(time.iStart); }},
            {"end", [&time] { return timelib::formatDayHour(time.aEnd); }},
            {"teamEnd", [&time] { return timelib::formatDayHour(time.aStart); }},
            {"draws", [this] { return model_->drawMahjongNum; }},
            {"hasDraws", [this] { return model_->drawMahjongNum > 0; }},
            {"hasNoDraws", [this] { return model_->drawMahjongNum <= 0; }},
            // The dot waits for a claim, or for the first look in this run; only while the contest runs.
            {"hasMissionNews", [this] { return model_->isRunning() && model_->missionRed(); }},
            {"isTeaming", [this] { return isTeaming_; }},
            {"hasTeamed", [this] { return !isTeaming_; }},
            {"dismissCaption", [this] { return model_->isLeader ? "解散队伍" : "离开队伍"; }},
            {"rankTip", [isSettling] { return isSettling() ? "活动结算中" : "暂无榜单数据"; }},
            {"hasNoRank", hasNoRank},
            {"ownPlace", [&own] { return own.place() ? std::to_string(*own.place()) : "暂无排名"; }},
            {"ownTeam", [this] { return model_->ownTeam.name; }},
            {"ownCaptain", [&captain] { return std::to_string(captain.userID) + areaLabel(captain.area); }},
            {"ownScore", [&own] { return own.score; }}};
  }

  // The marks are written while the model is still at hand, then the screen closes. The close
  // button and the claim of a set both leave this way.
  void leaveTable() {
    leaveMarks(*model_);
    leave();
  }

  void connectButtons() {
    // Wraps the three ways into a team in the same check. It is made at the tap, and the host is
    // built at the tap too.
    const auto joining = [this](auto open) {
      return [this, open] {
        if (!model_->isCannotJoin()) open(teamHost());
      };
    };
    gUI::onClick(root_["_btnCreate"], joining([](const team::Host& host) { team::showCreatePanel(host); }));
    gUI::onClick(root_["_btnJoin"], joining([](const team::Host& host) { team::joinAtRandom(host); }));
    gUI::onClick(root_["_btnSearch"], joining([](const team::Host& host) {
                   team::showRecommendedTeams(host, {.form = team::FinderOptions::Form::card,
                                                     .applyCaption = "申请队伍",
                                                     .captainLine = "队长昵称：{1}({2})",
                                                     .queriesWhileFormingOnly = false,
                                                     .maskShutsAreas = true});
                 }));
    gUI::onClick(root_["_btnDraw"], [this] { draw(); });
    gUI::onClick(root_["_gRule"], [this] { gUI::systemRules(model_->tRule); });
    gUI::onClick(root_["_btnMission"], [this] {
      const Phase code = model_->getActiveState().code;
      // The comma with void() lets the lambda show the toast and return nothing in one statement.
      // Teaming is tested first so that it gets its own words.
      if (code == Phase::teaming) return gUI::toast("任务尚未开始"), void();
      if (model_->refusesAsOver()) return;
      showMissions(view(), model_, whileOpen([this] { redrawTable(); }));
    });
    gUI::onClick(root_["_btnMyProp"], [this] {
      if (model_->refusesAsOver()) return;
      showProps(view(), model_);
    });
    gUI::onClick(root_["_btnDismiss"], [this] { dismiss(); });
    gUI::onClick(root_["_btnDetail"], [this] { showDetails(view(), model_, {}); });
  }

  // The shade over the desk's top edge shows while rows are scrolled under it.
  void watchDeskShade() const {
    const ScrollView desk = root_.scroll("_scrollViewDesk");
    // Hidden at first, since the desk opens at its top. Scrolling down makes the content position
    // negative, which brings the shade out.
    const Node shade = root_["_imgMask"].hide();
    desk.onScroll([desk, shade](ScrollView::Event) { shade.setVisible(desk.getContentPosition().y < 0); });
  }

  void fillInfo() const {
    packs::showServerLine(
        {.screen = view(),
         .write = [root = root_](const std::string& shown) { return root.fill("_rtxtArea", shown); },
         .link = root_["_gAreaLink"],
         .linkGap = layoutNumber("areaLinkGap")},
        model_->areaList, {.width = layoutNumber("areaLineWidth")});
    placeRuleLink();
  }

  // The link follows the summary's last line where it fits there; the count-down stands under the summary.
  void placeRuleLink() const {
    // Measured where the summary really wraps, so the link meets the end of the line shown.
    const Node rule = root_["_rtxtRule"];
    const Node link = root_["_gRule"];
    // The wrapped copy gives the number of lines and the width of the last one, which the node's
    // bounds alone do not tell.
    const common::WrappedText wrapped =
        common::uWidthTwo(rule.text(), layoutNumber("ruleWraps"), layoutNumber("ruleFont"));
    const Bounds lines = rule.boundsInParent();
    // Three lines in a height of 90 give 30 each, so the link's middle stands 15 above the lower
    // edge.
    const double lineHeight = (lines.yMax - lines.yMin) / static_cast<double>(wrapped.lines.size());
    // When the link does not fit behind the last line, it keeps the place that the layout gave it.
    if (wrapped.lastWidth + link.width() <= layoutNumber("ruleWidth"))
      link.at(rule.x() + wrapped.lastWidth + layoutNumber("ruleLinkGap"), lines.yMax - lineHeight / 2);
    root_["_rtxtTime1"].setY(lines.yMax + layoutNumber("ruleTimeGap"));
  }

  // The count-down, on dates that the server may move; and what the screen redraws once a phase that it has
  // shown is over: the team's controls after the teaming, the rank strip as the settlement begins and ends.
  void tick() {
    // Read first, so the phase and the line below already use dates that have been moved.
    model_->readTimes();
    const ActivityTime& time = model_->activeTimeConfig;
    const int64_t now = timelib::getCurTime();
    // Each flag is raised while its phase is on show and taken back by std::exchange in the next
    // one. The redraw therefore runs once per change, and not at all on a screen that was opened
    // in the later phase.
    switch (linePhaseAt(time, now)) {
      case ActivityTime::Phase::before:
      case ActivityTime::Phase::preview: hasShownTeaming_ = true; break;
      case ActivityTime::Phase::running:
        // Preview, running, running over three ticks gives one redraw, at the second tick.
        if (std::exchange(hasShownTeaming_, false)) redrawTable();
        hasShownPlay_ = true;
        break;
      case ActivityTime::Phase::settling:
        // The settlement empties the rank list and hides the player's own row.
        if (std::exchange(hasShownPlay_, false)) showRankLines();
        hasShownSettling_ = true;
        break;
      case ActivityTime::Phase::claiming:
      case ActivityTime::Phase::over:
        // With the settlement over, the lines are drawn from the model again.
        if (std::exchange(hasShownSettling_, false)) showRankLines();
        break;
    }
    // Written each second apart from the bindings, which wait for the table's redraw after a show.
    const std::string line = phaseLine(time, now);
    // The same line goes to both places that carry the countdown.
    root_["_rtxtTime"].setText(line);
    root_["_rtxtTime1"].setText(line);
  }

  // The seats, the desk and the hand are built anew from the model; what the layout binds follows.
  void redrawTable() {
    // Refreshed before anything is drawn, so the bound controls and the kick buttons of this
    // redraw agree.
    isTeaming_ = model_->isCreateTeamTime();
    const bool hasTeam = model_->hasTeam();
    root_["_gNotice"].setY(hasTeam ? layoutNumber("noticeWithTeam") : layoutNumber("noticeWithout"));
    // Before the return for players without a team, since they have a chat as well.
    showChat();
    if (joinedUntold.get() == 1) {
      // Cleared before the message opens, so a further redraw does not tell it again.
      joinedUntold.set(0);
      team::showJoined(view());
    }
    // Has to run without a team too: this is what hides the table's controls after the player has
    // left one.
    root_.update();
    if (!hasTeam) return;
    addSeats();
    addDesk();
    addHand();
    showRankLines();
  }

  // Built again only when the team changes: a team adds its own channel, and fetches the missions.
  void showChat() {
    // An empty key stands for having no team, so joining, leaving and changing teams all show up
    // as a different captain.
    const team::PlayerKey captain = model_->hasTeam() ? model_->ownTeam.captain : team::PlayerKey{};
    // The first call always builds, as there is no holder yet. Later redraws for the same captain
    // leave the box alone.
    if (chatHolder_ && captain == chatTeam_) return;
    chatTeam_ = captain;
    if (!chatHolder_) chatHolder_ = root_.add(newGroup());
    chatHolder_.removeChildren();
    const Node box = chat::chat({.g = view(),
                                 .activityType = activeType1,
                                 .activeType = activeType2,
                                 .teamID = captain.userID,
                                 .teamAreaType = captain.area,
                                 .areaID = model_->areaID});
    // Under the info block of the face without a team, as under the buttons of the table.
    chatHolder_.add(box).setY(box.y() + layoutNumber("chatDrop"));
    // Reached only when the chat was rebuilt, so the missions are requested once per team and not
    // on each redraw.
    if (captain.userID != 0) model_->reqMission();
  }

  // The player is always drawn in the first group; the others follow in seat order, whatever the
  // player's own number is.
  void addSeats() {
    const Node own = root_["_gHead_1"];
    own.removeChildren();
    const Prefab plate = own.add(createPiece("createOwnSeat"));
    plate["_gHead"].add(userModel::createHead());
    plate.bind({{"name", [] { return userModel::data().nickName + areaLabel(runtimeData::data().areaType); }},
                {"seat", [this] { return model_->table.mySeatID; }}});
    // Only the first empty seat offers the applications, and only to the leader; the other empty
    // seats just wait.
    bool isApplyShown = false;
    for (int slot = 2; slot <= teamSize; ++slot) {
      // With four seats and the player on seat 3, slots 2, 3 and 4 hold seats 4, 1 and 2.
      const int seat = (model_->table.mySeatID + slot - 2) % teamSize + 1;
      const Node group = root_["_gHead_" + std::to_string(slot)];
      group.removeChildren();
      const auto held = model_->seats.find(seat);
      if (held != model_->seats.end()) {
        addMember(group, held->second, slot == topSlot);
      } else {
        const Prefab empty = group.add(createPiece("createNoJoinItem", slot == topSlot ? beside() : Value{}));
        const bool showsApply = model_->isLeader && !isApplyShown;
        isApplyShown = isApplyShown || showsApply;
        empty.bind({{"seat", [seat] { return seat; }},
                    {"showsApply", [showsApply] { return showsApply; }},
                    {"waits", [showsApply] { return !showsApply; }},
                    {"hasApplications", [this] { return model_->hasApplications; }}});
        gUI::onClick(empty["_btnApply"], [this] { openApplications(); });
      }
    }
  }

  void addMember(Node group, const Seat& seat, bool isAcross) {
    const Prefab item = group.add(createPiece("createHeadItem", isAcross ? beside() : Value{}));
    item["_gHead"].add(userModel::createHead(seat.member.look));
    // The bindings read the seat inside the model's map, so the entry must last as long as this
    // plate. The handlers below copy the key and the name, which a dialog may need for longer.
    item.bind({{"seat", [&seat] { return seat.seat; }},
               {"name", [&seat] { return seat.member.name; }},
               {"area", [&seat] { return areaLabel(seat.member.key.area); }},
               {"tiles", [&seat] { return seat.tiles; }},
               {"canKick", [this] { return model_->isLeader && isTeaming_; }}});
    gUI::onClick(item["_gHead"],
                 [key = seat.member.key] { gUI::playerInfo({.userID = key.userID, .area = key.area}); });
    gUI::onClick(item["_btnOut"], [this, key = seat.member.key, name = seat.member.name] {
      // Asked of the clock again at the tap, because the button follows the stored flag, which may
      // be a moment behind.
      if (!model_->isCreateTeamTime()) return gUI::toast("组队期已结束，无法执行踢出操作"), void();
      const auto kick = [this, key] { model_->reqKickTeam(key, {}); };
      gUI::showTextOption(
          {.texts = {stringUtil::format("大人是否要将{1}踢出队伍", name)}, .okListener = kick});
    });
  }

  void openApplications() {
    if (model_->refusesAsOver()) return;
    const auto createRow = [](const team::Member& applicant) {
      return createPiece("createMenberItem", {{"area", gFunc::getPlatString(applicant.key.area)}});
    };
    team::showApplications(teamHost(), {.rowHeight = layoutNumber("applicantRow"),
                                        .createRow = createRow,
                                        .closesOnAccept = true,
                                        .randomCaption = "允许其他玩家随机加入"});
  }

  void dismiss() {
    // Leader and member share this button, so the refusal, the question and the request each
    // choose their words or call by isLeader.
    if (!model_->isCreateTeamTime()) {
      gUI::toast(model_->isLeader ? "组队已结束，无法解散队伍" : "组队期已结束，无法离开队伍");
      return;
    }
    // The role is read when the player confirms, not when the question opens.
    const auto confirmed =
        whileOpen([this] { model_->isLeader ? model_->reqDismissTeam({}) : model_->reqQuitTeam({}); });
    gUI::showTextOption(
        {.texts = {model_->isLeader ? "是否解散队伍" : "是否离开队伍"}, .okListener = confirmed});
  }

  void addDesk() {
    const ScrollView desk = root_.scroll("_scrollViewDesk");
    desk.removeChildren();
    // The handles belong to the rows just removed, so they go with them and addDeskRow fills the
    // map again.
    deskRows_.clear();
    // The award list decides how many kinds are drawn, here and in the hand, so rows and tiles
    // match.
    const int kinds = static_cast<int>(model_->mahjongAward.size());
    for (int kind = 1; kind <= kinds; ++kind) addDeskRow(desk, kind);
    // Set before any scrolling, since rowAtTop asks the list for its end position.
    desk.setScrollHeight(layoutNumber("rowPitch") * kinds);
    // Once a visit: to the first set that waits for its award.
    if (std::exchange(isFirstDesk_, false) && firstUnclaimed_ < noneWaiting)
      desk.scrollToPosition({.y = rowAtTop(firstUnclaimed_), .time = 200ms});
  }

  // The desk's scroll that puts the kind's row at the top, or the last rows in view when it cannot.
  double rowAtTop(int kind) const {
    const ScrollView desk = root_.scroll("_scrollViewDesk");
    // Scroll positions are negative. With a pitch of 100, kind 4 wants -300; if the list ends at
    // -250, the larger value -250 wins and the last rows stay in view.
    return std::max(-layoutNumber("rowPitch") * (kind - 1), desk.endPosition().y);
  }

  void addDeskRow(Node content, int kind) {
    const Prefab row = content.add(createPiece("createMahjongItem"));
    deskRows_[kind] = row;
    // Rows are placed by their middle: a pitch of 100 with a middle of 50 puts kind 2 at 150.
    row.at(layoutNumber("rowX"), layoutNumber("rowPitch") * kind - layoutNumber("rowMiddle"));
    // A kind that the desk has no row for is drawn as an empty one.
    const DeskRow held = model_->rowOf(kind) ? *model_->rowOf(kind) : DeskRow{kind, 0, 0, {}};
    // A row may list more seats than it has places, so drawing stops at a full set.
    for (size_t slot = 0; slot < held.seats.size() && slot < setSize; ++slot) {
      const auto seat = model_->seats.find(held.seats[slot]);
      const Prefab place = row["_gSlots"].add(createPiece("createSeat", {{"seat", held.seats[slot]}}));
      place.at(layoutNumber("slotPitch") * static_cast<double>(slot), 0);
      // A seat that the model no longer knows keeps its place in the row but gets no portrait.
      if (seat != model_->seats.end()) place["_gHead"].add(userModel::createHead(seat->second.member.look));
    }
    const bool isOpen = held.unclaimed > 0;
    // Leaves the lowest waiting kind for the one scroll that addDesk makes.
    if (isOpen) firstUnclaimed_ = std::min(firstUnclaimed_, kind);
    // A single waiting award shows no number; from two on the count is written.
    const std::string awards = held.unclaimed > 1 ? std::to_string(held.unclaimed) : "";
    row.bind({{"kind", [kind] { return kind; }},
              {"isOpen", [isOpen] { return isOpen; }},
              {"isShut", [isOpen] { return !isOpen; }},
              {"awards", [awards] { return awards; }}});
    animations::circle(row["_imgLight"], 5000ms);
    animations::shake(row["_imgOpenBox"]);
    gUI::onClick(row["_imgBox"], [this, kind] { showSetPreview(view(), *model_, kind); });
    gUI::onClick(row["_imgOpenBox"], [this, kind] {
      claimSet(view(), model_, kind, whileOpen([this] { leaveTable(); }),
               whileOpen([this] { redrawTable(); }));
    });
    // A full set is celebrated only in the row of the kind picked, and only while the play show
    // says that the tile filled the last place.
    if (kind == selected_ && model_->table.show.playIndex == static_cast<int>(setSize))
      celebrateSet(view(), model_->table.show, row, kind);
  }

  void addHand() {
    const Node hand = root_["_gMyMahjong"];
    hand.removeChildren();
    handTiles_.clear();
    const int kinds = static_cast<int>(model_->mahjongAward.size());
    for (int kind = 1; kind <= kinds; ++kind) {
      const Prefab tile = hand.add(createPiece("createHandTile"));
      // The picked tile stands higher than the others, which is how a first tap shows.
      tile.at(layoutNumber("handPitch") * kind - layoutNumber("handLeft"),
              kind == selected_ ? -layoutNumber("pickedLift") : 0);
      // The inner tile is kept as the starting point of the flight.
      handTiles_[kind] = tile["_gTile"];
      const auto count = model_->table.hand.find(kind);
      // A kind that was never held has no entry and reads as 0; the tile is still drawn, in the
      // colour for none.
      const int64_t held = count == model_->table.hand.end() ? 0 : count->second;
      tile.bind({{"kind", [kind] { return kind; }},
                 {"count", [held] { return held; }},
                 {"countColor", [held] { return held > 0 ? "inHand" : "notInHand"; }}});
      gUI::onClick(tile["_gTile"], [this, kind] { tapTile(kind); });
    }
  }

  // Tells the player the reason itself, so callers simply return. Only the running phase passes:
  // teaming reads as not yet open, while settling, ended and past read as over.
  bool refusesPlay() const {
    const Phase code = model_->getActiveState().code;
    if (code == Phase::running) return false;
    gUI::toast(isOver(code) ? "活动已结束" : "活动暂未开始");
    return true;
  }

  void tapTile(int kind) {
    if (refusesPlay()) return;
    // The first tap on a tile only picks it, and the redraw lifts it; a second tap on the same
    // tile plays it.
    if (kind != selected_) {
      selected_ = kind;
      return redrawTable();
    }
    const auto count = model_->table.hand.find(kind);
    if (count == model_->table.hand.end() || count->second <= 0) return gUI::toast("麻将张数不足"), void();
    const DeskRow* row = model_->rowOf(kind);
    // A finished set must be claimed before its kind is played again, so the desk scrolls to the
    // row with the waiting award.
    if (row && row->unclaimed > 0) {
      gUI::toast("请大人先领取奖励");
      root_.scroll("_scrollViewDesk").scrollToPosition({.y = rowAtTop(kind), .time = 200ms});
      return;
    }
    // An almost invisible popup covers the screen until the answer comes, so a second tap cannot
    // send another play. No back action is given to it.
    const Popup shield = gUI::openPopup({.parent = view(),
                                         .maskAlpha = 0.01,
                                         .backIndex = backIndex::none,
                                         .motion = PopupOptions::Motion::none});
    const Callback lift = [shield] { shield.removeSelf(); };
    // The shield is lifted inside the answer, and lift is also passed on its own, so its removal
    // does not hang on that callback alone.
    model_->reqPlayMahjong(kind, whileOpen([this, kind, lift](bool played) {
                             lift();
                             if (!played) {
                               gUI::toast("当前轮次已满");
                               // A refused play may still have brought newer rows of the desk, so
                               // everything is drawn again.
                               return redrawAll();
                             }
                             fly(kind);
                           }),
                           lift);
  }

  // Adds to the table what redrawTable leaves out: the rank lines without a team and a restart of
  // the notices.
  void redrawAll() {
    redrawTable();
    showRankLines();
    startNotices();
  }

  // The flight keeps its own shield; the refresh at its end is where a completed set is celebrated.
  void fly(int kind) {
    // The index is 0 when the desk came back without the row, and can exceed a full set; the clamp
    // keeps the target on one of the four places.
    const int slot = std::clamp(model_->table.show.playIndex, 1, static_cast<int>(setSize));
    // The target is a function because the desk scrolls to rowTop, so the point has to be worked
    // out when it is needed.
    flyTile({.over = root_,
             .from = handTiles_[kind],
             .desk = root_.scroll("_scrollViewDesk"),
             .target =
                 [this, kind, slot] {
                   // Uses the pitch of addDeskRow, with the slot counted from 0 again, so the tile
                   // lands where the portrait will be drawn.
                   return deskRows_[kind]["_gSlots"].localToContent(
                       {layoutNumber("slotPitch") * (slot - 1), 0});
                 },
             .rowTop = rowAtTop(kind),
             .picture = tilePicture(kind),
             .land = whileOpen([this] {
               // The redraw comes first because addDeskRow reads the play show to decide on the
               // celebration; ending the show earlier would lose it.
               redrawAll();
               model_->endPlayShow();
             })});
  }

  void draw() {
    if (refusesPlay()) return;
    if (model_->drawMahjongNum <= 0) return gUI::toast("摸牌次数不足"), void();
    // Three stages follow one another: the request, the draw show and the result. The table is
    // redrawn only after the result, so the new tiles are not given away early.
    model_->reqDrawMahjong(whileOpen([this] {
      playDrawShow(view(), false, whileOpen([this] {
                     showDrawResult(view(), *model_, whileOpen([this] {
                                      startNotices();
                                      redrawTable();
                                    }));
                   }));
    }));
  }

  // The lines are built in code for the own line's colour and its pinned copy; the own texts are bound.
  void showRankLines() const {
    std::vector<rankStrip::Line> lines;
    const bool isSettling = model_->getActiveState().code == Phase::settling;
    int place = 0, ownPlace = 0;
    // Places are counted from the order of the rows. During the settlement an empty list is
    // walked, which clears the strip.
    for (const RankRow& row : isSettling ? std::vector<RankRow>{} : model_->mainRank) {
      ++place;
      rankStrip::Line line{{std::to_string(place), row.name,
                            std::to_string(row.leader.userID) + areaLabel(row.leader.area),
                            std::to_string(row.score)}};
      // The own team is known by its captain's key. The comma keeps both assignments under the one
      // condition.
      if (row.leader == model_->ownTeam.captain) line.color = gColor::green, ownPlace = place;
      lines.push_back(line);
    }
    const cui::RowList list = root_.list("_cusScrollViewRank");
    rankStrip::fillList(list, lines,
                        {.builder = "createRankLine",
                         .height = layoutNumber("rankLine"),
                         .layout = "active.mahjongView.mahjongViewFabs"});
    const Node pinned = root_["_gMyInfo"];
    if (isSettling) pinned.hide();
    // Without a line of its own the row keeps what it showed.
    if (ownPlace > 0)
      rankStrip::pinOwnLine(pinned, list.view(), ownPlace, {.rowHeight = layoutNumber("rankLine")});
    // Brings the bound texts along, such as the own score and the tip for an empty list.
    root_.update();
  }

  // A notice of a draw names the tile and how many were drawn; any other one reports a completed
  // set and needs only the kind.
  std::string noticeText(const Notice& notice) const {
    const std::string who = gFunc::getPlatString(notice.area);
    if (notice.isDraw)
      return markup::format("恭喜<text color = '6cff00'>{1}（{2}）</text>摸到了{3}×{4}", notice.name, who,
                            kindName(notice.kind), notice.count);
    return markup::format("恭喜队伍<text color = '6cff00'>{1}（{2}）</text>成功对碰“{3}”", notice.name, who,
                          kindName(notice.kind));
  }

  // The notices drift through the band one after another and come round again.
  void startNotices() const {
    const Node window = root_["_gNoticeWindow"];
    // Clearing the window removes the lines of the earlier run before a new one starts, also when
    // no notices are left.
    window.removeChildren();
    if (model_->tNotice.empty()) return;
    // Returns the width of the text, from which the ticker can space the next line. The index
    // starts at 0 here.
    const auto add = [this](Node line, double x, int index) {
      const Notice& notice = model_->tNotice[static_cast<size_t>(index)];
      const Node text =
          line.add(gFabsMgr(layoutPath).create("createNotice", {}, {{"line", noticeText(notice)}}))["_txt"];
      text.setX(x);
      return text.width();
    };
    ticker::runTicker(window, static_cast<int>(model_->tNotice.size()), add,
                      {.start = layoutNumber("noticeStart"), .gap = layoutNumber("noticeGap")});
  }

  Prefab root_;
  Node chatHolder_;
  // The captain for whom the chat was last built; an empty key while there is no team.
  team::PlayerKey chatTeam_;
  // Both maps are refilled at each redraw, so a flight looks its row up by kind and finds the
  // current one.
  std::map<int, Prefab> deskRows_;
  std::map<int, Node> handTiles_;
  // Kinds start at 1, so 0 means that no tile is picked.
  int selected_ = 0, firstUnclaimed_ = noneWaiting;
  bool isTeaming_ = false, isFirstDesk_ = true;
  // Belong to tick alone: which phases this opening of the screen has already shown.
  bool hasShownTeaming_ = false, hasShownPlay_ = false, hasShownSettling_ = false;
};

const RegisteredScreen<MahjongView, MahjongViewModel> registration{"active.mahjongView"};
// A run's first visit opens on the details too.
const OpeningPictures opening{"active.mahjongView",
                              {.builders = {"active.mahjongView.mahjongViewFabs:createMainView",
                                            "common.activeDetailViewFabs:createDetailView_2",
                                            "common.activeDetailViewFabs:createAwardItem_2"},
                               .files = {"assets/sheet/effect/box_light.png"}}};

}  // namespace
}  // namespace mahjong
