/*
 * Registers the commands that start the client afresh and check what it leaves behind: analytics
 * records, files among its documents and a request to exit. Both ways of starting go through
 * start, which replaces the whole context, so what the old client held in memory is gone and only
 * kept documents carry over.
 */
#include "app/app.hpp"
#include "drive/walk.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "server/analytics.hpp"
#include "util/filelib.hpp"

namespace drive {
namespace {

void start(Walk& walk, Walk::Documents documents, const Value& changedSettings) {
  walk.restart(documents);
  // Must follow walk.restart, since the new Headless loads the default settings and would
  // overwrite these, and precede app::start, so that the client starts with them.
  settings::set(Value(settings::all()).merge(changedSettings));
  app::start();
}

void boot(Walk& walk, Arguments& arguments) { start(walk, Walk::Documents::emptied, arguments.json()); }

void restart(Walk& walk, Arguments& arguments) {
  // Sent while the old client still exists; start destroys it first of all.
  native::events().suspend.emit();
  start(walk, Walk::Documents::kept, arguments.json());
}

// Takes the records up to it, so that a row of these also checks the order.
void expectLog(Walk&, Arguments& arguments) {
  // The slash makes the name match a whole last part of the path: "login" finds "/a/login" but not
  // "/a/relogin".
  const std::string name = "/" + arguments.word();
  auto& records = server::analytics();
  const auto found =
      std::ranges::find_if(records, [&](const auto& record) { return record.path.ends_with(name); });
  // With records a, b and c, expecting b leaves only c, so expecting a afterwards fails.
  if (found != records.end()) return void(records.erase(records.begin(), found + 1));
  Value paths = Value::list();
  for (const server::LogRecord& record : records) paths.push(record.path);
  throw Failure("logged since: " + paths.toJson());
}

// Compares only the fields given; with {} it is enough that the file can be read.
void expectFile(Walk&, Arguments& arguments) {
  const auto content = storage::read({arguments.word(), BaseDir::documents});
  if (!content) throw Failure("no such file");
  for (const auto& [name, value] : arguments.json().fields()) {
    if (Value::fromJson(*content)[name] != value) throw Failure("it holds " + *content);
  }
}

void expectNoFile(Walk&, Arguments& arguments) {
  if (storage::exists({arguments.word(), BaseDir::documents})) throw Failure("the file is there");
}

void expectExit(Walk&, Arguments&) {
  // Frames run for up to a second, as the request may come some frames after the step that causes
  // it.
  if (!waitUntil(&native::isExitRequested, 1s)) throw Failure("the client keeps running");
}

const Registered<Command> commands[] = {{"boot", {boot}},
                                        {"restart", {restart}},
                                        {"expect log", {expectLog}},
                                        {"expect file", {expectFile}},
                                        {"expect no file", {expectNoFile}},
                                        {"expect exit", {expectExit}}};

}  // namespace
}  // namespace drive
