/*
 * Builds a rename dialog in a new and an old style that share one flow. Each rename() turns the
 * mode into Terms, builds its own panel and hands both to openDialog(), which finds the parts by
 * common tags and wires the field and the buttons. OK runs submit(), which checks the player's
 * gold, then the text, and then renames a child through the view model or gives the name to
 * onComplete. Only the cancel button and the back key close the popup here.
 */
#include "gamelib/widgets/rename.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "gamelib/texts/gameTexts.hpp"
#include "model/userModel.hpp"
#include "tools/layout.hpp"
#include "util/logging.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace {

using Mode = RenameOptions::Mode;

// The price of a child's new name, and the least gold that alliance and fief names ask for even
// when their own price is lower.
constexpr int64_t renameGold = 20;

// What a mode asks of the player.
struct Terms {
  std::string question;  // empty for a free name
  int64_t price = 0;
  // submit() sends a player with less gold to the recharge view; 0 skips the test. The price
  // beside it is only displayed.
  int64_t leastGold = 0;
  std::optional<numlib::InputType> check;
  bool isChild = false;
};

Terms newTerms(const RenameOptions& options) {
  switch (options.birth) {
    case Mode::child: return {"修改昵称？", renameGold, renameGold, {}, true};
    case Mode::alliance: return {"修改联盟昵称？", options.price, renameGold};
    case Mode::free: return {.check = numlib::InputType::nickName};
    case Mode::fief: return {"修改领地名称？", options.price, renameGold};
    case Mode::camp: return {.check = numlib::InputType::campName};
    // No question, no gold test and no text check, so the name goes straight to onComplete.
    case Mode::post: return {};
    default: return {.isChild = true};
  }
}

Terms oldTerms(const RenameOptions& options) {
  // A price of 50 requires 50 gold, while a price of 5 still requires 20.
  const int64_t leastGold = std::max(options.price, renameGold);
  switch (options.birth) {
    case Mode::newborn: return {.isChild = true};
    case Mode::alliance: return {"修改联盟昵称", options.price, leastGold};
    case Mode::fief: return {"修改领地名称", options.price, leastGold};
    default: return {"修改昵称", renameGold, renameGold, {}, true};
  }
}

void renameChild(const RenameOptions& options, const std::string& name) {
  const auto model = gFunc::getModel<ChildRenamer>("home.childView");
  // Without the model nothing is sent and onComplete is not called.
  if (!model) return logging::error("No view model renames children");
  // The callback and the name are copied, since both parameters are references that may be gone
  // when the request finishes.
  model->reqChangeName({options.childID, name, renameGold},
                       [done = options.onComplete, name] { done(name); });
}

void submit(const RenameOptions& options, const Terms& terms, std::string name) {
  if (terms.leastGold > 0 && userModel::data().gold < terms.leastGold) {
    gUI::gotoRecharge();
    return;
  }
  if (terms.check) {
    // Only a camp's name brings its own length limit; other checks pass 0.
    const int64_t len = options.birth == Mode::camp ? options.len : 0;
    const auto accepted = numlib::inputLimit({.str = name, .inType = *terms.check, .len = len});
    if (!accepted) return;
    // The text that the check gives back is used from here on, not the one typed.
    name = *accepted;
  }
  if (terms.isChild) return renameChild(options, name);
  options.onComplete(name);
}

void showCost(Prefab panel, const Terms& terms) {
  panel["_gCost"].setVisible(!terms.question.empty());
  // The texts are set while the list is built, so their widths are final when the row is centred.
  layout::centerInX(0, 5,
                    {panel["_txtTip1"], panel["_imgRes"], panel["_txtCost"].setText(terms.price),
                     panel["_txtTip2"].setText(terms.question)});
}

