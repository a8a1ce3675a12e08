// The picture servers of http_server.py that never finish a request, as rows of a data-driven test: the
// column "server" holds the path that behaves so, to put after the server's address.
#pragma once

namespace StallingServers {

// "silent": accepts and never answers; "dripping": sends a byte every half second, forever.
void addRows();

} // namespace StallingServers
