#include "cUI/richText.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/allianceWar/screens/commandPanels.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "tools/gMusic.hpp"

namespace allianceWar {
namespace {

constexpr const char* target = "<text color = 'DF320A'> {1}（{2}） </text>";

Node newLines(std::initializer_list<std::string> lines) {
  const Node group = newGroup();
  double y = -22.0 * static_cast<double>(lines.size() - 1);
  for (const std::string& line : lines) {
    group.add(cui::newRichText(line, {.size = 28})).at(0, y);
    y += 44;
  }
  return group;
}

void showDeclared(Node root, const AllianceInfo& info) {
  const Node box = gNewUI::createSuccessBoxView({.gParent = root,
                                                 .imgTitlePath = mapFabs().picture("declaredBanner"),
                                                 .onComplete = [] { gMusic::playEffect("button"); }});
  box.add(newLines({"大人已成功向", markup::format(concat(target, "发起宣战！"), info.name,
                                                   gFunc::getPlatString(info.key.area))}))
      .at(0, -20);
  gMusic::playEffect("drawSpecial");
}

}  // namespace

void askToDeclare(Node root, const WarModel& model, const AllianceInfo& info,
                  Fn<void(const DeclareAnswer&)> done) {
  const Node question = newLines(
      {markup::format(concat("是否要对", target, "宣战"), info.name, gFunc::getPlatString(info.key.area)),
       "（宣战成功后将无法撤回）"});
  gUI::showCusOption({.obj = question, .okListener = root.whileAlive([root, model, info, done] {
                        model->reqDeclare(info.key,
                                          root.whileAlive([root, info, done](const DeclareAnswer& answer) {
                                            if (answer.isStanding) showDeclared(root, info);
                                            done(answer);
                                          }));
                      })});
}

}  // namespace allianceWar
