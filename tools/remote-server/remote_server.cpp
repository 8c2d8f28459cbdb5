// Serves the sample remote documents on loopback so the game can run against
// real remote data on one machine. See README.md.
#include <httplib.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr int kDefaultPort = 8765;

int Usage() {
  std::cerr << "usage: remote-server [--port N] [--root FOLDER]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int port = kDefaultPort;
  std::string root = GAME_REMOTE_ROOT;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--port") {
      port = std::atoi(argv[i + 1]);
    } else if (option == "--root") {
      root = argv[i + 1];
    } else {
      return Usage();
    }
  }
  if (argc % 2 == 0 || port <= 0 || port > 65535) return Usage();

  httplib::Server server;
  // The mount refuses paths that leave the folder.
  if (!server.set_mount_point("/", root)) {
    std::cerr << "remote-server: cannot serve " << root << '\n';
    return 1;
  }
  server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
    std::cout << request.method << ' ' << request.path << ' ' << response.status << std::endl;
  });
  std::cout << "serving " << root << " on http://127.0.0.1:" << port << "/" << std::endl;
  if (!server.listen("127.0.0.1", port)) {
    std::cerr << "remote-server: cannot listen on port " << port << '\n';
    return 1;
  }
  return 0;
}
