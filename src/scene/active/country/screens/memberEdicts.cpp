/*
 * Shows a member the monarch's running edicts and sends back the answers. The screen opens either
 * the board or a loss notice, depending on the state in the model. Each card counts down and opens
 * a scroll, where accepting or refusing leads to answerEdict. When the edicts in the model change
 * or one runs out, the cards are built anew from the model, so a card never outlives its row for
 * long. The group node owns the screen object and holds all its popups.
 */
#include "scene/active/country/screens/memberEdicts.hpp"

#include <algorithm>

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/country/screens/appointEdict.hpp"
#include "scene/active/country/screens/court.hpp"
#include "scene/active/country/screens/edictBanner.hpp"
#include "scene/active/country/screens/notices.hpp"
#include "scene/active/country/screens/unrollScroll.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace country {
namespace {

constexpr int boardIndex = 16, scrollIndex = 17;
// These values go to the model as the answer itself, so the numbers matter.
enum Answer { accept = 1, refuse = 2 };

class MemberEdictScreen {
 public:
  MemberEdictScreen(Node group, CountryViewModel& model, Callback onLeave)
      : group_(group), model_(model), onLeave_(std::move(onLeave)) {}

  // The board of edicts to answer, or the notice of a fief lost.
  void show() {
    // Cleared first because show is called again after a failed answer and must not stack a second
    // board on the old one.
    group_.removeChildren();
    const int state = model_.tCivilian.state;
    if (state == 1 || state == 2) return buildBoard();
    // A state other than 1 or 2 is itself the kind of loss, so LossNotice::Kind and the state must
    // keep the same numbers.
    showCountryLossNotice({.kind = LossNotice::Kind(state),
                           .uName = model_.countryInfo.leaderName,
                           .cName = model_.countryInfo.name,
                           .onComplete = group_.whileAlive([this] {
                             model_.dropEdictMark();
                             leave();
                           })});
  }

 private:
  void leave() const { onLeave_(); }

  // The name in the player's own data comes first; the fief's leader fills in when that is empty.
  std::string monarch() const {
    const std::string& name = userModel::data().countryData.countryUserName;
    return name.empty() ? model_.countryInfo.leaderName : name;
  }

  // A kind that the config has no task for gives an empty name instead of an error.
  std::string resourceName(int kind) const {
    const auto task = model_.config.tasks.find(kind);
    return task == model_.config.tasks.end() ? ""
                                             : gUI::getFormatProRessName(Award::from(task->second.format));
  }

  static int64_t secondsLeft(const MemberEdict& row) { return row.endTime - timelib::getCurTime(); }
  // Exactly 0 seconds left counts as ended, so the card and the filter in buildCards agree on the
  // last second.
  static bool isRunning(const MemberEdict& row) { return secondsLeft(row) > 0; }

  // The row is captured by value, but the time is worked out at each reading. That is why a plain
  // update of the card moves the countdown.
  cui::Bindings cardBindings(const MemberEdict& row) const {
    return {{"kind", [row] { return row.kind; }},
            {"resource", [this, row] { return resourceName(row.kind); }},
            {"amount", [row] { return numlib::YW(static_cast<double>(row.amount)); }},
            {"left", [row] { return isRunning(row) ? timelib::format(secondsLeft(row)) : ""; }},
            {"isRunning", [row] { return isRunning(row); }},
            {"hasEnded", [row] { return !isRunning(row); }}};
  }

  // An edict without words of its own shows the default declaration from the config. The amount
  // stands in full here, while the card passes it through numlib::YW.
  cui::Bindings scrollBindings(const MemberEdict& row) const {
    return {{"monarch", [this] { return monarch(); }},
            {"body",
             [this, row] {
               return "\t\t\t\t\t\t" + (row.text.empty() ? model_.config.declarationTxt : row.text);
             }},
            {"resource", [this, row] { return resourceName(row.kind); }},
            {"amount", [row] { return row.amount; }}};
  }

  void buildBoard() {
    const Popup board = gUI::openPopup({.parent = group_,
                                        .backIndex = boardIndex,
                                        .motion = PopupOptions::Motion::none,
                                        .isCentred = false,
                                        .onClose = [this] {
                                          // The mark goes only if the model finds nothing left to
                                          // answer at the moment of closing; leave runs in either
                                          // case.
                                          if (model_.closeIsNoAffair()) model_.dropEdictMark();
                                          leave();
                                        }});
    board_ = board.add(courtPiece("createEdictBoard")).as<Prefab>();
    board.closeWith(board_["_btnClose"]);
    board.onMaskTap([] {}, false);
    board_.bind({{"monarch", [this] { return monarch(); }},
                 {"hasNoEdict", [this] { return std::ranges::none_of(model_.tCivilian.rows, isRunning); }}});
    // The listener is tied to board_, which therefore has to be set before this point. It is what
    // rebuilds the cards after an edict expires.
    model_.onChange(board_, Topic::memberEdicts, [this] { buildCards(); });
    buildCards();
    // A new post that has not been seen yet is announced over the finished board.
    if (model_.tIsExistInfo.isUnseen && model_.tIsExistInfo.post > 0) {
      showAppointEdict(group_, model_, {.old = model_.tIsExistInfo.previous, .ID = model_.tIsExistInfo.post});
    }
  }

