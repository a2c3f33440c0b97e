# The README's commands. Everything builds into build/; executables land in build/bin/.
.PHONY: deps build test check run package bench clean

JOBS ?= $(shell nproc)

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
	@ls run/*.lge >/dev/null 2>&1 || build/bin/rinkdesk-sample-league run/Sample
	run/rinkdesk

# build/package/rinkdesk_<version>_<arch>.deb
package: deps
	cmake --preset package
	cmake --build --preset package -j $(JOBS) --target package

bench: build
	build/bin/rinkdesk-bench

# Rewrites every source as clang-format writes it; tools/check-format.sh lists
# the files that differ without touching them.
.PHONY: format
format: deps
	find $(wildcard src tests tools bench fuzz) -type f \( -name '*.cpp' -o -name '*.h' \) \
	  -exec clang-format -i {} +

clean:
	rm -rf build
