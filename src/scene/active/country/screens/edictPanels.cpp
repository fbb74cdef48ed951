/*
 * Holds the form for issuing an edict and the panel that follows a running one. The form lets the
 * player pick an amount from the configured steps and edit the text, and sends both to the model;
 * on success it closes and opens the progress panel with a banner over it. The progress panel
 * reads the model's shared answer page, asks for more as the list scrolls, and empties that page
 * when it closes. Both hand onClose on, so the court can redraw its bubbles.
 */
#include "scene/active/country/screens/edictPanels.hpp"

#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/portraits/propIcons.hpp"
#include "gamelib/widgets/slider.hpp"
#include "platform/display/image.hpp"
#include "scene/active/country/model/courtRules.hpp"
#include "scene/active/country/screens/edictBanner.hpp"
#include "scene/active/country/screens/pagedList.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace country {
namespace {

constexpr int issueIndex = 13, progressIndex = 14;

// Keeps the amount chosen in the form. It starts at the task's floor and moves along the task's
// list of steps, through the slider or the two buttons, and the form's amount binding reads it at
// each update.
class IssueForm {
 public:
  IssueForm(Prefab form, const TaskKind& task) : form_(form), task_(task), amount_(task.issueFloor) {}

  int64_t amount() const { return amount_; }

  void buildChooser() {
    // This names the config's own list and not a copy, which is why the click handlers can keep it
    // by reference after this method returns.
    const std::vector<int64_t>& steps = task_.progress;
    slider_ = form_["_gSlider"].add(gUI::newSlider(
        {.width = courtLayout().number("sliderWidth"), .listener = [this](double value) {
           if (task_.progress.empty()) return;
           // sliderStep() gives a position counted from 1, hence the minus one. An empty list has
           // no step to index, so it is turned away first.
           amount_ = task_.progress[static_cast<size_t>(sliderStep(value, task_.progress.size())) - 1];
           form_.update();
         }}));
    slider_.at(0, 0);
    gUI::onClick(form_["_btnSub"], [this, &steps] {
      const int at = selectSliderIndex(amount_, steps);
      // The amount changes before the thumb moves, because moveThumb() redraws the form from
      // amount_.
      amount_ = subSliderIndex(at, steps);
      moveThumb(at - 1);
    });
    gUI::onClick(form_["_btnAdd"], [this, &steps] {
      const int at = selectSliderIndex(amount_, steps);
      // On the last step there is nothing further up, so neither the amount nor the thumb moves.
      if (at >= std::ssize(steps)) return;
      amount_ = addSliderIndex(at, steps);
      moveThumb(at + 1);
    });
  }

 private:
  void moveThumb(int position) {
    form_.update();
    // The thumb's value is the step's share of all steps: with 10 steps, going up from step 4 puts
    // it at 5 / 10 = 0.5.
    if (slider_) slider_.setValue(static_cast<double>(position) / static_cast<double>(task_.progress.size()));
  }

  Prefab form_;
  const TaskKind& task_;
  int64_t amount_;
  cui::Slider slider_;
};

int64_t edictEnd(const CountryViewModel& model, int kind) {
  const auto state = model.getEventStatus(kind).second;
  // A kind without an edict ends at 0, which the countdown takes as long past.
  return state ? state->endTime : 0;
}

cui::Bindings progressBindings(const CountryViewModel& model, int kind) {
  // The end is read once, when the panel opens, while the time left is worked out again at each
  // redraw. With the end at 1000 and the clock at 1005, left is -5: the edict counts as ended and
  // the countdown shows zero.
  const int64_t end = edictEnd(model, kind);
  const auto left = [end] { return mathlib::subtracted(end, timelib::getCurTime()); };
  return {{"kind", [kind] { return kind; }},
          {"post",
           [&model, kind] {
             const std::string custom = model.officials.officialChangeName(model.config, kind);
             // A title given in the fief itself takes precedence, and the standard name stands in
             // when there is none.
             return custom.empty() ? getFourName(model.config, kind) : custom;
           }},
          {"amount", [kind] { return getText(kind).amount; }},
          {"answered", [&model] { return model.eventSinglePage.count; }},
          {"members", [&model] { return model.countryInfo.pNum; }},
          {"tribute", [kind] { return getText(kind).answer; }},
          {"owed",
           [&model, kind] {
             return numlib::Y(static_cast<double>(model.perWealth[static_cast<size_t>(kind - 1)]));
           }},
          {"left", [left] { return timelib::format(std::max<int64_t>(left(), 0)); }},
          {"isRunning", [left] { return left() > 0; }},
          {"hasEnded", [left] { return left() <= 0; }}};
}

}  // namespace

