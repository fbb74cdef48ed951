// Until the story, details, query, reports and shop screens land, their buttons say so.
#include "scene/active/raiseArmy/laterScreens.hpp"

#include "gamelib/dialogs/toast.hpp"

namespace raiseArmy {
namespace {

void notYet() { gUI::toast("即将开放"); }

}  // namespace

void showPlotView(const Links&, Callback next) { next(); }
void showDetailView(const Links&, Callback onClose) { onClose(); }
void showQueryView(const Links&, Node, const std::vector<TargetRow>&) { notYet(); }
void showMessageView(const Links&, Node) { notYet(); }
void showShopView(const Links&, Callback) { notYet(); }

}  // namespace raiseArmy
