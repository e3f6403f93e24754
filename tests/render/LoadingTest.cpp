/*
 * Checks how pictures, sprite sheets and particle files are loaded, on demand and in the
 * background, and what happens when they are missing or damaged. The tests write files into the
 * fixture's folder, ask the texture and frame caches for them, and use a log watch to count the
 * errors. A failure is remembered for the rest of the run, so a file is read and reported once,
 * and every bad case needs a file name of its own.
 */
#include <SDL_image.h>
#include <zlib.h>

#include <functional>
#include <set>

#include "engine/core/Text.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/render/Pictures.h"
#include "tests/support/LogWatch.h"
#include "tests/support/ReadWatch.h"

namespace tests {
namespace {
using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

/// A PVR file that claims a size, and holds two pixels whatever it claims.
std::string pvr(std::uint32_t width, std::uint32_t height) {
    // The height comes before the width. The last two words are the pixels, with red in the lowest
    // byte: 0xff0000ff is opaque red, and 0x80800000 a blue of 128 with an alpha of 128.
    const std::uint32_t words[] = {0x03525650, 2, 0x61626772, 0x08080808, 0, 0, height,     width,
                                   1,          1, 1,          1,          4, 0, 0xff0000ff, 0x80800000};
    // The length is passed along because the words are full of zero bytes, at which a plain C
    // string would end.
    return {reinterpret_cast<const char*>(words), sizeof words};
}

class Loading : public WithPictures {
protected:
    // Makes a JPEG out of the fixture's PNG and returns its bytes, leaving quarters.jpg in the
    // folder as well.
    std::string jpeg() {
        SDL_Surface* surface = IMG_Load((files.path() / "quarters.png").c_str());
        IMG_SaveJPG(surface, (files.path() / "quarters.jpg").c_str(), 95);
        SDL_FreeSurface(surface);
        return readFile("quarters.jpg").value();
    }

    TextureCache& textures = TextureCache::instance();
    SpriteFrameCache& frames = SpriteFrameCache::instance();
};

TEST_F(Loading, ReadsEveryPictureFormat) {
    EXPECT_EQ(Image::load("quarters.png"), quarters());
    // JPEG loses detail, so the colour is compared loosely here, while the PNG above must match
    // exactly.
    EXPECT_THAT(Image::decode(jpeg()).value().at(20, 60), Looks(kBlue));

    gzFile packed = gzopen((files.path() / "two.pvr.ccz").c_str(), "wb");
    gzwrite(packed, pvr(2, 1).data(), pvr(2, 1).size());
    gzclose(packed);
    const Image two = Image::load("two.pvr.ccz").value();
    EXPECT_THAT(two.pixels(), ElementsAre(kRed, Color{0, 0, 128, 128}));
}

TEST_F(Loading, AFrameKnowsItsSizeAndPivotInUnits) {
    const Ref<SpriteFrame> red = frames.resolve("art/sheet.plist#red");
    EXPECT_EQ(red->boundsAboutPivot(), (Rect{-5, -18, 20, 20}));
    EXPECT_EQ(red->texture(), textures.find("art/sheet.png"));
}

TEST_F(Loading, SheetsMayShareAFrameName) {
    files.write("other.plist", propertyList("<key>image</key><string>quarters.png</string><key>frames</key>"
                                            "<dict><key>red</key><string>0 0 8 8 0 0</string></dict>"));
    ASSERT_TRUE(frames.addSheet("art/sheet.plist"));
    // Naming the sheet picks its own frame, 8 pixels or 4 units wide. The bare name still means
    // the frame of the sheet that was added.
    EXPECT_EQ(frames.resolve("other.plist#red")->size().width, 4);
    EXPECT_EQ(frames.frame("red")->size().width, 20);
}

TEST_F(Loading, DroppingUnusedTexturesSparesThoseShownAndForgetsNoFrame) {
    place(Sprite::create("quarters.png"), {200, 200});
    // The sprite is let go at once, so its sheet is loaded but shown by nobody when the unused
    // textures are dropped.
    Sprite::create("art/sheet.plist#green");
    stage.snapshot();
    stage.step();
    textures.dropUnused();
    stage.step();
    EXPECT_TRUE(textures.find("quarters.png"));
    EXPECT_FALSE(textures.find("art/sheet.png"));

    // The frame is still known by name although its texture is gone, and using it brings the
    // texture back.
    place(Sprite::createWithFrameName("green"), {100, 100});
    EXPECT_THAT(stage.colorAt({100, 100}), Looks(kGreen));
}

TEST_F(Loading, EveryBackgroundRequestIsAnsweredOnceInALaterFrame) {
    const LogWatch log;
    // Keeps repeated answers, so one given twice would show, and sorts them, so the order of
    // arrival does not matter.
    std::multiset<std::string> answers;
    const auto request = [&](const std::string& file) {
        frames.preload(file,
                       [&, file](bool loaded) { answers.insert(file + (loaded ? " loaded" : " failed")); });
    };
    for (const char* file :
         {"quarters.png", "quarters.png", "no.png", "art/sheet.plist#red", "no.plist#red"}) {
        request(file);
    }
    // Loads at once a picture that is still on its way in the background. The background result
    // must not replace this texture, which the pointer comparison below checks.
    Texture* overtaking = textures.load("quarters.png");
    request("quarters.png");
    // Even a picture that is already loaded is answered later, never from within the call.
    EXPECT_TRUE(answers.empty());

    stage.step(5);
    EXPECT_THAT(answers, ElementsAre("art/sheet.plist#red loaded", "no.plist#red failed", "no.png failed",
                                     "quarters.png loaded", "quarters.png loaded", "quarters.png loaded"));
    EXPECT_EQ(textures.find("quarters.png"), overtaking);
    EXPECT_TRUE(textures.find("art/sheet.png"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("no.png"), HasSubstr("no.plist")));
}

TEST_F(Loading, WhatIsMissingGivesNothingAndOneErrorThatNamesIt) {
    files.write("orphan.plist", propertyList("<key>image</key><string>gone.png</string>"));
    const LogWatch log;
    EXPECT_FALSE(Sprite::create("no.png"));
    EXPECT_FALSE(Sprite::create("art/sheet.plist#pink"));
    EXPECT_FALSE(Sprite::createWithFrameName("mauve"));
    EXPECT_FALSE(Sprite::create("orphan.plist#red"));
    EXPECT_FALSE(ParticleSystem::create("orphan.plist"));  // whose picture is known to be missing by now
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("no.png"), HasSubstr("pink"), HasSubstr("mauve"),
                                          HasSubstr("gone.png")));
}

