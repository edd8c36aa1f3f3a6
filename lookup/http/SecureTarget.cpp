#include "SecureTarget.h"

#include "Cp1252.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (cp1252::ToLower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

std::string_view WithoutScheme(std::string_view url) {
  if (StartsWithNoCase(url, kHttpsScheme)) url.remove_prefix(kHttpsScheme.size());
  else if (StartsWithNoCase(url, "http://")) url.remove_prefix(7);
  return url;
}

}  // namespace

bool IsHttpsUrl(std::string_view url) { return StartsWithNoCase(url, kHttpsScheme); }

UrlTarget SplitHttpsUrl(std::string_view url) {
  url = WithoutScheme(url);
  size_t end = url.find_first_of("/?#");
  std::string_view authority = url.substr(0, end);
  UrlTarget t;
  t.RequestPath = end == std::string_view::npos ? "/" : std::string(url.substr(end));
  if (!t.RequestPath.empty() && t.RequestPath.front() != '/') t.RequestPath = "/" + t.RequestPath;
  size_t at = authority.rfind('@');  // credentials in the URL are not sent
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority, port;
  bool hasPort = false;
  if (authority.starts_with("[")) {
    size_t close = authority.find(']');
    host = authority.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
    if (close != std::string_view::npos && authority.substr(close + 1).starts_with(":")) {
      port = authority.substr(close + 2);
      hasPort = true;
    }
  } else if (size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    hasPort = true;
  }
  t.RemoteHost = std::string(host);
  t.Port = kHttpsPort;
  if (hasPort && !port.empty()) t.Port = PortNumber(port);
  return t;
}

std::string UrlAuthority(std::string_view url) {
  url = WithoutScheme(url);
  std::string_view authority = url.substr(0, url.find_first_of("/?#"));
  size_t at = authority.rfind('@');  // credentials are no part of it
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  return std::string(authority);
}
