// The size a BMP file's info header gives, for the tests of the pictures povray renders.
#pragma once

#include <string>
#include <utility>

#include "testing/host_fixture.h"

namespace trlv::test {

// The bitmap's width and height; 0 x 0 when the file is no BMP.
inline std::pair<long, long> bmpSize(const std::string& path) {
  const std::string bytes = trlvhost::test::readFile(path);
  if (bytes.size() < 26 || bytes.compare(0, 2, "BM") != 0) return {0, 0};
  const auto number = [&bytes](std::size_t at) {
    long value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {number(18), number(22)};
}

}  // namespace trlv::test
