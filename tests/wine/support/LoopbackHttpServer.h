// A small HTTP server on 127.0.0.1 inside the test process, for the online
// check's tests: it answers every connection with the same scripted bytes
// (headers and body as given, so it can leave out the length or send garbage),
// records the requests, and stops when the object goes away.
#pragma once
#include <winsock2.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wine_test {

class LoopbackHttpServer {
 public:
  // Listens on 127.0.0.1:port and answers each connection with `response`, then
  // closes it, or with holdOpen keeps it open and silent until the server stops
  // (a server that never finishes its body).
  LoopbackHttpServer(unsigned short port, std::string response, bool holdOpen = false);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool isListening() const { return listener_ != INVALID_SOCKET; }
  // The request heads received so far (request line and headers).
  std::vector<std::string> requests() const;

 private:
  void serve();

  std::string response_;
  bool holdOpen_ = false;
  SOCKET listener_ = INVALID_SOCKET;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// "HTTP/1.1 200 OK" with the body and, when withLength, its Content-Length.
std::string httpResponse(const std::string& body, bool withLength);

// The port of an "http://127.0.0.1:PORT/..." address.
unsigned short portOf(const std::string& address);

}  // namespace wine_test
