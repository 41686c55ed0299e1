// How a stand-in interface keeps the host's virtual positions (a table test
// per class reads them through pointer-to-member values).
//
// Fillers. A position nothing here reaches is held by a filler:
// QORT_FILL<n>(name) declares n empty virtual functions whose names start
// with name and go on in a and b, so each has a name and a slot of its own
// (QORT_FILL4(unreached58): unreached58aa, unreached58ab, unreached58ba,
// unreached58bb at 58 to 61). The name is unreached<position>, counted as
// the class's table test counts; a class derived from one with fillers
// puts a prefix of its own before it (displayUnreached6), since a filler of
// the same name would override the base's and take no slot. Fillers stand
// under #ifndef SWIG: SWIG does not follow the include of this header.
//
// Twins. The host's compiler lays the forms of one overloaded name out
// together at the place of the first, in reverse declaration order; GCC
// keeps declaration order, and SWIG numbers the forms (__SWIG_<n>) in
// declaration order. So each form the host's table moves is written twice:
// under #ifndef SWIG where the table has it, for the compiler, and under
// #ifdef SWIG where the host declares it, for SWIG. The two copies are one
// declaration, default arguments included: SWIG makes the entry points from
// its copy, while a call gets the compiler's defaults (the twins test,
// tests/twins_check.cpp, compares them). SWIG's copy may leave out trailing
// parameters that have defaults, so that only the short form crosses.
#pragma once

#define QORT_FILL1(p) virtual void p() {}
#define QORT_FILL2(p) QORT_FILL1(p##a) QORT_FILL1(p##b)
#define QORT_FILL4(p) QORT_FILL2(p##a) QORT_FILL2(p##b)
#define QORT_FILL8(p) QORT_FILL4(p##a) QORT_FILL4(p##b)
#define QORT_FILL16(p) QORT_FILL8(p##a) QORT_FILL8(p##b)
#define QORT_FILL32(p) QORT_FILL16(p##a) QORT_FILL16(p##b)
#define QORT_FILL64(p) QORT_FILL32(p##a) QORT_FILL32(p##b)
#define QORT_FILL128(p) QORT_FILL64(p##a) QORT_FILL64(p##b)
#define QORT_FILL256(p) QORT_FILL128(p##a) QORT_FILL128(p##b)
#define QORT_FILL512(p) QORT_FILL256(p##a) QORT_FILL256(p##b)
