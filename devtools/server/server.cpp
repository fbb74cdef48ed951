#include "server/server.hpp"

#include "platform/codec/crypto.hpp"
#include "platform/codec/gzip.hpp"
#include "platform/system/settings.hpp"
#include "server/script.hpp"
#include "server/tables.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace server {
namespace {

struct Codec {
  explicit Codec(const std::string& body)
      : isCompressed(body.starts_with("zsdat=")), isEnciphered(isCompressed || body.starts_with("shade=")) {}

  // Undoes `encode` in reverse order: base64, AES, then gzip. A step that fails yields an empty
  // text, which goes on to the JSON parser instead of raising an error.
  std::string decode(std::string text) const {
    if (isEnciphered)
      text = crypto::aesDecrypt(crypto::fromBase64(text).value_or(""), key, vector).value_or("");
    return isCompressed ? gzip::decompress(text).value_or("") : text;
  }

  std::string encode(std::string text) const {
    if (isCompressed) text = gzip::compress(text);
    return isEnciphered ? crypto::toBase64(crypto::aesEncrypt(text, key, vector).value_or("")) : text;
  }

  // `isCompressed` must stay declared first: members are initialised in declaration order, and
  // `isEnciphered` is computed from it.
  bool isCompressed, isEnciphered;
  std::string key = settings::all()["cipher"]["key"].text(),
              vector = settings::all()["cipher"]["vector"].text();
};

// The first source that knows the request wins: the test's script, then a registered handler, then
// a fixed answer. A scripted reply returns before the account is looked up.
Value fieldsFor(const Value& request) {
  if (Value scripted = script().hear(request); scripted.isPresent()) return scripted;
  Call call{request["cmd"].text(), request, account(request["guid"].text())};
  if (const Handler* handler = Registered<Handler>::find(call.code)) return handler->answer(call);
  if (Value fixed = fixedAnswer(call.code); fixed.isPresent()) return fixed;
  logging::error("The stand-in server knows no request ", call.code);
  refuse("未知请求 " + call.code);
}

http::Response serveGame(const http::Request& request) {
  const Value payload = payloadOf(request.body);
  if (!payload.isTable()) return {.status = 400};
  if (options().isCipherRequired && !Codec(request.body).isEnciphered) return {.status = 403};
  return {.status = 200, .body = Codec(request.body).encode(answer(payload).toJson())};
}

http::Response takeUpload(const http::Request&) { return {.status = 200}; }

std::string pathOf(const std::string& url) {
  const size_t scheme = url.find("://");
  const size_t start = std::min(url.find('/', scheme == url.npos ? 0 : scheme + 3), url.size());
  return url.substr(start, url.find('?', start) - start);
}

const Registered<Route> routes[] = {{gamePath, {serveGame}}, {"/FileUpload.aspx", {takeUpload}}};

}  // namespace

void refuse(const std::string& message, int stat) { throw Refusal{message, stat}; }

Value answer(const Value& request) try {
  Value fields = fieldsFor(request);
  if (!fields.has("stat")) fields.set("stat", 1);
  return script().tamper ? script().tamper(fields) : fields;
} catch (const Refusal& refusal) {
  return {{"stat", refusal.stat}, {"msg", refusal.message}};
}

Value payloadOf(const std::string& body) {
  // "light=", "shade=" and "zsdat=" are equally long, so one length cuts off whichever head the
  // body has.
  constexpr size_t headLength = std::string_view("light=").size();
  return body.size() < headLength ? Value() : Value::fromJson(Codec(body).decode(body.substr(headLength)));
}

http::Response jsonResponse(const Value& body) { return {.status = 200, .body = body.toJson()}; }

http::Response serve(const http::Request& request) {
  const std::string path = pathOf(request.url);
  const Route* found = nullptr;
  for (const auto& [name, route] : Registered<Route>::all()) {
    // The loop does not stop at a match, so where an exact path and a "/" prefix both fit, the
    // later one in the registry wins.
    if (name == path || (name.ends_with('/') && path.starts_with(name))) found = &route;
  }
  // The 500 stands until the route returns a response to replace it.
  http::Response response{.status = found ? 500 : 404};
  if (found) logging::guarded([&] { response = found->serve(request); });
  return response;
}

Options& options() { return state<Options>(); }
std::string url(const std::string& path) { return concat("http://127.0.0.1:", options().httpPort, path); }
std::string socketAddress() { return concat("127.0.0.1:", options().socketPort); }

}  // namespace server
