/*
 * Makes an emitter from a JSON descriptor, once a bare texture name has been turned into a path in
 * the descriptor's folder.
 */
#include "tools/particleDesigner.hpp"

#include "util/filelib.hpp"
#include "util/logging.hpp"
#include "util/stringUtil.hpp"
#include "util/value.hpp"

Emitter particleDesigner::newEmitter(const Resource& descriptor) {
  Value parameters = Value::fromJson(storage::read(descriptor).value_or(""));
  if (!parameters.isTable()) {
    logging::error("Failed to find particles '", descriptor.name, "'");
    return {};
  }
  const std::string texture = parameters["textureFileName"].text();
  // "fx/fire.json" with "spark.png" gives "fx/spark.png". For a descriptor name without a slash,
  // rfind's npos plus 1 wraps to 0, so nothing is put in front.
  if (!stringUtil::contains(texture, "/")) {
    parameters.set("textureFileName", descriptor.name.substr(0, descriptor.name.rfind('/') + 1) + texture);
  }
  return ::newEmitter(parameters, descriptor.base);
}
