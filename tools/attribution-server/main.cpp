// attribution-server: the attribution endpoint stand-in as a program. It makes a fresh
// certificate, listens on 127.0.0.1, writes the certificate (the authority clients must trust)
// to --ca-out, prints one line "listening https://127.0.0.1:PORT" and serves until its standard
// input closes or it is told to stop (SIGTERM, SIGINT).
//
//   attribution-server --replies replies.json --ca-out /tmp/ca.pem [--port 8443]
//
// Exit codes: 0 stopped; 2 a bad command line or reply table; 3 the port cannot be bound.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "AttributionServer.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;
void OnSignal(int) { stopSignal = 1; }

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string repliesFile, caOut;
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--replies" && hasValue) {
      repliesFile = argv[++i];
    } else if (a == "--ca-out" && hasValue) {
      caOut = argv[++i];
    } else if (a == "--port" && hasValue) {
      try {
        port = std::stoi(argv[++i]);
      } catch (...) {
        port = -1;
      }
      if (port < 0 || port > 65535) {
        std::cerr << "--port: give a port number from 0 to 65535\n";
        return 2;
      }
    } else {
      std::cerr << "usage: attribution-server [--replies FILE] [--ca-out FILE] [--port N]\n";
      return 2;
    }
  }
  velorim::tools::AttributionServer server;
  if (!repliesFile.empty()) {
    std::string text, error;
    if (!ReadFile(repliesFile, text) || !server.SetReplies(text, &error)) {
      std::cerr << "--replies: cannot read '" << repliesFile << "' (a JSON object of id -> reply)\n";
      return 2;
    }
  }
  if (!caOut.empty()) {
    std::ofstream out(caOut, std::ios::binary | std::ios::trunc);
    out << server.caCertificatePem();
    if (!out) {
      std::cerr << "--ca-out: cannot write '" << caOut << "'\n";
      return 2;
    }
  }
  if (!server.Start(port)) {
    std::cerr << "attribution-server: cannot listen on 127.0.0.1:" << port << "\n";
    return 3;
  }
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  std::cout << "listening " << server.Url() << std::endl;
  // Standard input closing (the parent went away) ends the server too.
  std::thread stdinWatch([] {
    while (std::fgetc(stdin) != EOF) {
    }
    stopSignal = 1;
  });
  stdinWatch.detach();
  while (!stopSignal) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  server.Stop();
  return 0;
}
