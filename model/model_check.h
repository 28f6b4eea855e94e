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
  const struct {
    const char* name;
    int sz, n;
  } values[] = {{"a", o.aSz, o.aN}, {"b", o.bSz, o.bN}};
  for (const auto& v : values) {
    compare(std::string("Rac(") + v.name + ")", constructed(v.sz, v.n),
            exact_model::constructed(v.sz, v.n));
    compare(std::string("Kiir's flushes for ") + v.name, kiirFlushes(v.sz, v.n),
            exact_model::kiirFlushes(v.sz, v.n));
  }
  for (const char op : kOperators) {
    compare(std::string("operator") + op, outcome(o, op), exact_model::outcome(o, op));
  }
  const struct {
    const char* name;
    int x, y;
  } pairs[] = {{"a.sz, a.n", o.aSz, o.aN}, {"a.sz, b.sz", o.aSz, o.bSz},
               {"a.sz, b.n", o.aSz, o.bN}, {"a.n, b.sz", o.aN, o.bSz},
               {"a.n, b.n", o.aN, o.bN},   {"b.sz, b.n", o.bSz, o.bN}};
  for (const auto& p : pairs) {
    compare(std::string("lnko(") + p.name + ")", lnkoOutcome(p.x, p.y),
            exact_model::lnkoOutcome(p.x, p.y));
  }
  return mismatch;
}

}  // namespace model_check

#endif  // RAC_MODEL_MODEL_CHECK_H
