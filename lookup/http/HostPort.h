#pragma once
// The one splitter of "host[:port]" texts in the HTTP client: URL
// authorities, proxy settings and no_proxy entries.
#include <string_view>

struct HostPort {
  std::string_view Host;      // an IPv6 literal without its brackets
  std::string_view Port;      // the text after the colon; empty when none
  bool HasPort = false;       // a colon followed the host
  bool Valid = true;          // false: a "[" without its "]"
};

// "host", "host:port", "[v6]" or "[v6]:port". A text with more than one
// colon and no brackets is an IPv6 literal without a port.
HostPort SplitHostPort(std::string_view authority);