TEST_F(Loading, ABadPictureGivesOneError) {
    const std::string png = readFile("quarters.png").value();
    // After the signature and the header chunk, an optional chunk that claims more than the file holds.
    const std::string overrunChunk = png.substr(0, 33) + std::string("\0\0\x40\0sRGB\1", 9);
    int cases = 0;
    for (const std::string& content :
         {std::string(), std::string("text"), png.substr(0, png.size() / 2), overrunChunk,
          jpeg().substr(0, jpeg().size() - 30), pvr(2, 1).substr(0, 30), pvr(3, 1), pvr(0, 1),
          pvr(1u << 31, 1u << 31), std::string("\x1f\x8b junk")}) {
        SCOPED_TRACE(testing::PrintToString(content.substr(0, 40)));
        // A file that fails is not read again, so each case has one of its own.
        const std::string file = format("bad%d.png", ++cases);
        files.write(file, content);
        const LogWatch log;
        EXPECT_FALSE(textures.load(file));
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(Loading, ABadPropertyListGivesOneError) {
    // Builds a list with a good picture and one more key, so that only the value under test can be
    // at fault.
    const auto with = [](const std::string& key, const std::string& value) {
        return propertyList("<key>image</key><string>quarters.png</string><key>" + key + "</key>" + value);
    };
    const auto frame = [&](const std::string& numbers) {
        return with("frames", "<dict><key>a</key><string>" + numbers + "</string></dict>");
    };
    int cases = 0;  // each has a file of its own, as in the test above
    for (const std::string& content :
         {std::string(), std::string("<plist><dict><key>ima"), std::string("<html/>"), propertyList(""),
          with("rate", ""), with("rate", "<real>-1</real>"), with("rate", "<real>1e99</real>"),
          with("burst", "<real>1e12</real>"), with("life", "<string>1 2 3</string>"),
          with("life", "<string>3e38 3e38</string>"), with("colors", "<string/>"),
          with("colors", "<string>red</string>"), with("frames", "<true/>"), frame("0 0 8"),
          frame("0 0 8 8 0 x"), frame("0 0 0 8 0 0")}) {
        SCOPED_TRACE(content);
        const std::string file = format("bad%d.plist", ++cases);
        files.write(file, content);
        const LogWatch log;
        EXPECT_FALSE(frames.addSheet(file));
        EXPECT_FALSE(ParticleSystem::create(file));
        // One error comes from each of the two loaders, the sheet and the particles.
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(file), HasSubstr(file)));
    }
}

TEST_F(Loading, AFileThatCannotBeLoadedIsReadAndReportedOnceForTheRun) {
    const std::string broken = "<plist><dict><key>ima";
    files.write("cut.png", readFile("quarters.png").value().substr(0, 100));
    files.write("cut.plist", broken);
    files.write("smoke.plist", broken);
    struct Row {
        std::string file;
        std::function<bool()> create;
        std::string preloaded;  ///< What is asked for in the background; nothing when empty.
    };
    const Row rows[] = {
        {"cut.png", [] { return Sprite::create("cut.png") != nullptr; }, "cut.png"},
        {"gone.png", [] { return Sprite::create("gone.png") != nullptr; }, "gone.png"},
        {"cut.plist", [] { return Sprite::create("cut.plist#red") != nullptr; }, "cut.plist#red"},
        {"smoke.plist", [] { return ParticleSystem::create("smoke.plist") != nullptr; }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const LogWatch log;
        const ReadWatch reads;
        int answers = 0;
        const auto answer = [&answers](bool loaded) {
            EXPECT_FALSE(loaded);
            ++answers;
        };
        // Two requests in one frame share a read; what comes after finds the file known to be bad, also once
        // the unused textures have been dropped.
        for (int round = 0; round < 2; ++round) {
            // An empty name skips the background requests, as for the particle file.
            for (int twice = 0; twice < 2 && !row.preloaded.empty(); ++twice)
                frames.preload(row.preloaded, answer);
            stage.step();
            EXPECT_FALSE(row.create());
            EXPECT_FALSE(row.create());
            // Dropping textures must not wipe out the memory of failures, or the second round
            // would read the file again.
            textures.dropUnused();
        }
        // Every request is answered even when the file is known to be bad: two in each of two
        // rounds.
        EXPECT_EQ(answers, row.preloaded.empty() ? 0 : 4);
        EXPECT_EQ(reads.timesLookedFor(row.file), 1);
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(row.file)));
    }
}

}  // namespace
}  // namespace tests
