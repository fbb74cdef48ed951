/*
 * Gives the academy's views their shared tools: the open check, the top-up of action points, and
 * the builders of layouts and student heads. A top-up runs from `topUp` through a dialog to
 * `useProps`, which sends the request and adds the points to the model when the answer arrives.
 * The open check is made again after the dialog, since the academy may close while it stands.
 */
#include "scene/active/yingtianAc/screens/academy.hpp"

#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/awards/multiUse.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/propUse.hpp"
#include "model/child.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"

namespace yingtianAc {
namespace {

void useProps(const Academy& academy, int64_t count) {
  if (academy.refuses()) return;
  // The callback holds the model through its shared pointer, so the points have a place to go even
  // if the view is gone by then.
  gReq::onereqUseProp({.propID = actionPropID, .num = count},
                      [model = academy.model, count](const Value&, const Awards&) {
                        gUI::toast("使用成功！");
                        model->addActionPoints(count);
                      });
}

}  // namespace

bool Academy::refuses() const {
  const PhaseState state = model->getActiveState();
  if (state.code == Phase::open) return false;
  gUI::toast(state.text);
  return true;
}

void Academy::topUp() const {
  if (refuses()) return;
  const int64_t held = userModel::propNumber(actionPropID);
  // With two or more props the player chooses a count. With one or none a plain question is asked,
  // and a yes with none held ends in the shortage toast.
  if (held > 1) {
    gNewUI::multiUse({.propID = actionPropID, .parent = view, .listener = [academy = *this](int64_t count) {
                        useProps(academy, count);
                      }});
    return;
  }
  gNewUI::createItemFrame({.format = Award::prop(actionPropID, held),
                           .fragment = propModel::getPropName(actionPropID),
                           .text1 = "是否使用",
                           .text2 = "增加行动力？",
                           .okListener = view.whileAlive([academy = *this] {
                             if (academy.refuses()) return;
                             // Counted anew, because `held` was read before the dialog opened and
                             // may be out of date.
                             if (userModel::propNumber(actionPropID) >= 1) return useProps(academy, 1);
                             gUI::toast("道具不足");
                           })});
}

Prefab createPiece(std::string_view module, std::string_view builder, const Value& with,
                   const Value& markup) {
  // "student" becomes "active.yingtianAcView.studentFabs", the same module that the face helpers
  // below read directly.
  return gFabsMgr(concat("active.yingtianAcView.", module, "Fabs")).create(builder, with, markup);
}

std::string identityName(int identity) {
  const std::string name = childModel::getIdentityName(identity);
  return name.empty() ? "无" : name;
}

std::string studentFace(int studentID) {
  return gFabsMgr("active.yingtianAcView.studentFabs")
      .picture("studentFace", {{"face", getChildImage(studentID)}});
}

Node studentHead(int studentID, double scale) {
  const PrefabModule fabs = gFabsMgr("active.yingtianAcView.studentFabs");
  const Node head = newImage(studentFace(studentID)).setScale(scale);
  // The mask has an offset and a stretch of its own from the layout module, apart from `scale`,
  // which sizes the head.
  const Point stretch = fabs.point("faceMaskScale");
  head.setMask({fabs.picture("faceMask")})
      .setMaskPose({.y = fabs.number("faceMaskY"), .xScale = stretch.x, .yScale = stretch.y});
  return head;
}

}  // namespace yingtianAc
