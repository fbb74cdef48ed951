/*
 * Lets the player pick one of six cards and turns them over, the picked one first. `winAward`
 * opens the popup and has its root own an `AwardPanel`, whose `build` must lay out the cards
 * before `drop` brings the panel in. `pick` asks the model for the award, `turn` flips the cards
 * in sequence, and `finish` puts everything into its final state, whether the sequence ran out or
 * a tap cut it short.
 */
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "model/queries.hpp"
#include "platform/time/sequence.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/duel/art.hpp"
#include "scene/shared/yamen/duel/fightEnd.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

constexpr int cardCount = 6, perRow = 3;
constexpr Millis narrowTime = 300ms, widenTime = 400ms;

// The panel from its drop to its closing tap.
class AwardPanel {
 public:
  AwardPanel(Popup popup, Prefab root, std::shared_ptr<yamen::Model> model, int64_t winNum)
      : popup_(popup),
        root_(root),
        model_(std::move(model)),
        winNum_(winNum),
        cardScale_(duel::fabs().number("cardScale")) {}

  void drop() {
    const double dropReach = duel::fabs().number("dropReach");
    const Node panel = root_["_gPanel"];
    // This layer lies over the cards during the 360 ms bounce. A tap on it stops the tweens, sets
    // the panel down at 0 and removes the layer, so that tap picks no card.
    catcher_ = popup_.add(cui::newMaskLayer()).at(_MW, _MH).setHitTestable();
    catcher_.onTap([this, panel](const Touch&) {
      panel.cancelTweens();
      panel.setY(0);
      catcher_.removeSelf();
      return true;
    });
    panel.setY(-_H);
    Sequence(panel)
        .to(panel, {.time = 200ms, .y = dropReach, .ease = Ease::inQuad})
        .to(panel, {.time = 80ms, .y = -dropReach, .ease = Ease::outQuad})
        .to(panel, {.time = 80ms, .y = 0, .ease = Ease::inQuad})
        .play([this] { catcher_.removeSelf(); });
  }

  Node addCard(int slot) {
    const Point step = duel::fabs().point("cardStep");
    // Columns run from -1 to 1 and rows from -0.5 to 0.5 steps, which centres the grid: slot 0
    // lands at (-1, -0.5), slot 4 at (0, 0.5). `slot / perRow` has to stay an integer division.
    const double x = step.x * (slot % perRow - 1), y = step.y * (slot / perRow - 0.5);
    const auto card = root_["_gCards"].add(cui::newButton(
        {.normal = duel::fabs().picture("awardCard"), .onRelease = [this, slot] { pick(slot); }}));
    card.setScale(cardScale_).at(x, y);
    return card;
  }

  void build() {
    root_.bind({{"hasCaption", [this] { return hasCaption_; }},
                {"awardName", [this] { return awards_.empty() ? "" : userModel::getFormatName(awards_[0]); }},
                {"awardAmount", [this] { return awards_.empty() ? 0 : awards_[0].amount; }}});
    for (int slot = 0; slot < cardCount; ++slot) cards_.push_back(addCard(slot));
  }

 private:
  void pick(int slot) {
    const std::shared_ptr<yamen::Model> model = model_;
    if (picked_ >= 0) return;
    gMusic::playEffect("button");
    model->reqAward(root_.whileAlive([this, slot, model] {
      // The pick is recorded only once the request is acknowledged, so a refused request leaves
      // the cards open for another try.
      picked_ = slot;
      awards_ = model->getAwardTable(winNum_);
      // Entry 0 is the granted award and goes to the picked card, wherever it lies. Resizing keeps
      // every entry index valid even if the table comes back shorter.
      awards_.resize(cardCount);
      turn();
    }));
  }

