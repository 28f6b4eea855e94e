// SPDX-License-Identifier: MIT
// Classes that take std::cout over while they live: point it at another
// buffer, capture what is written and count the flushes, or restore its
// format afterwards.
#ifndef RAC_MODEL_COUT_CAPTURE_H
#define RAC_MODEL_COUT_CAPTURE_H

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

// Points std::cout at another buffer while the object lives; afterwards its
// own buffer and a good state come back.
class CoutRedirect {
 public:
  explicit CoutRedirect(std::streambuf* buffer) : saved_(std::cout.rdbuf(buffer)) {}
  ~CoutRedirect() { std::cout.rdbuf(saved_); }  // also clears the state
  CoutRedirect(const CoutRedirect&) = delete;
  CoutRedirect& operator=(const CoutRedirect&) = delete;

 private:
  std::streambuf* saved_;
};

// Restores std::cout's format (flags, fill, width, precision, locale and
// exception mask) when the object ends, for tests that change it.
class CoutFormatGuard {
 public:
  CoutFormatGuard() { format_.copyfmt(std::cout); }
  ~CoutFormatGuard() { std::cout.copyfmt(format_); }
  CoutFormatGuard(const CoutFormatGuard&) = delete;
  CoutFormatGuard& operator=(const CoutFormatGuard&) = delete;

 private:
  std::ios format_{nullptr};
};

// Sends std::cout into a buffer while the object lives, counting flushes.
class CoutCapture {
 public:
  [[nodiscard]] std::string text() const { return buffer_.str(); }
  [[nodiscard]] int flushes() const { return buffer_.syncs; }

 private:
  struct CountingBuffer : std::stringbuf {
    int syncs = 0;
    int sync() override {
      ++syncs;
      return std::stringbuf::sync();
    }
  };
  CountingBuffer buffer_;
  CoutRedirect redirect_{&buffer_};
};

#endif  // RAC_MODEL_COUT_CAPTURE_H