// `panel` is centred on `holder`, which makes way for the keyboard.
void wireInput(Node holder, Prefab panel, const RenameOptions& options, const Terms& terms) {
  using Event = cui::InputField::Event;
  const cui::InputField input = panel.input("_inputName");
  // A post's new name starts empty, under the field's own hint.
  if (options.birth != Mode::post)
    input.setText(options.defaultName.empty() ? gFunc::getName() : options.defaultName);
  const double lift = options.birth == Mode::post ? -250 : 300 - _MH;
  input.setHandlerFunction([holder, lift](Event event) {
    // Typing leaves the holder where it is. The start of an entry lifts it, and every other event
    // brings it back to 0.
    if (event == Event::edited) return;
    holder.cancelTweens();
    holder.to({.time = 100ms, .y = event == Event::began ? lift : 0});
  });
  gUI::onClick(panel["_btnRandom"].setVisible(terms.isChild), [input] {
    // Entry ends first, so the field is not being edited when its text is replaced.
    textEntry::end();
    input.setText(gFunc::getName());
  });
}

Popup openDialog(Prefab panel, const RenameOptions& options, const Terms& terms) {
  const Popup popup =
      gUI::openPopup({.parent = options.parent,
                      .backIndex = backIndex::rename,
                      .closeSound = "",
                      .isPlay = options.birth == Mode::camp ? std::optional(0) : std::nullopt});
  const Node holder = popup.add(newGroup());
  holder.add(panel);
  // A tap on the mask ends the text entry but leaves the dialog open.
  popup.mask().onTap([] {
    textEntry::end();
    return true;
  });
  wireInput(holder, panel, options, terms);

  const auto cancel = [popup] {
    textEntry::end();
    popup.close();
  };
  gUI::sceneJump(popup, backIndex::rename, cancel);
  gUI::onClick(panel["_btnCancel"], cancel);
  // The options and terms are copied into the handler, because the dialog outlives this call and
  // its references.
  gUI::onClick(panel["_btnOk"], [panel, options, terms] {
    textEntry::end();
    submit(options, terms, panel["_inputName"].text());
  });
  return popup;
}

// Must run after showCost(), which hides the cost group for a mode without a question and sets
// _txtTip2. The group is shown again with only that text, now carrying the length limit.
void dressAsCamp(Prefab panel, int64_t len) {
  panel["_gCost"].show();
  for (const char* tag : {"_txtTip1", "_imgRes", "_txtCost", "_btnCancel"}) panel[tag].hide();
  panel["_txtTip2"]
      .setText(stringUtil::format("（阵营名称最多为{1}个汉字）", len))
      .setAnchor(0.5, 0.5)
      .setX(0)
      .setFillColor(gColor::green);
  panel["_txtRuleTip"].setText("*大人只能修改一次阵营名称").show();
  // Cancel is hidden, so OK moves to the middle.
  panel["_btnOk"].setX(0);
}

}  // namespace

Popup gNewUI::rename(const RenameOptions& options) {
  const Terms terms = newTerms(options);
  const Prefab panel = gFabsMgr("gamelib.gNewUIFabs").create("createCommonChangeName");
  // Puts the middle of the background on the holder's origin: a centre at y 200 gives the panel y
  // -200.
  panel.at(0, -panel["imgBg"].boundsInParent().centre().y);
  panel.add(newImage("assets/newImage/scene/child/title/cn_title2.png"));
  panel["_txtRuleTip"].hide();
  showCost(panel, terms);
  if (options.birth == Mode::camp) dressAsCamp(panel, options.len);
  return openDialog(panel, options, terms);
}

Popup gUI::rename(const RenameOptions& options) {
  const Terms terms = oldTerms(options);
  const char* title = options.birth == Mode::newborn ? "title95" : "title21";
  const Prefab panel = gFabsMgr("gamelib.renameFabs").create("createOldRename", {{"title", title}});
  // The common buttons are registered under the tags that openDialog() looks up, so they must be
  // set before it runs.
  panel.setField("_btnOk", createCommonButton({.text = "确定", .parent = panel}).at(-140, 110));
  panel.setField("_btnCancel", createCommonButton({.text = "取消", .parent = panel}).at(140, 110));
  showCost(panel, terms);
  return openDialog(panel, options, terms);
}
