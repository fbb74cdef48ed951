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

constexpr int figures = 5, stewardFigure = 5, newsLines = 3, captionedRuleButton = 21;
constexpr double figureX[] = {150, 600, 150, 600, 375}, figureY[] = {590, 590, 980, 980, 800};

// Held down, a figure shows its black silhouette breathing over it.
void pressLikeFigure(Node role, Callback onTap) {
  const Image image = role.as<Image>();
  const Node shadow = role.add(newImageRect(image.filePath(), role.width(), role.height()))
                          .setTint(Color::black())
                          .setAlpha(0)
                          .at(role.width() / 2, role.height() / 2);
  const auto breathe = std::make_shared<Task>();
  cui::followPresses(role, {.onBegin =
                                [shadow, breathe](const Touch&) {
                                  *breathe = shadow.every(500ms, [shadow] {
                                    shadow.to({.time = 250ms, .alpha = 0.5});
                                    shadow.to({.time = 250ms, .delay = 250ms, .alpha = 0});
                                  });
                                  shadow.to({.time = 250ms, .alpha = 0.5});
                                },
                            .onEnd =
                                [shadow, breathe, onTap](const Touch&, bool isInside, bool isReleased) {
                                  breathe->cancel();
                                  shadow.cancelTweens();
                                  shadow.setAlpha(0);
                                  if (isInside && isReleased) onTap();
                                }});
}

class CourtScreen {
 public:
  CourtScreen(Court court, Fn<void(Callback)> openFiefList)
      : court_(court), model_(court.model), openFiefList_(std::move(openFiefList)) {}

