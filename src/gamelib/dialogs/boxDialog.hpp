#pragma once

#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rowView.hpp"

// The usual dialog: a new-style frame in a pop-up, with a title and a working close button.
//   gNewUI::openBox({.size = 4, .title = "assets/.../cn_rank.png"})
//       .addList({.rowHeight = 120, .rowNum = count, .createItemFunc = fillRow});
struct BoxDialog {
  struct Options {
    int size = 3;       // 1 to 5
    std::string title;  // a picture
    PopupOptions popup;
  };

  Popup popup;
  CommonBox box;  // content goes here; the origin is the middle of the title bar

  // Fills the base panel; a width or height that is left out is the panel's.
  RowView addList(RowViewOptions options) const;
};

// How the server-list popup looks where an activity has its own.
struct MoreAreasLook {
  std::string title;        // a picture in place of the usual one
  double top = 20;          // above the first line
  int frame = 0;            // a common frame of this size, under `title`, in place of the servers box
  double listHeight = 290;  // of the list in such a frame
  // An old-style frame so wide and high in place of the servers box, its list `listHeight` high.
  std::optional<Size> oldFrame;
  std::string plate;  // in such a frame, a nine-slice picture 660 x 500 behind the list
};

namespace gNewUI {

BoxDialog openBox(const BoxDialog::Options& options);
// Every server of a cross-server activity, for when one line cannot hold them.
Popup createMoreAreaView(Node parent, const std::string& servers, const MoreAreasLook& look = {});
// Several texts one under the other, such as the servers of each camp.
Popup createMoreAreaView(Node parent, const std::vector<std::string>& texts, const MoreAreasLook& look = {});
// The battlefield frame 709 x 593 over a list 640 x 475, with a plate behind the list where one is given.
MoreAreasLook battlefieldAreas(std::string title, double top = 20, std::string plate = {});

}  // namespace gNewUI
