// SPDX-License-Identifier: MIT
// One check of Rac against the exact model, shared by the differential test
// and the fuzzer. For one set of operands a = aSz/aN and b = bSz/bN it
// compares: the construction of a and of b with what Kiir prints for each,
// and how often Kiir flushes for each; every operator of kOperators on a and
// b; and lnko on each of the six pairs of the four parts.
#ifndef RAC_MODEL_MODEL_CHECK_H
#define RAC_MODEL_MODEL_CHECK_H

#include <sstream>
#include <string>

#include "exact_model.h"
#include "outcome_text.h"

namespace model_check {

// The first place where Rac and the model disagree on o, described, or ""
// when they agree everywhere.
//
// Rac's constructor is a function of its two parts alone, and Kiir's flushes
// and every operator construct a and b (in that order) before anything else.
// So where constructing a or b raises, their outcomes on Rac are that first
// error, already raised once by the construction's own comparison: they are
// compared from it, without raising it again for each of them (exceptions
// are the bulk of the check's time, the most under an emulator). Each is
// still compared with the model's own answer.
inline std::string firstMismatch(const Operands& o) {
  std::string mismatch;
  // The label's parts are put together only for a disagreement.
  const auto compare = [&](const std::string& actual, const std::string& expected,
                           const auto&... label) {
    if (mismatch.empty() && actual != expected) {
      std::ostringstream text;
      (text << ... << label);
      text << " on " << o << ": got \"" << actual << "\", expected \"" << expected << "\"";
      mismatch = text.str();
    }
  };
  const struct {
    const char* name;
    int sz, n;
  } values[] = {{"a", o.aSz, o.aN}, {"b", o.bSz, o.bN}};
  std::string constructionError;  // the first of a's and b's, if any
  for (const auto& v : values) {
    const std::string made = constructed(v.sz, v.n);
    compare(made, exact_model::constructed(v.sz, v.n), "Rac(", v.name, ")");
    const bool raises = isRaised(made);
    compare(raises ? made : kiirFlushes(v.sz, v.n), exact_model::kiirFlushes(v.sz, v.n),
            "Kiir's flushes for ", v.name);
    if (raises && constructionError.empty()) {
      constructionError = made;
    }
  }
  for (const char op : kOperators) {
    compare(constructionError.empty() ? outcome(o, op) : constructionError,
            exact_model::outcome(o, op), "operator", op);
  }
  const struct {
    const char* name;
    int x, y;
  } pairs[] = {{"a.sz, a.n", o.aSz, o.aN}, {"a.sz, b.sz", o.aSz, o.bSz},
               {"a.sz, b.n", o.aSz, o.bN}, {"a.n, b.sz", o.aN, o.bSz},
               {"a.n, b.n", o.aN, o.bN},   {"b.sz, b.n", o.bSz, o.bN}};
  for (const auto& p : pairs) {
    compare(lnkoOutcome(p.x, p.y), exact_model::lnkoOutcome(p.x, p.y), "lnko(", p.name, ")");
  }
  return mismatch;
}

}  // namespace model_check

#endif  // RAC_MODEL_MODEL_CHECK_H
