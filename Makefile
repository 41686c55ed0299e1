# make test: build and run every test (C++, managed, exports, sanitizers).
# make demo: run the managed demo against the stand-in host.
JOBS ?= $(shell nproc)

.PHONY: deps build build-asan test test-asan demo bench clean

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

test: build build-asan
	$(PERTURB) ctest --test-dir build --output-on-failure -j $(JOBS)
	$(MAKE) test-asan

test-asan:
	$(PERTURB) ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:malloc_fill_byte=171 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir build-asan -L cpp --output-on-failure -j $(JOBS)

# The boundary's cost per result form beside the direct host call (needs
# an otherwise idle machine for steady figures).
bench: build
	cmake --build build --target bench

demo: build
	$(PERTURB) cmake --build build --target run_demo

clean:
	rm -rf build build-asan
