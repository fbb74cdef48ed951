#pragma once

#include "cUI/bindings.hpp"
#include "cUI/prefab.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/costume/costumeViewModel.hpp"
#include "scene/active/costume/firstVisit.hpp"
#include "scene/active/costume/visitRecord.hpp"

namespace costume {

// Where the frames of the two screens part; the look panels are wholly their own.
struct FrameLook {
  std::string back, front;  // builders of the frame's layout
  const storageData::Slot<VisitRecord>* record;
  std::string tickerText;  // {1} the player, {2} the look
  std::string freeQuestion, paidQuestion, keepsOn;
  int ruleStyle = 21;
  std::string tickerGap, rulesAt;  // named by the frame's layout
  bool showsRoof = false;
};

// What the screen gives its frame.
struct FrameParts {
  Fn<std::string(int lookID)> lookName;
  RuleTexts rules;
  FirstVisit visit;
  Node guideParent;
};

// What a look panel calls back in its frame.
struct FrameHooks {
  Callback showCost, lift;
};

// The period and count-down, the ticker of others' draws, the price, the draw button up to the answer, the
// first visit and the rules.
class Frame {
 public:
  Frame(Node view, CostumeViewModel& model, const FrameLook& look, FrameParts parts);

  Node main() const { return main_; }
  Prefab buildBack();
  // `animate` runs with the drawn id under the touch shield, and ends with `lift`.
  Prefab buildFront(Fn<void(int drawn)> animate);
  void firstVisit();
  // The cost is shown anew once a draw's animation has told its result.
  void showCost() const;
  void lift() const { shield_.removeSelf(); }
  FrameHooks hooks() {
    return {[this] { showCost(); }, [this] { lift(); }};
  }

 private:
  void buildTicker(Node window);
  cui::Bindings bindings();
  bool isPaying() const;
  std::string costLine() const;
  void placeGoTo() const;
  void onDraw();
  void draw(const DrawCost& cost);
  int64_t held() const;
  std::string costName() const;

  Node view_, main_, shield_;
  CostumeViewModel& model_;
  const FrameLook& look_;
  FrameParts parts_;
  ActivityTime run_;  // the event's last run; none has ended already
  Prefab front_;
  Fn<void(int)> animate_;
};

}  // namespace costume
