#include "app/mainProxy.hpp"

#include "app/gameMain.hpp"
#include "boot_model/updateTree.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"

namespace main_proxy {
namespace {

// No layout: a module read now would be kept, and hide the one that the fix pack brings.
Node showLaunchPicture() {
  const Node launch = newGroup();
  launch.add(newImageRect("launch.jpg", _W, _H)).at(_MW, _MH);
  launch.add(newText("正在加载资源", {.size = 30, .color = Color::white(), .strokeColor = Color::grey(0.2)}))
      .at(_MW, _H - 220);
  return launch;
}

}  // namespace

void main(int64_t packageVersion) {
  const Node launch = showLaunchPicture();
  const auto bootGame = [=] {
    packVersionAndDocVersion(packageVersion);
    game_main::start();
    launch.removeSelf();
  };
  launch.after(100ms, [bootGame] { loadFixPack(bootGame); });
}

}  // namespace main_proxy