void showIssueEdict(Court& court, int kind, Callback onClose) {
  CountryViewModel& model = court.model;
  const auto task = model.config.tasks.find(kind);
  // A kind the config has no task for opens nothing.
  if (task == model.config.tasks.end()) return;
  const BoxDialog dialog =
      gNewUI::openBox({.size = 4,
                       .title = "assets/newImage/scene/country/cn_title7.png",
                       .popup = {.parent = court.view, .backIndex = issueIndex, .onClose = onClose}});
  const Prefab form = dialog.box.add(courtPiece("createIssueEdict")).as<Prefab>();
  const cui::InputField input = form.input("_input");
  input.setText(model.config.declarationTxt);
  input.setHolder(concat("点击编辑文本，", model.config.manifestoLen, "字以内"));
  // For a kind in lockText the declaration can be read but not edited.
  if (model.lockText.contains(kind)) input.setEnable(false);
  // The form owns the chooser, so the bindings and click handlers below can hold it by reference.
  IssueForm& chooser = form.own<IssueForm>(form, task->second);
  // The last kind has a fixed amount: it shows an icon with the floor in place of the slider, and
  // since nothing moves the chooser, that floor is also what gets sent.
  const bool isGold = kind == edictKinds;
  form.bind({{"resource", [kind] { return getText(kind).amount; }},
             {"amount", [&chooser] { return numlib::Y(static_cast<double>(chooser.amount())); }},
             {"hasChooser", [isGold] { return !isGold; }},
             {"lockTime", [&model] { return hourChangeDay(model.config.hoursAt(4)); }}});
  if (isGold) {
    form["_gIcon"].add(propModel::createIconWithNum(task->second.format[2].asInt(), task->second.issueFloor));
  } else {
    chooser.buildChooser();
  }
  const Popup popup = dialog.popup;
  gUI::onClick(form["_btnOk/btn"], [&court, &model, popup, form, &chooser, kind, onClose] {
    // The amount and the text are read at the tap, so they are what the player last set. The
    // follow-up waits for the answer and is dropped if the form has been closed meanwhile.
    model.reqIssueAffair(kind, chooser.amount(), form.input("_input").text(),
                         popup.whileAlive([&court, popup, kind, onClose] {
                           popup.removeSelf();
                           if (onClose) onClose();
                           // onClose goes along to the next panel, so the bubbles are redrawn now
                           // and again when the progress panel closes.
                           showEdictProgress(court, kind, onClose);
                           showEdictStateNotice(1, kind);
                         }));
  });
}

void showEdictProgress(Court& court, int kind, Callback onClose) {
  CountryViewModel& model = court.model;
  const Popup popup =
      gUI::openPopup({.parent = court.main, .backIndex = progressIndex, .onClose = [&model, onClose] {
                        // The same page object also feeds the offline report, so answers left in
                        // it would turn up in the next list opened.
                        model.dropAnswerPages();
                        if (onClose) onClose();
                      }});
  const Prefab panel = popup.add(courtPiece("createEdictProgress")).as<Prefab>();
  popup.closeWith(panel["_btnClose"]);
  const int64_t owed = model.perWealth[static_cast<size_t>(kind - 1)];
  panel.bind(progressBindings(model, kind));
  const auto redraw = [panel] { panel.update(); };
  // Only an edict still running at opening needs the redraw each second. For an ended one the
  // countdown stays at zero.
  if (edictEnd(model, kind) > timelib::getCurTime()) panel.every(1000ms, redraw);
  const Point size = courtLayout().point("progressList");
  createPagedList(panel["_gList"], model.eventSinglePage,
                  {.scroW = size.x,
                   .scroH = size.y,
                   .refresh =
                       [&model, kind, redraw](int page, Callback append) {
                         model.reqEventSingle(
                             kind, page,
                             [redraw, append] {
                               // The request also brings a new answer count, so the header is
                               // redrawn before the rows are added.
                               redraw();
                               append();
                             },
                             [] {});
                       },
                   .createItem = [kind, owed](const AnswerRow& row, int number) -> Node {
                     const AnswerLine line = answerLine(row, kind, numlib::Y(static_cast<double>(owed)));
                     return courtPiece(line.isRefusal ? "createRefusalAnswerRow" : "createAnswerRow",
                                       {{"line", concat(number, ".", line.text)}});
                   }});
}

}  // namespace country
