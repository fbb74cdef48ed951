#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/home/entryBar/entryBar.hpp"
#include "scene/home/entryBar/entryRow.hpp"
#include "scene/shared/phaseStrip/entryLock.hpp"

namespace entryBar {

// One button, from one refresh of the bar to the next. It does what its row says; a row that names a `kind`
// gets the subclass registered under that name.
class Entry : public std::enable_shared_from_this<Entry> {
 public:
  Entry(EntryRow row, EntryBar bar);
  virtual ~Entry() = default;

  // What a row with an open gate adds to a new bar. A kind may hide this with its own.
  static std::vector<EntryRow> listed(const EntryRow& row) { return {row}; }

  // False, with nothing built, while the activity is closed.
  bool build(Node parent);
  void showDot();
  const EntryRow& row() const { return row_; }
  Prefab view() const { return view_; }
  // What a touch on the button does, after its sound.
  virtual void tap();

 protected:
  static std::vector<EntryRow> listedIf(bool holds, const EntryRow& row) {
    return holds ? listed(row) : std::vector<EntryRow>();
  }

  // A kind whose look depends on the answer also settles its icon and label here.
  virtual bool isOpen();
  virtual Resource icon() const { return row_.icon; }
  virtual std::optional<ActivityTime> run() const { return ActivityTime::last(row_.run.big, row_.run.small); }
  virtual bool isRed();
  virtual int neededOffice() const;
  // What follows once every test of the tap has passed.
  virtual void enter();

  void showLabel(std::string label);
  // Tells the player, and drops the entry.
  void refuseAsClosed() const;
  std::vector<ActivityTime> openRuns() const;
  // Null when the model does not answer such queries.
  template <class Queries>
  Queries* modelAs() const {
    return dynamic_cast<Queries*>(model_.get());
  }

  EntryRow row_;
  const EntryBar bar_;
  SceneParams params_;

 private:
  using Lock = phaseStrip::EntryLock;

  std::optional<Lock> lock() const;
  bool isStoryPackReady() const;

  const std::shared_ptr<ViewModel> model_;
  std::optional<Lock> builtLock_;
  Prefab view_;
  std::string label_;
  bool hasDot_ = false;
};

bool hasRedFlag(int position);
// The record of a run, named by `base` plus its small type.
bool isRunRaised(int base, const ActivityTime& run);
void toastNotOpen();

struct EntryKind {
  std::vector<EntryRow> (*listed)(const EntryRow&);
  std::shared_ptr<Entry> (*make)(const EntryRow&, EntryBar);
};

// const RegisteredKind<Summit> summit{"summit"};
template <class Kind>
struct RegisteredKind : Registered<EntryKind> {
  explicit RegisteredKind(const std::string& name) : Registered(name, {Kind::listed, make}) {}
  static std::shared_ptr<Entry> make(const EntryRow& row, EntryBar bar) {
    return std::make_shared<Kind>(row, bar);
  }
};

}  // namespace entryBar
