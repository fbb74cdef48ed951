/*
 * Shows the state of the yamen model as a speech bubble or a button, and leads from a press to the
 * pre-fight screen. Board::refresh reads the state, clears the root and builds a bubble for ready
 * and running, or a button for the rest. A tap on the box asks the model for its state afresh:
 * ready requests a rival and then opens a selection, running enters the pre-fight. The button's
 * own release sends a request only if extraOnly was the state last drawn. The root node owns the
 * Board, and SpeechBox is a light handle to it.
 */
#include "scene/shared/yamen/visits/speechBox.hpp"

#include <optional>

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "model/userModel.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace yamen {
namespace {

using yamen::VisitState;

PrefabModule fabs() { return gFabsMgr("shared.yamen.visits.speechFabs"); }
double number(std::string_view name) { return fabs().number(name); }

// The two sets below are filled by position, so a new or moved field must change in both at the
// same place.
struct Wording {
  const char *readyEnd, *nameColor, *textColor, *runningColor, *cooling, *extraOnly, *noneLeft, *noServant;
};

constexpr Wording yamenWords{"前来参见!",
                             "FFA000",
                             "542C00",
                             "542C00",
                             "退堂休息中...",
                             "今日审案已达上限",
                             "今日已无案件可审！",
                             "无60级的门客可出使"};
constexpr Wording campWords{"请求出战!",
                            "6CFF00",
                            "FFFFFF",
                            "FFF1DF",
                            "出战休息中...",
                            "今日出战已达上限",
                            "今日已无出战次数！",
                            "无60级的门客可出战"};

const Wording& wordsOf(BoxType type) { return type == BoxType::camp ? campWords : yamenWords; }

std::string servantName(int servantID) {
  const Servant* servant = userModel::servant(servantID);
  return servant ? servant->name : "";
}

}  // namespace

class SpeechBox::Board {
 public:
  Board(Node root, Court court, BoxType type) : root_(root), court_(std::move(court)), type_(type) {}

  void refresh() {
    yamen::Model* model = court_.model.get();
    if (!model) return;
    // Kept for releaseButton(), which acts on the view the player sees rather than on a state
    // reached since.
    shown_ = model->getState();
    // The show methods only add to the root, so without this the old view would stay under the new
    // one.
    root_.removeChildren();
    root_.setX(_MW + number("boxShift"));
    switch (shown_) {
      case VisitState::ready: return showReady(*model);
      case VisitState::running: return showRunning(*model);
      case VisitState::cooling: return showCooling(*model);
      case VisitState::extraOnly: return showExtraOnly(*model);
      case VisitState::noneLeft: showButton(words().noneLeft); return;
      default: showButton(words().noServant); return;
    }
  }

  void tap() const {
    gMusic::playEffect("button");
    yamen::Model* model = court_.model.get();
    if (!model) return;
    // Read anew because the model may have moved on since the last refresh; in states other than
    // these two a tap only plays the sound.
    const VisitState state = model->getState();
    if (state == VisitState::ready) {
      model->reqRival(root_.whileAlive([this] { askToArrest(); }));
    } else if (state == VisitState::running) {
      model->reqEnterPreFight(root_.whileAlive([this] { court_.openPreFight(); }));
    }
  }

 private:
  const Wording& words() const { return wordsOf(type_); }

  // The bubble grows upwards from the box's origin; `line` is read again at each update.
  Prefab addBubble(double width, Fn<Value()> line) const {
    const Prefab bubble = root_.add(fabs().create("createBubble", {{"width", width}}));
    bubble.bind(
        {{"hasTail", [isCamp = type_ == BoxType::camp] { return !isCamp; }}, {"line", std::move(line)}});
    return bubble;
  }

  void showReady(const yamen::Model& model) const {
    const Wording& w = words();
    const std::string line = markup::colored(w.textColor, "大人门下") +
                             markup::colored(w.nameColor, servantName(model.yamenData().myServantID)) +
                             markup::colored(w.textColor, w.readyEnd);
    const double width = number("lineWidth");
    const Prefab bubble = addBubble(width, [line] { return line; });
    const cui::RichText text = bubble.rich("_rtxtLine");
    text.setOptions({.size = 24, .width = width, .align = 0.5});
    // The bubble fits a short line and stops growing at lineWidth: with a lineWidth of 300, a text
    // of 220 gives 220 plus padding, and one of 400 gives 300 plus padding.
    bubble["_imgBubble"].setWidth(std::min(text.width(), width) + number("bubblePadding"));
  }

