/*
 * Adds the commands that look at the client's screen and log. The "expect" ones check once, as
 * things stand, and throw Failure with the reason when they do not hold; only "await text" gives
 * the client time to get there. The others print JSON to standard output, one line each, or save a
 * photograph.
 */
#include <iostream>

#include "drive/screen.hpp"
#include "drive/walk.hpp"
#include "platform/render/graphics.hpp"

namespace drive {
namespace {

void expectText(Walk&, Arguments& arguments) {
  if (!showsText(arguments.word())) throw Failure("no visible text holds it");
}

void expectNoText(Walk&, Arguments& arguments) {
  if (showsText(arguments.word())) throw Failure("a visible text holds it");
}

void awaitText(Walk&, Arguments& arguments) {
  // The word is read once and kept in the closure, since the condition is tried again and again
  // while waiting.
  const auto isShown = [text = arguments.word()] {
    // A text out of view is scrolled to and then looked for again, because finding it in a list
    // does not yet prove that it is visible.
    return showsText(text) || (scrollToText(text) && showsText(text));
  };
  if (!waitUntil(isShown, 30s)) throw Failure("it did not show in 30 s");
}

bool showsTag(const std::string& tag) {
  return std::ranges::any_of(sights(), [&](const Sight& sight) { return sight.tag == tag; });
}

void expectTag(Walk&, Arguments& arguments) {
  if (!showsTag(arguments.word())) throw Failure("nothing visible has that tag");
}

void expectNoTag(Walk&, Arguments& arguments) {
  if (showsTag(arguments.word())) throw Failure("something visible has that tag");
}

void expectScene(Walk&, Arguments& arguments) {
  const std::string top = frontScene();
  if (top != arguments.word()) throw Failure("the scene is " + top);
}

void expectError(Walk&, Arguments& arguments) {
  if (!takeError(arguments.word())) throw Failure("no such error was logged");
}

void texts(Walk&, Arguments&) { std::cout << Value::listOf(visibleTexts()).toJson() << '\n'; }

void printStats(Walk&, Arguments&) { std::cout << stats().toJson() << '\n'; }

void shot(Walk& walk, Arguments& arguments) {
  const std::string name = arguments.word();
  // The index of photographs gathers PNG files by their extension.
  if (!name.ends_with(".png")) throw Failure("a photograph's name ends in .png: " + name);
  // "home.png" goes into the walk's folder for shots, while a name that starts with a slash is
  // taken as a full path.
  const std::string path = name.starts_with('/') ? name : walk.shotFolder() + "/" + name;
  if (!graphics::captureScreen().save(path)) throw Failure("cannot write " + path);
}

const Registered<Command> commands[] = {{"expect text", {expectText}},    {"expect no text", {expectNoText}},
                                        {"await text", {awaitText}},      {"expect tag", {expectTag}},
                                        {"expect no tag", {expectNoTag}}, {"expect scene", {expectScene}},
                                        {"expect error", {expectError}},  {"texts", {texts}},
                                        {"stats", {printStats}},          {"shot", {shot}}};

}  // namespace
}  // namespace drive
