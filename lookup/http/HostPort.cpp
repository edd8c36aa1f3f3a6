#include "HostPort.h"

HostPort SplitHostPort(std::string_view a) {
  HostPort r;
  if (a.starts_with("[")) {
    size_t close = a.find(']');
    if (close == std::string_view::npos) {
      r.Valid = false;
      r.Host = a.substr(1);
      return r;
    }
    r.Host = a.substr(1, close - 1);
    std::string_view rest = a.substr(close + 1);
    if (rest.starts_with(":")) {
      r.HasPort = true;
      r.Port = rest.substr(1);
    }
    return r;
  }
  size_t colon = a.find(':');
  if (colon == std::string_view::npos || a.find(':', colon + 1) != std::string_view::npos) {
    r.Host = a;
    return r;
  }
  r.Host = a.substr(0, colon);
  r.Port = a.substr(colon + 1);
  r.HasPort = true;
  return r;
}
