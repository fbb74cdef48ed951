#include "app/app.hpp"

#include "app/gameMain.hpp"
#include "app/mainProxy.hpp"
#include "boot_model/loadTools.hpp"
#include "platform/storage/resources.hpp"
#include "platform/system/settings.hpp"

namespace {

// Read past the module loader: the update tree must not speak for the package.
int64_t packageVersion() {
  const auto shipped = storage::read({"assets/data/runtimeData.json", BaseDir::resource});
  return Value::fromJson(shipped.value_or("")).merge(settings::all()["build"])["ver"].integer();
}

}  // namespace

void app::start() {
  if (!loadTools::isOpenHotUpdate()) return game_main::start();
  storage::scanUpdateTree();
  main_proxy::main(packageVersion());
}
