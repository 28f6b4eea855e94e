// SPDX-License-Identifier: MIT
// Kiir on std::cout within the test's own process: the text and the flushes
// of each value whatever the caller's format, which Kiir keeps, and what a
// failing write does.
#include <gtest/gtest.h>

#include <climits>
#include <iomanip>
#include <ios>
#include <locale>
#include <string>

#include "outcome_text.h"
#include "refusing_buffer.h"

namespace {

// Groups digits by three with a comma, as many national locales do.
struct ThousandsGrouping : std::numpunct<char> {
  char do_thousands_sep() const override { return ','; }
  std::string do_grouping() const override { return "\3"; }
};

void imbueGrouping(std::ostream& out) {
  out.imbue(std::locale(out.getloc(), new ThousandsGrouping));  // the locale owns the facet
}

// A way a caller may have set up std::cout before Kiir.
struct StreamSetup {
  const char* name;
  void (*apply)(std::ostream&);
};

const StreamSetup kSetups[] = {
    {"default", [](std::ostream&) {}},
    {"hex", [](std::ostream& o) { o << std::hex; }},
    {"hex showbase uppercase",
     [](std::ostream& o) { o << std::hex << std::showbase << std::uppercase; }},
    {"oct", [](std::ostream& o) { o << std::oct; }},
    {"showpos", [](std::ostream& o) { o << std::showpos; }},
    {"setw(1)", [](std::ostream& o) { o << std::setw(1); }},
    {"setw(12)", [](std::ostream& o) { o << std::setw(12); }},
    {"left setfill('*') setw(12)",
     [](std::ostream& o) { o << std::left << std::setfill('*') << std::setw(12); }},
    {"internal setfill('0') setw(12)",
     [](std::ostream& o) { o << std::internal << std::setfill('0') << std::setw(12); }},
    {"grouping by three", imbueGrouping},
    {"all at once",
     [](std::ostream& o) {
       imbueGrouping(o);
       o << std::hex << std::showbase << std::showpos << std::uppercase << std::setprecision(3)
         << std::internal << std::setfill('0') << std::setw(30);
     }},
};

struct Line {
  int p, q;
  const char* text;
  int flushes;
};

// A bare integer flushes; any other denominator, also -1, prints bracketed
// without a flush.
const Line kLines[] = {
    {-255, 1, "-255\n", 1},
    {-42, 1, "-42\n", 1},
    {3, -1, "(3/-1)\n", 0},
    {3, -2, "(3/-2)\n", 0},
    {-1, 100, "(-1/100)\n", 0},
    {2147483647, 1, "2147483647\n", 1},
    {1234567, -1, "(1234567/-1)\n", 0},
    {255, 16, "(255/16)\n", 0},
    {0, 4, "(0/4)\n", 0},
    {-INT_MAX, INT_MAX, "(-2147483647/2147483647)\n", 0},
    {INT_MAX, -INT_MAX, "(2147483647/-2147483647)\n", 0},
};

}  // namespace

TEST(Kiir, WritesOneLinePerCall) {
  CoutCapture capture;
  Rac(1, 2).Kiir();
  Rac(7, 1).Kiir();
  Rac(0, 3).Kiir();
  EXPECT_EQ(capture.text(), "(1/2)\n7\n(0/3)\n");
  EXPECT_EQ(capture.flushes(), 1);
}

// Whatever the caller did to the stream, the text and the flushes are the
// same, and the caller's format is kept, but for a width, which is used up.
TEST(Kiir, PrintsPlainDecimalWhateverTheStreamsFormatAndKeepsIt) {
  for (const StreamSetup& setup : kSetups) {
    for (const Line& line : kLines) {
      SCOPED_TRACE(::testing::Message()
                   << setup.name << ", Rac(" << line.p << ", " << line.q << ")");
      const CoutFormatGuard guard;
      CoutCapture capture;
      setup.apply(std::cout);
      std::ios expected(nullptr);
      expected.copyfmt(std::cout);
      Rac(line.p, line.q).Kiir();
      EXPECT_EQ(capture.text(), line.text);
      EXPECT_EQ(capture.flushes(), line.flushes);
      EXPECT_TRUE(std::cout.good());
      EXPECT_EQ(std::cout.flags(), expected.flags());
      EXPECT_EQ(std::cout.fill(), expected.fill());
      EXPECT_EQ(std::cout.precision(), expected.precision());
      EXPECT_EQ(std::cout.getloc(), expected.getloc());
      EXPECT_EQ(std::cout.width(), 0);
    }
  }
}

TEST(Kiir, UsesUpAPendingWidthSoTheNextWriteIsNotPadded) {
  const CoutFormatGuard guard;
  CoutCapture capture;
  std::cout << std::setw(6);
  Rac(1, 2).Kiir();
  std::cout << 7;
  EXPECT_EQ(capture.text(), "(1/2)\n7");
}

namespace {

// What ThrowingBuffer throws: a type of its own, so that it cannot be
// mistaken for std::ios_base::failure.
struct DeviceFailed {};

// A stream buffer whose every write throws, as a buffer over a failing
// device may.
struct ThrowingBuffer : std::streambuf {
  int_type overflow(int_type /*c*/) override { throw DeviceFailed{}; }
};

// Kiir on a bare and a bracketed value with std::cout writing to a Buffer
// whose writes fail: with exceptions off, Kiir throws nothing and the stream
// is bad; with badbit exceptions on, Thrown comes out. Either way the value
// is as it was, and the next Kiir, which takes the same lock, works.
template <class Buffer, class Thrown>
void expectFailedWritesReported() {
  for (const Line& line : {kLines[0], kLines[3]}) {
    SCOPED_TRACE(line.text);
    Rac r(line.p, line.q);
    {
      Buffer failing;
      CoutRedirect redirect(&failing);
      EXPECT_NO_THROW(r.Kiir());
      EXPECT_TRUE(std::cout.bad());
    }
    {
      const CoutFormatGuard guard;  // takes the exception mask back
      Buffer failing;
      CoutRedirect redirect(&failing);
      std::cout.exceptions(std::ios_base::badbit);
      EXPECT_THROW(r.Kiir(), Thrown);
    }
    EXPECT_EQ(printed(r), line.text);
  }
}

}  // namespace

TEST(Kiir, AFailedWriteSetsTheStreamsStateAndRaisesNothingOfItsOwn) {
  expectFailedWritesReported<RefusingBuffer, std::ios_base::failure>();
}

// The stream catches what its buffer throws and sets badbit; with badbit
// exceptions on it throws the buffer's own exception on.
TEST(Kiir, PassesOnWhatAThrowingBufferThrowsOnlyWhereBadbitExceptionsAreOn) {
  expectFailedWritesReported<ThrowingBuffer, DeviceFailed>();
}
