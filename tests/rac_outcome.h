// SPDX-License-Identifier: MIT
// Test helpers that turn what Rac does into text: what Kiir prints, the answer
// of a comparison, or the error raised. Comparing texts gives readable
// failures and lets one table hold every kind of outcome.
#ifndef RAC_TESTS_RAC_OUTCOME_H
#define RAC_TESTS_RAC_OUTCOME_H

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "Rac.h"

// Points std::cout at another buffer while the object lives; afterwards its
// own buffer, format and a good state come back.
class CoutRedirect {
 public:
  explicit CoutRedirect(std::streambuf* buffer) : saved_(std::cout.rdbuf(buffer)) {
    format_.copyfmt(std::cout);
  }
  ~CoutRedirect() {
    std::cout.rdbuf(saved_);  // also clears the state
    std::cout.copyfmt(format_);
  }
  CoutRedirect(const CoutRedirect&) = delete;
  CoutRedirect& operator=(const CoutRedirect&) = delete;

 private:
  std::streambuf* saved_;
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

// What r.Kiir() writes.
inline std::string printed(Rac r) {
  CoutCapture capture;
  r.Kiir();
  return capture.text();
}

inline std::string raised(Rac::Kivetel k) {
  switch (k) {
    case Rac::NullaNevezo:
      return "raises NullaNevezo";
    case Rac::Tulcsordulas:
      return "raises Tulcsordulas";
  }
  return "raises an unknown Kivetel";
}

// Builds a = aSz/aN and b = bSz/bN, applies op (one of + - * / < >) and
// describes the result: the printed value, "true" or "false", or the error
// raised by construction or by the operation.
inline std::string outcome(int aSz, int aN, char op, int bSz, int bN) {
  try {
    Rac a(aSz, aN);
    Rac b(bSz, bN);
    switch (op) {
      case '+':
        return printed(a + b);
      case '-':
        return printed(a - b);
      case '*':
        return printed(a * b);
      case '/':
        return printed(a / b);
      case '<':
        return a < b ? "true" : "false";
      case '>':
        return a > b ? "true" : "false";
      default:
        return std::string("no operator ") + op;
    }
  } catch (Rac::Kivetel k) {
    return raised(k);
  }
}

// The same for construction alone.
inline std::string constructed(int p, int q) {
  try {
    return printed(Rac(p, q));
  } catch (Rac::Kivetel k) {
    return raised(k);
  }
}

// The same for lnko: its value, or the error.
inline std::string lnkoOutcome(int a, int b) {
  try {
    return std::to_string(lnko(a, b));
  } catch (Rac::Kivetel k) {
    return raised(k);
  }
}

#endif  // RAC_TESTS_RAC_OUTCOME_H
