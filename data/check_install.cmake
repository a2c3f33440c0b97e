# Installs the build at BUILD_DIR into a scratch prefix and checks that every
# file the desktop needs is there, that each PNG icon has the size its folder
# names, and that the installed program finds the mark that makes it use the
# per-user folder.
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(problems "")
foreach(f bin/rinkdesk bin/rinkdesk-sample-league share/applications/${APP_ID}.desktop
          share/metainfo/${APP_ID}.metainfo.xml share/icons/hicolor/scalable/apps/${APP_ID}.svg
          share/doc/rinkdesk/manual.md share/doc/rinkdesk/docs/roster-window.png)
  if(NOT EXISTS ${prefix}/${f})
    string(APPEND problems "missing ${f}\n")
  endif()
endforeach()
if(NOT EXISTS ${prefix}/bin/${MARK})
  string(APPEND problems "the program's mark bin/${MARK} is not installed\n")
endif()
if(NOT EXISTS ${prefix}/bin/${MANUAL})
  string(APPEND problems "the program looks for its manual at bin/${MANUAL}, which is not there\n")
endif()

foreach(size 16 22 24 32 48 64 128 256 512)
  set(png ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${png})
    string(APPEND problems "missing ${size}x${size} icon\n")
    continue()
  endif()
  # The IHDR chunk: width and height as 4-byte big-endian numbers at offset 16.
  file(READ ${png} header OFFSET 0 LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 16 dims)
  math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" expected "${expected}")
  string(LENGTH "${expected}" n)
  while(n LESS 8)
    string(PREPEND expected "0")
    math(EXPR n "${n} + 1")
  endwhile()
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dims STREQUAL "${expected}${expected}")
    string(APPEND problems "${size}x${size} icon is not a PNG of that size (${signature} ${dims})\n")
  endif()
endforeach()

file(READ ${prefix}/share/icons/hicolor/scalable/apps/${APP_ID}.svg svg)
if(NOT svg MATCHES "<svg" OR NOT svg MATCHES "viewBox=\"0 0 256 256\"")
  string(APPEND problems "the SVG icon has no 256 by 256 view box\n")
endif()

file(REMOVE_RECURSE ${prefix})
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