  // The dots grow one a tick, and start again after the third.
  void showRunning(const yamen::Model& model) const {
    // Shared by the binding that reads the count and the timer that advances it, as both go on
    // after this method returns.
    auto dots = std::make_shared<size_t>(0);
    const Prefab bubble =
        addBubble(number("runningWidth"), [base = model.getHaveAccept(), color = words().runningColor, dots] {
          return markup::colored(color, base + std::string(*dots, '.'));
        });
    // The count runs 0, 1, 2, 3 and back to 0, as (3 + 1) % 4 is 0, so a round takes four ticks,
    // or 1.2 seconds.
    bubble.every(300ms, [bubble, dots] {
      *dots = (*dots + 1) % 4;
      bubble.update();
    });
  }

  // The layout's own width unless a longer second line asks for more.
  Prefab showButton(const std::string& first, Fn<Value()> second, std::optional<double> width = {}) const {
    const Prefab button =
        root_.add(width ? fabs().create("createButton", {{"width", *width}}) : fabs().create("createButton"));
    button.bind({{"first", [line = markup::colored(words().textColor, first)] { return line; }},
                 {"second", std::move(second)}});
    button.button("_btnTalk").onRelease([this] { releaseButton(); });
    animations::breathingScale(button, {.showScale = 1, .hideScale = 0.95});
    return button;
  }

  Prefab showButton(const std::string& first) const {
    return showButton(first, [] { return ""; });
  }

  void showCooling(const yamen::Model& model) {
    const int64_t next = model.yamenData().nextFightTime;
    // The end time is copied once and the remainder worked out at each update, so the text counts
    // down without asking the model.
    const Prefab button = showButton(words().cooling, [next] {
      return markup::colored("2DBF00",
                             "冷却:" + timelib::format(mathlib::subtracted(next, timelib::getCurTime())));
    });
    button.rich("_rtxtSecond").every(1000ms, [this, button, next] {
      // Up to and including the end time only the texts are updated. After it, refresh() reads the
      // state again and replaces this very button, so nothing here may use the button after that
      // call.
      if (next >= timelib::getCurTime()) return void(button.update());
      refresh();
    });
  }

  void showExtraOnly(const yamen::Model& model) const {
    // Fights beyond the normal ones use up extra ones: with 5 extra, 4 normal and 6 fights made, 5
    // - (6 - 4) leaves 3, shown as (3/5).
    const yamen::YamenData& data = model.yamenData();
    // Counts from answers, which may be anything an int holds.
    const int64_t left = int64_t{data.propTimes} - (int64_t{data.fightTimes} - data.normalTimes);
    showButton(
        words().extraOnly,
        [line = markup::colored(words().textColor, "是否增加额外次数?") +
                markup::colored("2DBF00", markup::format("({1}/{2})", left, data.propTimes))] {
          return line;
        },
        number("extraWidth"));
  }

  void releaseButton() const {
    gMusic::playEffect("button");
    yamen::Model* model = court_.model.get();
    // In the cooling, noneLeft and noServant views a press ends here, after the sound.
    if (shown_ != VisitState::extraOnly || !model) return;
    model->reqReady({.fightType = yamen::FightType::extraArrest,
                     .enemyUserID = 0,
                     .servantID = model->yamenData().myServantID},
                    root_.whileAlive([this] { court_.openPreFight(); }));
  }

  void askToArrest() const {
    yamen::Model* model = court_.model.get();
    if (!model) return;
    // The listener copies the court rather than this, so it does not need the board to live on. It
    // fetches and checks the model again, and sends the rival and servant held at the press, not
    // those of the opening.
    createSelect(court_, {.index = model->yamenData().myServantID, .btnListener1 = [court = court_] {
                            yamen::Model* bound = court.model.get();
                            if (!bound) return;
                            const yamen::YamenData& data = bound->yamenData();
                            bound->reqReady({.fightType = yamen::FightType::arrest,
                                             .enemyUserID = data.enemyUserID,
                                             .servantID = data.myServantID},
                                            [court] { court.openPreFight(); });
                          }});
  }

  Node root_;
  Court court_;
  BoxType type_;
  VisitState shown_ = VisitState::noServant;
};

void SpeechBox::refresh() const {
  // A default-made handle has a null board_, so it is followed only after this check.
  if (isExist()) board_->refresh();
}

SpeechBox createChatBox(const Court& court, BoxType boxType) {
  const Node root = court.parent().add(newGroup());
  auto& board = root.own<SpeechBox::Board>(root, court, boxType);
  // The reference holds because the node that takes the tap also owns the board.
  gFunc::setTap(root, [&board] { board.tap(); });
  const SpeechBox box(root, board);
  // Draws the first view; the root has no children until a refresh.
  box.refresh();
  return box;
}

}  // namespace yamen
