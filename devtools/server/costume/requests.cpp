// The disguise and the face change: draws that go round the configured looks, a limited one once.
#include <algorithm>

#include "server/calendar.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"

namespace server {
namespace {

constexpr int clothAt = 4, headAt = 5;

struct Draws {
  int64_t used = 0;
  std::vector<int> limited;
  int next = 0;  // the place of the next look in turn
};
struct Disguise : Draws {};
struct FaceChange : Draws {};

const Value& looksOf(int at) { return table("changeHeadConfig")[at][at == clothAt ? 7 : 5]; }

Value idList(const std::vector<int>& ids) {
  Value list = Value::list();
  for (const int id : ids) list.push(id);
  return list;
}

Value notices(const Call& call, int at) {
  const Value& looks = looksOf(at);
  return Value::list({Value::list({"沈清秋", looks[1][1]}), Value::list({"顾长风", looks[3][1]}),
                      Value::list({call.account.nickName, looks[2][1]})});
}

// In turn, passing the limited looks already drawn: each of them is drawn once.
const Value& nextLook(const Value& looks, Draws& draws, int kindAt) {
  for (int step = 0; step < looks.size(); ++step) {
    const Value& row = looks[draws.next + 1];
    draws.next = (draws.next + 1) % looks.size();
    const bool isDrawn = std::ranges::find(draws.limited, row[1].asInt()) != draws.limited.end();
    if (row[kindAt] != 1 || !isDrawn) return row;
  }
  return looks[draws.next + 1];
}

// Pays what the configuration asks once the free draws are used, then gives the next look in turn.
int drawFrom(Call& call, Draws& draws, int at) {
  if (!times(at == clothAt ? "clothChange" : "headChange").isRunning()) refuse("活动已结束");
  const Value& config = table("changeHeadConfig")[at];
  if (draws.used >= config[1].integer()) {
    const Award price = Award::from(config[2]);
    if (price.kind == Award::Kind::player && call.account.values[price.id] < price.amount) refuse("元宝不足");
    if (price.kind == Award::Kind::prop && call.account.props[price.id] < price.amount) refuse("道具不足");
    call.account.pay(price);
  }
  const int kindAt = at == clothAt ? 2 : 3;
  const Value& row = nextLook(looksOf(at), draws, kindAt);
  ++draws.used;
  const int id = row[1].asInt();
  if (row[kindAt] == 1) draws.limited.push_back(id);
  return id;
}

Value enterDisguise(Call& call) {
  const Disguise& draws = call.account.of<Disguise>();
  return {{"info", Value::list({draws.used, idList(draws.limited), notices(call, clothAt)})}};
}

Value drawDisguise(Call& call) {
  const int chosen = 0;
  return {{"info", Value::list({drawFrom(call, call.account.of<Disguise>(), clothAt), chosen})}};
}

Value enterFaceChange(Call& call) {
  const FaceChange& draws = call.account.of<FaceChange>();
  return {{"info", Value::list({draws.used, notices(call, headAt), idList(draws.limited)})}};
}

Value drawFaceChange(Call& call) {
  return {{"info", Value::list({drawFrom(call, call.account.of<FaceChange>(), headAt)})}};
}

const Registered<Handler> handlers[] = {{"093800", {enterDisguise}},
                                        {"093801", {drawDisguise}},
                                        {"093000", {enterFaceChange}},
                                        {"093001", {drawFaceChange}}};
const Registered<Activity> activities[] = {{"clothChange", {25, 3, "微服私访"}},
                                           {"headChange", {25, 1, "易容坊"}}};

}  // namespace
}  // namespace server
