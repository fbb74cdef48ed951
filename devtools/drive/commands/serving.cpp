/*
 * Registers the commands with which a walk plays the server: it queues replies, pushes messages,
 * examines what the client has sent, moves dates and cuts the network. Queued replies and received
 * requests share one script(), and the expectations take requests out of it, so each sees only
 * what earlier ones left. A handler reads its arguments from left to right and reports a failed
 * step by throwing Failure.
 */
#include <cstdio>
#include <iostream>

#include "data/runtimeData.hpp"
#include "drive/walk.hpp"
#include "gamelib/config/configCheck.hpp"
#include "model/userModel.hpp"
#include "platform/time/appClock.hpp"
#include "server/calendar.hpp"
#include "server/peer.hpp"
#include "server/script.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace drive {
namespace {

using server::script;

void reply(Walk&, Arguments& arguments) {
  const std::string code = arguments.word();
  // Replies under one code line up in the order of their commands. The code has to be read first,
  // because json() takes the whole rest of the line.
  script().replies[code].push_back(arguments.json());
}

void push(Walk&, Arguments& arguments) {
  const std::string name =
      arguments.isNumber() ? netpkg::nameOf(static_cast<int>(arguments.number())) : arguments.word();
  if (netpkg::idOf(name) == 0 || server::peers().empty()) throw Failure("no such message, or no connection");
  // Parsed once, ahead of the loop: json() clears the arguments, so a call for each peer would
  // leave the second with nothing.
  const Value message = arguments.json();
  for (const auto& peer : server::peers()) peer->push(name, message);
}

// Removes the requests with this code for good, even if the expectation that asked for them then
// fails.
std::vector<Value> takeSent(const std::string& code) {
  std::vector<Value> taken;
  std::erase_if(script().received, [&](const Value& request) {
    if (request["cmd"].text() == code) taken.push_back(request);
    return request["cmd"].text() == code;
  });
  return taken;
}

// Compares only the fields that are wanted: {"id":3} holds for {"id":3,"num":1}, and {} holds for
// any request.
bool holds(const Value& request, const Value& wanted) {
  return std::ranges::all_of(wanted.fields(),
                             [&](const Value::Field& field) { return request[field.key] == field.value; });
}

void expectSent(Walk&, Arguments& arguments) {
  const auto sent = takeSent(arguments.word());
  const Value wanted = arguments.json();
  // Also true when nothing was sent. One match is enough, yet the others under that code are gone
  // too, so a second such command needs a new request.
  if (std::ranges::none_of(sent, [&](const Value& request) { return holds(request, wanted); }))
    throw Failure("sent under that code: " + Value::listOf(sent).toJson());
}

// A request asked twice is as much a fault as one never asked.
void expectSentOnce(Walk&, Arguments& arguments) {
  const auto sent = takeSent(arguments.word());
  if (sent.size() != 1 || !holds(sent.front(), arguments.json()))
    throw Failure("sent under that code: " + Value::listOf(sent).toJson());
}

void expectNotSent(Walk&, Arguments& arguments) {
  if (const auto sent = takeSent(arguments.word()); !sent.empty())
    throw Failure("sent: " + Value::listOf(sent).toJson());
}

void sent(Walk&, Arguments&) {
  for (const Value& request : std::exchange(script().received, {})) std::cout << request.toJson() << '\n';
}

// Screens look at the clock once a second.
void letClockBeSeen() { wait(1s); }

// The client learns the new dates as it would at its next check of the configuration.
void letDatesBeSeen() {
  if (!runtimeData::data().isInGame) return;
  PlayerData& player = userModel::data();
  player.ver = player.nowMD5 = server::configVersion();
  serverData::checkConfigTotalVer(player.nowMD5, [] {}, serverData::CheckMode::background);
  settle();
}

// Absent when the command names no activity, and so means all of them.
std::string calendarIn(Arguments& arguments) {
  if (arguments.empty()) return "";
  std::string calendar = arguments.word();
  if (!server::isCalendar(calendar)) throw Failure("no activity follows the calendar " + calendar);
  return calendar;
}

// "21:59:30": the seconds to the next such time of the server's day, so that a walk of daily hours does not
// depend on how long the steps before it took.
double secondsUntil(const std::string& timeOfDay) {
  int hour = 0, minute = 0, second = 0;
  // Two numbers suffice: "21:59" leaves the seconds at 0, while "21" alone is refused.
  if (std::sscanf(timeOfDay.c_str(), "%d:%d:%d", &hour, &minute, &second) < 2 || hour > 23 || minute > 59)
    throw Failure("a clock is moved by +SECONDS or to HH:MM[:SS]");
  const int64_t now = timelib::getCurTime();
  int64_t target = timelib::getZeroTime(now) + hour * 3600 + minute * 60 + second;
  // A time already reached means tomorrow's. At 22:00:00, "21:59:30" lies 30 seconds back and so
  // gives 86370; the present second itself gives a full day.
  if (target <= now) target += 24 * 3600;
  return static_cast<double>(target - now);
}

// Moves one calendar if it is named, otherwise the date. One second is held back for the wait at
// the end: 60 shifts the date by 59.
void moveClock(Walk&, Arguments& arguments) {
  const double seconds = arguments.isNumber() ? arguments.number() : secondsUntil(arguments.word());
  if (const std::string calendar = calendarIn(arguments); !calendar.empty()) {
    server::moveCalendar(calendar, static_cast<int64_t>(seconds) - 1);
    letDatesBeSeen();
  } else {
    appClock::shiftDate(seconds - 1);
  }
  letClockBeSeen();
}

void phase(Walk&, Arguments& arguments) {
  const std::string name = arguments.word(), calendar = calendarIn(arguments);
  // Noted before the move, so that the client checks its configuration again only if the phase has
  // changed it.
  const std::string version = server::configVersion();
  if (!server::moveToPhase(name, calendar)) throw Failure("no such phase");
  if (server::configVersion() != version) letDatesBeSeen();
  letClockBeSeen();
}

// Where names share a beginning, the longer must be tried first: "expect sent" would otherwise
// match "expect sent once" and take "once" for the code.
const Registered<Command> commands[] = {{"reply", {reply}},
                                        {"push", {push}},
                                        {"expect sent", {expectSent}},
                                        {"expect sent once", {expectSentOnce}},
                                        {"expect not sent", {expectNotSent}},
                                        {"sent", {sent}},
                                        {"clock", {moveClock}},
                                        {"phase", {phase}},
                                        {"net down", {[](Walk&, Arguments&) { script().isDown = true; }}},
                                        {"net up", {[](Walk&, Arguments&) { script().isDown = false; }}}};

}  // namespace
}  // namespace drive
