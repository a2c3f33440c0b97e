# The README's commands. Everything builds into build/; executables land in build/bin/.
.PHONY: deps build test check fuzz run package bench clean windows-test

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := codecs text_files lines_import league_folder

deps:
	@bash tools/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

test: build
	ctest --preset default -j $(JOBS)

check: deps
	cmake --preset check
	cmake --build --preset check -j $(JOBS)
	ctest --preset check -j $(JOBS)

# The core and every test that needs no Qt, built as Windows programs with
# mingw-w64 into build/windows and run under Wine in a fresh prefix there.
windows-test:
	@bash tools/install-deps.sh g++-mingw-w64-x86-64-posix wine64 wine googletest
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	rm -rf build/windows/wine
	tools/wine-run.sh cmd /c exit
	ctest --preset windows -j $(JOBS)

# The fuzz targets, built with clang and libFuzzer into build/libfuzzer; each one
# replays its regression inputs, then runs for FUZZ_SECONDS.
fuzz:
	@bash tools/install-deps.sh clang libclang-rt-14-dev
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@bash fuzz/run.sh $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Builds the program and the generator only, and runs a copy of the program in
# run/, its application directory: `make clean` leaves run/ alone and git
# ignores it, so the GM's leagues, working copies and lines files stay. The
# sample league goes there the first time only, so a league there is never
# overwritten.
run: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target rinkdesk rinkdesk-sample-league
	@mkdir -p run
	@install -m 755 build/bin/rinkdesk run/rinkdesk
	@ls run/*.lge >/dev/null 2>&1 || { build/bin/rinkdesk-sample-league run/Sample && \
	  printf '"%s"\r\n' "$(CURDIR)/run/Sample" > run/orb.def; }
	run/rinkdesk

# build/package/rinkdesk_<version>_<arch>.deb
package: deps
	cmake --preset package
	cmake --build --preset package -j $(JOBS) --target package

# Start-up is timed on the display at hand, else on Xvfb, else offscreen.
bench: build
	build/bin/rinkdesk-bench
	@if [ -n "$$DISPLAY" ]; then build/bin/rinkdesk-startup-bench; \
	elif command -v xvfb-run >/dev/null; then \
	  xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/rinkdesk-startup-bench; \
	else QT_QPA_PLATFORM=offscreen build/bin/rinkdesk-startup-bench; fi

# Rewrites every source as clang-format writes it; tools/check-format.sh lists
# the files that differ without touching them.
.PHONY: format
format: deps
	find $(wildcard src tests tools bench fuzz) -type f \( -name '*.cpp' -o -name '*.h' \) \
	  -exec clang-format -i {} +

clean:
	rm -rf build
