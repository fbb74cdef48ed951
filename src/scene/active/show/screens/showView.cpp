// The selection show: the venue with one building per open place, the times, the entry condition and chat.
#include "cUI/button.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/screens/ceremony.hpp"
#include "scene/active/show/screens/messages.hpp"
#include "scene/active/show/screens/noticeTicker.hpp"
#include "scene/active/show/screens/pieces.hpp"
#include "scene/active/show/screens/placeScreen.hpp"
#include "scene/active/show/screens/resultPanels.hpp"
#include "scene/active/show/screens/sceneEffects.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "scene/shared/packs/serverLine.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"

namespace show {
namespace {

// The two numbers go to the server's click report and to the chat as they are.
constexpr int ruleClientPoint = 12, chatRoomOfShow = 9;
constexpr Millis breathTime = 1000ms, decorationDelay = 100ms;
PrefabModule mainFabs() { return gFabsMgr("active.showView.showViewFabs"); }

// A place that the server left out counts none.
template <class Count>
int64_t countAt(const std::map<int, Count>& counts, int placeID) {
  const auto found = counts.find(placeID);
  return found == counts.end() ? 0 : found->second;
}

std::string introText(int rankType) {
  if (rankType == sons.code())
    return "公主们已到适婚之年，宫中欲为其择选佳婿。\n皇后懿旨：广召各府才俊入宫，择优选为驸马。";
  return "后宫妃位多有空缺，宫中需选秀以充掖庭。\n太后懿旨：召各府适龄女子入宫参选，择优册封。";
}

using Phase = ActivityTime::Phase;

// The count-down's label and its value stand apart, the value in the colour of its phase.
const ActivityTime::CountdownLines countdownLabels{.before = "活动开始倒计时：",
                                                   .preview = "活动开始倒计时：",
                                                   .running = "活动倒计时：",
                                                   .settling = "结算倒计时：",
                                                   .claiming = "领奖倒计时："};
// The values stand in the same order as the labels above, and the last is empty, so nothing is
// counted there.
const ActivityTime::CountdownLines countdownValues{"{1}", "{1}", "{1}", "{1}", "{1}", ""};

// As the layout names the colours.
std::string_view countdownColour(Phase phase) {
  if (phase == Phase::settling) return "counting";
  return phase == Phase::running || phase == Phase::claiming ? "met" : "unmet";
}

// Entering builds the main view, and a one-second tick then refreshes its bindings until the
// activity is over. Taps on a building go to the place screen, which lives under the root. Phase
// changes redraw that screen's bottom when play ends and start the ceremony when claiming begins.
// The ceremony may also start as the view is built, and `isCeremonyDue_` lets only one of the two
// ways have it. After a ceremony announced in an open screen, the whole view is built again on
// fresh data.
class ShowView : public ModelScene<ShowViewModel> {
  void create(const SceneParams&) override {
    // The event chat starts from its own history, not another event's.
    chat::resetKuafu();
    setFlag(PlayerFlag::isPlay, false);
    createMainView();
  }

  void destroy() override { model_->owed.release(); }

