// Keeps positions of a host interface occupied where nothing here reaches
// them, so the operations after them keep their place in the table. A
// header hides its fillers from SWIG; each filler's name starts with the
// given prefix, so one class can hold several groups.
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
