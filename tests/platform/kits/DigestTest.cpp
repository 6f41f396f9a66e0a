/*
 * Compares MD5 digests with known ones; that of "a" starts with a zero.
 */
#include <gtest/gtest.h>

#include "kits/digest/Md5.h"

TEST(Md5, GivesThePublishedDigestsWithTheirLeadingZeros) {
    EXPECT_EQ(kits::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(kits::md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(kits::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}
