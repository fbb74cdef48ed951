#include "boot_model/bootConfig.hpp"

#include "platform/storage/resources.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"
#include "util/value.hpp"

namespace main_proxy {
namespace {

std::string filePath() { return storage::documentsPath("boot_config.dt"); }

void write(const BootConfig& config) {
  const Value record{
      {"isDoneUnZip", config.isDoneUnZip}, {"fixPackName", config.fixPackName}, {"ver", config.ver}};
  filelib::write(filePath(), record.toJson());
}

struct Stored {
  Stored() {
    const Value record = Value::fromJson(filelib::read(filePath()).value_or(""));
    config = {record["isDoneUnZip"].flag(), record["fixPackName"].text(), record["ver"].integer()};
    if (!record.isTable()) write(config);
    filelib::makeDir(storage::documentsPath("fix"));
  }

  BootConfig config;
};

}  // namespace

BootConfig& bootConfig() { return state<Stored>().config; }
void saveBootConfig() { write(bootConfig()); }

void setCurVer(int64_t version) {
  if (isPakVerLessDocVer(version)) return;
  bootConfig().ver = version;
  saveBootConfig();
}

bool isPakVerLessDocVer(int64_t version) { return version <= bootConfig().ver; }

}  // namespace main_proxy
