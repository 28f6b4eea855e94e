// SPDX-License-Identifier: MIT
// Benchmarks of every Rac operation, each beside baselines run in the same
// binary: lnko beside std::gcd; the operators beside the same formulas in
// int64_t reduced with std::gcd (what a user would write without Rac) and
// beside boost::rational<int> when Boost is there; Kiir beside the same text
// written with <<. Inputs are built before the timed loops from named seeds.
// Every operator and comparison runs on parts up to 10, 100, 1000 and 32767
// (bounded), on full-range parts and on mixed sizes, each input's size drawn
// at random; lnko on 4-, 8-, 16- and 31-bit values, skewed and mixed ones.
// The operators run on values made before the loop, and as construct+NAME
// on values constructed in it from their parts.
// Each case runs on the library's Rac, and as "Rac-header-only" on Rac in
// the header-only build compiled into this file (rac_header_only.h). On
// x86-64 under g++ or clang++, where Rac's gcd loop is assembly, every case
// but the printing ones also runs as "Rac-portable": Rac.cpp built a second
// time with the C++ loop (rac_portable.h).
// After the usual output the run prints each case's times and their ratios.
#include <benchmark/benchmark.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Rac.h"
#include "operands.h"

#if RAC_BENCH_HAS_BOOST
#include <boost/rational.hpp>
#endif

#if RAC_BENCH_HAS_PORTABLE_GCD
#include "rac_portable.h"
#endif

#include "rac_header_only.h"

namespace {

// Each case cycles through this many prepared inputs, drawn at random; a
// power of two, so that the index wraps with a mask. A branch predictor
// learns a cycle of a thousand inputs by heart, which flatters every
// baseline that branches on each gcd step; a cycle of 16,384 it cannot
// learn, also where the small sets draw some inputs more than once (4-bit
// pairs have only 900 distinct values), and twice as many give the same
// ratios.
constexpr std::size_t kInputs = std::size_t{1} << 14;
static_assert((kInputs & (kInputs - 1)) == 0, "kInputs must be a power of two");

constexpr int kBounded = 32767;

// The seeds of the input sets.
constexpr unsigned kBoundedSeed = 32767;
constexpr unsigned kFullRangeSeed = 2026;
constexpr unsigned kSmallSeed = 10;
constexpr unsigned kMixedSeed = 5;
constexpr unsigned kRandomPairSeed = 2147483647;
constexpr unsigned kSkewedPairSeed = 1;
constexpr unsigned kBitsSeed = 16;

// Times work on each prepared input in turn.
template <class Input, class Work>
void runCycling(benchmark::State& state, const std::vector<Input>& inputs, Work work) {
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(work(inputs[k++ & (kInputs - 1)]));
  }
}

// kInputs values of make(random), from a generator seeded with seed.
template <class Make>
auto generate(unsigned seed, Make make) {
  std::mt19937 random(seed);
  std::vector<decltype(make(random))> inputs;
  inputs.reserve(kInputs);
  for (std::size_t k = 0; k < kInputs; ++k) {
    inputs.push_back(make(random));
  }
  return inputs;
}

