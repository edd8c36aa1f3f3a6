#include "ProxySetting.h"


#include "Cp1252.h"
#include "PercentCoding.h"
#include "UrlTarget.h"

ProxySetting ParseProxySetting(std::string_view s) {
  ProxySetting r;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  size_t schemeEnd = s.find("://");
  if (schemeEnd != std::string_view::npos) {
    if (cp1252::ToLower(s.substr(0, schemeEnd)) != "http") return r;  // no TLS or SOCKS here: connect directly
    s.remove_prefix(schemeEnd + 3);
  }
  s = s.substr(0, s.find('/'));
  std::string userName, password;
  size_t at = s.rfind('@');
  if (at != std::string_view::npos) {
    std::string_view userInfo = s.substr(0, at);
    size_t colon = userInfo.find(':');
    userName = PercentDecode(userInfo.substr(0, colon));
    password = colon == std::string_view::npos ? "" : PercentDecode(userInfo.substr(colon + 1));
    s.remove_prefix(at + 1);
  }
  std::string_view host = s, port;
  bool hasPort = false;
  if (s.starts_with("[")) {  // IPv6 literal
    size_t close = s.find(']');
    if (close == std::string_view::npos) return r;
    host = s.substr(1, close - 1);
    std::string_view rest = s.substr(close + 1);
    if (rest.starts_with(":")) {
      hasPort = true;
      port = rest.substr(1);
    }
  } else {
    size_t colon = s.find(':');
    if (colon != std::string_view::npos) {
      host = s.substr(0, colon);
      port = s.substr(colon + 1);
      hasPort = true;
    }
  }
  if (host.empty()) return r;
  r.Server = std::string(host);
  // A port that is not a number in range leaves 0, which every request reports.
  r.Port = hasPort ? PortNumber(port) : 80;
  r.UserName = userName;
  r.Password = password;
  r.Use = true;
  return r;
}
