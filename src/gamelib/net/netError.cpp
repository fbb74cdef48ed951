/*
 * Shows the dialogs of failed requests and decides where their OK leads. A status that ends the
 * session goes to the login, and any other hands the reply back to the caller. The dialogs share
 * the alert group and empty it first, so a later error replaces an earlier one.
 */
#include "gamelib/net/netError.hpp"

#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "model/userModel.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "proto/longConnect.hpp"
#include "tools/mainGroup.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

namespace gNet {
namespace {

bool endsSession(const Value& reply) {
  const int stat = reply["stat"].asInt();
  return stat == status::loginAgain || stat == status::restart || stat == status::linkLost ||
         stat == status::expelled;
}

std::vector<DialogLine> linesOf(const std::string& text, std::string_view separator) {
  const auto pieces = stringUtil::split(text, separator);
  return {pieces.begin(), pieces.end()};
}

void haveChecked(const std::string& rawAnswer) {
  // Strict JSON rejects a trailing comma, so "[1,2,]" becomes "[1,2]" before the file is written.
  const std::string tidied = stringUtil::replaceAll(stringUtil::replaceAll(rawAnswer, ",]", "]"), "\t", "");
  filelib::write(storage::documentsPath("jsonCheck.txt"), tidied);
  native::openURL(settings::all()["jsonCheckUrl"].text());
}

}  // namespace

Hooks& hooks() { return state<Hooks>(); }

void showError(const std::string& text, const Value& reply, Handler onOk, bool isNetError) {
  // Stopped at once, without waiting for the player to answer the dialog.
  if (endsSession(reply)) {
    userModel::stopLoop();
    longConnect::closeSocket();
  }
  showErrorDialog(text, reply, onOk, isNetError);
}

void showErrorDialog(const std::string& text, const Value& reply, Handler onOk, bool isNetError) {
  const auto confirm = [=] {
    // `onOk` does not run when the session ends, so a caller cannot rely on it for its own tidying
    // up.
    if (!endsSession(reply)) return onOk(reply);
    hooks().goToLogin(reply["stat"] == status::loginAgain);
  };
  const auto show = [=] {
    // Emptied at the moment of showing, because another dialog may have opened during the five
    // seconds that a lost link waits.
    alertGroup().removeChildren();
    gUI::showTextOption({.texts = linesOf(text, "#"),
                         .okListener = confirm,
                         .showType = ShowType::okOnly,
                         .isNetError = isNetError,
                         .parent = alertGroup()});
  };
  if (reply["stat"] != status::linkLost) return show();
  alertGroup().removeChildren();
  stage().after(5s, show);
}

// OK goes to the login, while the other button saves the raw answer to a file and opens the page
// that checks it.
void showDecodeError(const std::string& text, const std::string& rawAnswer) {
  setFlag(PlayerFlag::isPlay, false);
  alertGroup().removeChildren();
  gUI::showTextOption({.texts = linesOf(text, "\n"),
                       .okListener = [] { hooks().goToLogin(true); },
                       .cancelListener = [rawAnswer] { haveChecked(rawAnswer); },
                       .cancelText = "校验",
                       .parent = alertGroup()});
}

}  // namespace gNet
