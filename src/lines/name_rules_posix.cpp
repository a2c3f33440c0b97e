// Linux takes any file name without a slash or a NUL.

#include "lines/lines_file.h"

namespace lines {

const NameRules kSystemNameRules = NameRules::Posix;

}  // namespace lines
