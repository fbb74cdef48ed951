// The layered draw: three layers climbed from the widest, each prize once a cycle.
#include <algorithm>

#include "drive/checkout.hpp"
#include "pack/packer.hpp"
#include "server/calendar.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "util/filelib.hpp"
#include "util/text.hpp"

namespace server {
namespace {

constexpr int drawID = 7, costProp = 6201;
constexpr const char* calendar = "multiDrawAward";

// The top layer first; a layer's grand prize first.
const Value& layers() {
  // Value counts from 1, so layer 3 is the widest with seven prizes and layer 1 the top with
  // three.
  static const Value rows = Value::fromJson(R"([
    [[1, 4, 0, 2000], [2, 1, 0, 5], [2, 2, 0, 5]],
    [[2, 6103, 0, 3], [1, 4, 0, 200], [2, 1, 0, 2], [2, 2, 0, 2], [1, 2, 0, 5000]],
    [[2, 1, 0, 3], [1, 2, 0, 2000], [1, 3, 0, 2000], [2, 2, 0, 1], [1, 4, 0, 50], [2, 6101, 0, 2],
     [1, 1, 0, 1000]]])");
  return rows;
}

int layerSize(int layer) { return layers()[layer].size(); }

// The layer falls from 3 to 1, and 0 means the cycle is finished. Flags hold 1 for a prize already
// won; their seven zeros must match the size of layer 3.
struct Cycle {
  int64_t draws = 0, picks = 0;
  int layer = 3;
  std::vector<int> flags = std::vector<int>(7, 0);
};

Value flagsOf(const std::vector<int>& flags) {
  Value list = Value::list();
  for (const int flag : flags) list.push(flag);
  return list;
}

Value notices(const Call& call) {
  Value rows = Value::fromJson(R"([["沈清秋", [2, 6103, 0, 3]], ["顾长风", [1, 4, 0, 200]]])");
  return rows.push(Value::list({call.account.nickName, layers()[1][1]}));
}

// The price rises by one every five draws: 1 for draws 1 to 5, 2 for 6 to 10 and 3 for 11 to 15.
Value costs() {
  Value list = Value::list();
  for (int draw = 1; draw <= 15; ++draw) list.push(Value::list({costProp, 1 + (draw - 1) / 5}));
  return list;
}

Value configRows() {
  return Value::list({{{"activeID", drawID},
                       {"activityUrl", url(concat("/packs/draw", drawID, ".zip"))},
                       {"activityVer", 1},
                       {"costDetail", costs()},
                       {"isShowTxt", 1},
                       {"showTxt", "底层大奖：5%\n中层大奖：8%\n顶层大奖：12%\n其余奖励平分剩余概率。"}}});
}

Value enter(Call& call) {
  Cycle& cycle = call.account.of<Cycle>();
  // A finished cycle starts anew only here; until the player enters again, draw refuses him.
  if (cycle.layer == 0) cycle = {};
  return {{"reward", layers()},
          {"notice", notices(call)},
          {"info", Value::list({cycle.draws, cycle.layer, flagsOf(cycle.flags)})}};
}

// Every fourth pick in a layer is its grand prize; the others go round the free ones.
int pick(Cycle& cycle) {
  std::vector<int> free;
  for (size_t at = 0; at < cycle.flags.size(); ++at)
    if (!cycle.flags[at]) free.push_back(static_cast<int>(at));
  if (++cycle.picks % 4 == 0 && !cycle.flags[0]) return 0;
  // Steps over the grand prize while others are free. The top layer runs out of those after two
  // picks, so its third takes the grand prize.
  const auto minor = free.front() == 0 && free.size() > 1 ? free.begin() + 1 : free.begin();
  // Pick 1 has six minor prizes to go round: 3 % 6 = 3 gives the fourth of them, index 4.
  return *(minor + static_cast<int64_t>(cycle.picks * 3 % (free.end() - minor)));
}

Value draw(Call& call) {
  if (!times(calendar).isRunning()) refuse("活动时间已结束");
  Cycle& cycle = call.account.of<Cycle>();
  // The client names the layer it is showing, so a request made from an outdated screen is
  // refused.
  if (cycle.layer == 0 || call["level"].asInt() != cycle.layer) refuse("奖池已变化，请重新进入");
  // With 5 draws behind him the player pays by entry 6, which asks for 2. The cap at 14 keeps the
  // lookup within the fifteen entries.
  const int64_t cost = costs()[static_cast<int>(std::min<int64_t>(cycle.draws, 14)) + 1][2].integer();
  if (call["propID"].asInt() != costProp || call["propNum"].integer() != cost) refuse("抽奖消耗有误");
  if (call.account.props[costProp] < cost) refuse("所需道具不足");
  call.account.pay(Award::prop(costProp, cost));
  ++cycle.draws;
  // Taken before the layer changes below, as the awards must come from the layer drawn in.
  const Value& layer = layers()[cycle.layer];
  const int won = pick(cycle);
  cycle.flags[won] = 1;
  // The grand prize clears the layer at once, and what was still free in it is given along with
  // it. A fourth pick in layer 3 thus brings the grand prize and three others.
  const bool isCleared = won == 0 || std::ranges::count(cycle.flags, 0) == 0;
  Awards awards{Award::from(layer[won + 1])};
  if (isCleared)
    for (size_t at = 0; at < cycle.flags.size(); ++at)
      if (!cycle.flags[at]) awards.push_back(Award::from(layer[static_cast<int>(at) + 1]));
  if (isCleared) {
    // The draw count is kept, so the price goes on rising through the layers. Past the top the
    // flags become empty and the layer 0.
    --cycle.layer;
    cycle.picks = 0;
    cycle.flags.assign(cycle.layer ? layerSize(cycle.layer) : 0, 0);
  }
  const Value granted = call.account.grant(awards);
  // When a layer was cleared, the flags sent are already those of the next one.
  return {{"info", Value::list({isCleared ? 1 : 0, granted, flagsOf(cycle.flags)})},
          {"notice", notices(call)}};
}

http::Response servePack(const http::Request&) {
  ZipEntries files;
  for (const char* name : {"bg.jpg", "btn1.png", "btn1_over.png", "btn2.png", "btn2_over.png", "btn3.png",
                           "image1.png", "image2.png", "image3.png", "image4.png", "image5.png", "tip1.png",
                           "tip2.png", "layer/1.png", "layer/2.png", "layer/3.png"})
    files.emplace_back(
        name, filelib::read(checkout::artPath(concat("assets/image/standIn/drawPack/", name))).value_or(""));
  return {.status = 200, .body = packer::zip(files)};
}

const Registered<Handler> handlers[] = {{"092600", {enter}}, {"092601", {draw}}};
const Registered<Activity> activity{calendar, {23, drawID, "珍宝阁"}};
const Registered<TableMaker> maker{"multiDrawAward", {configRows}};
// The number in the path is drawID, which configRows puts into the address; the two must change
// together.
const Registered<Route> route{"/packs/draw7.zip", {servePack}};

}  // namespace
}  // namespace server
