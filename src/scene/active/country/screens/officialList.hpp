#pragma once

#include <map>
#include <optional>

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"

namespace country {

class CountryViewModel;
struct HolderRow;
struct PostRow;

inline constexpr int officialListIndex = 24;

// The monarch, the court and every post with its seats; the monarch appoints and renames from here.
class OfficialPage {
 public:
  OfficialPage(Popup popup, Prefab page, CountryViewModel& model);

  // Scrolls towards the post's section (the top for a court post, nowhere for 0) and builds every section
  // again.
  void refreshList(int target = 0);

  Popup popup;
  Prefab page;
  CountryViewModel& model;
  bool isMonarch = false;

 private:
  double buildCourt(Node sections, double top);
  cui::Bindings cardBindings(int post, const std::optional<HolderRow>& holder) const;
  double buildPost(Node sections, double top, const PostRow& post);
  void fillSeat(Prefab seat, const PostRow& post, const HolderRow* holder);
  void openHolder(const HolderRow& holder);
  void openSearch(int post);
  void rename(int post);

  std::map<int, double> sectionTops_;  // by post, as last built
};

void showOfficialList(Node parent, CountryViewModel& model, Callback onClose);

}  // namespace country
