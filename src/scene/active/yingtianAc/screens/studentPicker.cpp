/*
 * Lets the player choose students and sends them on an outing or, when `dispatchFor` is set, to
 * answer an event. `sort` fills the list, taps on its rows change the shared `choice_`, and
 * `submit` checks it before `send` makes the request. The picker belongs to its view, so removing
 * the view ends it.
 */
#include "scene/active/yingtianAc/screens/studentPicker.hpp"

#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "scene/active/yingtianAc/rules/lessonRules.hpp"
#include "scene/active/yingtianAc/screens/actionResults.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace yingtianAc {
namespace {

// Owned by the picker's view.
class Picker {
 public:
  // The limit is settled once, here: the one from the options if given, else the settings' number
  // of students per outing.
  Picker(const Academy& academy, Prefab view, PickerOptions options)
      : academy_(academy),
        view_(view),
        options_(std::move(options)),
        choice_(
            options_.limit.value_or(static_cast<int>(academy.model->config.baseConfig.studentsPerOuting))) {}

  void build() {
    animations::popIn(view_["_gPanel"]);
    view_.bind({{"picked", [this] { return choice_.count(); }},
                {"limit", [this] { return choice_.limit(); }},
                {"sortOrder", [this] { return isDescending_ ? "学识降序" : "学识升序"; }}});
    gUI::onClick(view_["_btnSort"],
                 [this] { view_["_gSortView"].setVisible(!view_["_gSortView"].isVisible()); });
    gUI::onClick(view_["_btnDown"], [this] { sort(true); });
    gUI::onClick(view_["_btnUp"], [this] { sort(false); });
    gUI::onRelease(view_["_btnSubmit"], [this] { submit(); });
    gUI::onClick(view_["_box/btnClose"], [this] { close(); });
    // Comes last, since it both fills the list and updates the view, which needs the bindings
    // above.
    sort(true);
  }

 private:
  // Builds the rows anew but leaves `choice_` alone, so students picked before a change of order
  // stay picked.
  void sort(bool isDescending) {
    view_["_gSortView"].hide();
    isDescending_ = isDescending;
    view_.update();
    view_.list("_tableView")
        .clearGroup()
        .setItems(academy_.model->sortStudent(isDescending),
                  {.rowHeight = gFabsMgr("active.yingtianAcView.studentFabs").number("pickerRowHeight"),
                   .delayRow = 8},
                  [this](Node row, const Student& student, int) { fillRow(row, student); });
  }

  void fillRow(Node row, const Student& student) {
    const Prefab item = row.add(createPiece("student", "createPickedStudent",
                                            {{"name", student.name},
                                             {"learning", student.learning},
                                             {"identity", identityName(student.identity)}}))
                            .as<Prefab>();
    item["_gHead"].add(
        studentHead(student.id, gFabsMgr("active.yingtianAcView.studentFabs").number("headScale")));
    const cui::CheckBox check = item.checkBox("_btnCheck");
    // The mark comes from the choice and not from the row, as rows are made again after each sort.
    check.setChecked(choice_.has(student.id));
    const auto tap = [this, check, id = student.id] {
      gMusic::playEffect("button");
      // A tap beyond the limit only shows the notice. In the other cases the mark is read back
      // from the choice, so that row, counter and choice agree.
      if (choice_.toggle(id) == Choice::Tap::full) {
        gUI::toast("选择人数已超出上限！");
        return;
      }
      check.setChecked(choice_.has(id));
      view_.update();
    };
    gUI::onRelease(item["_rectTap"], tap);
  }

  void submit() {
    gMusic::playEffect("button");
    if (academy_.refuses()) return;
    YingtianAcViewModel& model = *academy_.model;
    // The outings that have grown back by now count.
    if (!options_.dispatchFor) model.computeTime(ChargeKind::outing);
    // A dispatch has no need of an outing charge, which the first argument tells the rule.
    // Refusals come before the question about too few students, so nobody confirms a choice that
    // can't be sent.
    if (const auto refusal =
            pickerRefusal(!options_.dispatchFor, model.curTravel.count, model.curStrength, choice_)) {
      gUI::toast(refusal->text);
      if (refusal->offersTopUp) academy_.topUp();
      return;
    }
    // A short choice is allowed but has to be confirmed; with a limit of 3 the question names 3,
    // not the number picked.
    if (!choice_.isShort()) return send();
    gUI::showTextOption({.texts = {stringUtil::format("派遣不足{1}人是否继续派遣", choice_.limit())},
                         .okListener = view_.whileAlive([this] { send(); }),
                         .parent = academy_.view});
  }

  void send() {
    const std::vector<int> ids = choice_.ids();
    if (options_.dispatchFor) {
      academy_.model->reqDispatch(*options_.dispatchFor, ids,
                                  view_.whileAlive([this](const StoryAward& award) {
                                    // `removeSelf` destroys this picker and `options_` with it, so
                                    // the callbacks run from a copy. The order counts: the
                                    // caller's view goes first, then the picker, and the result
                                    // opens after both.
                                    const PickerOptions options = options_;
                                    options.onComplete();
                                    view_.removeSelf();
                                    options.onDispatched(award);
                                  }));
      return;
    }
    academy_.model->reqTravel(ids, view_.whileAlive([this] {
      // Copied for the same reason: the interlude and the result start after the picker is gone.
      const Academy academy = academy_;
      options_.onComplete();
      view_.removeSelf();
      showInterlude(academy, Interlude::outing,
                    [academy] { showResult(academy, {.kind = ResultKind::outing}); });
    }));
  }

  // Doesn't call `onComplete`, so the view that opened the picker stays.
  void close() {
    animations::popOut(view_["_gPanel"], {.onComplete = [view = view_] { view.removeSelf(); }});
  }

  Academy academy_;
  Prefab view_;
  PickerOptions options_;
  Choice choice_;
  bool isDescending_ = true;
};

}  // namespace

void openPicker(const Academy& academy, const PickerOptions& options) {
  const Prefab view =
      academy.view.add(createPiece("student", "createStudentList", {{"caption", options.caption}}))
          .as<Prefab>();
  view.own<Picker>(academy, view, options).build();
}

}  // namespace yingtianAc
