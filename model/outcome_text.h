// SPDX-License-Identifier: MIT
// Test helpers that turn what Rac does into text: what Kiir prints, the answer
// of a comparison, or the error raised. Comparing texts gives readable
// failures and lets one table hold every kind of outcome.
#ifndef RAC_MODEL_OUTCOME_TEXT_H
#define RAC_MODEL_OUTCOME_TEXT_H

#include <string>

#include "Rac.h"
#include "cout_capture.h"
#include "operands.h"

// What r.Kiir() writes.
inline std::string printed(Rac r) {
  CoutCapture capture;
  r.Kiir();
  return capture.text();
}

// The text of an outcome that raises k, as "raises NullaNevezo".
inline std::string raised(Rac::Kivetel k) {
  switch (k) {
    case Rac::NullaNevezo:
      return "raises NullaNevezo";
    case Rac::Tulcsordulas:
      return "raises Tulcsordulas";
  }
  return "raises an unknown Kivetel";
}

// Whether an outcome text is an error raised, as raised() writes it.
inline bool isRaised(const std::string& outcome) { return outcome.rfind("raises ", 0) == 0; }

// What action returns, or the error it raises. Out of line, so that the
// frame that catches stays small: the unwinder searches a frame's call sites
// one by one, for each error raised.
template <class Action>
[[gnu::noinline]] std::string outcomeOf(Action action) {
  try {
    return action();
  } catch (Rac::Kivetel k) {
    return raised(k);
  }
}

// What Rac(p, q) prints, or the error construction raises.
inline std::string constructed(int p, int q) {
  return outcomeOf([=] { return printed(Rac(p, q)); });
}

// How many times Kiir flushes for Rac(p, q), or the error construction
// raises.
inline std::string kiirFlushes(int p, int q) {
  return outcomeOf([=] {
    Rac r(p, q);
    CoutCapture capture;
    r.Kiir();
    return std::to_string(capture.flushes());
  });
}

// The operators in the order the tests and the fuzzer try them.
constexpr char kOperators[] = {'+', '-', '*', '/', '<', '>'};

// Builds a and b, applies op (one of kOperators) and describes the result:
// the printed value, "true" or "false", or the error raised by construction
// or by the operation.
inline std::string outcome(const Operands& o, char op) {
  return outcomeOf([&]() -> std::string {
    Rac a(o.aSz, o.aN);
    Rac b(o.bSz, o.bN);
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
  });
}

// lnko's value as text, or the error it raises.
inline std::string lnkoOutcome(int a, int b) {
  return outcomeOf([=] { return std::to_string(lnko(a, b)); });
}

#endif  // RAC_MODEL_OUTCOME_TEXT_H