int draw(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

int nonZero(std::mt19937& random, int bound) {
  const int magnitude = draw(random, 1, bound);
  return draw(random, 0, 1) == 0 ? magnitude : -magnitude;
}

// Operands whose parts are at most bound in magnitude: the left numerator
// may be 0, the other parts not, so that every operator's result exists.
Operands boundedParts(std::mt19937& random, int bound) {
  return Operands{draw(random, -bound, bound), nonZero(random, bound), nonZero(random, bound),
                  nonZero(random, bound)};
}

std::vector<Operands> boundedOperands(unsigned seed, int bound) {
  return generate(seed, [bound](std::mt19937& random) { return boundedParts(random, bound); });
}

std::vector<Operands> boundedOperands() { return boundedOperands(kBoundedSeed, kBounded); }

// Operands with full-range parts, shaped so that op's result fits after its
// reduction: p/q and r/q for +, - and /, p/q and q/r for *. Any pair suits
// the comparison.
Operands fullRangeParts(std::mt19937& random, char op) {
  const int half = INT_MAX / 2;
  const int p = nonZero(random, half);
  const int q = nonZero(random, INT_MAX);
  const int r = nonZero(random, half);
  switch (op) {
    case '+':
    case '-':
    case '/':
      return Operands{p, q, r, q};
    case '*':
      return Operands{p, q, q, r};
    default:
      return Operands{p, q, r, nonZero(random, INT_MAX)};
  }
}

std::vector<Operands> fullRangeOperands(char op) {
  return generate(kFullRangeSeed + static_cast<unsigned>(op),
                  [op](std::mt19937& random) { return fullRangeParts(random, op); });
}

// The part sizes of the operators' cases by size, smallest first.
constexpr int kSmallBounds[] = {10, 100, 1000};

// Operands of every size above, bounded and full-range ones, each input of a
// size drawn at random, so that no branch on the size can be learnt.
std::vector<Operands> mixedOperands(char op) {
  return generate(kMixedSeed + static_cast<unsigned>(op), [op](std::mt19937& random) {
    const int size = draw(random, 0, 4);
    if (size == 4) {
      return fullRangeParts(random, op);
    }
    return boundedParts(random, size == 3 ? kBounded : kSmallBounds[size]);
  });
}

// Bounded values over 1, which Kiir prints bare.
std::vector<Operands> integralOperands() {
  std::vector<Operands> operands = boundedOperands();
  for (Operands& o : operands) {
    o.aN = 1;
  }
  return operands;
}

// What a user would write without Rac: the same formulas evaluated in
// int64_t, reduced with std::gcd and checked to fit back into int.
class PlainFraction {
 public:
  // The numerator and the denominator, as Rac and boost::rational<int> take them.
  PlainFraction(int p, int q)  // NOLINT(bugprone-easily-swappable-parameters)
      : sz_(p), n_(q) {}

  PlainFraction operator+(PlainFraction a) const {
    return reduced(Wide{sz_} * a.n_ + Wide{a.sz_} * n_, Wide{n_} * a.n_);
  }
  PlainFraction operator-(PlainFraction a) const {
    return reduced(Wide{sz_} * a.n_ - Wide{a.sz_} * n_, Wide{n_} * a.n_);
  }
  PlainFraction operator*(PlainFraction a) const {
    return reduced(Wide{sz_} * a.sz_, Wide{n_} * a.n_);
  }
  PlainFraction operator/(PlainFraction a) const {
    return reduced(Wide{sz_} * a.n_, Wide{n_} * a.sz_);
  }
  bool operator<(PlainFraction a) const { return signOfDifference(a) < 0; }
  bool operator>(PlainFraction a) const { return signOfDifference(a) > 0; }

 private:
  using Wide = std::int64_t;

  [[nodiscard]] Wide signOfDifference(PlainFraction a) const {
    const Wide cross = Wide{sz_} * a.n_ - Wide{a.sz_} * n_;
    return (n_ < 0) == (a.n_ < 0) ? cross : -cross;
  }

  static PlainFraction reduced(Wide sz, Wide n) {
    const Wide c = sz == 0 ? 1 : std::gcd(sz, n);
    sz /= c;
    n /= c;
    if (sz < -INT_MAX || sz > INT_MAX || n < -INT_MAX || n > INT_MAX) {
      throw Rac::Tulcsordulas;
    }
    return {static_cast<int>(sz), static_cast<int>(n)};
  }

  int sz_, n_;
};

template <class Value>
std::vector<std::pair<Value, Value>> values(const std::vector<Operands>& operands) {
  std::vector<std::pair<Value, Value>> made;
  made.reserve(operands.size());
  for (const Operands& o : operands) {
    made.emplace_back(Value(o.aSz, o.aN), Value(o.bSz, o.bN));
  }
  return made;
}

// Registers op on Value pairs made from operands as "name/subject".
template <class Value, class Op>
void registerPairs(const std::string& name, const char* subject,
                   const std::vector<Operands>& operands, Op op) {
  benchmark::RegisterBenchmark((name + "/" + subject).c_str(),
                               runCycling<std::pair<Value, Value>, Op>, values<Value>(operands),
                               op);
}

using OperandSets = std::vector<std::pair<std::string, std::vector<Operands>>>;

// The operands of op by size ("up-to-10" has parts of at most 10 in
// magnitude), then the bounded and full-range ones and the mixed ones.
OperandSets operandSetsBySize(char op) {
  OperandSets sets;
  for (const int bound : kSmallBounds) {
    sets.emplace_back("up-to-" + std::to_string(bound),
                      boundedOperands(kSmallSeed + static_cast<unsigned>(bound), bound));
  }
  sets.emplace_back("bounded", boundedOperands());
  sets.emplace_back("full-range", fullRangeOperands(op));
  sets.emplace_back("mixed", mixedOperands(op));
  return sets;
}

// Registers op on Value pairs constructed inside the timed loop from the
// operands' parts, as "name/subject": the cost of Value(p, q) counts too.
template <class Value, class Op>
void registerConstructed(const std::string& name, const char* subject,
                         const std::vector<Operands>& operands, Op op) {
  auto work = [op](const Operands& o) { return op(Value(o.aSz, o.aN), Value(o.bSz, o.bN)); };
  benchmark::RegisterBenchmark((name + "/" + subject).c_str(), runCycling<Operands, decltype(work)>,
                               operands, work);
}

// A value type to register, as an argument a generic lambda can take.
template <class Value>
struct Subject {
  using type = Value;
};

// Calls each(Subject<Value>(), label) for every value type timed: Rac, its
// baselines, and the other builds of Rac in this binary.
template <class Each>
void forEachSubject(Each each) {
  each(Subject<Rac>(), "Rac");
  each(Subject<RacHeaderOnly>(), "Rac-header-only");
#if RAC_BENCH_HAS_PORTABLE_GCD
  each(Subject<RacPortable>(), "Rac-portable");
#endif
  each(Subject<PlainFraction>(), "std::gcd");
#if RAC_BENCH_HAS_BOOST
  each(Subject<boost::rational<int>>(), "boost");
#endif
}

// Registers apply on each set of operands twice, for every subject: on
// values made before the loop ("name/range"), and on values constructed in
// it ("construct+name/range").
template <class Op>
void registerOperator(const std::string& name, const OperandSets& sets, Op apply) {
  for (const auto& set : sets) {
    const std::string premade = name + "/" + set.first;
    const std::string constructed = "construct+" + premade;
    const std::vector<Operands>& operands = set.second;
    forEachSubject([&](auto subject, const char* label) {
      using Value = typename decltype(subject)::type;
      auto onPair = [apply](std::pair<Value, Value> pair) {
        return apply(pair.first, pair.second);
      };
      registerPairs<Value>(premade, label, operands, onPair);
      registerConstructed<Value>(constructed, label, operands, apply);
    });
  }
}

// std::gcd gets the magnitudes as unsigned values: it is undefined for an
// argument whose magnitude its type cannot hold, such as -2147483648, which
// lnko accepts.
std::uint32_t magnitude(int x) {
  const auto bits = static_cast<std::uint32_t>(x);
  return x < 0 ? 0U - bits : bits;
}

using IntPair = std::pair<int, int>;

// Two non-zero values with magnitudes of at most bits bits, signs at random.
IntPair bitPair(std::mt19937& random, int bits) {
  const int bound = static_cast<int>((std::uint32_t{1} << bits) - 1);
  return {nonZero(random, bound), nonZero(random, bound)};
}

std::vector<IntPair> bitPairs(unsigned seed, int bits) {
  return generate(seed, [bits](std::mt19937& random) { return bitPair(random, bits); });
}

// A small value beside a large one, such as (1, 2147483647), in both orders.
IntPair skewedPair(std::mt19937& random) {
  const int small = draw(random, 1, 16);
  const int large = INT_MAX - draw(random, 0, 1000);
  return draw(random, 0, 1) == 0 ? IntPair(small, large) : IntPair(large, small);
}

// The sizes of lnko's cases by size, below the random 31-bit values.
constexpr int kLnkoBits[] = {4, 8, 16};

void registerLnko(const std::string& name, const std::vector<IntPair>& pairs) {
  benchmark::RegisterBenchmark((name + "/Rac").c_str(), runCycling<IntPair, int (*)(IntPair)>,
                               pairs, [](IntPair p) { return lnko(p.first, p.second); });
  benchmark::RegisterBenchmark((name + "/Rac-header-only").c_str(),
                               runCycling<IntPair, int (*)(IntPair)>, pairs,
                               [](IntPair p) { return lnkoHeaderOnly(p.first, p.second); });
#if RAC_BENCH_HAS_PORTABLE_GCD
  benchmark::RegisterBenchmark((name + "/Rac-portable").c_str(),
                               runCycling<IntPair, int (*)(IntPair)>, pairs,
                               [](IntPair p) { return lnkoPortable(p.first, p.second); });
#endif
  std::vector<std::pair<std::uint32_t, std::uint32_t>> magnitudes;
  magnitudes.reserve(pairs.size());
  for (const auto& [a, b] : pairs) {
    magnitudes.emplace_back(magnitude(a), magnitude(b));
  }
  using Magnitudes = std::pair<std::uint32_t, std::uint32_t>;
  benchmark::RegisterBenchmark((name + "/std::gcd").c_str(),
                               runCycling<Magnitudes, std::uint32_t (*)(Magnitudes)>, magnitudes,
                               [](Magnitudes m) { return std::gcd(m.first, m.second); });
}

// A stream buffer that takes every character and keeps none, so that the
// printing cases time the formatting and not a terminal or a file.
struct DiscardingBuffer : std::streambuf {
  std::streamsize xsputn(const char* /*s*/, std::streamsize count) override { return count; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// A value and the parts it was made from, for the printing cases.
struct Printable {
  Rac value;
  Operands parts;
};

void registerPrinting() {
  const std::pair<const char*, std::vector<Operands>> sets[] = {
      {"kiir/bracketed", boundedOperands()}, {"kiir/bare", integralOperands()}};
  static DiscardingBuffer discard;
  using Print = bool (*)(const Printable&);
  const std::pair<const char*, Print> printers[] = {
      {"Rac",
       [](const Printable& p) {
         Rac value = p.value;  // Kiir is not a const member
         value.Kiir();
         return std::cout.good();
       }},
      {"<<",
       [](const Printable& p) {
         if (p.parts.aN == 1) {
           std::cout << p.parts.aSz << std::endl;
         } else {
           std::cout << '(' << p.parts.aSz << '/' << p.parts.aN << ")\n";
         }
         return std::cout.good();
       }},
  };
  for (const auto& [name, operands] : sets) {
    std::vector<Printable> printables;
    printables.reserve(operands.size());
    for (const Operands& o : operands) {
      printables.push_back({Rac(o.aSz, o.aN), o});
    }
    for (const auto& [subject, print] : printers) {
      benchmark::RegisterBenchmark((std::string(name) + "/" + subject).c_str(),
                                   [printables, print = print](benchmark::State& state) {
                                     std::streambuf* saved = std::cout.rdbuf(&discard);
                                     runCycling(state, printables, print);
                                     std::cout.rdbuf(saved);
                                   });
    }
  }
}

void registerAll() {
  // Generic lambdas, so that every type shares each one.
  registerOperator("add", operandSetsBySize('+'), [](auto a, auto b) { return a + b; });
  registerOperator("subtract", operandSetsBySize('-'), [](auto a, auto b) { return a - b; });
  registerOperator("multiply", operandSetsBySize('*'), [](auto a, auto b) { return a * b; });
  registerOperator("divide", operandSetsBySize('/'), [](auto a, auto b) { return a / b; });
  registerOperator("less", operandSetsBySize('<'), [](auto a, auto b) { return a < b; });
  registerOperator("greater", operandSetsBySize('<'), [](auto a, auto b) { return a > b; });

  for (const int bits : kLnkoBits) {
    registerLnko("lnko/" + std::to_string(bits) + "-bit",
                 bitPairs(kBitsSeed + static_cast<unsigned>(bits), bits));
  }
  registerLnko("lnko/random", bitPairs(kRandomPairSeed, 31));
  registerLnko("lnko/skewed", generate(kSkewedPairSeed, skewedPair));
  // Every size above and skewed pairs, each input's drawn at random.
  registerLnko("lnko/mixed", generate(kMixedSeed, [](std::mt19937& random) {
                 const int size = draw(random, 0, 4);
                 return size == 4 ? skewedPair(random)
                                  : bitPair(random, size == 3 ? 31 : kLnkoBits[size]);
               }));
  registerPrinting();
}

// Collects each run's CPU time (the median's, when the runs are repeated) so
// that the end of the run can print every case beside its baselines. Names
// are "case/subject"; the subjects "Rac", "Rac-header-only" and
// "Rac-portable" are builds of Rac, the others baselines.
class RatioReporter : public benchmark::ConsoleReporter {
  // A column is a subject's time in nanoseconds, or, with a denominator,
  // the ratio of two subjects' times.
  struct Column {
    const char* numerator;
    const char* denominator;
  };

 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions, the median stands for the case.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
        continue;
      }
      const std::string name = run.run_name.str();
      const std::size_t slash = name.rfind('/');
      cases_[name.substr(0, slash)][name.substr(slash + 1)] = run.GetAdjustedCPUTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    static const Column kColumns[] = {
      {"Rac", nullptr},
      {"Rac", "std::gcd"},
      {"Rac", "boost"},
      {"Rac-header-only", "std::gcd"},
      {"Rac-header-only", "boost"},
      {"Rac-header-only", "Rac"},
#if RAC_BENCH_HAS_PORTABLE_GCD
      {"Rac-portable", "Rac"},
#endif
      {"Rac", "<<"},
      {"std::gcd", nullptr},
      {"boost", nullptr},
    };
    std::string header = "| case |";
    std::string separator = "| --- |";
    for (const Column& column : kColumns) {
      header += std::string(" ") + column.numerator +
                (column.denominator == nullptr ? std::string(" (ns)")
                                               : std::string(" / ") + column.denominator) +
                " |";
      separator += " ---: |";
    }
    std::printf("\n%s\n%s\n", header.c_str(), separator.c_str());
    for (const auto& [name, times] : cases_) {
      std::printf("| %s |", name.c_str());
      for (const Column& column : kColumns) {
        std::printf(" %s |", cell(times, column).c_str());
      }
      std::printf("\n");
    }
  }

 private:
  // The column's cell for the case: its numerator's time, or that time's
  // ratio to its denominator's; empty when the case has no such run.
  static std::string cell(const std::map<std::string, double>& times, const Column& column) {
    const auto top = times.find(column.numerator);
    if (top == times.end()) {
      return "";
    }
    if (column.denominator == nullptr) {
      return formatted(top->second, "%.2f");
    }
    const auto bottom = times.find(column.denominator);
    return bottom == times.end() ? "" : formatted(top->second / bottom->second, "%.3f");
  }

  static std::string formatted(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
  }

  std::map<std::string, std::map<std::string, double>> cases_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  try {
    registerAll();
  } catch (...) {
    // Every prepared input makes valid values; one that does not is a fault
    // of the benchmark's own.
    std::fputs("rac-bench: an input raised while the cases were prepared\n", stderr);
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
