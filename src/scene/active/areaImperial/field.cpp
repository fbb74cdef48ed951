// The shared field: a window of layers around the chosen one, the digs and their purchase, the guardians and
// chests, and the watch on the hours.
#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/tableView.hpp"
#include "scene/active/areaImperial/config.hpp"
#include "scene/active/areaImperial/fieldWindow.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "scene/shared/boss/rankPanels.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace areaImperial {
namespace {

constexpr int fieldIndex = 7, blocks = 6;
constexpr Millis batchGap = 10ms, digEffect = 700ms;
constexpr int batch = 50;

constexpr double undugPress = 0.98, dugPress = 0.99;

// A button that gives a little under the finger and lets a drag through to the list.
void pressTap(Node node, double pressScale, Callback action) {
  gFunc::setTap(
      node,
      [action] {
        gMusic::playEffect("button");
        action();
      },
      pressScale);
}

// The surface above layer 1 with its four figures; "haoting" sets the second bat circling.
Prefab createSurface(Node parent) {
  const Prefab surface = parent.add(createPiece("createSurface")).as<Prefab>();
  for (const auto& [tag, figure] : {std::pair{"_gBatLight", "imperial/batLight"},
                                    {"_gBatFly", "imperial/batFly"},
                                    {"_gBat2", "imperial/bat2"},
                                    {"_gHorse", "imperial/horse"}}) {
    const Skeleton role = gUI::newSkeletalRole({.sprineName = figure});
    if (!role) continue;
    surface[tag].add(role);
    if (std::string_view(tag) != "_gBat2") continue;
    role.onEvent([role](const std::string& event) {
      if (event != "haoting") return;
      role.clearTrack(0);
      role.setAnimationByName(0, "idle1", true);
    });
  }
  return surface;
}

// The fight panel and the chest popup go with the field.
void removePopups(Node screen) {
  for (const char* tag : {"gFight", "gProbeBox"}) {
    if (const Node popup = screen.f(tag)) popup.removeSelf();
  }
}

class FieldScreen {
 public:
  FieldScreen(Node screen, Prefab root, Model model, Callback onClose)
      : screen_(screen), root_(root), model_(std::move(model)), onClose_(std::move(onClose)) {
    window_ = {model_->run().chosenLayer, model_->status.layers};
    root_["_gRule"].add(gUI::createRuleBtn(ruleStyle, model_->txtCurRule()));
    // The counter follows the digs as they are announced, not the model's count: a dig on an ally's block
    // brings a count but costs nothing, and the counter stands through the seconds and scrolls that follow.
    countDigs();
    root_.bind(bindings());
    model_->onChange(root_, Topic::digs, [this] {
      countDigs();
      root_.update();
    });
    rebuildList();
    showRankStrip();
    if (model_->isPlayer()) {
      pressTap(root_["_imgShovel"], undugPress, [this] { offerDig({}); });
      gUI::onClick(root_["_btnSkip"], [this] { openPicker(); });
    } else {
      // The figures stand on the field itself; the horse takes no tap.
      createSurface(root_["_gSurface"]);
    }
    const Node chat = chat::chat({.g = root_, .activityType = 9, .activeType = model_->activeType()});
    root_.add(chat).setAnchor(0.5, 0.5).at(root_["_gChat"].position());
    timer_ = gFunc::everySecond(root_, [this](int64_t now) { tick(now); });
    gUI::sceneJump(root_, fieldIndex, [this] { close(); });
    gUI::onClick(root_["_btnClose"], [this] { close(); });
  }

  ~FieldScreen() {
    // A dig effect cut short leaves neither its guard nor the flag behind.
    effect_.removeSelf();
    model_->leaveField();
    onClose_();
  }

  void close() {
    gMusic::playEffect("button");
    removePopups(screen_);
    root_.removeSelf();
  }

 private:
  cui::Bindings bindings() {
    return {{"isPlayer", [this] { return model_->isPlayer(); }},
            {"isSpectator", [this] { return !model_->isPlayer(); }},
            {"digs", [this] { return digsShown_; }},
            {"isRegaining", [this] { return regainLeft_.has_value(); }},
            {"regain", [this] { return timelib::format(regainLeft_.value_or(0)); }},
            {"isSkipShown", [this] { return isSkipShown_; }},
            {"timeLeft", [this] { return timelib::format(model_->time.aEnd - timelib::getCurTime()); }}};
  }

