// Until the ranks and the shop have their screens: a notice.
#include "gamelib/dialogs/toast.hpp"
#include "scene/active/deadRising/panels.hpp"

namespace deadRising {
namespace {

void notYet() { gUI::toast("敬请期待"); }

}  // namespace

void openShop(Siege&, Node, Callback closed) {
  notYet();
  closed();
}

}  // namespace deadRising
