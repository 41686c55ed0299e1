# make test: build and run every test (C++, managed, exports, sanitizers).
# make demo: run the managed demo against the stand-in host.
JOBS ?= $(shell nproc)

.PHONY: deps build build-asan test test-asan demo clean

deps:
	@sh tools/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQORT_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)

test: build build-asan
	ctest --test-dir build --output-on-failure
	$(MAKE) test-asan

test-asan:
	ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir build-asan -L cpp --output-on-failure

demo: build
	cmake --build build --target run_demo

clean:
	rm -rf build build-asan