  // The list of the window around the chosen layer: 100 rows in two ticks, then one at a time.
  void rebuildList(Callback onScroll = {}) {
    const Node holder = root_["_gList"];
    holder.removeChildren();
    lastAppended_ = 0;
    showSkip(false);
    const Point size = fabs().point("listSize");
    list_ = newTableView({.width = size.x, .height = size.y, .horizontalScrollDisabled = true});
    holder.add(list_).setAnchor(0, 0);
    list_.onRowRender([this](Node row, int index) { drawRow(row, index); });
    if (!model_->isPlayer()) return void(list_.hide());
    list_.onScroll([this](ScrollView::Event) { scrolled(); });
    const int rows = window_.firstRows();
    const auto append = [this, rows, onScroll](int from) {
      for (int row = from; row < from + batch && row <= rows; ++row) insertOneRow(row);
      if (from + batch > rows && onScroll) onScroll();
    };
    append(1);
    if (rows > batch) holder.after(batchGap, [append] { append(batch + 1); });
  }

  void insertOneRow(int row) {
    if (row > window_.lastRow()) return;
    list_.insertRows(1, fabs().number(window_.layerOf(row) == 0 ? "surfaceHeight" : "layerHeight"));
    lastAppended_ = std::max(lastAppended_, row);
  }

  void drawRow(Node row, int index) {
    if (const int grown = window_.grownRow(index, lastAppended_)) insertOneRow(grown);
    const int layer = window_.layerOf(index);
    if (layer == 0) return drawSurface(row);
    // The layer's number reads downwards, a digit a line.
    std::string digits;
    for (const char digit : std::to_string(layer)) digits += std::string(1, digit) + "\n";
    const Prefab plate = row.add(createPiece("createLayerRow", {{"digits", digits}})).as<Prefab>();
    for (int x = 0; x < blocks; ++x) drawBlock(plate[concat("_gBlock", x + 1)], x, layer - 1);
  }

  void drawSurface(Node row) {
    const Prefab surface = createSurface(row);
    gUI::onClick(surface["_gHorse"], [this] { openPicker(); });
  }

  // Where the layout's row puts block `x` (from 0).
  static Point placeOf(int x) {
    const Point first = fabs().point("blockAt");
    return {first.x + fabs().number("blockStep") * x, first.y};
  }

  void drawBlock(Node cell, int x, int y) {
    const std::optional<GridRow> dug = isExistOpen(model_->gridData, x, y);
    if (!dug) {
      const Node block = cell.add(createPiece("createUndugBlock"));
      pressTap(block, undugPress, [this, x, y] { tapUndug(x, y); });
      return;
    }
    if (dug->content <= 0) return void(cell.add(createPiece("createDugBlock")));
    const bool isGuardian = tables().content(dug->content).isGuardian();
    const bool isTakenChest = dug->isTaken() && !isGuardian;
    const Value with{{"content", dug->content}};
    const Prefab block =
        cell.add(createPiece(isTakenChest ? "createTakenChestBlock" : "createFoundBlock", with)).as<Prefab>();
    if (dug->isTaken() && isGuardian) gColor::setGray(block["_imgIcon"]);
    pressTap(block, dugPress, [this, x, y] { openGridContent(x, y); });
  }

  void redraw() { list_.reloadData(); }

  void tapUndug(int x, int y) {
    if (model_->status.digsLeft > 0) return dig(x, y);
    offerDig([this, x, y] { dig(x, y); });
  }

  void dig(int x, int y) {
    gMusic::playEffect("excavate");
    model_->reqShovelMining({x, y}, root_.whileAlive([this, x, y] {
      if (model_->wasAllyDug) gUI::toast("该土块已被盟友挖掘");
      reloadRanks();
      redraw();
      playDigEffect(x, y);
    }));
  }

  void playDigEffect(int x, int y) {
    const Node row = list_.rowAt(window_.rowOf(y + 1));
    if (!row) return;
    effect_ = screen_.add(createPiece("createDigShield"));
    holdFlag(effect_, PlayerFlag::isPlay, false);
    const Sprite hit = gUI::createEffectSprite({.name = "hitBox", .time = digEffect});
    // Over the whole row, not in the block's own group: the burst spills onto its neighbours.
    row.add(hit).at(placeOf(x)).setScale(fabs().number("hitScale"));
    const Task shake = jitter(hit);
    root_.after(digEffect, [this, shake]() mutable {
      shake.cancel();
      effect_.removeSelf();
      effect_ = {};
    });
  }

