# The two commands of the README, with their set-up.
#   make run   builds and starts the utility
#   make test  builds everything with tests and runs them all, plain and under sanitizers
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all run test build deps-run deps-test bench fuzz format clean

all: build

deps-run:
	@bash tools/install-deps.sh run

deps-test:
	@bash tools/install-deps.sh test

build: deps-run
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKYVANE_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

run: build
	./build/kyvane-setup

test: deps-test
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKYVANE_TESTS=ON -DKYVANE_BENCH=ON -DKYVANE_WERROR=ON $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)
	cd build && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKYVANE_TESTS=ON -DKYVANE_SANITIZE=ON -DKYVANE_WERROR=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	bash tools/check-windows.sh
	$(MAKE) fuzz FUZZ_RUNS=20000

FUZZ_RUNS ?= 200000
fuzz: deps-test
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DKYVANE_TESTS=OFF -DKYVANE_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	@for f in build-fuzz/tests/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; \
	  echo "== $$f"; \
	  "$$f" -runs=$(FUZZ_RUNS) -max_len=4096 || exit 1; \
	done

bench: deps-test
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKYVANE_BENCH=ON $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)
	@for b in build/bench/bench_*; do [ -x "$$b" ] && SDL_VIDEODRIVER=dummy "$$b"; done; true

format:
	find app profile screen widgets tests tools bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan build-fuzz
