/*
 * Tests which pictures a cache gives up, where a picture counts as shown while an image outside
 * the cache shares its pixels. Letting go of the test's own copies therefore stands for closing a
 * panel, after which Trim or ForgetUnshown may drop the picture.
 */
#include "platform/window/Pictures.h"

#include <gtest/gtest.h>

namespace {

// 1024 bytes: 16 by 16 pixels of four bytes each.
constexpr qsizetype kPictureBytes = 16 * 16 * 4;

QImage Picture() {
    return {16, 16, QImage::Format_ARGB32_Premultiplied};
}

TEST(Pictures, KeepsWhatIsShownAndOfTheRestTheMostRecentlyUsedWithinTheAllowance) {
    platform::Pictures pictures(2 * kPictureBytes);
    // What the items on the screen hold.
    QImage shown = Picture(), a = Picture(), b = Picture(), c = Picture();
    pictures.Insert("shown", shown);
    pictures.Insert("b", b);
    pictures.Insert("a", a);
    pictures.Insert("c", c);
    ASSERT_TRUE(pictures.Find("a"));  // so that b is the least recently used
    a = b = c = {};                   // their panels close
    // Three spare pictures make 3072 bytes against an allowance of 2048, so one has to go; the
    // shown one does not count.
    pictures.Trim();

    EXPECT_TRUE(pictures.Find("shown"));
    EXPECT_TRUE(pictures.Find("a"));
    EXPECT_FALSE(pictures.Find("b"));
    EXPECT_TRUE(pictures.Find("c"));
    EXPECT_EQ(pictures.SpareBytes(), 2 * kPictureBytes);
}

TEST(Pictures, ForgetsAllThatNobodyShowsAtAChangeOfScene) {
    platform::Pictures pictures(8 * kPictureBytes);
    QImage held = Picture();
    pictures.Insert("held", held);
    pictures.Insert("spare", Picture());

    pictures.ForgetUnshown();
    EXPECT_TRUE(pictures.Find("held"));
    EXPECT_FALSE(pictures.Find("spare"));

    held = {};  // its item has closed
    EXPECT_EQ(pictures.SpareBytes(), kPictureBytes);
    pictures.ForgetUnshown();
    EXPECT_EQ(pictures.Count(), 0);
}

}  // namespace
