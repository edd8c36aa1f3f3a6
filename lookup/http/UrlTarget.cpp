#include "UrlTarget.h"

namespace {
constexpr std::string_view kScheme = "http://";
}

UrlTarget SplitUrl(std::string_view url) {
  if (url.starts_with(kScheme)) url.remove_prefix(kScheme.size());
  UrlTarget t;
  t.Port = 80;
  size_t slash = url.find('/');
  if (slash == std::string_view::npos) {
    t.RemoteHost = std::string(url);
    t.RequestPath = "/";
  } else {
    t.RemoteHost = std::string(url.substr(0, slash));
    t.RequestPath = std::string(url.substr(slash));
  }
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
