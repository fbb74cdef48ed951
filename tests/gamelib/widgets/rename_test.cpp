/*
 * Runs the rename dialogs of gNewUI and gUI through scripts and checks their prices, their
 * movement for the keyboard, the random name and the check of a typed name. A confirmed name comes
 * back through onComplete, which stores it in accepted. Nursery is registered as home.childView,
 * logs each change in shared state and calls done at once, so no reply has to be scripted for it.
 */
#include "gamelib/widgets/rename.hpp"

#include "gamelib/navigation/viewModel.hpp"
#include "model/userModel.hpp"
#include "support/gameTest.hpp"

namespace {

using Mode = RenameOptions::Mode;

struct Nursery : ViewModel, ChildRenamer {
  void reqChangeName(const Change& change, Callback done) override {
    state<std::vector<Change>>().push_back(change);
    done();
  }
};
const RegisteredModel<Nursery> nursery{"home.childView"};

class Rename : public GameTest {
 protected:
  Rename() { walk("login"); }

  RenameOptions options(Mode mode) {
    return {.birth = mode,
            .childID = 4,
            .price = 100,
            .defaultName = "青云",
            .len = 3,
            .onComplete = [this](const std::string& name) { accepted = name; }};
  }

  std::string accepted;
};

TEST_F(Rename, AsksForTheGoldOfItsMode) {
  struct Case {
    Popup (*open)(const RenameOptions&);
    Mode mode;
    int64_t gold;
    bool isAccepted;
  };
  // The new dialog asks 20 for a child or a fief although the options say 100, so 19 is refused
  // and 20 is enough. The old dialog goes by the options: 99 is refused and 100 accepted.
  const Case cases[] = {{gNewUI::rename, Mode::newborn, 0, true}, {gNewUI::rename, Mode::child, 19, false},
                        {gNewUI::rename, Mode::child, 20, true},  {gNewUI::rename, Mode::fief, 19, false},
                        {gNewUI::rename, Mode::fief, 20, true},   {gNewUI::rename, Mode::free, 0, true},
                        {gUI::rename, Mode::fief, 99, false},     {gUI::rename, Mode::alliance, 100, true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    accepted.clear();
    userModel::data().gold = each.gold;
    const Popup dialog = each.open(options(each.mode));
    walk("wait 500\ntap \"确定\"\nwait 500");
    // The question about gold lies over the dialog and uses up this back; the back further down
    // closes the dialog itself, which stays open after either outcome.
    if (!each.isAccepted) walk("expect text \"元宝不足,是否前往充值\"\nback\nwait 500");
    EXPECT_EQ(accepted, each.isAccepted ? "青云" : "");
    EXPECT_TRUE(dialog);
    walk("back\nwait 500");
    EXPECT_FALSE(dialog);
  }
  // The log gathers over the whole loop, and two of the eight cases reach it.
  const auto& changes = state<std::vector<ChildRenamer::Change>>();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].childID, 4);
  EXPECT_EQ(changes[1].useGold, 20);
}

TEST_F(Rename, MakesWayForTheKeyboard) {
  // A post's name lifts by 250 only; the others rise to 300 from the top.
  for (const auto& [mode, raised] : {std::pair{Mode::free, 300.0}, std::pair{Mode::post, _MH - 250}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const Popup dialog = gNewUI::rename(options(mode));
    const Node panel = dialog.content().children().front();
    walk("wait 400\ntap _inputName\nwait 200");
    EXPECT_NEAR(panel.localToContent().y, raised, 0.01);
    walk("tap 20 1300\nwait 200");
    EXPECT_NEAR(panel.localToContent().y, _MH, 0.01);
    dialog.removeSelf();
  }
}

TEST_F(Rename, TheDiceReplacesTheName) {
  for (const auto open : {gNewUI::rename, gUI::rename}) {
    const Popup dialog = open(options(Mode::child));
    walk(concat("wait 500\nshot rename", open == gUI::rename ? "Old" : "New", ".png"));
    // The new name is random, so the test can only check that the default one has gone.
    walk("tap _btnRandom\nexpect no text \"青云\"\ntap \"取消\"\nwait 500");
    EXPECT_FALSE(dialog);
  }
}

TEST_F(Rename, ACampsNameIsCheckedAndCannotBeCancelled) {
  gNewUI::rename(options(Mode::camp));
  // isPlay is false while this dialog is up and must be true again after the final back.
  EXPECT_FALSE(userModel::data().isPlay);
  walk(R"(
    wait 500
    expect text "（阵营名称最多为3个汉字）"
    expect no text "取消"
    shot renameCamp.png
    tap _inputName
    type "直上"
    wait 200
    tap "确定")");
  EXPECT_EQ(accepted, "");
  walk("wait 500\nback\nwait 500");
  EXPECT_TRUE(userModel::data().isPlay);
}

}  // namespace