  // Runs on entry and again from `createScene`, each time on an empty view. It must therefore set
  // everything that hangs on the root, while the ceremony and end flags carry over from the first
  // run.
  void createMainView() {
    root_ = view().add(mainFabs().create("createMainView"));
    // The root owns the place screen and this is only a pointer to it, so a rebuild has to replace
    // both together, as here.
    place_ = &root_.own<PlaceScreen>(root_, *model_);
    gMusic::rePlayBGM("palace");
    root_.button("_top/btnClose").onRelease([] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
    root_["_gRule"].add(gUI::createRuleBtn(static_cast<int>(mainFabs().number("ruleButtonArt")),
                                           model_->txtCurRule(),
                                           [] { gReq::reqClientPoint(ruleClientPoint); }));
    // A `singleID` above 0 means that one place alone is open, drawn as a hall with its own button
    // instead of the row of buildings.
    if (model_->config.open.singleID > 0) {
      createSinglePlace();
    } else {
      createBuildings();
    }
    // The venue's life comes a moment after the screen, which opens the sooner.
    const Node birds = root_.add(newGroup());
    // The birds' group is already in the root, so the late sprites keep their layer below what is
    // added after it, such as the chat.
    root_.after(decorationDelay, [this, birds] { addDecorations(birds); });
    // Must come before the binding, which reads the cut server text that this call stores.
    addServerLink();
    bindToModel(*model_, root_, bindings(), {.onWritten = [this] { placeCountdown(); }});
    askAwardNews();
    gUI::onClick(root_["_btnMessage"], [this] { openMessages(); });
    gUI::onClick(root_["_btnAward"], [this] { openAwards(); });
    addChat();
    if (!model_->tNotice.empty()) createNoticeTicker(root_["_gNotice"], *model_);
    if (!model_->leaveMsg.empty()) createLeaveMsgView(root_, *model_);
    // The flag is spent only if the results are already out. Otherwise the test stops before the
    // exchange, and the flag stays up for `changePhase`.
    if (model_->isAfterResult() && std::exchange(isCeremonyDue_, false))
      model_->isResAni(whileOpen([this] { playResultCeremony(root_, *model_); }));
    gFunc::everySecond(root_, [this](int64_t) { tick(); });
    // The phase is read before listening begins. Left at `before`, a screen opened during play
    // would not recognise the end of play when it came.
    phase_ = model_->phase();
    model_->activeTimeConfig.onPhaseChange(root_, [this](Phase now) { changePhase(now); });
  }

  cui::Bindings bindings() {
    // The inner lambda keeps a reference to its lines, so it may be given only tables that outlive
    // the screen, such as the two constants above.
    const auto countdown = [this](const ActivityTime::CountdownLines& lines) {
      return [this, &lines] { return model_->activeTimeConfig.countdown(lines); };
    };
    cui::Bindings bindings{
        {"rankType", [this] { return model_->rankType; }},
        {"backdrop",
         [this] { return model_->config.open.singleID > 0 ? concat("bg9_", model_->rankType) : "bg1"; }},
        {"awardCaption", [this] { return model_->rankType == sons.code() ? "驸马奖励" : "选秀奖励"; }},
        {"intro", [this] { return introText(model_->rankType); }},
        {"countdownLabel", countdown(countdownLabels)},
        {"countdown", countdown(countdownValues)},
        {"countdownColour", [this] { return std::string(countdownColour(model_->phase())); }},
        {"servers", [this] { return servers_.shown; }},
        {"areServersCut", [this] { return servers_.isCut; }},
        {"openTimes",
         [this] {
           return timelib::formatDayHour(model_->activeTimeConfig.aStart) + "-" +
                  timelib::formatDayHour(model_->activeTimeConfig.aEnd);
         }},
        {"officeName", [this] { return userModel::getOfficeName(model_->config.officeLimit); }},
        {"entryState", [this] { return std::string(entryState().text); }},
        {"entryStateColour", [this] { return std::string(entryState().colour); }},
        {"hasMessages", [this] { return !model_->leaveMsg.empty(); }},
        {"hasAwardNews", [this] { return hasAwardNews_; }}};
    // Each place gets its own set of names: place 3 fills "princeName3", "chosen3", "entrants3",
    // "isOwn3" and "isOther3". Places that are not open are bound too, with counts of 0 where the
    // server sent none.
    for (int placeID = 1; placeID <= placeCount; ++placeID) {
      const auto isOwn = [this, placeID] { return model_->selectedInfo.placeID == placeID; };
      std::ranges::move(
          cui::Bindings{
              {concat("princeName", placeID), [this, placeID] { return model_->princeName(placeID); }},
              {concat("chosen", placeID),
               [this, placeID] { return countAt(model_->config.open.chooseNum, placeID); }},
              {concat("entrants", placeID), [this, placeID] { return countAt(model_->princeNum, placeID); }},
              {concat("isOwn", placeID), isOwn},
              {concat("isOther", placeID), [isOwn] { return !isOwn(); }}},
          std::back_inserter(bindings));
    }
    return bindings;
  }

  struct EntryState {
    std::string_view text, colour;  // the colour as the layout names it
  };

  // The office level is tested first, so a player below the limit is told so whatever the selected
  // place says. The colours name entries of the layout, as those of the count-down do.
  EntryState entryState() const {
    if (userModel::data().officeLV < model_->config.officeLimit)
      return {"大人未达到参选条件，无法派遣子嗣参与本次活动", "unmet"};
    if (model_->selectedInfo.placeID != 0) return {"大人已派遣子嗣参选", "met"};
    return {"大人尚未派遣子嗣参选", "unmet"};
  }

  // The water belongs to the venue with several buildings and is left out when a single hall is
  // shown.
  void addDecorations(Node birds) {
    root_["_gYun"].add(createClouds());
    if (model_->config.open.singleID == 0)
      root_["_gBg"]
          .add(gUI::createEffectSprite({.name = "water", .time = 2000ms, .loop = 0}))
          .setY(mainFabs().number("venueY"));
    birds.add(gUI::createEffectSprite({.name = "niao", .time = 5000ms})).at(mainFabs().point("birdsAt"));
  }

  void createBuildings() {
    const Node group = root_["gBuild"];
    for (const PlaceAward& place : model_->config.open.open) {
      // This entry stands for those not chosen and has no building to show.
      if (place.placeID == notChosenID) continue;
      const Node building = group[concat("gBuild", place.placeID)].show();
      addBuildingButton(building,
                        showArt(concat("type/build2/", place.placeID, "_", model_->rankType, ".png")),
                        place.placeID);
    }
  }

  // The building lies behind its plate and name; pressed, a dark copy of it breathes over it.
  void addBuildingButton(Node building, const std::string& picture, int placeID) {
    // The shade is the same picture filled with black, so the pressed effect keeps the building's
    // outline.
    const Node shade = newImage(picture).setFillColor(Color::black());
    animations::breathingAlpha(
        shade, {.showAlpha = mainFabs().number("pressedAlpha"), .hideAlpha = 0, .time = breathTime});
    const Node face = newImage(picture);
    // The resting state is a nearly clear rectangle of the picture's size, so the button can be
    // hit while the face behind it stays visible.
    const cui::Button button = cui::newButton(
        {.normal = newRect(face.width(), face.height()).setFillColor(Color::black()).setAlpha(0.01),
         .over = shade,
         .onRelease = [this, placeID] { openPlace(placeID); }});
    // Each call sends its node to the very back, so the face, sent last, ends up behind the
    // button. Swapped, the face would cover the shade and the press would not show.
    building.add(button).toBack();
    building.add(face).toBack();
  }

  void createSinglePlace() {
    // Copied out because the tap handler needs the id later, and the picture names are built from
    // both numbers.
    const int id = model_->config.open.singleID, rankType = model_->rankType;
    const Node building = root_["gBuild2"];
    building.add(newImage(showArt(concat("type/build2/", id, "_", rankType, ".png")))).setAnchor(0.5, 1);
    // The streams run off both sides of the hall, so the left one is the right one mirrored.
    const double streamX = mainFabs().number("streamX");
    // Side -1 gives a negative X and a mirrored sprite, side 1 the same sprite as drawn, at equal
    // distances from the middle.
    for (const double side : {-1.0, 1.0})
      building.add(gUI::createEffectSprite({.name = "liushui", .time = 1000ms, .loop = 0}))
          .setX(side * streamX)
          .setXScale(side);
    root_["gBuildTip"].add(newImage(showArt(concat("type/name2/", id, "_", rankType, ".png"))));
    root_["_gTree"].add(
        gUI::newSkeletalRole({.sprineName = rankType == sons.code() ? "showTree_man" : "tree"}));
    const Node button = root_["gBtnShow"].show();
    // The button carries one picture and one tip for each rank type, and only the pair of the
    // current type is shown.
    button[concat("imgBtnShow_", rankType)].show();
    button[concat("imgBtnTip_", rankType)].show();
    animations::breathingScale(button);
    gUI::onClick(button, [this, id] { openPlace(id); });
  }

  // The phase is read at the tap, so a building touched during settling gives only the message. In
  // other phases this merely asks for the place, and its screen appears with the answer.
  void openPlace(int placeID) {
    gMusic::playEffect("button");
    if (model_->phase() == ActivityTime::Phase::settling) {
      gUI::toast("中选名单统计中……");
      return;
    }
    place_->createShowPlace(placeID);
  }

  // The servers are cut to the room before the "参选区服" link, so the line never wraps under it; a cut line
  // already ends in "...".
  void addServerLink() {
    // The cut text goes to the bound line, while the full list is kept for the window behind the
    // link.
    servers_ = packs::cutServers(contest::areaList(model_->rankType),
                                 {.width = mainFabs().number("serverLineWidth")});
    gUI::onClick(root_["_txtAreaLink"], [this] {
      gMusic::playEffect("button");
      gNewUI::createMoreAreaView(root_, servers_.full);
    });
  }

  // The award list is asked for only once there can be an award.
  void askAwardNews() {
    // Before the results nothing is asked and the news mark keeps its last value.
    if (!model_->isAfterResult()) return;
    model_->reqEnterAwardList(whileOpen([this] {
      hasAwardNews_ = model_->getRed();
      // Updates at once, so the mark does not wait for the next second's tick.
      root_.update();
    }));
  }

  void openMessages() {
    gMusic::playEffect("button");
    model_->reqMessage(whileOpen([this] { showMessageList(root_, *model_); }));
  }

  // The panel is built only on the answer, so it opens on fresh award data. When it closes the
  // news is asked for again, since claims made there can change the mark.
  void openAwards() {
    model_->reqEnterAwardList(
        whileOpen([this] { createAwardPanel(view(), model_, whileOpen([this] { askAwardNews(); })); }));
  }

  void addChat() {
    // Whether the player has joined is taken from the selected place as the chat is built. The
    // chat hangs on the root, so a rebuild replaces it with the rest.
    const Node chat = chat::chat({.g = view(),
                                  .activityType = chatRoomOfShow,
                                  .activeType = model_->rankType,
                                  .isJoin = model_->selectedInfo.placeID != 0});
    root_.add(chat);
  }

  // Once over, nothing is refreshed any more and only the end message is raised. Before that, the
  // count-down is laid out again only when the update reports a change, as its width may then
  // differ.
  void tick() {
    const Phase phase = model_->phase();
    if (phase == Phase::over) return showEnded();
    if (root_.update()) placeCountdown();
  }

  // The labels differ in length, so the value follows whichever is shown.
  void placeCountdown() {
    layout::rightInX(mainFabs().number("countdownX"), {root_["_txtRemainTimeInfo"], root_["_txtRemainTime"]});
  }

  // The exchange stores the new phase whatever follows. Going from running to settling redraws the
  // bottom; settling to claiming does not, but may start the ceremony; running to over is left to
  // the tick and its end message.
  void changePhase(Phase now) {
    // The dispatch and support controls go once play has ended, also under an open place.
    if (std::exchange(phase_, now) == Phase::running && now != Phase::over) place_->addBottom();
    // The phase is tested first, so other changes do not use up the single ceremony test.
    if (now == Phase::claiming && std::exchange(isCeremonyDue_, false))
      model_->isResAni(whileOpen([this] { announceCeremony(); }));
  }

  // The results came out while the screen was open: the own entry is fetched again before the ceremony.
  void announceCeremony() {
    gUI::showMultiTextOption({.texts = {{.text = "赐封大典即将开始"}},
                              .okListener = whileOpen([this] { createScene(); }),
                              .showType = ShowType::okOnly,
                              .fontSize = 26});
  }

  // The old view stays until the answer comes, then is cleared before the new one is built, so the
  // two never overlap. `isCeremonyDue_` is already spent by now, so `createMainView` does not
  // start the ceremony itself. It is played here, once, on the new root.
  void createScene() {
    model_->reqEnter2(whileOpen([this] {
      view().removeChildren();
      createMainView();
      playResultCeremony(root_, *model_);
    }));
  }

  void showEnded() {
    // The tick comes here every second after the end, and without the flag each one would open
    // another message.
    if (hasShownEnd_) return;
    hasShownEnd_ = true;
    gUI::showMultiTextOption({.texts = {{.text = "活动已结束"}},
                              .okListener = [] { gUI::homeORmap(); },
                              .showType = ShowType::okOnly,
                              .fontSize = 26});
  }

  Prefab root_;
  // Owned by `root_`, and null until the first view is built.
  PlaceScreen* place_ = nullptr;
  packs::ServerLineText servers_;
  Phase phase_ = Phase::before;  // as last heard, to tell the end of play
  bool hasShownEnd_ = false;
  bool isCeremonyDue_ = true;  // one ceremony test a visit
  bool hasAwardNews_ = false;  // as the award list last told
};

const RegisteredScreen<ShowView, ShowViewModel> registration{"active.showView"};

}  // namespace
}  // namespace show
