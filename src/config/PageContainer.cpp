/*
 * Looks pages up by caption and works out tab positions from count and current alone, without
 * calling the platform.
 */
#include "config/PageContainer.h"

#include <cstring>

int PageContainer::pageIndex(const char* caption) const {
  for (int i = 0; i < count; ++i)
    if (std::strcmp(captions[i], caption) == 0) return i;
  return 0;
}

WindowHandle PageContainer::findPage(const char* caption) const {
  for (int i = 0; i < count; ++i)
    if (std::strcmp(captions[i], caption) == 0) return pages[i];
  return nullptr;
}

bool PageContainer::isCurrentPage(const char* caption) const { return current == pageIndex(caption); }

WindowHandle PageContainer::currentPage() const {
  return current >= 0 && current < count ? pages[current] : nullptr;
}

int PageContainer::neighbourPageIndex(int step) const {
  if (count <= 0) return -1;
  const int from = current >= 0 && current < count ? current : 0;
  // Adding count mends a negative remainder: with 3 pages, from 0 and step -1, -1 % 3 is -1, and
  // (-1 + 3) % 3 gives 2.
  return ((from + step) % count + count) % count;
}
