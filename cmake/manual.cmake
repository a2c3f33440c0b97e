# The user's manual is the README's "Using Rink Desk" (its headings one level
# up): built into the program, so its help window needs no file, and installed
# with the package's documents beside the screenshots it shows.
set(RINKDESK_MANUAL_DIR ${PROJECT_BINARY_DIR}/manual)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/README.md)
file(READ ${PROJECT_SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "\n## Using Rink Desk\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "README.md has no \"## Using Rink Desk\" section for the manual")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${readme}" ${start} -1 manual)
string(FIND "${manual}" "\n## " end)
if(NOT end EQUAL -1)
  string(SUBSTRING "${manual}" 0 ${end} manual)
endif()
string(REGEX REPLACE "^## " "# " manual "${manual}")
string(REPLACE "\n### " "\n## " manual "${manual}")
string(STRIP "${manual}" manual)
file(WRITE ${RINKDESK_MANUAL_DIR}/manual.md.new "${manual}\n")
file(WRITE ${RINKDESK_MANUAL_DIR}/manual_text.h.new
     "#pragma once\n// Made from README.md at configure time.\nnamespace ui::qt {\n"
     "inline constexpr const char kManualText[] = R\"rinkdeskmanual(${manual}\n)rinkdeskmanual\";\n"
     "}  // namespace ui::qt\n")
# Unchanged files keep their dates, so a configure run rebuilds nothing.
foreach(name manual.md manual_text.h)
  file(COPY_FILE ${RINKDESK_MANUAL_DIR}/${name}.new ${RINKDESK_MANUAL_DIR}/${name} ONLY_IF_DIFFERENT)
  file(REMOVE ${RINKDESK_MANUAL_DIR}/${name}.new)
endforeach()
# The screenshots the manual shows.
string(REGEX MATCHALL "docs/[A-Za-z0-9_-]+\\.png" RINKDESK_MANUAL_IMAGES "${manual}")
list(REMOVE_DUPLICATES RINKDESK_MANUAL_IMAGES)
