// Windows refuses device names and a set of characters in file names.

#include "lines/lines_file.h"

namespace lines {

const NameRules kSystemNameRules = NameRules::Windows;

}  // namespace lines
