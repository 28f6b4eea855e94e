// SPDX-License-Identifier: MIT
// One check of Rac against the exact model, shared by the differential test
// and the fuzzer: for one set of operands, every construction, operator, lnko
// and flush that can be asked of them.
#ifndef RAC_TESTS_SUPPORT_MODEL_CHECK_H
#define RAC_TESTS_SUPPORT_MODEL_CHECK_H

#include <sstream>
#include <string>

#include "rac_outcome.h"
#include "wide_reference.h"

namespace model_check {

// How many times Kiir flushes for Rac(p, q): once for a bare integer, never
// for a bracketed form; "raises ..." when there is no such value.
inline std::string kiirFlushes(int p, int q) {
  return outcomeOf([=] {
    Rac r(p, q);
    CoutCapture capture;
    r.Kiir();
    return std::to_string(capture.flushes());
  });
}

inline std::string expectedKiirFlushes(int p, int q) {
  const std::string error = wide_reference::constructionError(p, q);
  return !error.empty() ? error : q == 1 ? "1" : "0";
}

// The first place where Rac and the model disagree on o, described, or ""
// when they agree everywhere.
inline std::string firstMismatch(const Operands& o) {
  std::string mismatch;
  const auto compare = [&](const std::string& what, const std::string& actual,
                           const std::string& expected) {
    if (mismatch.empty() && actual != expected) {
      std::ostringstream text;
      text << what << " on " << o << ": got \"" << actual << "\", expected \"" << expected << "\"";
      mismatch = text.str();
    }
  };
  compare("Rac(a.sz, a.n)", constructed(o.aSz, o.aN), wide_reference::constructed(o.aSz, o.aN));
  compare("Rac(b.sz, b.n)", constructed(o.bSz, o.bN), wide_reference::constructed(o.bSz, o.bN));
  for (const char op : kOperators) {
    compare(std::string("operator") + op, outcome(o, op), wide_reference::outcome(o, op));
  }
  compare("lnko(a.sz, b.sz)", lnkoOutcome(o.aSz, o.bSz), wide_reference::lnkoOutcome(o.aSz, o.bSz));
  compare("lnko(a.sz, a.n)", lnkoOutcome(o.aSz, o.aN), wide_reference::lnkoOutcome(o.aSz, o.aN));
  compare("Kiir's flushes for a", kiirFlushes(o.aSz, o.aN), expectedKiirFlushes(o.aSz, o.aN));
  return mismatch;
}

}  // namespace model_check

#endif  // RAC_TESTS_SUPPORT_MODEL_CHECK_H
