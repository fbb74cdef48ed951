/*
 * Handles edicts that are over. The result panel shows what was paid and refused, offers one
 * acknowledgement or three ways to treat those who refused, and sends the choice to the model;
 * once that is answered it closes, tells the court and floats the gain over the view. The offline
 * report lists the answers that came in while the player was away, page by page, from the same
 * model page the progress panel uses.
 */
#include "scene/active/country/screens/edictResult.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "platform/display/text.hpp"
#include "scene/active/country/model/courtRules.hpp"
#include "scene/active/country/screens/pagedList.hpp"
#include "tools/animations.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace country {
namespace {

constexpr int reportIndex = 18, resultIndex = 19;

struct Choice {
  std::string title, description;
};

// The order of the three rows carries meaning: the position, counted from 1, is sent as the
// handling. Pardon is 1, loss of benefits 2 and expulsion 3, so a row inserted or moved changes
// what the others do.
std::vector<Choice> choicesFor(const Config& config, bool isRefused) {
  if (!isRefused) return {{"朕已阅", ""}};
  return {{"既往不咎：", "玩家不受任何惩罚"},
          {"剥夺俸禄：", "玩家" + hourChangeDay(config.hoursAt(8)) + "内不再享有领地福利"},
          {"逐出领地：", "玩家被逐出领地," + hourChangeDay(config.hoursAt(9)) + "内无法重新进入"}};
}

// The court counts the gain into its wealth as the settlement is announced.
void showGain(Node view, int64_t gained) {
  gUI::toast("已对事件进行处理");
  const Prefab floating = view.add(courtPiece("createGain", {{"gained", gained}})).as<Prefab>();
  // The floating text has no other owner to clear it, so it removes itself when its rise ends.
  animations::upToDisappera(floating["_txtGain"],
                            {.y = 120, .onComplete = [floating] { floating.removeSelf(); }});
}

}  // namespace

void showEdictResult(Court& court, int kind, Callback onClose) {
  CountryViewModel& model = court.model;
  // A copy, so the figures on the panel and the gain announced later stay those of this edict even
  // if the model's record changes in between.
  const EdictEnd end = model.tAffairEndInfo;
  const Popup popup = gUI::openPopup({.parent = court.view,
                                      .maskAlpha = 0.5,
                                      .backIndex = resultIndex,
                                      .motion = PopupOptions::Motion::none,
                                      .onBack = onClose});
  const Prefab panel = popup.add(courtPiece("createEdictResult")).as<Prefab>();
  popup.closeWith(panel["_btnClose"], onClose);
  // A single refusal is enough to bring up the three punishing or pardoning rows.
  const bool isRefused = end.refused > 0;
  panel.bind({{"paid", [end] { return end.paid; }},
              {"refused", [end] { return end.refused; }},
              {"wealth", [end] { return end.wealth; }},
              {"isRefused", [isRefused] { return isRefused; }},
              {"isAllPaid", [isRefused] { return !isRefused; }}});
  const std::vector<Choice> choices = choicesFor(model.config, isRefused);
  const double gap = courtLayout().number("choiceGap"),
               drop = isRefused ? 0 : courtLayout().number("soleChoiceDrop");
  for (size_t at = 0; at < choices.size(); ++at) {
    const Prefab row = panel["_gChoices"].add(courtPiece("createChoice")).as<Prefab>();
    // With a gap of 60 the three rows stand at 0, 60 and 120.
    row.at(0, static_cast<double>(at) * gap + drop);
    row.bind({{"title", [choice = choices[at]] { return choice.title; }},
              {"description", [choice = choices[at]] { return choice.description; }}});
    // Without refusals the one row sends the acknowledgement code instead of its position.
    const int handleType = isRefused ? static_cast<int>(at) + 1 : edictAcknowledged;
    gUI::onClick(
        row["_imgRow"], [&model, view = court.view, popup, kind, handleType, onClose, gained = end.wealth] {
          // The panel stays open until the model answers. Then it goes first, the court redraws,
          // and the gain is shown in the view, which outlasts the popup.
          model.reqAffairEndSelect(kind, handleType, popup.whileAlive([view, popup, onClose, gained] {
            popup.removeSelf();
            if (onClose) onClose();
            showGain(view, gained);
          }));
        });
  }
}

void showOfflineReport(Court& court) {
  CountryViewModel& model = court.model;
  // The court calls this each time it is built, so an empty page means no report and no popup.
  if (model.eventSinglePage.rows.empty()) return;
  const Popup popup =
      gUI::openPopup({.parent = court.main["_gReport"], .backIndex = reportIndex, .onClose = [&model] {
                        // Empties the shared page, so that the next progress panel doesn't begin
                        // with these answers.
                        model.dropAnswerPages();
                      }});
  const Prefab panel = popup.add(courtPiece("createOfflineReport")).as<Prefab>();
  popup.closeWith(panel["_btnClose"]);
  panel.bind({{"answered", [&model] { return model.eventSinglePage.count; }}});
  const auto heading = [panel] { panel.update(); };
  const Point size = courtLayout().point("reportList");
  createPagedList(panel["_gList"], model.eventSinglePage,
                  {.scroW = size.x,
                   .scroH = size.y,
                   .refresh =
                       [&model, heading](int page, Callback append) {
                         model.reqEvenLeave(page, [heading, append] {
                           // Redraws the answer count in the heading before the new rows are
                           // added, as the page request may have changed it.
                           heading();
                           append();
                         });
                       },
                   .createItem = [&model](const AnswerRow& row, int number) -> Node {
                     // The report mixes edicts of several kinds, so each row brings its own, here
                     // in the fourth field, where the court's news lines have it in the first. The
                     // progress panel needs no such lookup, as its rows share one kind.
                     const int kind = row.fourth.asInt();
                     // A kind outside 1 to edictKinds has no entry in perWealth and is shown as
                     // owing 0.
                     const int64_t owed = kind >= 1 && kind <= edictKinds ? model.perWealth[kind - 1] : 0;
                     const AnswerLine line = answerLine(row, kind, numlib::Y(static_cast<double>(owed)));
                     return courtPiece(line.isRefusal ? "createRefusalReportLine" : "createReportLine",
                                       {{"line", concat(number, ".", line.text)}});
                   }});
}

}  // namespace country
