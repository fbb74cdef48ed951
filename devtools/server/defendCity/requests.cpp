/*
 * Answers the client's requests for the city defence event, with the state in the account's Board.
 * Rivals are not stored: their defence follows from their place, and the player's place is worked
 * out from the board on each request. Requests that list events without a move let overdue ones
 * appear first.
 */
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/defendCity/board.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/ladder.hpp"
#include "server/shared/missions.hpp"

namespace server::defendCity {
namespace {

constexpr int staminaProp = 3027, rivalCount = 60, firstRivalID = 20100;
constexpr const char* calendar = "defendCity";

Board& boardOf(Call& call) { return call.account.of<Board>(); }

// Must fall as the place grows, so that the ranks stay in order: 19200 for place 1, 1500 for place
// 60.
int64_t rivalDefence(int place) { return 96000 / (place + 4); }

int rankOf(const Board& board) { return placeAmong(rivalCount, board.defence(), rivalDefence); }

Value enter(Call& call) {
  Board& board = boardOf(call);
  board.growEvents();
  return {{"info", board.info()}, {"events", board.eventRows()}, {"verNo", configuration()["verNo"]}};
}

Value patrol(Call& call) {
  Board& board = boardOf(call);
  const int64_t count = call["num"].integer();
  if (!times(calendar).isRunning()) refuse("不在活动时间内");
  // Board::move takes one stamina without a check, so the whole count has to be covered here.
  if (count < 1 || count > board.stamina) refuse("体力不足");
  Value moves = Value::list();
  while (moves.size() < count) moves.push(board.move(call.account));
  return {
      {"info", moves}, {"time", Value::list({now(), board.lastEventTime})}, {"events", board.eventRows()}};
}

Value useProps(Call& call) {
  const int64_t count = call["num"].integer();
  call.account.pay(Award::prop(staminaProp, count));
  // One prop gives one point of stamina.
  return {{"info", Value::list({boardOf(call).stamina += count, now()})}};
}

Value refreshEvents(Call& call) {
  boardOf(call).growEvents();
  return {{"events", boardOf(call).eventRows()}};
}

Value ranks(Call& call) {
  constexpr int titles[] = {192, 193, 0, 194};
  const Board& board = boardOf(call);
  const int ownPlace = rankOf(board);
  Value rows = Value::list();
  for (int place = 1; place <= rivalCount; ++place) {
    // The own row goes in ahead of the rival at that place, who keeps his own number and title. A
    // place past 60 adds no row, but info still carries it.
    if (place == ownPlace)
      rows.push(Value::list({call.account.nickName, call.account.userID, board.defence(), 0}));
    const int userID = firstRivalID + place, title = place <= std::ssize(titles) ? titles[place - 1] : 0;
    rows.push(Value::list({playerName(userID), userID, rivalDefence(place), title}));
  }
  return {{"rank", rows}, {"info", Value::list({ownPlace, board.defence(), board.isAwardClaimed ? 1 : 0})}};
}

Value claimRankAward(Call& call) {
  Board& board = boardOf(call);
  const int place = rankOf(board);
  // Columns 1 and 2 bound the tier's places, and column 3 is its reward.
  const Value reward = tierAt(configuration()["reward"], place, 1, 2)[3];
  return {{"info", Value::list({place})},
          {"reward", payOnce(call.account, times(calendar), board.isAwardClaimed, reward, "不在领奖时间内",
                             "未达到领奖条件")}};
}

Value tasks() { return configuration()["tasks"]; }

void payStamina(Account& account, const Awards& awards) {
  // Mission awards go to the board's stamina instead of the account, and only the first award is
  // read.
  account.of<Board>().stamina += awards.at(0).amount;
}

const Registered<Handler> handlers[] = {{"093301", {enter}},          {"093303", {ranks}},
                                        {"093304", {claimRankAward}}, {"093305", {useProps}},
                                        {"093306", {refreshEvents}},  {"093307", {patrol}}};
const Registered<Missions> missions{"1-15", {tasks, payStamina}};
const Registered<Activity> activity{"defendCity", {1, 15, "守护边城"}};

}  // namespace
}  // namespace server::defendCity
