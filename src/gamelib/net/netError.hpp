#pragma once

#include <string>

#include "gamelib/net/gNet.hpp"

namespace gNet {

// The lines of `text` are split at "#". For a reply whose status ends the session, OK leads to the login
// scene; for any other it calls `onOk` with the reply.
void showError(const std::string& text, const Value& reply = {}, Handler onOk = {}, bool isNetError = false);
// The dialog alone: the poll and the long connection go on.
void showErrorDialog(const std::string& text, const Value& reply, Handler onOk, bool isNetError = false);
// For an answer that cannot be decoded, in the simulator: offers to have the raw text checked.
void showDecodeError(const std::string& text, const std::string& rawAnswer);

// The login scene lies above the channel, so app/ installs the way there.
struct Hooks {
  // Unless the login scene shows; with `staysInRouteScene`, unless the route scene does.
  Fn<void(bool staysInRouteScene)> goToLogin;
};
Hooks& hooks();

}  // namespace gNet
