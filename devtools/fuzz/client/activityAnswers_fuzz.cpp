// The activities' own readers of answers, over a client that has logged in. An input is a reader's name, a
// line break and the answer as JSON; a name that no reader has picks one by its bytes. Each reader takes the
// answer as it came and again as a faulty server might have damaged it.
#include <functional>
#include <iterator>

#include "drive/headless.hpp"
#include "drive/walk.hpp"
#include "readers.hpp"
#include "server/damage.hpp"

namespace {

const AnswerReader& readerNamed(std::string_view name) {
  if (const AnswerReader* found = Registered<AnswerReader>::find(name)) return *found;
  const auto& all = Registered<AnswerReader>::all();
  return std::next(all.begin(), static_cast<long>(std::hash<std::string_view>{}(name) % all.size()))->second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Never destroyed: the fuzzer ends without clean-up.
  [[maybe_unused]] static drive::Walk* const walk = [] {
    auto* made = new drive::Walk;
    made->run("login");
    return made;
  }();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t lineEnd = std::min(input.find('\n'), input.size());
  const Value answer = Value::fromJson(input.substr(std::min(lineEnd + 1, input.size())));
  if (answer.isAbsent()) return 0;
  const AnswerReader& reader = readerNamed(input.substr(0, lineEnd));
  reader(answer);
  rng::Generator chance(std::hash<std::string_view>{}(input));
  reader(server::damaged(answer, chance));
  // What the readers asked for comes back to them.
  drive::settle();
  // A bad answer is logged, and that is all it may do.
  drive::loggedErrors().clear();
  drive::loggedFaults().clear();
  return 0;
}
