/*
 * Checks the activeEntries table against the registered models: whatever a row's kind, dot or run
 * records rely on must be a query type its model implements, and the tables it names must be
 * loaded.
 */
#include <map>

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/home/entryBar/entryRow.hpp"
#include "support/gameTest.hpp"

namespace {

using namespace entryBar;

using EntryRows = GameTest;

// Decided by a cast on the object's real type; a null model counts as no.
template <class Queries>
bool answers(const ViewModel* model) {
  return dynamic_cast<const Queries*>(model) != nullptr;
}

// Neither fault shows by itself: the dot stays dark, or every tap asks for a reload.
TEST_F(EntryRows, EveryRegisteredModelHasWhatItsRowAsksFor) {
  // Kinds absent from this map need no query type of their own and are passed over below.
  const std::map<std::string, bool (*)(const ViewModel*)> queriesOfKind{
      {"contestList", answers<OpenRuns>},    {"summit", answers<OpenRuns>},
      {"raiseArmy", answers<OpenRuns>},      {"welfareHub", answers<WelfareHub>},
      {"skinLaunch", answers<SkinLaunches>}, {"layeredDraw", answers<LayeredDraws>}};
  walk("login");
  for (const EntryRow& row : clientData::table("activeEntries").rows<EntryRow>()) {
    const std::shared_ptr<ViewModel> model = gFunc::getModel(row.scene);
    // A row without a model is skipped, its tables included.
    if (!model) continue;
    SCOPED_TRACE(row.scene);
    if (row.ownDot) EXPECT_TRUE(answers<OwnDot>(model.get()));
    if (row.runRecords != 0) EXPECT_TRUE(answers<OpenRuns>(model.get()));
    if (queriesOfKind.contains(row.kind)) EXPECT_TRUE(queriesOfKind.at(row.kind)(model.get())) << row.kind;
    for (const std::string& table : row.tables) EXPECT_TRUE(serverData::has(table)) << table;
  }
}

}  // namespace
