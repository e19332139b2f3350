// Hands rows on to another sink on a thread of its own, so that a picture's
// rows are reduced while the next ones are still being inflated: the reader
// and the reducer each take about half of a large PNG's time. Rows wait in a
// small ring of copies and are taken in batches, since each wake-up of the
// other thread costs far more than a row under some systems' thread
// libraries; begin() is passed on at once, on the caller's thread.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "assets/PngRowReader.h"

class ThreadedRowSink : public PngRowSink {
 public:
  explicit ThreadedRowSink(PngRowSink& target) : target_(target) {}
  ~ThreadedRowSink() override { finish(); }
  bool begin(int width, int height, bool alphaChannel) override;
  // Waits while the ring is full; false once the target has said no.
  bool row(int y, const std::uint8_t* bgra) override;
  // Waits for the rows handed on so far; true when the target took every one.
  bool finish();

 private:
  void handOn();

  static constexpr int kRingRows = 64;
  static constexpr int kBatchRows = 16;  // rows that wake the worker
  PngRowSink& target_;
  std::size_t rowBytes_ = 0;
  std::vector<std::uint8_t> ring_;
  int queued_ = 0, taken_ = 0;  // rows put in and rows handed on, counted from the first
  bool closed_ = false, refused_ = false, readerWaiting_ = false, workerWaiting_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread worker_;
};
