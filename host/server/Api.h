#pragma once

namespace httplib {
class Server;
}

namespace host {

class Leaderboards;

/// Adds the five paths that the game asks for. A bad query gets the status 400.
void serveApi(httplib::Server& server, Leaderboards& boards);

}  // namespace host
