#include "assets/ThreadedRowSink.h"

#include <cstring>
#include <system_error>

bool ThreadedRowSink::begin(int width, int height, bool alphaChannel) {
  if (!target_.begin(width, height, alphaChannel)) return false;
  rowBytes_ = static_cast<std::size_t>(width) * 4;
  ring_.assign(rowBytes_ * kRingRows, 0);
  try {
    worker_ = std::thread(&ThreadedRowSink::handOn, this);
  } catch (const std::system_error&) {
    return false;  // no thread to be had: the read stops as if out of memory
  }
  return true;
}

bool ThreadedRowSink::row(int y, const std::uint8_t* bgra) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [&] { return refused_ || queued_ - taken_ < kRingRows; });
  if (refused_ || y != queued_) return false;
  std::memcpy(ring_.data() + static_cast<std::size_t>(queued_ % kRingRows) * rowBytes_, bgra, rowBytes_);
  ++queued_;
  changed_.notify_all();
  return true;
}

void ThreadedRowSink::handOn() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return closed_ || taken_ < queued_; });
    if (taken_ == queued_) return;  // closed and drained
    const int y = taken_;
    lock.unlock();
    // The slot stays the worker's until taken_ moves on: the reader never writes a row not yet taken.
    const bool accepted = target_.row(y, ring_.data() + static_cast<std::size_t>(y % kRingRows) * rowBytes_);
    lock.lock();
    ++taken_;
    if (!accepted) refused_ = true;
    changed_.notify_all();
    if (refused_) return;
  }
}

bool ThreadedRowSink::finish() {
  if (worker_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closed_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }
  return !refused_;
}