  void build() {
    const Prefab main = court_.main;
    main["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, ruleExtract(model_.config)));
    bindToModel(model_, main, headerBindings());
    model_.onChange(main, Topic::renamed, [this] { writeWealth(); });
    model_.onChange(main, Topic::edictSettled, [this] {
      if (model_.wasJudged) writeWealth();
      playWealthGain(model_.tAffairEndInfo.wealth);
    });
    writeWealth();
    writeCount();
    regain();
    main.every(1000ms, [this] { regain(); });
    buildCourt();
    buildNews();
    createNoticeTicker(court_);
    showOfflineReport(court_);
  }

 private:
  cui::Bindings headerBindings() const {
    const OwnFief& fief = model_.countryInfo;
    return {{"fief", [&fief] { return fief.name; }},
            {"members", [&fief] { return fief.pNum; }},
            {"memberCap", [&fief] { return fief.maxpNum; }}};
  }

  // The wealth counts up from what it showed as an edict's tribute comes in, so it is written apart.
  void writeWealth() {
    court_.main["_txtWealth"].setText(model_.countryInfo.wealth);
    layout::centerInX(0, {court_.main["_txtWealthLabel"], court_.main["_txtWealth"]});
    shownWealth_ = model_.countryInfo.wealth;
  }

  void regain() {
    if (model_.cdTime.left >= model_.cdTime.max) return;
    const std::string text = model_.regainIssue();
    if (!text.empty()) court_.main["_txtIssues"].setText(text);
  }

  // What the court redraws as its panels close.
  Callback redrawsHeader() {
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
      for (int figure = 1; figure < stewardFigure; ++figure) refreshBubble(figure);
    });
  }

  void writeCount() { court_.main["_txtIssues"].setText(concat(model_.cdTime.left, "/", model_.cdTime.max)); }

  void buildCourt() {
    const Node group = court_.main["_gCourt"];
    group.removeChildren();
    for (int figure = 1; figure <= figures; ++figure) {
      const bool isSteward = figure == stewardFigure;
      Prefab made =
          group.add(isSteward ? courtPiece("createSteward") : courtPiece("createFigure")).as<Prefab>();
      made.at(figureX[figure - 1], figureY[figure - 1]);
      if (!isSteward)
        made["_imgRole"].as<Image>().setPicture(
            concat("assets/image/scene/country/eventType/role", figure, ".png"));
      figures_[figure - 1] = made;
      if (isSteward) {
        pressLikeFigure(made["_imgRole"], [this] {
          gMusic::playEffect("button");
          showFiefManagement(court_, openFiefList_, redrawsHeader(), rebuildsFigures());
        });
        welcome(made);
        continue;
      }
      const PostInfo info = model_.officials.getIdInfo(model_.config, figure);
      made["_txtPost"].setText(info.name);
      const bool isVacant = info.holderName == "暂无玩家";
      made["_txtHolder"].setText(info.holderName).setFillColor(Color::hex(isVacant ? 0xcfcfcd : 0x6cff00));
      if (figure % 2 == 0) made["_imgBubble"].setXScale(-1);
      made["_gBubble"].every(1000ms, [bubble = made["_gBubble"]] {
        Sequence(bubble)
            .to(bubble, {.time = 500ms, .y = -8, .isRelative = true})
            .to(bubble, {.time = 500ms, .y = 8, .isRelative = true})
            .play();
      });
      pressLikeFigure(made["_imgRole"], [this, figure] { tapMinister(figure); });
      refreshBubble(figure);
    }
  }

  void welcome(Prefab steward) {
    steward.bind({{"fief", [this] { return model_.countryInfo.name; }}});
    animations::popIn(steward["_gBubble"]);
    steward["_gBubble"].after(5000ms,
                              [bubble = steward["_gBubble"]] { bubble.to({.time = 500ms, .alpha = 0}); });
  }

  void refreshBubble(int figure) {
    if (model_.cdTime.left > 0) writeCount();
    const Prefab made = figures_[figure - 1];
    if (!made) return;
    const Node bubble = made["_gBubble"].show();
    const Node icon = made["_gIcon"];
    icon.removeChildren();
    const EdictPhase phase = model_.getEventStatus(figure).first;
    animations::popIn(bubble);
    if (phase == EdictPhase::none && model_.cdTime.left <= 0) return void(bubble.hide());
    static const char* const icons[] = {"other/ellipsis.png", "other/sur.png", "other/que.png"};
    icon.add(newImage(std::string("assets/image/scene/country/") + icons[static_cast<int>(phase) - 1]));
  }

  void tapMinister(int kind) {
    const EdictPhase phase = model_.getEventStatus(kind).first;
    if (phase == EdictPhase::none) {
      if (model_.cdTime.left <= 0) return void(gUI::toast("颁旨次数不足"));
      return showIssueEdict(court_, kind, redrawsBubbles());
    }
    const Node main = court_.main;
    model_.reqEventSingle(
        kind, 1, main.whileAlive([this, kind] { showEdictProgress(court_, kind, redrawsBubbles()); }),
        main.whileAlive([this, kind] { showEdictResult(court_, kind, redrawsBubbles()); }));
  }

  void buildNews() {
    if (model_.newInfo.empty()) return;
    const Node lines = court_.main["_gNewsLines"];
    court_.main["_gNews"].show();
    double top = 0;
    for (size_t at = 0; at < model_.newInfo.size() && at < newsLines; ++at) {
      const AnswerRow& row = model_.newInfo[at];
      const int kind = row.first.asInt();
      const int64_t owed = kind >= 1 && kind <= edictKinds ? model_.perWealth[kind - 1] : 0;
      const AnswerLine line = answerLine(row, kind, concat(owed));
      const Node text = lines.add(newText(concat(at + 1, ".", line.text), {.size = 22, .width = 650}))
                            .setAnchor(0, 0)
                            .at(0, top)
                            .setFillColor(Color::hex(line.isRefusal ? 0xff1414 : 0xe6f6ff));
      top += text.height() + 5;
    }
  }

  void playWealthGain(int64_t gained) {
    if (gained <= 0) return;
    const Node figure = court_.main["_txtWealth"];
    const int64_t from = shownWealth_, to = model_.countryInfo.wealth;
    figure.to({.time = 500ms, .scale = 1.2, .onComplete = [this, figure, from, to] {
                 const auto write = [this, figure](int64_t value) {
                   figure.setText(numlib::Y(static_cast<double>(value)));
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

Prefab courtPiece(std::string_view builder, const Value& with) {
  return gFabsMgr("active.countryView.courtFabs").create(builder, with);
}

Prefab showMyFief(Node view, CountryViewModel& model, Fn<void(Callback)> openFiefList) {
  const Prefab main = view.add(courtPiece("createMyFief")).as<Prefab>();
  main.own<CourtScreen>(Court{.view = view, .main = main, .model = model}, std::move(openFiefList)).build();
  return main;
}

}  // namespace country
