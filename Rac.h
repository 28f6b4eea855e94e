// SPDX-License-Identifier: MIT
// Rac: an exact rational number held as a 32-bit signed numerator and
// denominator.
//
// Values are stored exactly as constructed: no reduction to lowest terms and
// no movement of a sign from the denominator to the numerator. Only the four
// arithmetic operators reduce their result, by the greatest common divisor of
// its numerator and denominator, and they keep the signs their formulas give:
//
//   +   sz * a.n + a.sz * n   over   n * a.n
//   -   sz * a.n - a.sz * n   over   n * a.n
//   *   sz * a.sz             over   n * a.n
//   /   sz * a.n              over   n * a.sz
//
// The formulas are evaluated exactly in 64-bit integers, so a result is exact
// whenever its reduced numerator and denominator lie in -2147483647 ...
// 2147483647; a result outside that range raises Rac::Tulcsordulas. No value
// ever holds -2147483648, a zero denominator or an unreduced overflow.
//
// A Rac is a plain value with no state shared between values, so threads may
// use values of their own freely; Kiir below says what holds for std::cout.
// This header asks for C++11 or newer.
//
// A file that defines RAC_HEADER_ONLY before it includes this header takes
// Rac's whole implementation, Rac.cpp (which the header then includes from
// beside itself), into its own code, inlinable and with no library to link:
// the header-only build. That file needs C++17, as Rac.cpp does, and every
// file of one program takes Rac the same way, either all header-only or all
// from the library (the same functions would otherwise be defined inline in
// some files and out of line in the library).
#ifndef RAC_H
#define RAC_H

// The release. MAJOR changes with any change that breaks the ABI or the API
// (a removed or changed function, a changed layout of Rac, a changed value of
// Kivetel), and the shared library's soname, librac.so.MAJOR, with it; MINOR
// changes with compatible additions and changes of behaviour; PATCH with fixes
// alone. CMake takes the project's version from these three macros.
#define RAC_VERSION_MAJOR 1
#define RAC_VERSION_MINOR 4
#define RAC_VERSION_PATCH 0

// Marks what a shared librac exports: Rac (with the typeinfo of Kivetel, by
// which a caller catches what Rac raises) and lnko, and nothing else. On
// Windows a DLL exports them while it is built (RAC_EXPORTS), and a program
// that uses the DLL imports them when it defines RAC_SHARED, as the CMake
// target of a DLL build and its rac.pc do. Without either macro the
// declarations are plain, as compiling Rac.cpp with one's own files or
// linking a static librac needs. RAC_STATIC is accepted too and means no
// import, also beside RAC_SHARED. In the header-only build Rac is the
// including program's own code, and its declarations are plain.
#if defined(RAC_HEADER_ONLY)
#define RAC_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#if defined(RAC_EXPORTS)
#define RAC_API __declspec(dllexport)
#elif defined(RAC_SHARED) && !defined(RAC_STATIC)
#define RAC_API __declspec(dllimport)
#else
#define RAC_API
#endif
#elif defined(__GNUC__)
#define RAC_API __attribute__((visibility("default")))
#else
#define RAC_API
#endif

class RAC_API Rac {
 public:
  // The error raised, by value, by the operations below.
  enum Kivetel {
    NullaNevezo = 0,  // a zero denominator
    Tulcsordulas = 1  // a part outside -2147483647 ... 2147483647
  };

  // Makes 0 over 1.
  Rac();

  // Makes p over q, stored as given. Raises NullaNevezo when q is 0 (tested
  // first), Tulcsordulas when p or q is -2147483648; nothing else.
  Rac(int p, int q);

  // Sum, difference, product and quotient, reduced by the greatest common
  // divisor of the result's numerator and denominator (1 when the numerator
  // is 0, so 0 over 4 stays 0 over 4). Raise Tulcsordulas when the reduced
  // result does not fit; operator/ raises NullaNevezo when a's numerator is 0.
  Rac operator+(Rac a);
  Rac operator-(Rac a);
  Rac operator*(Rac a);
  Rac operator/(Rac a);

  // Exact numeric order for every pair of values, whatever the signs of the
  // denominators. Equal values, also in different terms (1/2 and 2/4), give
  // false for both.
  bool operator<(Rac a);
  bool operator>(Rac a);

  // Writes the value as one line to std::cout: "sz\n" and a flush when n is
  // 1, otherwise "(sz/n)\n" with no flush. (On Windows, where std::cout is in
  // text mode, each "\n" leaves the program as "\r\n", as with any line.)
  // The parts are in plain decimal whatever the stream's flags, fill and
  // locale, which stay as they were; a width set before the call is used up
  // (reset to 0) and pads nothing. A failed write sets the stream's state, as
  // any write does. Kiir throws only where the caller enabled exceptions on
  // std::cout: std::ios_base::failure for the state set, or, when the stream
  // buffer itself throws and badbit exceptions are on, that exception (for
  // example std::runtime_error).
  //
  // Kiir works whenever it is called, also from a static initializer or
  // destructor: it makes sure std::cout exists first, and a line it writes
  // after std::cout's last flush at exit is flushed at once (the bracketed
  // form too), so that it is not lost.
  //
  // Calls from several threads at once do not race with each other: Kiir
  // serialises its use of std::cout with a lock of its own, whether or not
  // std::cout is synchronised with stdio, also while its writes fail and
  // when a width is pending. Each line comes out whole; lines from
  // different threads come in an unspecified order. Other code that uses
  // std::cout while Kiir runs in another thread is not serialised with it:
  // that is the caller's to do.
  void Kiir();

 private:
  int sz;  // numerator
  int n;   // denominator, never 0
};

// Greatest common divisor of the magnitudes of a and b, in time logarithmic
// in them; 1 when either is 0. Accepts every int: lnko(-2147483648, 6) is 2.
// Raises Rac::Tulcsordulas for lnko(-2147483648, -2147483648), whose answer
// 2147483648 no int can hold.
RAC_API int lnko(int a, int b);

#if defined(RAC_HEADER_ONLY)
#if __cplusplus < 201703L
#error "RAC_HEADER_ONLY compiles Rac.cpp into this file, which needs C++17 (-std=c++17)"
#endif
#include "Rac.cpp"  // NOLINT(bugprone-suspicious-include): the header-only build
#endif

#endif  // RAC_H