  // The running edicts, one card a step down the scroll; the cards count down alone.
  void buildCards() {
    const ScrollView scroll = board_.scroll("_scroll");
    scroll.removeChildren();
    // The old timer holds the cards just removed, so it must stop before new ones are made.
    tmr_.cancel();
    const PrefabModule layout = courtLayout();
    const double left = layout.number("edictCardLeft"), step = layout.number("edictCardStep");
    std::vector<std::pair<Prefab, MemberEdict>> cards;
    for (const MemberEdict& row : model_.tCivilian.rows) {
      if (!isRunning(row)) continue;
      const Prefab card = scroll.add(courtPiece("createEdictCard")).as<Prefab>();
      card.bind(cardBindings(row));
      // The count of cards so far is the position, so an ended edict leaves no gap. With a step of
      // 200 the third card lies at 400 and the scroll height becomes 600.
      card.at(left, static_cast<double>(cards.size()) * step);
      gUI::onClick(card["_btnAccept/btn"], [this, row] { showEdictScroll(row); });
      cards.emplace_back(card, row);
    }
    // Refreshes hasNoEdict, which depends on the same rows and on the time.
    board_.update();
    scroll.setScrollHeight(static_cast<double>(cards.size()) * step);
    tmr_ = board_.every(1000ms, [this, cards] {
      for (const auto& [card, row] : cards) {
        // After a rebuild this list refers to removed cards, so the loop stops at once. The new
        // cards have their own timer.
        if (!tick(card, row)) return;
      }
    });
  }

  // False once the edict has run out and the cards were rebuilt.
  bool tick(Prefab card, const MemberEdict& row) {
    // The update comes before the test, so the card already shows its ended state when the edict
    // is given up.
    card.update();
    if (isRunning(row)) return true;
    card["_btnAccept"].setGrey(1);
    model_.expireEdict(row.kind);
    return false;
  }

  // The scroll works on its own copy of the row and stays valid when the cards behind it are
  // rebuilt.
  void showEdictScroll(const MemberEdict& row) {
    const Popup popup = gUI::openPopup({.parent = group_,
                                        .backIndex = scrollIndex,
                                        .motion = PopupOptions::Motion::none,
                                        .isCentred = false});
    const Prefab scroll = popup.add(courtPiece("createMemberScroll")).as<Prefab>();
    popup.closeWith(scroll["_btnClose"]);
    popup.onMaskTap([] {}, false);
    scroll.bind(scrollBindings(row));
    const Node answer = scroll["_gAnswer"];
    const Node close = scroll["_btnClose"];
    // The close button and the answers appear only when the scroll has fully opened, so nothing
    // can be tapped during the motion.
    close.hide();
    unrollScroll({.panel = scroll["_gPanel"], .roller = scroll["_imgRoller"], .onOpen = [answer, close] {
                    answer.show();
                    close.show();
                  }});
    gUI::onClick(scroll["_btnAccept/btn"], [this, popup, row] {
      // Accepting costs the resource, so a shortage is reported here and the scroll stays open.
      // Refusing skips this check but asks for consent.
      const Affordable can = isCountWeal(row.kind, row.amount);
      if (!can.isEnough) return void(gUI::toast(can.shortage));
      answerEdict(popup, row.kind, accept);
    });
    gUI::onClick(scroll["_btnRefuse/btn"], [this, popup, row] {
      gUI::showTextOption(
          {.texts = {{"是否要抗旨？", "color3", 28},
                     {"（抗旨将会被君主剥夺领地福利或驱逐出领地）", "color3", 24}},
           .okListener = popup.whileAlive([this, popup, row] { answerEdict(popup, row.kind, refuse); })});
    });
  }

  void answerEdict(Popup popup, int kind, Answer handleType) {
    // A refused answer fetches the edicts again and rebuilds the board from them.
    const Callback refetch = popup.whileAlive([this, popup] {
      // The scroll stays until the new edicts are in the model; then it goes and show rebuilds
      // from them. Both steps are dropped if the player closes the scroll earlier.
      model_.reqLookAffair(popup.whileAlive([this, popup] {
        popup.removeSelf();
        show();
      }));
    });
    model_.reqAcceptReject(kind, handleType, popup.whileAlive([popup, handleType] {
      popup.removeSelf();
      // The notice has its own numbering, one above the answer: accept 1 gives 2 and refuse 2
      // gives 3.
      showEdictStateNotice(handleType == accept ? 2 : 3);
    }),
                           refetch);
  }

  Node group_;
  CountryViewModel& model_;
  Callback onLeave_;
  Prefab board_;
  Task tmr_;
};

}  // namespace

void showMemberEdicts(Node view, CountryViewModel& model, Callback onLeave) {
  const Node group = view.add(newGroup());
  // The object lives as long as its group, which keeps valid the this in its callbacks.
  group.own<MemberEdictScreen>(group, model, std::move(onLeave)).show();
}

}  // namespace country
