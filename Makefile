# The README's commands. Everything builds into build/; executables land in build/bin/.
.PHONY: deps build test check fuzz run bench clean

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

# The fuzz targets, built with clang and libFuzzer into build/fuzz; each one
# replays its regression inputs, then runs for FUZZ_SECONDS.
fuzz:
	@bash tools/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@bash fuzz/run.sh $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The sample league goes into the application directory the first time only,
# so a GM's own league there is never overwritten.
run: build
	@ls build/bin/*.lge >/dev/null 2>&1 || build/bin/rinkdesk-sample-league build/bin/Sample
	build/bin/rinkdesk

bench: build
	build/bin/rinkdesk-bench

clean:
	rm -rf build
