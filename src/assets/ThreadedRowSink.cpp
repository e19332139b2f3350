/*
 * Copies each incoming row into a ring, from which one worker thread passes the rows in order to
 * the target. Both threads share the counts and flags under one mutex and condition variable,
 * waking the other side when it waits or the run ends. begin() comes first, then row() with y
 * counting up from 0, then finish().
 */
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
  readerWaiting_ = true;
  changed_.wait(lock, [&] { return refused_ || queued_ - taken_ < kRingRows; });
  readerWaiting_ = false;
  if (refused_ || y != queued_) return false;
  // Row 70 reuses slot 6 (70 % 64); the wait above ensures row 6 has been taken.
  std::memcpy(ring_.data() + static_cast<std::size_t>(queued_ % kRingRows) * rowBytes_, bgra, rowBytes_);
  ++queued_;
  if (workerWaiting_ && queued_ - taken_ >= kBatchRows) changed_.notify_all();
  return true;
}

void ThreadedRowSink::handOn() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    workerWaiting_ = true;
    changed_.wait(lock, [&] { return closed_ || queued_ - taken_ >= kBatchRows; });
    workerWaiting_ = false;
    if (taken_ == queued_) return;  // closed and drained
    const int first = taken_, end = queued_;
    lock.unlock();
    // Those slots stay the worker's until taken_ moves on: the reader never writes a row not yet taken.
    bool accepted = true;
    for (int y = first; y < end && accepted; ++y)
      accepted = target_.row(y, ring_.data() + static_cast<std::size_t>(y % kRingRows) * rowBytes_);
    lock.lock();
    taken_ = end;
    if (!accepted) refused_ = true;
    if (readerWaiting_ || refused_) changed_.notify_all();
    if (refused_) return;
  }
}

bool ThreadedRowSink::finish() {
  if (worker_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Closing lets the worker take a last batch of fewer than 16 rows; the lock must be released
      // before join(), since the worker needs it to finish.
      closed_ = true;
    }
    changed_.notify_all();
    worker_.join();
  }
  return !refused_;
}
