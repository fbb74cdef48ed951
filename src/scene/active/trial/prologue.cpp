#include "scene/active/trial/prologue.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "platform/time/sequence.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"

namespace trial {

void showPrologue(Node parent, Callback done) {
  constexpr Millis keystroke = 150ms;
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .maskAlpha = 1,
                                      .backIndex = backIndex::none,
                                      .motion = PopupOptions::Motion::none,
                                      .closeSound = "",
                                      .onClose = done});
  const Node card = popup.add(gFabsMgr("active.trialView.trialViewFabs").create("createPlotView"));
  const Node typist = newGroup(card);
  std::vector<std::pair<Node, std::string>> lines;
  Sequence typing(typist);
  for (const Node line : card["_gStory"].children()) {
    lines.emplace_back(line, line.text());
    for (const std::string& character : common::ustring(line.text()))
      typing.wait(keystroke).call([=] { line.setText(line.text() + character); });
    typing.wait(keystroke);
    line.setText("");
  }
  const auto close = [popup] {
    gMusic::playEffect("button");
    popup.close();
  };
  const auto finish = [=] {
    typist.removeSelf();
    for (const auto& [line, text] : lines) line.setText(text);
    popup.onMaskTap(close);
  };
  typing.play(finish);
  popup.onMaskTap([=] {
    gMusic::playEffect("button");
    finish();
  });
}

}  // namespace trial
