#include "config/PageContainer.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Stand-in page windows: the container only stores and compares them.
WindowHandle fakeWindow(int n) { return reinterpret_cast<WindowHandle>(static_cast<std::uintptr_t>(0x1000 + n)); }

PageContainer threePages() {
  PageContainer pages;
  const char* captions[] = {"Glyph Options", "Music", "Music"};  // a repeated caption finds the first
  for (int i = 0; i < 3; ++i) {
    std::snprintf(pages.captions[i], PageContainer::kCaptionBytes, "%s", captions[i]);
    pages.pages[i] = fakeWindow(i);
  }
  pages.count = 3;
  return pages;
}

TEST(PageContainer, FindsPagesByTheirExactCaption) {
  const PageContainer pages = threePages();
  EXPECT_EQ(pages.pageIndex("Music"), 1);
  EXPECT_EQ(pages.findPage("Music"), fakeWindow(1));
  EXPECT_EQ(pages.findPage("Glyph Options"), fakeWindow(0));
  // No page, or only a case or prefix match: index 0 and no window.
  for (const char* caption : {"About", "music", "Mus", ""}) {
    EXPECT_EQ(pages.pageIndex(caption), 0) << caption;
    EXPECT_EQ(pages.findPage(caption), nullptr) << caption;
  }
}

TEST(PageContainer, CurrentPageFollowsTheIndexAndIsNoneOutsideTheList) {
  PageContainer pages = threePages();
  EXPECT_EQ(pages.currentPage(), nullptr);  // nothing selected yet
  EXPECT_FALSE(pages.isCurrentPage("Music"));
  pages.current = 1;
  EXPECT_EQ(pages.currentPage(), fakeWindow(1));
  EXPECT_TRUE(pages.isCurrentPage("Music"));
  EXPECT_FALSE(pages.isCurrentPage("Glyph Options"));
  pages.current = 3;
  EXPECT_EQ(pages.currentPage(), nullptr);
}

TEST(PageContainer, AnUnknownCaptionCountsAsTheFirstPage) {
  // pageIndex answers 0 for an unknown caption, so it is "current" while page 0 is shown.
  PageContainer pages = threePages();
  pages.current = 0;
  EXPECT_TRUE(pages.isCurrentPage("About"));
}

TEST(PageContainer, NeighbourPagesWrapRoundAtEitherEnd) {
  PageContainer pages = threePages();
  const struct {
    int current;
    int step;
    int expected;
  } cases[] = {{0, 1, 1}, {1, 1, 2}, {2, 1, 0}, {0, -1, 2}, {2, -1, 1}, {1, 3, 1}, {1, -4, 0}, {-1, 1, 1}, {7, -1, 2}};
  for (const auto& c : cases) {
    pages.current = c.current;
    EXPECT_EQ(pages.neighbourPageIndex(c.step), c.expected) << "from " << c.current << " by " << c.step;
  }
  PageContainer none;
  EXPECT_EQ(none.neighbourPageIndex(1), -1);
}

}  // namespace
