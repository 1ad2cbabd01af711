# Cerebrix: `make play` and `make test` install what is missing, build and run.
JOBS ?= $(shell nproc)
# What the game needs to build, install and run: `make play` and `make install` get only these.
GAME_PACKAGES := cmake g++ make libsdl2-dev libx11-dev libxext-dev libpng-dev
# The tests, tools and packaging besides: `make test` gets these too.
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev libxtst-dev \
	xvfb xauth xdotool x11-apps x11-utils clang libclang-rt-dev clang-format clang-tidy \
	desktop-file-utils appstream groff-base dpkg-dev file lintian sgt-puzzles
PACKAGES := $(GAME_PACKAGES) $(TEST_PACKAGES)
# The browser build and its test: the compiler, the linker's parser, the browser and its driver,
# and the browser's setuid sandbox for a user where namespaces are not allowed (containers).
WEB_PACKAGES := emscripten node-acorn chromium chromium-driver chromium-sandbox python3-selenium
# The Windows build: the cross compiler (posix threads: the win32 variant has no std::mutex),
# the zlib that libpng is built over, and patch for the Debian changes of the sources built.
WINDOWS_PACKAGES := cmake g++ make patch g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
# Its tests: wine to run them, googletest's sources to cross-build, Xvfb, xdotool and xwd for
# the window.
WINE_PACKAGES := wine wine64 googletest xvfb xauth xdotool x11-apps python3
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PREFIX ?= /usr/local

.PHONY: deps deps-game build build-game build-san play install package test test-plain test-san \
	fuzzers fuzz fuzz-long deps-web web test-web deps-windows windows test-windows format format-check tidy bench bench-window clean

# Installs whichever of the packages given are missing. sudo drops the caller's environment,
# so the frontend is set on apt's side of it.
define install_missing
	@missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  if [ -n "$(SUDO)" ] && ! command -v $(SUDO) >/dev/null; then \
	    echo "Installing packages needs root: run this as root, or install sudo." >&2; exit 1; \
	  fi; \
	  $(SUDO) apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

deps-game:
	$(call install_missing,$(GAME_PACKAGES))

deps-web:
	$(call install_missing,$(WEB_PACKAGES))

deps-windows:
	$(call install_missing,$(WINDOWS_PACKAGES) $(if $(WINDOWS_TESTS),$(WINE_PACKAGES)))

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
	cmake --build build -j $(JOBS)

# The game alone, in a folder of its own so that it never turns the tests off in build/; a
# newer compiler's new warning must not stop a player's build.
build-game: deps-game
	cmake -S . -B build-game -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	  -DCEREBRIX_WERROR=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

build-san: deps
	cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DCEREBRIX_SANITIZE=ON >/dev/null
	cmake --build build-san -j $(JOBS)

play: build-game
	cmake --build build-game -j $(JOBS) --target cerebrix
	./build-game/cerebrix

# PREFIX=$$HOME/.local needs no root; a prefix the user cannot write is installed with sudo.
install: build-game
	cmake --build build-game -j $(JOBS) --target cerebrix cerebrix-solve desktop_icons manual \
	  starter_maps
	@if mkdir -p "$(PREFIX)" 2>/dev/null && [ -w "$(PREFIX)" ]; then \
	  cmake --install build-game; \
	else \
	  $(SUDO) cmake --install build-game; \
	fi

# A Debian package of what `make install` installs, into build/.
package: build
	cd build && cpack -G DEB

test-plain: build
	cd build && ctest -j $(JOBS) --output-on-failure

test-san: build-san
	cd build-san && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest -j $(JOBS) --output-on-failure

fuzzers: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCEREBRIX_FUZZ=ON \
	  -DCEREBRIX_WERROR=OFF >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target fuzzers

fuzz: fuzzers
	cd build-fuzz && ctest -L fuzz -j $(JOBS) --output-on-failure

# Every fuzz target for FUZZ_SECONDS (10 minutes) side by side, then the source lines each
# corpus covers; what the runs find is kept in build-fuzz/long/TARGET, crashes beside its log.
FUZZ_SECONDS ?= 600
fuzz-long: fuzzers
	tools/developer/fuzz_long.sh $(FUZZ_SECONDS) $(JOBS)

# Debian's emscripten links only with its JavaScript parser on the node path. The starter maps
# built into the module are written by the game's own writer, in the native game build.
web: deps-web build-game
	cmake --build build-game -j $(JOBS) --target starter_maps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S cmake/web -B build-web -DCMAKE_BUILD_TYPE=Release \
	  -DCEREBRIX_STARTER_MAPS=$(CURDIR)/build-game/maps >/dev/null
	NODE_PATH=/usr/share/nodejs cmake --build build-web -j $(JOBS)

# The page served locally and played in headless Chromium; the headless program draws the references.
test-web: build web
	/usr/bin/python3 tests/web/browser_test.py build-web/site build/cerebrix-headless

# SDL2 and libpng from Debian's source packages (checked, built once into build-windows/deps),
# then the programs and build-windows/cerebrix-VERSION-win64.zip.
WINDOWS_DEPS := $(CURDIR)/build-windows/deps
windows: deps-windows
	cmake -DDEPS=$(WINDOWS_DEPS) -DJOBS=$(JOBS) -P cmake/windows/dependencies.cmake
	cmake -S cmake/windows -B build-windows -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/windows/toolchain.cmake \
	  -DCEREBRIX_WINDOWS_DEPS=$(WINDOWS_DEPS)/root -DCMAKE_PREFIX_PATH=$(WINDOWS_DEPS)/root \
	  $(if $(WINDOWS_TESTS),-DCEREBRIX_WINDOWS_TESTS=ON) >/dev/null
	cmake --build build-windows -j $(JOBS) $(if $(WINDOWS_TESTS),,--target zip)

# The test program and the window program cross-built and run under wine.
test-windows:
	$(MAKE) windows WINDOWS_TESTS=1
	tests/windows/run_under_wine.sh build-windows $(JOBS)

test: format-check test-plain test-san fuzz test-web test-windows

format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

# clang-tidy with the checked-in .clang-tidy over every file the build compiles from the tree.
tidy: build
	run-clang-tidy -p build -quiet -j $(JOBS) '$(CURDIR)/(src|tests|bench|tools)/'

bench: build
	./build/cerebrix_bench

# The window program beside sgt-pattern (sgt-puzzles) on a virtual display of its own.
bench-window: build
	./build/cerebrix-bench-window ./build/cerebrix

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-game build-san build-fuzz build-fuzz-cov build-web build-windows
