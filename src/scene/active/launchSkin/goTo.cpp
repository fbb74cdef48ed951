/*
 * Takes the player from a launched skin to the page where it can be got. The skin's code is
 * resolved to a page, the page to its model, and the kind of model decides the way: a layered draw
 * goes through its own open check and enter request, and another page is asked whether it lets the
 * player in.
 */
#include "scene/active/launchSkin/goTo.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/noticeGoto.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/userModel.hpp"
#include "tools/gMusic.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace launchSkin {
namespace {

constexpr int goBehaviour = 51;

void toDraw(const std::string& scene, entryBar::LayeredDraws& draws, const LaunchSkin& skin) {
  const int id = mathlib::heldTo<int>(skin.targetID);
  const Value pack = draws.getMultiActiveConfig(id);
  // Without its art the draw is not opened: the player lands on the home scene, which is given the
  // activity's ID, and no enter request is sent.
  if (!gFileCache::isArtReady(gFileCache::LoadType::draw, pack["activeID"].integer(),
                              pack["activityVer"].integer()))
    return gFunc::gotoScene(sceneName::home, {.values = {{"activeID", id}}});
  draws.reqDrawEnter(id, [scene, id](const Value& reply) {
    gFunc::gotoScene(scene, {.values = {{"activeID", id}}, .enterData = reply});
  });
}

}  // namespace

void goToTarget(const LaunchSkin& skin) {
  gMusic::playEffect("button");
  // Sent before the checks below, so a tap that leads nowhere is reported too.
  gReq::reqClientPoint(goBehaviour, {concat("1:", userModel::data().vipLV), concat("14:", skin.skinID),
                                     concat("15:", skin.gotoCode)});
  const auto page = NoticePage::of(concat(skin.gotoCode));
  if (!page) return;
  const auto model = gFunc::getModel(page->scene);
  if (!model) return gUI::toastNoSuchPage();
  if (const auto draws = std::dynamic_pointer_cast<entryBar::LayeredDraws>(model)) {
    // A target of 0 names no draw, so it gets the same answer as one that is not open.
    if (skin.targetID == 0 || !model->getIsOpen(mathlib::heldTo<int>(skin.targetID)))
      return void(gUI::toast("当前活动不存在"));
    return toDraw(page->scene, *draws, skin);
  }
  // A page that can say why it is closed opens all the same, and says it there.
  const NoticeGoto answer = model->getIsNoticeGoto(page->tab);
  if (!answer.isAllowed && answer.reason.empty()) return gUI::toastNoSuchPage();
  gFunc::gotoScene(page->scene, {.values = page->paramsFor(skin.targetID)});
}

}  // namespace launchSkin
