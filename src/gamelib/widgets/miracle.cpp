/*
 * Shows the banner of a miracle as one timed sequence: the strip slides in, title and name are
 * stamped on, and the bonus panel appears, rises and fades with the rest. The banner removes
 * itself at the end, so the caller has only to place it.
 */
#include "gamelib/widgets/miracle.hpp"

#include "cUI/prefab.hpp"
#include "data/serverData.hpp"
#include "platform/time/sequence.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"

Node gUI::miracle(int miracleID, bool isLowered) {
  gMusic::playEffect("miracle");
  const Prefab banner = gFabsMgr("gamelib.miracleFabs").create("createBanner");
  const Node title = banner["_imgTitle"], panel = banner["_gPanel"];
  const Node name =
      banner.add(tryImage(concat("assets/newImage/scene/welfare/miracle/tip/", miracleID, ".png")));
  name.setY(title.y()).hide();
  // The hidden name is laid out together with the title, so the pair is centred before either is
  // stamped.
  layout::centerInX(_MW, {title, name});
  // The later rise of 100 is relative, so a panel set to 450 ends at 350.
  if (miracleID == 6 || (miracleID == 2 && isLowered)) panel.setY(450);

  Sequence(banner)
      .to(banner["_imgStrip"], {.time = 500ms, .x = _MW})
      .call([title] { animations::seal(title); })
      .wait(800ms)
      .call([name] { animations::seal(name); })
      .to(panel, {.time = 800ms, .alpha = 1})
      .call([banner, miracleID] {
        banner["_txtBonus"].setText(serverData::table("miracle")[miracleID]["text"]);
      })
      .to(panel, {.time = 800ms, .y = -100, .isRelative = true})
      .wait(1300ms)
      .to(banner, {.time = 1000ms, .alpha = 0})
      .play([banner] { banner.removeSelf(); });
  return banner;
}
