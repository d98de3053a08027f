#include <gtest/gtest.h>

#include "swellworks.h"

extern "C" int swellworks_header_c_record_sizes(void);

// The C compiler sees the same record sizes as the C++ one.
TEST(Header, CompilesAsCWithTheSameLayout) {
  EXPECT_EQ(swellworks_header_c_record_sizes(), 48 + 57 + 39 + 33 + 16396 + 80 + 8805 + 72000 + 16 + 42);
}
