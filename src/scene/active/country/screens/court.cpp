/*
 * Builds the monarch's court: header, four ministers, a steward, news lines and the offline
 * report. Tapping a minister opens the form for a new edict, the progress of a running one or the
 * result of an ended one, depending on the phase the model gives. The panels get callbacks that
 * redraw the parts of the court they may have changed. The main prefab owns the CourtScreen, so
 * its timers, subscriptions and press handlers can use the object while the court stands. The
 * layout helpers at the end serve the other panels too.
 */
#include "scene/active/country/screens/court.hpp"

#include "cUI/press.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/country/model/courtRules.hpp"
#include "scene/active/country/model/ruleTexts.hpp"
#include "scene/active/country/screens/edictPanels.hpp"
#include "scene/active/country/screens/edictResult.hpp"
#include "scene/active/country/screens/management.hpp"
#include "scene/active/country/screens/noticeTicker.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace country {
namespace {

// Figures are numbered from 1: 1 to 4 are ministers, whose number is also the kind of their edict,
// and 5 is the steward.
constexpr int figures = 5, stewardFigure = 5, newsLines = 3, captionedRuleButton = 21;

// Held down, a figure shows its black silhouette breathing over it.
void pressLikeFigure(Node role, Callback onTap) {
  const Image image = role.as<Image>();
  // The silhouette is the figure's own picture at the same size, tinted black and clear until a
  // press.
  const Node shadow = role.add(newImageRect(image.filePath(), role.width(), role.height()))
                          .setTint(Color::black())
                          .setAlpha(0)
                          .at(role.width() / 2, role.height() / 2);
  // The timer is made when the press begins and cancelled when it ends, so both handlers share one
  // holder for it.
  const auto breathe = std::make_shared<Task>();
  cui::followPresses(role, {.onBegin =
                                [shadow, breathe](const Touch&) {
                                  *breathe = shadow.every(500ms, [shadow] {
                                    shadow.to({.time = 250ms, .alpha = 0.5});
                                    shadow.to({.time = 250ms, .delay = 250ms, .alpha = 0});
                                  });
                                  // The first darkening starts with the touch itself and doesn't
                                  // wait for the timer.
                                  shadow.to({.time = 250ms, .alpha = 0.5});
                                },
                            .onEnd =
                                [shadow, breathe, onTap](const Touch&, bool isInside, bool isReleased) {
                                  // The timer goes first, so that it can't start a new tween after
                                  // the running ones are cancelled. A finger that slid off the
                                  // figure, or a press that was broken off, resets the shadow but
                                  // counts as no tap.
                                  breathe->cancel();
                                  shadow.cancelTweens();
                                  shadow.setAlpha(0);
                                  if (isInside && isReleased) onTap();
                                }});
}

// Panels receive court_ by reference and keep it in their callbacks, so this object must stay at
// one address for as long as they can use it.
class CourtScreen {
 public:
  CourtScreen(Court court, Fn<void(Callback)> openFiefList)
      : court_(court), model_(court.model), openFiefList_(std::move(openFiefList)) {}

