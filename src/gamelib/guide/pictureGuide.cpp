/*
 * Shows numbered pictures one after another, each tap replacing one with the next, and after the
 * last goes on to the tutorial step that follows them.
 */
#include "gamelib/guide/pictureGuide.hpp"

#include "cUI/tap.hpp"
#include "gamelib/dialogs/placing.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "platform/display/image.hpp"
#include "tools/gMusic.hpp"

namespace gUI {
namespace {

void showPage(const PictureGuide& guide, int page) {
  // Pages count from 1: with `start` 10 and `page` 3 the files are 11 to 13, and page 4 ends the
  // guide.
  if (page > guide.page) {
    guide.onComplete();
    guide.guideMask.removeSelf();
    return gGuide::checkTrigger({gGuide::step::afterPictures});
  }
  const Image picture = newImage(concat("assets/image/guide/", guide.start + page, ".jpg"));
  // A missing picture is skipped, as there would be nothing to tap.
  if (!picture) return showPage(guide, page + 1);
  const Callback turn = [=] {
    gMusic::playEffect("button");
    picture.removeSelf();
    showPage(guide, page + 1);
  };
  gFunc::setTap(addToGiven(guide.group, picture).at(_MW, _MH), turn, 1);
}

}  // namespace

void createGuide(const PictureGuide& guide) { showPage(guide, 1); }

}  // namespace gUI
