#pragma once

#include <set>

#include "gamelib/media/downloadProgress.hpp"
#include "scene/home/entryBar/entryBar.hpp"
#include "tools/downloadMod.hpp"
#include "util/value.hpp"

namespace entryBar {

struct Bar;
class DrawEntry;

// Opens the layered draws, whose art has to be downloaded first. Several packs share one progress bar.
class DrawPacks {
 public:
  DrawPacks(EntryBar view, const Bar& bar);

  void open(int activityID);

 private:
  struct Draw {
    int id = 0;
    std::string name;
  };

  void load(const Draw& draw, const Value& pack);
  void onEvent(const Draw& draw, const downloadMod::Event& event);
  void endTransfer(int activityID);
  void endLoading(int activityID);
  // Null for a draw that opened after the bar was made.
  DrawEntry* entryOf(int activityID) const;

  EntryBar view_;
  const Bar& bar_;
  userModel::DownloadProgress& progress_;
  // Until the pack is unpacked, and until its zip has come.
  std::set<int> loading_, transferring_;
  double sumCurProgress_ = 0;
};

}  // namespace entryBar
