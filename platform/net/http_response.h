#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class HttpResult {
  Success,
  ConnectionError,  // no response: refused, unreachable, TLS failure, timed out
  ProtocolError,    // an HTTP error status (400 and above)
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  long status = 0;
  std::vector<uint8_t> body;
  std::string error;  // a short reason, without the address

  std::string Text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine
