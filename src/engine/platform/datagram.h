#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Sends one UDP packet and blocks until the answer. Nothing when the host is unknown, refuses or stays silent.
std::optional<std::string> exchange_datagram(const std::string& host, int port, std::string_view request,
                                             int timeout_ms);

}  // namespace engine
