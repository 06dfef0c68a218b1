# The front door. Every target installs the Debian packages that it lacks.

BUILD_PACKAGES := g++ cmake pkg-config ninja-build mold ccache libsdl2-dev libgles-dev libegl-dev libegl-mesa0 \
	libgl1-mesa-dri libglm-dev libbullet-dev libfreetype-dev libstb-dev libsqlite3-dev libyaml-cpp-dev \
	nlohmann-json3-dev libfmt-dev libcli11-dev librsvg2-bin fonts-league-spartan fonts-nanum libgtest-dev
TEST_PACKAGES := clang-format xvfb xauth xfonts-base xdotool strace
PACKAGE_PACKAGES := dpkg-dev file
# Where the packages cannot be installed from here, the line that sends the user to root names all of these at once.
export EVERY_PACKAGE := $(BUILD_PACKAGES) $(TEST_PACKAGES) $(PACKAGE_PACKAGES)

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')
INSTALL := tools/scripts/install-packages
BIN := build/release/bin

.PHONY: run build test bench balance record-bench soak package format check-format tidy packages clean
.NOTPARALLEL:

run: build/release/build.ninja  ## Play. ARGS='--fullscreen' passes options on.
	cmake --build build/release --parallel $(JOBS) --target vorn content
	$(BIN)/vorn $(ARGS)

build: build/release/build.ninja  ## The game and the playtest driver, in build/release/bin
	cmake --build build/release --parallel $(JOBS) --target vorn vorn-playtest content

test: check-format build/release/build.ninja build/sanitize/build.ninja  ## Every test, also under the sanitizers
	cmake --build build/sanitize --parallel $(JOBS)
	cmake --build build/release --parallel $(JOBS)
	@JOBS=$(JOBS) tools/scripts/run-tests build/sanitize --label-exclude release-only -- build/release

soak: build build/sanitize/build.ninja  ## The long robustness trials of docs/robustness.md
	cmake --build build/sanitize --parallel $(JOBS) --target vorn-playtest content
	JOBS=$(JOBS) tools/soak/soak $(BIN)/vorn-playtest long marathon moves kills replacements keys clock focus slow
	JOBS=$(JOBS) tools/soak/soak build/sanitize/bin/vorn-playtest long sanitized

bench: build/release/build.ninja  ## Speed and size against their targets; also in build/bench.json
	@$(INSTALL) xvfb xauth
	cmake --build build/release --parallel $(JOBS) --target vorn vorn-bench content
	rm -rf build/installed
	cmake --install build/release --strip --prefix build/installed >/dev/null
	xvfb-run -a -s '-screen 0 1920x1200x24' $(BIN)/vorn-bench build --installed build/installed

balance: build  ## The bots' tries, losses and earnings on every stage of both nights, as in docs/balance.md
	JOBS=$(JOBS) tools/balance/balance $(BIN)/vorn-playtest build/balance | tee build/balance.md

record-bench: bench  ## The same, and the table replaces the one in docs/benchmarks.md
	sed -i '/^| What /,$$d' docs/benchmarks.md
	cat build/bench.md >>docs/benchmarks.md

package: build  ## build/vorn_VERSION_ARCH.deb
	@$(INSTALL) $(PACKAGE_PACKAGES)
	cpack --config build/release/CPackConfig.cmake -B build

format:
	@$(INSTALL) clang-format
	@clang-format -i $(SOURCES)

tidy: build/tidy/build.ninja  ## clang-tidy; older versions cannot read this much C++20
	@$(INSTALL) clang-tidy-19
	cmake --preset tidy
	run-clang-tidy-19 -quiet -j $(JOBS) -p build/tidy '^(?!.*/tests/).*\.cpp$$'

check-format:
	@$(INSTALL) $(TEST_PACKAGES)
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 40 clang-format --dry-run --Werror

packages:
	@$(INSTALL) $(BUILD_PACKAGES)

build/%/build.ninja: | packages
	cmake --preset $*

clean:
	rm -rf build
