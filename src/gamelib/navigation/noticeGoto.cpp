/*
 * Looks a notice code up in a client table, asks the view model of the scene found there whether
 * the tab may open, and goes to it. An unknown code, a scene without a model and a refusal without
 * a reason all end in the same toast.
 */
#include "gamelib/navigation/noticeGoto.hpp"

#include "data/clientData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/viewModel.hpp"

std::optional<NoticePage> NoticePage::of(const std::string& code) {
  const std::string scene = clientData::table("noticeGoto")[code][1].text();
  if (scene.empty()) return {};
  // A code that ends in "3" gives tab 3.
  return NoticePage{scene, code.back() - '0'};
}

void gUI::toastNoSuchPage() { toast("当前页面不存在"); }

void gUI::gotoOther(const Shown& code, int64_t itemIndex) {
  const auto page = NoticePage::of(code.text);
  const auto model = page ? gFunc::getModel(page->scene) : nullptr;
  if (!model) return toastNoSuchPage();
  // A page that can give a reason opens all the same, and explains itself there.
  const NoticeGoto answer = model->getIsNoticeGoto(page->tab);
  if (!answer.isAllowed && answer.reason.empty()) return toastNoSuchPage();
  gFunc::gotoScene(page->scene, {.values = page->paramsFor(itemIndex)});
}
