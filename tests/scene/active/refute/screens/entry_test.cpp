#include "gamelib/navigation/viewModel.hpp"
#include "support/gameTest.hpp"
#include "util/context.hpp"

namespace refute {
namespace {

class RefuteEntry : public GameTest {};

// A hand-over brings the award states, with the voucher, the bracket, with the own alliance, and the
// configuration, with the rounds, in the order of the entry.
TEST_F(RefuteEntry, AnOpeningWithTheAnswersAndNoRequestMapsThemAsTheEntryDoes) {
  walk("login");
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  const std::string awards = R"({"info": [[0], [4101]]})";
  const std::string bracket =
      R"({"info": [2, 1, 1, 1001, "青云阁", 12], "roundInfo": [[2, [[1, 1001, "青云阁", 6, 2105, "青鸾台", 0]]]]})";
  const std::string config =
      R"({"blood": [[1, 30000]], "buyBuff": [[1, 1000]], "info": [[[1, 5], [2, 5], [3, 5]], 30, 10],
          "oneKey": [1], "round": [[1, 1781589600, 1781618400], [2, 1781676000, 1781704800],
                                   [3, 1781762400, 1781791200], [4, 1781848800, 1781877600]]})";
  std::string opening =
      concat("open active.refuteView {\"enterData\": [", awards, ", ", bracket, ", ", config, "]}");
  std::erase(opening, '\n');
  walk(concat(opening, R"(
          wait 500
          expect not sent 200500
          expect not sent 190000_GC
          expect text "青云阁（1区）"
          expect text "前6强"
          expect no text "大人没有凭证，无法参与该活动")"));
}

}  // namespace
}  // namespace refute
