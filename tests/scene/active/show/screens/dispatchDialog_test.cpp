/*
 * Opens the dispatch dialog for each kind when no child is free to go, and checks that the hint,
 * the rules and the missing join button fit that state. The fixture logs in and enters the show
 * once; the test then changes the children and the model's kind directly, without entering again.
 */
#include "scene/active/show/screens/dispatchDialog.hpp"

#include "model/userModel.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "support/gameTest.hpp"

namespace show {
namespace {

class ShowDispatchDialog : public GameTest {
 protected:
  ShowDispatchDialog() {
    walk("login");
    SceneParams params;
    params.values = Value{{"rankType", daughters.code()}};
    model->reqEnter(params, [] {});
    walk("wait 100");
  }

  std::shared_ptr<ShowViewModel> model = std::make_shared<ShowViewModel>();
};

TEST_F(ShowDispatchDialog, WithNoFreeChildOfTheKindOnlyTheHintOfItsSexAndTheFooterShow) {
  // The free son, and both free daughters, are already in the show.
  for (const int childID : {3, 4, 5}) userModel::child(childID)->status = Child::Status::consort;
  for (const auto& [kind, hint] : {std::pair{&sons, "（仅允许未婚且不在提亲状态下的男子嗣参选）"},
                                   std::pair{&daughters, "（仅允许未婚且不在提亲状态下的女子嗣参选）"}}) {
    // Set before the dialog is built, since the hint's wording follows the model's current kind.
    model->rankType = kind->code();
    const Popup dialog = showDispatchDialog(stage(), *model, {.placeID = 2});
    walk(concat("wait 600\nexpect text \"暂无子嗣满足参选条件\"\nexpect text \"", hint,
                "\"\nexpect text \"1.子嗣属性越高，中选概率越大\"\nexpect text \"2.参选子嗣将无法联姻\"\n"
                "expect no text \"子嗣：\"\nexpect no tag _btnJoin\nshot show-dispatch-empty-",
                kind->code(), ".png"));
    // Closed before the next round, so that texts common to both kinds cannot be found in the old
    // dialog.
    dialog.removeSelf();
  }
}

}  // namespace
}  // namespace show
