/*
 * Shows the alliance's morale level beside the next one and lets the leaders buy that next level.
 * The bindings read the model's current level and wealth against a copy of the price table, while
 * upgrade() checks the same values before it sends the request. The answer leads to show(), at
 * once after a success and only after the player's confirmation when it was refused.
 */
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "scene/active/allianceWar/screens/commandPanels.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "tools/gMusic.hpp"

namespace allianceWar {
namespace {

// The alliance's morale and its upgrade, paid from the alliance's wealth.
class MoralePanel {
 public:
  // leftX_ is read before placeLeft() can move the column, so that the layout's own position can
  // be restored. Members are initialised in the order of their declaration, so content_ has to
  // stay declared before leftX_.
  MoralePanel(const WarModel& model, Prefab content)
      : model_(model), content_(content), levels_(model_->data.buyBuffIndex), leftX_(content_["_gLeft"].x()) {
    gUI::onRelease(content_["_btnUp"], [this] { upgrade(); });
    content_.bind(bindings());
    placeLeft();
  }

 private:
  // Null for a level without a row, which is how the panel knows that the top is reached.
  const MoraleRow* level(int level) const {
    const auto found = levels_.find(level);
    return found == levels_.end() ? nullptr : &found->second;
  }
  const MoraleRow* next() const { return level(model_->data.moraleLv + 1); }
  double bonusAt(int lv) const {
    const MoraleRow* row = level(lv);
    return row ? row->bonus : 0;
  }
  // At the top the cost is 0 and canAfford() is true, so the bindings ask for next() first; both
  // the affordable and the unaffordable look are then off.
  int64_t cost() const { return next() ? next()->cost : 0; }
  bool canAfford() const { return model_->data.allianceWealth >= cost(); }

  cui::Bindings bindings() const {
    const AllianceWarData& data = model_->data;
    return {{"level", [&data] { return data.moraleLv; }},
            {"bonus", [this, &data] { return bonusAt(data.moraleLv); }},
            {"nextLevel", [&data] { return data.moraleLv + 1; }},
            {"nextBonus", [this, &data] { return bonusAt(data.moraleLv + 1); }},
            {"hasNext", [this] { return next() != nullptr; }},
            {"isTop", [this] { return next() == nullptr; }},
            {"wealth", [&data] { return data.allianceWealth; }},
            {"cost", [this] { return cost(); }},
            {"canAfford", [this] { return next() && canAfford(); }},
            {"cannotAfford", [this] { return next() && !canAfford(); }}};
  }

  // At the top level the one column left stands in the middle.
  void placeLeft() const { content_["_gLeft"].setX(next() ? leftX_ : 0); }

  // Not on the model's change: a refused upgrade shows its level once its message is answered.
  void show() const {
    content_.update();
    placeLeft();
  }

  void upgrade() {
    gMusic::playEffect("button");
    const AllianceWarData& data = model_->data;
    const MoraleRow* next = level(data.moraleLv + 1);
    if (data.myAllianceAreaNum <= 0) return void(gUI::toast("联盟已被淘汰"));
    if (data.myPosition > 2) return void(gUI::toast("盟主与副盟主可提升士气等级"));
    // The null test has to come first, as the top level has no next row to read a cost from.
    if (!next || data.allianceWealth < next->cost) return void(gUI::toast("联盟财富不足无法鼓舞士气"));
    // A refused upgrade shows its level once its message is answered.
    model_->reqBuyMorale(content_.whileAlive([this](int state, const std::string& msg) {
      if (state == -1) {
        // Guarded a second time, because the panel may be closed while this message waits for its
        // answer.
        gUI::showTextOption({.texts = {msg},
                             .okListener = content_.whileAlive([this] { show(); }),
                             .showType = ShowType::okOnly});
        return;
      }
      // Runs before show(), so the left column has not moved yet; that is why celebrate() uses a
      // fixed point at the top level instead of the column's position.
      celebrate();
      show();
    }));
  }

  void celebrate() const {
    gMusic::playEffect("zombieUp");
    const bool isTop = level(model_->data.moraleLv + 1) == nullptr;
    const Point at = isTop ? Point{0, 210} : content_["_gLeft"].position() + Point{0, -20};
    content_.add(gUI::createEffectSprite({.name = "zombie/zombieUp2", .time = 1200ms})).at(at).setAdditive();
  }

  const WarModel model_;
  const Prefab content_;
  const std::map<int, MoraleRow> levels_;  // as they stood at opening
  const double leftX_;
};

}  // namespace

void openMoralePanel(Node root, const WarModel& model) {
  const BoxDialog dialog = gNewUI::openBox(
      {.size = 3, .title = mapFabs().picture("moraleTitle"), .popup = {.parent = root, .maskAlpha = 0.7}});
  dialog.box.imgBase().hide();
  const Prefab content = dialog.box.add(createMapPiece("createMoralePanel"));
  // The content owns the panel object, so the button and the bindings, which hold its this, do not
  // outlive it.
  content.own<MoralePanel>(model, content);
}

}  // namespace allianceWar
