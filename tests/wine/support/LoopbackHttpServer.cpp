/*
 * Serves one scripted byte string over Winsock from a background thread. The constructor binds and
 * listens before it starts the thread, so a client may connect as soon as construction has
 * returned. The thread takes connections one after another: it reads the request head, stores it,
 * then sends the response. The stored heads are shared with the test's thread under a mutex, and
 * an atomic flag looked at between short waits ends the loop. The destructor sets that flag, joins
 * the thread and only then closes the listening socket.
 */
#include "support/LoopbackHttpServer.h"

#include <ws2tcpip.h>

namespace wine_test {

namespace {

// Winsock for the process, started with the first server.
struct WinsockSession {
  WinsockSession() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  }
};

constexpr int kPollMs = 50;  // how often the server looks whether it should stop

// Reads the request head (up to the blank line), bounded in size and time.
std::string readRequestHead(SOCKET client) {
  std::string head;
  char block[1024];
  // Only rounds without data count as waits, so a silent client is given up after about 100 x 50
  // ms = 5 s.
  for (int waits = 0; head.find("\r\n\r\n") == std::string::npos && head.size() < 16384 && waits < 100;) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(client, &readable);
    timeval wait{0, kPollMs * 1000};
    if (select(0, &readable, nullptr, nullptr, &wait) <= 0) {
      ++waits;
      continue;
    }
    const int got = recv(client, block, sizeof block, 0);
    if (got <= 0) break;
    head.append(block, got);
  }
  return head;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(unsigned short port, std::string response, bool holdOpen)
    : response_(std::move(response)), holdOpen_(holdOpen) {
  static WinsockSession session;
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener_ == INVALID_SOCKET) return;
  BOOL reuse = TRUE;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&reuse), sizeof reuse);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // On failure no thread is started and the listener is invalid again, which is what isListening()
  // reports.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0) {
    closesocket(listener_);
    listener_ = INVALID_SOCKET;
    return;
  }
  thread_ = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  if (listener_ != INVALID_SOCKET) closesocket(listener_);
}

std::vector<std::string> LoopbackHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::serve() {
  while (!stopping_) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(listener_, &readable);
    timeval wait{0, kPollMs * 1000};
    // The time-out brings the loop back to the flag; a blocking accept could hold up the
    // destructor's join until some client came.
    if (select(0, &readable, nullptr, nullptr, &wait) <= 0) continue;
    SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) continue;
    const std::string head = readRequestHead(client);
    {
      // Recorded before the answer goes out, so a client that has the response finds its request
      // in requests().
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(head);
    }
    for (std::size_t sent = 0; sent < response_.size();) {
      // send may take only part of the bytes, so go on from where it stopped.
      const int wrote = send(client, response_.data() + sent, static_cast<int>(response_.size() - sent), 0);
      if (wrote <= 0) break;
      sent += static_cast<std::size_t>(wrote);
    }
    while (holdOpen_ && !stopping_) Sleep(kPollMs);
    shutdown(client, SD_SEND);
    closesocket(client);
  }
}

std::string httpResponse(const std::string& body, bool withLength) {
  std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n";
  if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return head + "\r\n" + body;
}

unsigned short portOf(const std::string& address) {
  const std::size_t colon = address.find(':', address.find("//") + 2);
  return colon == std::string::npos ? 80 : static_cast<unsigned short>(std::stoi(address.substr(colon + 1)));
}

}  // namespace wine_test
