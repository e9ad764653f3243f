#pragma once
// A byte string as it travels on the wire: zero bytes are ordinary data.

#include <cstdint>
#include <vector>

namespace orteva {

using Bytes = std::vector<std::uint8_t>;

}  // namespace orteva
