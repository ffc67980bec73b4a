/*
 * Shares files from the cache folder and checks what is left in the pictures folder and on the
 * clipboard, once for a readable picture and once for a missing one.
 */
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "services/share/share.h"
#include "support/engine_test.h"

namespace vex {
namespace {

using ShareTest = EngineTest;

TEST_F(ShareTest, APictureIsKeptUnderANameOfItsOwnAndItsTextCopied)
{
    const std::filesystem::path photo = CacheFolder() / "shot.png";
    ASSERT_TRUE(WriteFileAtomically(photo, "picture"));

    const ShareResult first = Share({.picture = photo, .text = "Look at this"});
    const ShareResult second = Share({.picture = photo, .text = "And this"});
    ASSERT_TRUE(first.isShared && second.isShared);
    // Both shares start from the same shot.png, so a name taken from the source alone would make
    // the second overwrite the first.
    EXPECT_NE(first.kept, second.kept);
    for (const std::filesystem::path& kept : {first.kept, second.kept}) {
        EXPECT_EQ(kept.parent_path(), PicturesFolder());
        EXPECT_EQ(kept.extension(), ".png");
        EXPECT_EQ(ReadFile(kept), "picture");
    }
    EXPECT_EQ(ClipboardText(), "And this");
}

TEST_F(ShareTest, APictureThatCannotBeReadSharesNothing)
{
    SetClipboardText("Kept");
    const ShareResult result = Share({.picture = CacheFolder() / "missing.png", .text = "Lost"});
    EXPECT_FALSE(result.isShared);
    // The clipboard is filled beforehand, so a text copied despite the failed picture would show
    // here.
    EXPECT_EQ(ClipboardText(), "Kept");
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace vex
