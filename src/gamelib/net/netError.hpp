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
void showError2(const std::string& text, const std::string& rawAnswer);
// Unless that scene is showing.
void goToLoginFrom(const std::string& sceneName);

}  // namespace gNet
