# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The README's commands, with their set-up.
#   make run      builds and starts the utility
#   make test     builds everything with tests and runs them all: plain, under sanitizers,
#                 the Windows build under Wine, and the libFuzzer targets briefly
#   make windows  cross-builds build-win/kyvane-setup.exe and build-win/profile-cli.exe
#   make package  the Windows zip and installer and the Linux tarball, in dist/
#   make deb      the Debian package dist/kyvane-setup_<version>_<arch>.deb
# Each command has a build folder of its own and sets every option there, so that no
# command inherits another's cached choices.
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

OPTIONS_OFF = -DKYVANE_TESTS=OFF -DKYVANE_BENCH=OFF -DKYVANE_SANITIZE=OFF -DKYVANE_FUZZ=OFF -DKYVANE_WERROR=OFF
OPTIONS_TEST = -DKYVANE_TESTS=ON -DKYVANE_BENCH=ON -DKYVANE_SANITIZE=OFF -DKYVANE_FUZZ=OFF -DKYVANE_WERROR=ON
OPTIONS_ASAN = -DKYVANE_TESTS=ON -DKYVANE_BENCH=OFF -DKYVANE_SANITIZE=ON -DKYVANE_FUZZ=OFF -DKYVANE_WERROR=ON
OPTIONS_FUZZ = -DKYVANE_TESTS=OFF -DKYVANE_BENCH=OFF -DKYVANE_SANITIZE=OFF -DKYVANE_FUZZ=ON -DKYVANE_WERROR=OFF
OPTIONS_WIN_TEST = -DKYVANE_TESTS=ON -DKYVANE_BENCH=OFF -DKYVANE_SANITIZE=OFF -DKYVANE_FUZZ=OFF -DKYVANE_WERROR=ON

# SDL for Windows is built once and kept in build-win/sdl2, shared by both Windows folders.
SDL_WIN = build-win/sdl2/install/lib/cmake/SDL2
WIN_CONFIGURE = -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DSDL2_DIR=$(CURDIR)/$(SDL_WIN)

.PHONY: all run test build deps-run deps-test deps-windows deps-deb sdl-windows windows \
  windows-test package deb deb-test bench fuzz format clean

all: build

deps-run:
	@bash tools/install-deps.sh run

deps-test:
	@bash tools/install-deps.sh test

deps-windows:
	@bash tools/install-deps.sh windows

deps-deb:
	@bash tools/install-deps.sh deb

build: deps-run
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(OPTIONS_OFF) $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

run: build
	./build/kyvane-setup

test: deps-test
	bash tools/copyright-notice.sh --check
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo $(OPTIONS_TEST) $(CMAKE_FLAGS)
	cmake --build build-test -j $(JOBS)
	cd build-test && bash ../tools/home-guard.sh ctest --output-on-failure -j $(JOBS)
	$(MAKE) deb-test
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug $(OPTIONS_ASAN) $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)
	$(MAKE) windows-test
	$(MAKE) fuzz FUZZ_RUNS=20000

# Debian's layout (the program in /usr/games) and the hardening flags of dpkg-buildflags. The
# package's time stamps are the changelog's latest entry unless SOURCE_DATE_EPOCH says
# otherwise, so that two builds give the same bytes.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
deb: deps-deb
	cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_INSTALL_BINDIR=games "-DCMAKE_CXX_FLAGS=$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
	  "-DCMAKE_EXE_LINKER_FLAGS=$$($(DEB_FLAGS) LDFLAGS)" $(OPTIONS_OFF) $(CMAKE_FLAGS)
	cmake --build build-deb -j $(JOBS)
	cd build-deb && SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(dpkg-parsechangelog -l changelog -S Timestamp)} \
	  cpack -G DEB -B $(CURDIR)/dist
	rm -rf dist/_CPack_Packages
	@ls -l dist/*.deb

# The package through lintian and a dpkg -x root, the install check on its games layout, and
# a distribution's own recipe (dh with the cmake build system) in a copy of the tree.
deb-test: deps-test deb
	bash tools/check-deb.sh build-deb dist
	bash tools/check-install.sh build-deb
	JOBS=$(JOBS) bash tools/check-dh-recipe.sh build-deb

# SDL_SOURCE=FOLDER builds from an unpacked SDL2 source instead of Debian's source package.
SDL_SOURCE ?=
sdl-windows:
	JOBS=$(JOBS) bash tools/build-sdl2-mingw.sh build-win cmake/mingw-w64-x86_64.cmake $(SDL_SOURCE)

windows: deps-windows sdl-windows
	cmake -S . -B build-win $(WIN_CONFIGURE) $(OPTIONS_OFF) $(CMAKE_FLAGS)
	cmake --build build-win -j $(JOBS)

# Every test binary built with mingw runs once under Wine; the real .exe is driven in Xvfb.
# Both test runs get an empty home folder of their own, which must stay empty.
windows-test: deps-test sdl-windows
	cmake -S . -B build-win-test $(WIN_CONFIGURE) $(OPTIONS_WIN_TEST) $(CMAKE_FLAGS)
	cmake --build build-win-test -j $(JOBS)
	bash tools/wine-prefix.sh build-win-test/wine
	cd build-win-test && bash ../tools/home-guard.sh ctest --output-on-failure -j $(JOBS)

package: deps-run windows
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $(OPTIONS_OFF) $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)
	cd build && cpack -G TGZ -B $(CURDIR)/dist
	cd build-win && cpack -G "ZIP;NSIS" -B $(CURDIR)/dist
	rm -rf dist/_CPack_Packages
	@ls -l dist/*.zip dist/*.exe dist/*.tar.gz

FUZZ_RUNS ?= 200000
fuzz: deps-test
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug $(OPTIONS_FUZZ)
	cmake --build build-fuzz -j $(JOBS)
	@for f in build-fuzz/tests/fuzz/fuzz_*; do \
	  [ -x "$$f" ] || continue; \
	  echo "== $$f"; \
	  "$$f" -runs=$(FUZZ_RUNS) -max_len=4096 || exit 1; \
	done

bench: deps-test
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo $(OPTIONS_TEST) $(CMAKE_FLAGS)
	cmake --build build-test -j $(JOBS)
	@for b in build-test/bench/bench_*; do [ -x "$$b" ] && SDL_VIDEODRIVER=dummy "$$b"; done; true
	bash bench/x11_frames.sh build-test

format:
	find app profile screen widgets tests tools bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-test build-asan build-fuzz build-win build-win-test build-deb dist
