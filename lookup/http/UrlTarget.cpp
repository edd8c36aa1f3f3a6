#include "UrlTarget.h"

namespace {
constexpr std::string_view kScheme = "http://";
}

int PortNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return 0;
  int port = 0;
  for (char c : digits) port = port * 10 + (c - '0');
  return port <= 65535 ? port : 0;
}

UrlTarget SplitUrl(std::string_view url) {
  if (url.starts_with(kScheme)) url.remove_prefix(kScheme.size());
  UrlTarget t;
  t.Port = 80;
  size_t slash = url.find('/');
  std::string_view authority = url.substr(0, slash);
  t.RequestPath = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
  // "host:port": digits after the last colon name the port (0, which no
  // connection takes, when out of range). Other text after a colon stays
  // part of the host name.
  size_t colon = authority.rfind(':');
  std::string_view digits = colon == std::string_view::npos ? std::string_view() : authority.substr(colon + 1);
  if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
    authority = authority.substr(0, colon);
    t.Port = PortNumber(digits);
  }
  // An IPv6 literal is written in brackets.
  if (authority.size() > 2 && authority.front() == '[' && authority.back() == ']')
    authority = authority.substr(1, authority.size() - 2);
  t.RemoteHost = std::string(authority);
  return t;
}

bool SetProxyTarget(std::string_view url, const std::string& proxyServer, int proxyPort,
                    UrlTarget& target) {
  if (proxyServer.empty() || proxyPort <= 0) return false;
  target.RemoteHost = proxyServer;
  target.Port = proxyPort;
  target.RequestPath = url.starts_with(kScheme) ? std::string(url)
                                                : std::string(kScheme) + std::string(url);
  return true;
}
