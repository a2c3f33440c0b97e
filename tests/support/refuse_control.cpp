/*
 * Reports each refused control as a nonfatal failure, so the test carries on.
 */
#include <gtest/gtest.h>

#include "support/fake_ui.h"

namespace test {

void RefuseControl(const std::string& message) { ADD_FAILURE() << message; }

}  // namespace test
