/*
 * Adds "open SCENE PARAMS": the JSON goes along as the scene's values, and its "enterData" entry
 * also separately.
 */
#include "drive/walk.hpp"
#include "gamelib/navigation/gotoScene.hpp"

namespace drive {
namespace {

void open(Walk&, Arguments& arguments) {
  const std::string scene = arguments.word();
  const Value params = arguments.json();
  gFunc::gotoScene(scene, {.values = params, .enterData = params["enterData"]});
}

const Registered<Command> commands[] = {{"open", {open}}};

}  // namespace
}  // namespace drive