  void build() {
    const Prefab main = court_.main;
    main["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, ruleExtract(model_.config)));
    bindToModel(model_, main, headerBindings());
    model_.onChange(main, Topic::renamed, [this] { writeWealth(); });
    // After a judgement the wealth is written at once, which also moves shownWealth_ to the new
    // total, so the count that follows starts and ends on the same number. Otherwise it runs from
    // the old figure.
    model_.onChange(main, Topic::edictSettled, [this] {
      if (model_.wasJudged) writeWealth();
      playWealthGain(model_.tAffairEndInfo.wealth);
    });
    writeWealth();
    // The plain count is written first, because regain() leaves the label alone when all issues
    // are there or the model has no text to give.
    writeCount();
    regain();
    main.every(1000ms, [this] { regain(); });
    buildCourt();
    buildNews();
    createNoticeTicker(court_);
    showOfflineReport(court_);
  }

 private:
  // The news lines and the notice ticker are built once, so their frames show as the court was built.
  cui::Bindings headerBindings() const {
    const OwnFief& fief = model_.countryInfo;
    return {{"fief", [&fief] { return fief.name; }},
            {"members", [&fief] { return fief.pNum; }},
            {"memberCap", [&fief] { return fief.maxpNum; }},
            {"hasNews", [hasNews = !model_.newInfo.empty()] { return hasNews; }},
            {"hasNotices", [hasNotices = !model_.noticeInfo.empty()] { return hasNotices; }}};
  }

  // The wealth counts up from what it showed as an edict's tribute comes in, so it is written apart.
  void writeWealth() {
    court_.main["_txtWealth"].setText(model_.countryInfo.wealth);
    layout::centerInX(0, {court_.main["_txtWealthLabel"], court_.main["_txtWealth"]});
    // Remembers what the label shows, as the starting point of the next count.
    shownWealth_ = model_.countryInfo.wealth;
  }

  void regain() {
    // With the issues at their maximum there is nothing to regain, and the label keeps the plain
    // count.
    if (model_.cdTime.left >= model_.cdTime.max) return;
    const std::string text = model_.regainIssue();
    if (!text.empty()) court_.main["_txtIssues"].setText(text);
  }

  // What the court redraws as its panels close.
  Callback redrawsHeader() {
    // The panels call these after the player is done with them, so each is bound to the life of
    // the court's main prefab.
    return court_.main.whileAlive([this] {
      court_.main.update();
      writeWealth();
    });
  }
  Callback rebuildsFigures() {
    return court_.main.whileAlive([this] { buildCourt(); });
  }
  Callback redrawsBubbles() {
    return court_.main.whileAlive([this] {
      // Stops before the steward, whose bubble holds a greeting and no edict state.
      for (int figure = 1; figure < stewardFigure; ++figure) showBubble(figure);
    });
  }

  void writeCount() { court_.main["_txtIssues"].setText(concat(model_.cdTime.left, "/", model_.cdTime.max)); }

  // Each minister stands on his seat of the layout, the steward on the last.
  void buildCourt() {
    for (int figure = 1; figure <= figures; ++figure) {
      const Node seat = court_.main[concat("_gSeat", figure)];
      // The court is built again after changes made in the management panel, so each seat is
      // emptied first.
      seat.removeChildren();
      if (figure == stewardFigure) {
        const Prefab steward = seat.add(courtPiece("createSteward")).as<Prefab>();
        pressLikeFigure(steward["_imgRole"], [this] {
          gMusic::playEffect("button");
          showFiefManagement(court_, openFiefList_, redrawsHeader(), rebuildsFigures());
        });
        welcome(steward);
        // The steward gets no entry in figures_, whose last slot therefore stays empty.
        continue;
      }
      const Prefab made = seat.add(courtPiece("createFigure", {{"figure", figure}})).as<Prefab>();
      figures_[figure - 1] = made;
      made.bind(ministerBindings(figure));
      // Ministers 2 and 4 have their bubble picture mirrored.
      if (figure % 2 == 0) made["_imgBubble"].setXScale(-1);
      // Two relative moves of 500ms, 8 one way and 8 back, fill the one-second interval exactly,
      // so the bubble doesn't drift from its place.
      made["_gBubble"].every(1000ms, [bubble = made["_gBubble"]] {
        Sequence(bubble)
            .to(bubble, {.time = 500ms, .y = -8, .isRelative = true})
            .to(bubble, {.time = 500ms, .y = 8, .isRelative = true})
            .play();
      });
      pressLikeFigure(made["_imgRole"], [this, figure] { tapMinister(figure); });
      showBubble(figure);
    }
  }

  // A minister's post and who holds it, as the court was last built.
  cui::Bindings ministerBindings(int figure) const {
    // A copy held by the bindings: a new holder or post name appears when buildCourt() runs again,
    // not on a mere update.
    const PostInfo info = model_.officials.getIdInfo(model_.config, figure);
    // A vacant post is known only by this placeholder text in the holder's name, so the comparison
    // must match what the model gives.
    const bool isVacant = info.holderName == "暂无玩家";
    return {{"post", [info] { return info.name; }},
            {"holder", [info] { return info.holderName; }},
            {"isHeld", [isVacant] { return !isVacant; }},
            {"isVacant", [isVacant] { return isVacant; }}};
  }

  void welcome(Prefab steward) {
    steward.bind({{"fief", [this] { return model_.countryInfo.name; }}});
    animations::popIn(steward["_gBubble"]);
    steward["_gBubble"].after(5000ms,
                              [bubble = steward["_gBubble"]] { bubble.to({.time = 500ms, .alpha = 0}); });
  }

  void showBubble(int figure) {
    // With no issues left the label is not touched here, as regain() may be showing its own text
    // there.
    if (model_.cdTime.left > 0) writeCount();
    const Prefab made = figures_[figure - 1];
    // Guards the figures that have not been built.
    if (!made) return;
    const Node bubble = made["_gBubble"].show();
    const Node icon = made["_gIcon"];
    icon.removeChildren();
    const EdictPhase phase = model_.getEventStatus(figure).first;
    animations::popIn(bubble);
    // Without an edict and without an issue to spend, a tap could start nothing, so the bubble is
    // hidden. With an issue left it shows the picture for no edict.
    if (phase == EdictPhase::none && model_.cdTime.left <= 0) return void(bubble.hide());
    // The pictures follow the numeric order of the phases, which count from 1: phase 1 takes index
    // 0, edictRunning. A phase added or moved needs the same change here.
    static const char* const icons[] = {"edictRunning", "edictAwaiting", "edictNone"};
    icon.add(newImage(courtLayout().picture(icons[static_cast<int>(phase) - 1])));
  }

  void tapMinister(int kind) {
    const EdictPhase phase = model_.getEventStatus(kind).first;
    if (phase == EdictPhase::none) {
      // Starting an edict needs an issue in hand. Looking at one already issued, below, does not.
      if (model_.cdTime.left <= 0) return void(gUI::toast("颁旨次数不足"));
      return showIssueEdict(court_, kind, redrawsBubbles());
    }
    const Node main = court_.main;
    // Asks for the first page of answers, and the model then calls one of the two: the first opens
    // the progress panel, the second the result of an ended edict. Both do nothing once the court
    // is gone.
    model_.reqEventSingle(
        kind, 1, main.whileAlive([this, kind] { showEdictProgress(court_, kind, redrawsBubbles()); }),
        main.whileAlive([this, kind] { showEdictResult(court_, kind, redrawsBubbles()); }));
  }

  void buildNews() {
    if (model_.newInfo.empty()) return;
    const Node lines = court_.main["_gNewsLines"];
    const double gap = courtLayout().number("newsGap");
    double top = 0;
    // Shows at most three lines, and fewer if there is less news.
    for (size_t at = 0; at < model_.newInfo.size() && at < newsLines; ++at) {
      const AnswerRow& row = model_.newInfo[at];
      const int kind = row.first.asInt();
      // Kinds count from 1 while perWealth counts from 0, so kind 2 reads index 1. A row of any
      // other kind is given 0 instead of reading outside the table.
      const int64_t owed = kind >= 1 && kind <= edictKinds ? model_.perWealth[kind - 1] : 0;
      const AnswerLine line = answerLine(row, kind, concat(owed));
      const Prefab made = lines
                              .add(courtPiece(line.isRefusal ? "createRefusalNewsLine" : "createNewsLine",
                                              {{"line", concat(at + 1, ".", line.text)}}))
                              .as<Prefab>()
                              .at(0, top);
      // Lines may wrap to different heights, so each starts below the real height of the last:
      // heights of 30 and 50 with a gap of 10 put the third line at 100.
      top += made["_txtLine"].height() + gap;
    }
  }

  void playWealthGain(int64_t gained) {
    // A settlement that brought nothing leaves the label as it is.
    if (gained <= 0) return;
    const Node figure = court_.main["_txtWealth"];
    // Both ends are fixed before the label grows. If 1000 is shown and the model holds 1200, the
    // count runs from 1000 to 1200.
    const int64_t from = shownWealth_, to = model_.countryInfo.wealth;
    figure.to({.time = 500ms, .scale = 1.2, .onComplete = [this, figure, from, to] {
                 const auto write = [this, figure](int64_t value) {
                   figure.setText(numlib::Y(static_cast<double>(value)));
                   // Follows the count step by step, so a gain arriving midway starts from the
                   // number on the screen and not from the old total.
                   shownWealth_ = value;
                 };
                 animations::changeValue(figure, {.fromValue = from, .toValue = to, .onChange = write});
                 figure.to({.time = 500ms, .scale = 1});
               }});
  }

  Court court_;
  CountryViewModel& model_;
  Fn<void(Callback)> openFiefList_;
  std::array<Prefab, figures> figures_{};
  int64_t shownWealth_ = 0;
};

}  // namespace

PrefabModule courtLayout() { return gFabsMgr("active.countryView.courtFabs"); }

Prefab courtPiece(std::string_view builder, const Value& with) { return courtLayout().create(builder, with); }

Prefab showMyFief(Node view, CountryViewModel& model, Fn<void(Callback)> openFiefList) {
  const Prefab main = view.add(courtPiece("createMyFief")).as<Prefab>();
  // Handing the object to main ties its life to the layout it works on. The returned prefab is all
  // the scene needs to find the close button.
  main.own<CourtScreen>(Court{.view = view, .main = main, .model = model}, std::move(openFiefList)).build();
  return main;
}

}  // namespace country
