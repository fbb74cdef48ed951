#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/requests/chat/shortChat.hpp"

using BlackList = std::vector<chat::BlackEntry>;

class BlackListScreen : public Popup {
 public:
  BlackListScreen(Popup popup, Callback refresh) : Popup(popup), refresh_(refresh) {}
  void refresh() const { refresh_(); }

 private:
  Callback refresh_;
};

// Each account on the device has a list of its own.
namespace gUI {

BlackList ownBlackList();
// Replaces the filter that the chat consults.
void setBlackList(const BlackList& list = {});
// Replaces the own list, on the device and in the filter.
void saveOwnBlackList(const BlackList& list);

BlackListScreen chatBlackList(Node g, chat::Catalogue& catalogue = gReq::chatCatalogue());

}  // namespace gUI
