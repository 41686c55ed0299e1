// The cross-library floor: an empty function in a shared library of its
// own, called through a pointer as platform invoke calls an entry point.
extern "C" __attribute__((visibility("default"))) void* qort_bench_empty(void* p) { return p; }
