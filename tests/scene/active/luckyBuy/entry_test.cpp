#include "gamelib/navigation/viewModel.hpp"
#include "support/gameTest.hpp"
#include "util/context.hpp"

namespace luckyBuy {
namespace {

using LuckyBuyEntry = GameTest;

// A hand-over brings the entry's answer, with the rounds and the buyers, and the configuration, with each
// round's times and prizes, in the order of the entry.
TEST_F(LuckyBuyEntry, AnOpeningWithTheAnswersAndNoRequestMapsThemAsTheEntryDoes) {
  walk("login");
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  const std::string answer =
      R"({"info": [[1, 150, 1, 1, []], [2, 150, 0, 1, []]], "notice": [["沈清秋", 1]]})";
  const std::string config =
      R"({"round": [[1, 0, 1, [[1, 4, 0, 200]], 0, 3, 100, 50, 2], [2, 1, 2, [[1, 4, 0, 200]], 0, 3, 100, 50, 2]]})";
  walk(concat("open active.luckyBuyView {\"enterData\": [", answer, ", ", config, "]}", R"(
          wait 500
          expect not sent 230000_GC
          expect text "第二轮"
          expect text "当前参与人数：150"
          expect no text "活动已结束")"));
}

}  // namespace
}  // namespace luckyBuy
