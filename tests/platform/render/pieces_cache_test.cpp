/*
 * Checks how a quad is cut into SDL copies and how a bounded cache gives up its entries. The quad
 * tests pass the texture size straight to QuadPieces, so no renderer is involved. The cache test
 * is one running sequence: its Put and Find calls change the order of use that later checks rely
 * on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/render/LruCache.h"
#include "platform/render/QuadPieces.h"

namespace vn::test {
namespace {

TEST(QuadPiecesTest, RepeatedTextureTurnsAboutOnePivot) {
    DrawQuad quad;
    quad.dst = {10, 20, 40, 40};
    quad.uv = {0.5f, 0, 1, 1};
    quad.rotation_deg = 30;
    // Across, the uv runs from 0.5 to 1.5 and wraps at 1, giving two pieces of 4 texels and 20
    // units each.
    const auto pieces = QuadPieces(quad, 8, 8);
    ASSERT_EQ(pieces.size(), 2u);

    // The texture's right half fills the quad's left half, then the left half follows on.
    EXPECT_EQ(pieces[0].src.x, 4);
    EXPECT_EQ(pieces[0].src.w, 4);
    EXPECT_EQ(pieces[1].src.x, 0);
    EXPECT_EQ(pieces[1].src.w, 4);
    EXPECT_FLOAT_EQ(pieces[0].dst.x, 10);
    EXPECT_FLOAT_EQ(pieces[1].dst.x, 30);
    EXPECT_FLOAT_EQ(pieces[0].dst.y, 1280 - 60);
    for (const QuadPiece& piece : pieces) {
        // center is relative to its own piece, so 10 + 20 and 30 + 0 name the same point; separate
        // pivots would tear the turned quad at the seam.
        EXPECT_FLOAT_EQ(piece.dst.x + piece.center.x, 30);
        EXPECT_FLOAT_EQ(piece.dst.y + piece.center.y, 1280 - 40);
        EXPECT_DOUBLE_EQ(piece.angle, -30) << "SDL turns clockwise";
    }
}

TEST(QuadPiecesTest, NothingToDrawForAnEmptyQuadOrUv) {
    DrawQuad quad;
    quad.dst = {0, 0, 0, 10};
    EXPECT_TRUE(QuadPieces(quad, 8, 8).empty());
    quad.dst = {0, 0, 10, 10};
    quad.uv = {0, 0, 0, 1};
    EXPECT_TRUE(QuadPieces(quad, 8, 8).empty());
}

TEST(LruCacheTest, ForgetsTheLeastRecentlyUsedAndHandsBackWhatItDrops) {
    LruCache<std::string, int> cache(2);
    EXPECT_TRUE(cache.Put("a", 1).empty());
    EXPECT_TRUE(cache.Put("b", 2).empty());
    ASSERT_NE(cache.Find("a"), nullptr);  // now b is the oldest

    const auto dropped = cache.Put("c", 3);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped.front().first, "b");
    EXPECT_EQ(cache.Find("b"), nullptr);

    // Replacing a key hands back its old value and pushes nothing else out, so c stays.
    const auto replaced = cache.Put("a", 10);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced.front().second, 1);
    EXPECT_EQ(*cache.Find("a"), 10);
    EXPECT_EQ(cache.Size(), 2u);
}

}  // namespace
}  // namespace vn::test
