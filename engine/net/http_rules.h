#pragma once

#include <string>

#include "engine/net/http_client.h"

namespace engine {

// The request rules every transport of HttpClient keeps (libcurl on the
// desktop, the browser's fetch in the web build).

// Only https:// addresses are ever sent (the scheme in any case).
bool IsHttps(const std::string& url);

// The path of the address only: the service's host is a build setting that
// stays out of the log, like its secrets.
std::string PathOf(const std::string& url);

// The form as the debug log shows it, the secret fields' values masked.
std::string MaskedForm(const HttpRequest& request);

}  // namespace engine
