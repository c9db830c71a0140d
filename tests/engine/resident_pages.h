/*
 * Measures how much of a memory range is resident by asking the kernel about its pages.
 */
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// The share of the pages under [bytes, bytes + size) that are in memory.
inline double residentShare(const void* bytes, std::size_t size) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // mincore needs a page-aligned start, so the range is widened to whole pages: with pages of
  // 4096, 4096 bytes starting 100 into a page span 2.
  const std::size_t intoPage = reinterpret_cast<std::uintptr_t>(bytes) % page;
  auto* const first = const_cast<std::byte*>(static_cast<const std::byte*>(bytes) - intoPage);
  const std::size_t pages = (intoPage + size + page - 1) / page;
  std::vector<unsigned char> in(pages);
  // A failed query gives 0, the same as nothing in memory.
  if (mincore(first, pages * page, in.data()) != 0) return 0;
  return static_cast<double>(std::ranges::count_if(in, [](unsigned char flags) { return flags & 1; })) /
         static_cast<double>(pages);
}

}  // namespace engine
