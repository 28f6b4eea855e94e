// SPDX-License-Identifier: MIT
// Benchmarks of every Rac operation, each beside a baseline run in the same
// binary: lnko beside std::gcd, the operators beside boost::rational<int>
// when Boost is there. Inputs are built before the timed loops with fixed
// seeds. After the usual output the run prints each case's time as a ratio
// to its baseline.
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

#if RAC_BENCH_HAS_BOOST
#include <boost/rational.hpp>
#endif

namespace {

constexpr std::size_t kInputs = 1024;  // a power of two: the loops wrap with a mask
constexpr int kBounded = 32767;

struct Parts {
  int aSz, aN, bSz, bN;
};

int draw(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

int nonZero(std::mt19937& random, int bound) {
  const int magnitude = draw(random, 1, bound);
  return draw(random, 0, 1) == 0 ? magnitude : -magnitude;
}

// Operands whose parts are at most 32767 in magnitude.
std::vector<Parts> boundedOperands() {
  std::mt19937 random(32767);
  std::vector<Parts> operands;
  for (std::size_t k = 0; k < kInputs; ++k) {
    operands.push_back({draw(random, -kBounded, kBounded), nonZero(random, kBounded),
                        nonZero(random, kBounded), nonZero(random, kBounded)});
  }
  return operands;
}

// Operands with full-range parts, shaped so that op's result fits after its
// reduction: p/q and r/q for +, - and /, p/q and q/r for *. Any pair suits
// the comparison.
std::vector<Parts> fullRangeOperands(char op) {
  std::mt19937 random(static_cast<unsigned>(op));
  const int half = INT_MAX / 2;
  std::vector<Parts> operands;
  for (std::size_t k = 0; k < kInputs; ++k) {
    const int p = nonZero(random, half);
    const int q = nonZero(random, INT_MAX);
    const int r = nonZero(random, half);
    switch (op) {
      case '+':
      case '-':
      case '/':
        operands.push_back({p, q, r, q});
        break;
      case '*':
        operands.push_back({p, q, q, r});
        break;
      default:
        operands.push_back({p, q, r, nonZero(random, INT_MAX)});
    }
  }
  return operands;
}

template <class Value>
std::vector<std::pair<Value, Value>> values(const std::vector<Parts>& operands) {
  std::vector<std::pair<Value, Value>> made;
  made.reserve(operands.size());
  for (const Parts& o : operands) {
    made.emplace_back(Value(o.aSz, o.aN), Value(o.bSz, o.bN));
  }
  return made;
}

// Times op on prepared pairs of values.
template <class Value, class Op>
void runOperator(benchmark::State& state, const std::vector<Parts>& operands, Op op) {
  const auto pairs = values<Value>(operands);
  std::size_t k = 0;
  for (auto _ : state) {
    auto [a, b] = pairs[k++ & (kInputs - 1)];
    benchmark::DoNotOptimize(op(a, b));
  }
}

// Times construction of both operands from their parts plus one +.
template <class Value>
void runConstructAndAdd(benchmark::State& state, const std::vector<Parts>& operands) {
  std::size_t k = 0;
  for (auto _ : state) {
    const Parts& o = operands[k++ & (kInputs - 1)];
    benchmark::DoNotOptimize(Value(o.aSz, o.aN) + Value(o.bSz, o.bN));
  }
}

std::uint32_t magnitude(int x) {
  const auto bits = static_cast<std::uint32_t>(x);
  return x < 0 ? 0U - bits : bits;
}

std::vector<std::pair<int, int>> randomPairs() {
  std::mt19937 random(2147483647);
  std::vector<std::pair<int, int>> pairs;
  for (std::size_t k = 0; k < kInputs; ++k) {
    pairs.emplace_back(nonZero(random, INT_MAX), nonZero(random, INT_MAX));
  }
  return pairs;
}

// A small value beside a large one, such as (1, 2147483647).
std::vector<std::pair<int, int>> skewedPairs() {
  std::mt19937 random(1);
  std::vector<std::pair<int, int>> pairs;
  for (std::size_t k = 0; k < kInputs; ++k) {
    const int small = draw(random, 1, 16);
    const int large = INT_MAX - draw(random, 0, 1000);
    pairs.push_back(k % 2 == 0 ? std::make_pair(small, large) : std::make_pair(large, small));
  }
  return pairs;
}

void runLnko(benchmark::State& state, const std::vector<std::pair<int, int>>& pairs) {
  std::size_t k = 0;
  for (auto _ : state) {
    const auto& [a, b] = pairs[k++ & (kInputs - 1)];
    benchmark::DoNotOptimize(lnko(a, b));
  }
}

void runStdGcd(benchmark::State& state, const std::vector<std::pair<int, int>>& pairs) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> magnitudes;
  magnitudes.reserve(pairs.size());
  for (const auto& [a, b] : pairs) {
    magnitudes.emplace_back(magnitude(a), magnitude(b));
  }
  std::size_t k = 0;
  for (auto _ : state) {
    const auto& [a, b] = magnitudes[k++ & (kInputs - 1)];
    benchmark::DoNotOptimize(std::gcd(a, b));
  }
}

// A stream buffer that takes every character and keeps none, so that the
// printing cases time the formatting and not a terminal or a file.
struct DiscardingBuffer : std::streambuf {
  std::streamsize xsputn(const char* /*s*/, std::streamsize count) override { return count; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// Times print on prepared values and their parts, with std::cout sent into
// a DiscardingBuffer.
void runPrint(benchmark::State& state, const std::vector<Parts>& operands,
              void (*print)(Rac, const Parts&)) {
  const auto pairs = values<Rac>(operands);
  DiscardingBuffer discard;
  std::streambuf* saved = std::cout.rdbuf(&discard);
  std::size_t k = 0;
  for (auto _ : state) {
    const std::size_t at = k++ & (kInputs - 1);
    print(pairs[at].first, operands[at]);
  }
  std::cout.rdbuf(saved);
}

// Bounded values over 1, which Kiir prints bare.
std::vector<Parts> integralOperands() {
  std::vector<Parts> operands = boundedOperands();
  for (Parts& o : operands) {
    o.aN = 1;
  }
  return operands;
}

// Kiir beside the same text written with <<, from the same parts.
void registerPrinting() {
  const std::pair<const char*, std::vector<Parts>> sets[] = {{"kiir/bracketed", boundedOperands()},
                                                             {"kiir/bare", integralOperands()}};
  for (const auto& [name, operands] : sets) {
    const std::string prefix = std::string(name) + "/";
    benchmark::RegisterBenchmark((prefix + "Rac").c_str(), runPrint, operands,
                                 [](Rac r, const Parts&) { r.Kiir(); });
    benchmark::RegisterBenchmark((prefix + "<<").c_str(), runPrint, operands,
                                 [](Rac, const Parts& o) {
                                   if (o.aN == 1) {
                                     std::cout << o.aSz << std::endl;
                                   } else {
                                     std::cout << '(' << o.aSz << '/' << o.aN << ")\n";
                                   }
                                 });
  }
}

// Collects each run's CPU time (the median's, when the runs are repeated) so
// that the end of the run can print every case beside its baseline. Names are
// "case/subject"; the baseline's subject is not "Rac".
class RatioReporter : public benchmark::ConsoleReporter {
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
      auto& entry = cases_[name.substr(0, slash)];
      const std::string subject = name.substr(slash + 1);
      const double nanoseconds = run.GetAdjustedCPUTime();
      if (subject == "Rac") {
        entry.rac = nanoseconds;
      } else {
        entry.baseline = subject;
        entry.baselineTime = nanoseconds;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n| case | Rac (ns) | baseline | baseline (ns) | ratio |\n");
    std::printf("| --- | ---: | --- | ---: | ---: |\n");
    for (const auto& [name, entry] : cases_) {
      if (entry.baseline.empty()) {
        std::printf("| %s | %.2f | (none) | | |\n", name.c_str(), entry.rac);
      } else {
        std::printf("| %s | %.2f | %s | %.2f | %.2f |\n", name.c_str(), entry.rac,
                    entry.baseline.c_str(), entry.baselineTime, entry.rac / entry.baselineTime);
      }
    }
  }

 private:
  struct Entry {
    double rac = 0;
    std::string baseline;
    double baselineTime = 0;
  };
  std::map<std::string, Entry> cases_;
};

template <class Op>
void registerOperator(const std::string& name, char op, Op apply) {
  const std::pair<const char*, std::vector<Parts>> sets[] = {{"bounded", boundedOperands()},
                                                             {"full-range", fullRangeOperands(op)}};
  for (const auto& [range, operands] : sets) {
    const std::string prefix = name + "/" + range + "/";
    benchmark::RegisterBenchmark((prefix + "Rac").c_str(), runOperator<Rac, Op>, operands, apply);
#if RAC_BENCH_HAS_BOOST
    benchmark::RegisterBenchmark((prefix + "boost").c_str(), runOperator<boost::rational<int>, Op>,
                                 operands, apply);
#endif
  }
}

void registerAll() {
  // Generic lambdas, so that Rac and boost::rational<int> share each one.
  registerOperator("add", '+', [](auto a, auto b) { return a + b; });
  registerOperator("subtract", '-', [](auto a, auto b) { return a - b; });
  registerOperator("multiply", '*', [](auto a, auto b) { return a * b; });
  registerOperator("divide", '/', [](auto a, auto b) { return a / b; });
  registerOperator("less", '<', [](auto a, auto b) { return a < b; });

  benchmark::RegisterBenchmark("construct+add/bounded/Rac", runConstructAndAdd<Rac>,
                               boundedOperands());
#if RAC_BENCH_HAS_BOOST
  benchmark::RegisterBenchmark("construct+add/bounded/boost",
                               runConstructAndAdd<boost::rational<int>>, boundedOperands());
#endif

  const std::pair<const char*, std::vector<std::pair<int, int>>> gcdSets[] = {
      {"lnko/random", randomPairs()}, {"lnko/skewed", skewedPairs()}};
  for (const auto& [name, pairs] : gcdSets) {
    benchmark::RegisterBenchmark((std::string(name) + "/Rac").c_str(), runLnko, pairs);
    benchmark::RegisterBenchmark((std::string(name) + "/std::gcd").c_str(), runStdGcd, pairs);
  }
  registerPrinting();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  registerAll();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
