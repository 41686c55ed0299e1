# make test: build and run every test (C++, managed, exports, sanitizers,
#            the short fuzz runs, the thread run and the short soak).
# make demo: run the managed demo against the stand-in host.
# make fuzz: run every fuzz target longer and merge what it finds into the
#            committed corpus (FUZZ_SECONDS each).
# make soak: the long soak (SOAK_CALLS calls).
JOBS ?= $(shell nproc)

.PHONY: deps build build-asan build-fuzz build-tsan test test-asan test-fuzz test-tsan fuzz soak demo bench clean

deps:
	@sh tools/install-deps.sh

# The tests run against the optimized build that ships (with debug
# information) and again, unoptimized, under the sanitizers; both with
# glibc's MALLOC_PERTURB_ set, so nothing relies on fresh memory being zero.
PERTURB = MALLOC_PERTURB_=171

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQORT_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

# The fuzz targets (clang, libFuzzer) and the thread run (ThreadSanitizer)
# build only the areas they reach, and only their own executables.
FUZZ_AREAS = values;drawing;legacy;preferences;ui
TSAN_AREAS = values;directors;drawing;legacy;ui
build-fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORT_FUZZ=ON -DQORT_AREAS="$(FUZZ_AREAS)"
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets

build-tsan: deps
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQORT_TSAN=ON -DQORT_AREAS="$(TSAN_AREAS)"
	cmake --build build-tsan -j $(JOBS) --target test_threads

test: build build-asan build-fuzz build-tsan
	$(PERTURB) ctest --test-dir build --output-on-failure -j $(JOBS)
	$(MAKE) test-asan
	$(MAKE) test-tsan
	$(MAKE) test-fuzz

test-asan:
	$(PERTURB) ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:malloc_fill_byte=171 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir build-asan -L cpp --output-on-failure -j $(JOBS)

# The boundary's cost per result form beside the direct host call (needs
# an otherwise idle machine for steady figures).
bench: build
	cmake --build build --target bench

test-tsan:
	$(PERTURB) ctest --test-dir build-tsan -L tsan --output-on-failure

# Each target about 20 seconds from the committed corpus, seed 1.
test-fuzz:
	ctest --test-dir build-fuzz -L fuzz --output-on-failure -j $(JOBS)

FUZZ_SECONDS ?= 600
fuzz: build-fuzz
	for t in build-fuzz/tests/fuzz/fuzz_*; do \
	  topic=$${t##*/fuzz_}; \
	  sh tests/fuzz/run.sh $$t $(FUZZ_SECONDS) tests/fuzz/corpus/$$topic build-fuzz/tests/fuzz/work/$$topic merge || exit 1; \
	done

SOAK_CALLS ?= 10000000
soak: build
	$(PERTURB) build/tests/soak/soak $(SOAK_CALLS)

demo: build
	$(PERTURB) cmake --build build --target run_demo

clean:
	rm -rf build build-asan build-fuzz build-tsan
