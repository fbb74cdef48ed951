/*
 * Asks whether to declare war on an alliance, sends the request once the player agrees, and
 * reports the answer. The question and the success note build their lines through the same helper,
 * which binds the alliance's name and server.
 */
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/allianceWar/screens/commandPanels.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "tools/gMusic.hpp"

namespace allianceWar {
namespace {

// The alliance is named as it stands, never read as markup.
Prefab newDeclareLines(const char* builder, const AllianceInfo& info) {
  const Prefab lines = createMapPiece(builder);
  // Name and area are copied into the bindings, which may be read after the caller's info has
  // gone.
  lines.bind({{"name", [name = info.name] { return name; }},
              {"server", [area = info.key.area] { return gFunc::getPlatString(area); }}});
  return lines;
}

void showDeclared(Node root, const AllianceInfo& info) {
  const Node box = gNewUI::createSuccessBoxView({.parent = root,
                                                 .imgTitlePath = mapFabs().picture("declaredBanner"),
                                                 .onComplete = [] { gMusic::playEffect("button"); }});
  box.add(newDeclareLines("createDeclaredNote", info));
  gMusic::playEffect("drawSpecial");
}

}  // namespace

void askToDeclare(Node root, const WarModel& model, const AllianceInfo& info,
                  Fn<void(const DeclareAnswer&)> done) {
  const Node question = newDeclareLines("createDeclareQuestion", info);
  // Nothing is sent until the player confirms; without that, `done` is not called either.
  gUI::showCusOption({.obj = question, .okListener = root.whileAlive([root, model, info, done] {
                        model->reqDeclare(info.key,
                                          root.whileAlive([root, info, done](const DeclareAnswer& answer) {
                                            // The success box opens before `done` runs, so
                                            // whatever the caller shows next comes after it. A
                                            // refusal opens nothing here and leaves its message to
                                            // the caller.
                                            if (answer.isStanding) showDeclared(root, info);
                                            done(answer);
                                          }));
                      })});
}

}  // namespace allianceWar