  void turn() {
    shield_ = root_["_gPanel"].add(cui::newMaskLayer()).at(0, 0).setHitTestable();
    skip_ = popup_.add(cui::newMaskLayer()).at(_MW, _MH).setHitTestable();
    skip_.onTap([this](const Touch&) {
      // Taps are swallowed until the picked card has narrowed, 300 ms in; from then on one tap
      // jumps to the end.
      if (isNarrowed_) finish();
      return true;
    });
    Sequence(root_)
        .await([this](Callback next) { flip(picked_, 0, next); })
        .call([this] { showCaption(); })
        .await([this](Callback next) {
          int entry = 1;
          // The other five flips run side by side and the last to end moves the sequence on. The
          // counter is shared because they finish after this lambda has returned. With slot 2
          // picked, slots 0, 1, 3, 4 and 5 show entries 1 to 5.
          auto left = std::make_shared<int>(cardCount - 1);
          for (int slot = 0; slot < cardCount; ++slot) {
            if (slot == picked_) continue;
            flip(slot, entry++, [left, next] {
              if (--*left == 0) next();
            });
          }
        })
        .play([this] { finish(); });
  }

  // The card narrows, shows its face and widens again.
  void flip(int slot, int entry, Callback done) {
    const Node card = cards_[slot];
    card.to({.time = narrowTime, .xScale = 0, .onComplete = [this, slot, entry, done] {
               if (slot == picked_) isNarrowed_ = true;
               const Node face = showFace(slot, entry);
               face.setXScale(0).to(
                   {.time = widenTime, .xScale = cardScale_, .onComplete = [this, slot, face, done] {
                      if (slot == picked_) animations::breathingScale(face, {});
                      done();
                    }});
             }});
  }

  Node showFace(int slot, int entry) {
    // Both `flip` and `finish` come here, so a face already made is reused; its card has been
    // removed by then. For a new face the card's position is read before the card goes.
    if (faces_.contains(slot)) return faces_[slot];
    const Prefab face = duel::createPiece("createCardFace");
    face["_gIcon"].add(gUI::createIconWithNumNotTap(awards_[entry]));
    root_["_gCards"].add(face).setScale(cardScale_).at(cards_[slot].position());
    cards_[slot].removeSelf();
    faces_[slot] = face;
    return face;
  }

  void showCaption() {
    hasCaption_ = true;
    root_.update();
  }

  // Every face at full width, the picked one breathing; the mask now closes the panel.
  void finish() {
    // The sequence can still arrive here after a tap has finished the panel.
    if (isClosable_) return;
    isClosable_ = true;
    int entry = 1;
    for (int slot = 0; slot < cardCount; ++slot) {
      const bool isPicked = slot == picked_;
      // Counts the entries in the same slot order as `turn`, so a card turned here bears the award
      // it would have shown anyway.
      const Node face = showFace(slot, isPicked ? 0 : entry++);
      // A face may be caught half widened, so its tween is stopped and its scale set outright.
      // That also stops the picked card's breathing, which is started again below.
      face.cancelTweens();
      face.setScale(cardScale_);
      if (isPicked) animations::breathingScale(face, {});
    }
    showCaption();
    shield_.removeSelf();
    skip_.removeSelf();
    popup_.onMaskTap([popup = popup_] { popup.close(); }, false);
  }

  Popup popup_;
  Prefab root_;
  std::shared_ptr<yamen::Model> model_;
  int64_t winNum_;
  double cardScale_;
  std::vector<Node> cards_;
  std::map<int, Node> faces_;
  Awards awards_;
  Node catcher_, shield_, skip_;
  int picked_ = -1;
  bool isNarrowed_ = false, isClosable_ = false, hasCaption_ = false;
};

}  // namespace

// Hangs in `parent` when one is given, else in the court's parent. Without a model no popup opens
// and the node is empty.
Node winAward(const Court& court, int64_t winNum, Callback onClose, Node parent) {
  if (!duel::courtModel(court, "streak award")) return {};
  const Popup popup = gUI::openPopup({.parent = parent ? parent : court.parent(),
                                      .maskAlpha = 0.5,
                                      .backIndex = backIndex::none,
                                      .motion = PopupOptions::Motion::none,
                                      .closeSound = "",
                                      .isPlay = false,
                                      .onClose = onClose});
  const Prefab root = popup.add(duel::createPiece("createWinAward"));
  auto& panel = root.own<AwardPanel>(popup, root, court.model, winNum);
  panel.build();
  panel.drop();
  return root;
}

}  // namespace yamen
