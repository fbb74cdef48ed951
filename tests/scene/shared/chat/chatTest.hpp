/*
 * Sets up a chat in an otherwise hidden stage and gives tests short steps to open it, speak and
 * look. The bool parameter picks the connection, so one test body can cover both, with either()
 * choosing the text where they differ.
 */
#pragma once

#include "drive/screen.hpp"
#include "model/userModel.hpp"
#include "platform/display/shape.hpp"
#include "scene/shared/chat/embed.hpp"
#include "support/gameTest.hpp"

// A logged-in client with an empty hall for the chat, on the long connection or polling.
class ChatTest : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  ChatTest() {
    walk(isLong() ? "login" : "login\npolling");
    // The hall is made after this loop, so it is not hidden with the rest.
    for (const Node scene : stage().children()) scene.hide();
    hall = newGroup();
    hall.add(newRect(750, 1334)).at(375, 667).setFillColor(Color::hex(0x4A5E5D));
  }

  static bool isLong() { return GetParam(); }
  static std::string either(const char* pushed, const char* polled) { return isLong() ? pushed : polled; }

  void build(chat::ChatOptions options) {
    // The options are a copy, which lets the shared const contest be passed in.
    options.g = hall;
    box = chat::chat(options);
    walk("wait 600");
  }

  void open(const chat::ChatOptions& options) {
    build(options);
    walk("tap _chatBox\nwait 300");
  }

  void say(const std::string& text) {
    walk(concat("tap _input\nwait 20\ntype \"", text, "\"\ntap \"发送\"\nwait 600"));
  }

  // The suffix keeps the two connections from writing over each other's shots.
  void shoot(const char* name) { walk(concat("shot chat_", name, isLong() ? "" : "_polling", ".png")); }

  static Node find(std::string_view tag) {
    for (const drive::Sight& sight : drive::sights()) {
      if (sight.tag == tag) return sight.node;
    }
    return {};
  }

  static int timesShown(const std::string& text) { return std::ranges::count(drive::visibleTexts(), text); }

  const chat::ChatOptions contest{.activityType = 9, .activeType = 401};
  Node hall;
  chat::ChatBox box;
};