  // `then` digs the tapped block once the dig is bought; from the counter there is none.
  void offerDig(Callback then) {
    const bool fromCounter = !then;
    if (fromCounter && model_->status.digsLeft > 0) return void(gUI::toast("大人挖掘次数充足无需补充"));
    const int64_t price = digPrice(model_->status.bought, model_->status.base);
    gUI::createItemFrame({.format = Award::gold(userModel::data().gold),
                          .num = price,
                          .text1 = "是否消耗",
                          .text2 = "购买一次挖掘次数",
                          .okListener = root_.whileAlive([this, price, then] {
                            if (price > userModel::data().gold)
                              return void(gUI::toast("元宝不足，无法购买！"));
                            if (!then && model_->status.digsLeft > 0)
                              return void(gUI::toast("大人挖掘次数充足无需补充"));
                            model_->reqBuyShovel(root_.whileAlive(then));
                          })});
  }

  void openGridContent(int x, int y) {
    const std::optional<GridRow> block = isExistOpen(model_->gridData, x, y);
    if (!block) return;
    const Callback onClosed = root_.whileAlive([this] {
      redraw();
      reloadRanks();
    });
    if (tables().content(block->content).isGuardian()) {
      model_->reqJoinFight({x, y}, root_.whileAlive([this, onClosed] {
        const Node group = newGroup();
        screen_.insertWithTag("gFight", group);
        createBossFightView(group, model_, [this, group, onClosed] {
          model_->owed.release();
          group.removeSelf();
          onClosed();
        });
      }));
      return;
    }
    openChestPopup({.screen = screen_, .model = model_, .block = *block, .onComplete = onClosed});
  }

  void showRankStrip() { boss::createRankStrip(root_["_gRank"], model_, rankLook(model_), model_->rankType); }

  void reloadRanks() {
    model_->reqRankList(model_->rankType,
                        root_.whileAlive([this](const boss::RankList&) { showRankStrip(); }));
  }

  void openPicker() {
    gMusic::playEffect("button");
    createJumpView(screen_, window_.layers, root_.whileAlive([this](int layer) { jump(layer); }));
  }

  void jump(int layer) {
    model_->chooseLayer(layer);
    window_.chosen = layer;
    rebuildList(root_.whileAlive([this] { list_.scrollToIndex(window_.jumpTopRow(), 1ms); }));
  }

  void scrolled() {
    const double offset = list_.getContentPosition().y;
    showSkip(offset <= fabs().number("skipShownAt"));
    if (offset > 0 && list_.isDragged() && !isPulling_) {
      isPulling_ = true;
      root_.after(1ms, [this] {
        isPulling_ = false;
        jump(window_.pulledDown());
      });
    }
  }

  void tick(int64_t now) {
    // The first tick comes before the task that its end would stop: the tick after it ends it again.
    if (isTimeOverShown_) return timer_.cancel();
    if (model_->isPlayer()) {
      regain(now);
      root_.update();
    }
    if (model_->getTimeStatus().status != boss::Window::open) {
      timer_.cancel();
      isTimeOverShown_ = true;
      gUI::showTextOption({.texts = {"活动时间已结束"},
                           .okListener =
                               [screen = screen_, root = root_, model = model_] {
                                 removePopups(screen);
                                 root.removeSelf();
                                 model->noteHoursShut();
                               },
                           .showType = ShowType::okOnly,
                           .parent = screen_});
      return;
    }
    root_.update();
  }

  // The count-down to the next dig shows from the tick on which the digs run out.
  void regain(int64_t now) {
    const DigStatus& status = model_->status;
    regainLeft_.reset();
    if (status.digsLeft > 0) return;
    const int64_t regainAt = mathlib::added(status.nextExploreTime, model_->regainSpan());
    if (const int64_t left = mathlib::subtracted(regainAt, now); left >= 0) return void(regainLeft_ = left);
    model_->regainDig();
  }

  // A count below zero leaves the last one shown.
  void countDigs() {
    if (model_->status.digsLeft >= 0) digsShown_ = model_->status.digsLeft;
  }

  void showSkip(bool isShown) {
    isSkipShown_ = isShown;
    root_.update();
  }

  Node screen_;
  Prefab root_;
  Model model_;
  Callback onClose_;
  FieldWindow window_;
  TableView list_;
  int lastAppended_ = 0;
  bool isSkipShown_ = false, isPulling_ = false, isTimeOverShown_ = false;
  std::optional<int64_t> regainLeft_;
  Value digsShown_;
  Node effect_;
  Task timer_;
};

}  // namespace

Node createGridView(Node screen, Model model, Callback onClose) {
  const Prefab root = screen.add(createPiece("createGridView")).as<Prefab>();
  root.own<FieldScreen>(screen, root, std::move(model), std::move(onClose));
  return root;
}

}  // namespace areaImperial
