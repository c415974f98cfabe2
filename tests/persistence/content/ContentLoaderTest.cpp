/*
 * Runs the content loader over the shipped data files and over damaged copies of them, and pins
 * both what it accepts and the exact wording of what it refuses. Accepted content is checked for
 * counts, scoring rules, catalogue mix and picture lookup. Refusals go through Edited, which
 * changes one thing in a parsed shipped file, and then Check, which loads that text and hands back
 * the message for comparison. Further tests feed raw text straight to Check, load a whole folder
 * from disk, and confirm that references into installed content go empty once it is reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>

#include "persistence/content/ContentLoader.h"
#include "persistence/content/ContentTestUtil.h"
#include "persistence/content/JsonCheck.h"

using content::ContentFile;
using content::Json;

namespace {

// The message LoadContentFile gives for `text` as `file`.
std::string Check(ContentFile file, const std::string& text) {
    // A fresh target for each call, so nothing from an earlier load can affect the message. The
    // loaded content itself is dropped; callers judge by the message alone.
    content::GameContent into;
    return content::LoadContentFile(file, text, into);
}

// The shipped file edited by `edit`, written back as text.
std::string Edited(ContentFile file, const std::function<void(Json&)>& edit) {
    // Parses the shipped file anew on every call, so edits never add up from one case to the next.
    // The parse throws if the shipped text is not JSON, which also happens when the file could not
    // be opened and the text came back empty.
    Json j = Json::parse(contenttest::ShippedText(file));
    edit(j);
    return j.dump();
}

// Nested(2) gives "[[]]" and Nested(0) gives an empty string. The argument must not be negative,
// since the cast to size_t would turn it into a huge length.
std::string Nested(int arrays) { return std::string(static_cast<std::size_t>(arrays), '[') + std::string(static_cast<std::size_t>(arrays), ']'); }

}  // namespace

TEST(ContentLoader, ShippedContentLoadsWithTheCountsTheDriverReports) {
    auto c = contenttest::LoadShipped();
    // LoadShipped reports a failed load with an EXPECT, which does not stop the test, so the
    // pointer has to be asserted before it is dereferenced.
    ASSERT_TRUE(c);
    // Comparing the dumped text pins the order of the keys as well as the numbers. Adding or
    // removing shipped content means changing this line too.
    EXPECT_EQ(c->Counts().dump(), R"({"levels":14,"concepts":7,"skins":13,"hats":6,"emojis":6,"pets":3,"names":91})");
    EXPECT_GE(c->enviroment.enviromentElements.size(), 4u);
}

// Grades the first three options of every station: 7 points or more is a fit, 4 to 6 is middling,
// less is poor, and each grade must occur exactly once. Options worth 9, 5 and 2 pass; 9, 8 and 2
// fail with two fits and no middling one.
TEST(ContentLoader, ShippedLevelsFollowTheDesignRules) {
    auto c = contenttest::LoadShipped();
    ASSERT_TRUE(c);
    std::set<std::string> concepts;
    std::set<int> slotsUsed;
    std::set<int> fitPositions;
    for (std::size_t l = 0; l < c->levelsData.size(); ++l) {
        // Borrowed from the loaded content, so c has to outlive every use of card.
        const Cards& card = *c->levelsData[l];
        SCOPED_TRACE("level " + std::to_string(l));
        concepts.insert(card.concepttemName);
        EXPECT_GE(card.items.size(), 3u);
        EXPECT_LE(card.items.size(), 6u);
        for (int slot : card.items) {
            slotsUsed.insert(slot);
            const auto& points = *card.points(slot);
            // An assertion because the loop below indexes options 0 to 2 without a check. When it
            // fails it leaves the whole test, so later levels go unexamined. Options past the
            // third may exist but are not graded.
            ASSERT_GE(points.size(), 3u);
            int fit = 0, mid = 0, poor = 0;
            for (int option = 0; option < 3; ++option) {
                const int p = static_cast<int>(points[static_cast<std::size_t>(option)]);
                if (p >= 7) {
                    ++fit;
                    // Remembers at which of the three positions the fit stood, across all levels
                    // and slots, for the check after the loops.
                    fitPositions.insert(option);
                } else if (p >= 4) {
                    ++mid;
                } else {
                    ++poor;
                }
            }
            EXPECT_EQ(fit, 1) << "slot " << slot;
            EXPECT_EQ(mid, 1) << "slot " << slot;
            EXPECT_EQ(poor, 1) << "slot " << slot;
        }
    }
    EXPECT_EQ(concepts, (std::set<std::string>{"Gala", "Beach", "Date", "Eighties", "Formal", "Sport", "Night Club"}));
    // The loader refuses station slots outside 0..7, so eight different numbers mean that every
    // slot is a station in at least one level.
    EXPECT_EQ(slotsUsed.size(), 8u);
    EXPECT_EQ(fitPositions.size(), 3u);  // the right answer is not always in the same place
}

TEST(ContentLoader, ShippedCatalogueAndNamePoolHaveTheRequiredMix) {
    auto c = contenttest::LoadShipped();
    ASSERT_TRUE(c);
    const auto& cat = c->dataShopSkinScriptable;
    // The enum values serve directly as indexes. The loader knows three skin classes, so three
    // counters are enough; a new class needs a larger array here as well as a new expected count.
    int byClass[3] = {}, byType[2] = {};
    for (const auto& s : cat.skinItems) {
        ++byClass[static_cast<int>(s->typeSkin)];
        ++byType[static_cast<int>(s->type)];
    }
    // The three class counts add up to the 13 skins that the count test expects, so moving a skin
    // to another class changes two of these lines.
    EXPECT_EQ(byClass[0], 6);
    EXPECT_EQ(byClass[1], 4);
    EXPECT_EQ(byClass[2], 3);
    EXPECT_GT(byType[0], 0);
    EXPECT_GT(byType[1], 0);
    EXPECT_EQ(cat.skinItems.front()->typeSkin, TypeSkin::BASIC);  // the always-owned first skin
    // Emoji i must trigger finishing attack i. The loader refuses a seventh emoji, which bounds
    // the index into kFinishingAttacks.
    for (std::size_t i = 0; i < cat.emojiItems.size(); ++i)
        EXPECT_EQ(cat.emojiItems[i]->look.attack, content::kFinishingAttacks[i].trigger);

    const auto names = c->NamePool();
    // The multiset keeps repeats and the set drops them. Walking the set and asking the multiset
    // for the count visits a doubled name once, so a pair adds 1 to twice, not 2.
    std::multiset<std::string> all(names.begin(), names.end());
    std::set<std::string> distinct(names.begin(), names.end());
    int twice = 0, blank = 0, hyphen = 0;
    for (const auto& n : distinct) {
        EXPECT_FALSE(n.empty());
        EXPECT_LE(all.count(n), 2u) << n;
        twice += all.count(n) == 2;
        blank += n.find(' ') != std::string::npos;
        hyphen += n.find('-') != std::string::npos;
    }
    // A name may occur at most twice, and five do, so the pool holds exactly five entries more
    // than there are distinct names.
    EXPECT_EQ(twice, 5);
    EXPECT_EQ(blank, 1);
    EXPECT_EQ(hyphen, 1);
}

TEST(ContentLoader, EveryPictureNameOfTheContentFindsItsLook) {
    auto c = contenttest::LoadShipped();
    ASSERT_TRUE(c);
    for (const auto& card : c->levelsData)
        for (int slot = 0; slot < content::kOutfitSlotCount; ++slot)
            for (std::size_t o = 0; o < card->pictures(slot)->size(); ++o) {
                const auto found = c->FindPicture((*card->pictures(slot))[o].name);
                // An assertion, because std::get on the wrong alternative throws.
                ASSERT_TRUE(std::holds_alternative<const content::GarmentLook*>(found)) << (*card->pictures(slot))[o].name;
                // Compares addresses, not values: the lookup has to return the very look object
                // stored on the card, so a copy with equal fields would fail.
                EXPECT_EQ(std::get<const content::GarmentLook*>(found), card->look(slot, static_cast<int>(o)));
            }
    const auto& cat = c->dataShopSkinScriptable;
    // Index 12 is the last of the 13 skins, which pairs with "skin/13" below as the first index
    // past the end.
    EXPECT_EQ(std::get<const content::SkinLook*>(c->FindPicture(cat.skinItems[12]->preview.name)),
              &cat.skinItems[12]->look);
    EXPECT_EQ(std::get<const content::EffectLook*>(c->FindPicture("emoji/5")), &cat.emojiItems[5]->look);
    EXPECT_EQ(std::get<const content::PetLook*>(c->FindPicture("pet/2")), &cat.petItems[2]->look);
    EXPECT_TRUE(std::holds_alternative<const engine::SkyMaterial*>(c->FindPicture("sky/0")));
    // Near misses that must find nothing: an empty name, a kind without an index, one past the
    // end, a negative index, characters after the number, too few numbers for a garment, a middle
    // number that is too large, and a slash with nothing behind it.
    for (const char* unknown : {"", "skin", "skin/13", "skin/-1", "skin/1x", "garment/0/0", "garment/0/9/0", "hat/"})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(c->FindPicture(unknown))) << unknown;
}

TEST(ContentLoader, RejectionsNameTheFileThePlaceAndTheRule) {
    struct Case {
        const char* what;
        ContentFile file;
        std::function<void(Json&)> edit;
        // Use the "..." ending where the rest of a message is a long list of allowed values, so
        // that extending the list does not break the case.
        const char* message;  // the whole message, or its start when it ends in "..."
    };
    // Each edit breaks one rule in otherwise valid content, so the message can be traced to that
    // rule. Places in the messages are JSON pointers with indexes from 0: pushing a slot onto a
    // level with three stations is reported at items/3. The last case uses the largest unsigned
    // 64-bit number and expects it back in full, which shows that the range check sees the value
    // before any narrowing.
    const Case cases[] = {
        {"missing field", ContentFile::Catalogue, [](Json& j) { j["skinItems"][2].erase("price"); },
         "catalogue.json: /skinItems/2: missing field \"price\""},
        {"wrong type", ContentFile::Levels, [](Json& j) { j["levelsData"][0]["concepttemName"] = 5; },
         "levels.json: /levelsData/0/concepttemName: must be a string, is an integer"},
        {"out of range", ContentFile::Catalogue, [](Json& j) { j["skinItems"][1]["price"] = -5; },
         "catalogue.json: /skinItems/1/price: must be in 0..1000000, is -5"},
        {"id not its position", ContentFile::Catalogue, [](Json& j) { j["hatItems"][3]["id"] = 4; },
         "catalogue.json: /hatItems/3/id: id must equal the item's position 3 in hatItems, is 4"},
        {"category not its list", ContentFile::Catalogue, [](Json& j) { j["emojiItems"][1]["category"] = "HAT"; },
         "catalogue.json: /emojiItems/1/category: category must be EMOJI in emojiItems, is HAT"},
        {"empty skin list", ContentFile::Catalogue, [](Json& j) { j["skinItems"] = Json::array(); },
         "catalogue.json: /skinItems: must not be empty"},
        {"empty emoji list", ContentFile::Catalogue, [](Json& j) { j["emojiItems"] = Json::array(); },
         "catalogue.json: /emojiItems: must not be empty"},
        {"a seventh finishing move", ContentFile::Catalogue,
         [](Json& j) { j["emojiItems"].push_back(j["emojiItems"][5]); },
         "catalogue.json: /emojiItems: must hold at most 6 entries, holds 7"},
        {"finishing move out of order", ContentFile::Catalogue,
         [](Json& j) { j["emojiItems"][4]["look"]["attack"] = "KickAttack"; },
         "catalogue.json: /emojiItems/4/look/attack: finishing move 4 performs \"HammerAttack\", is \"KickAttack\""},
        {"typo in a field name", ContentFile::Catalogue,
         [](Json& j) { j["petItems"][0]["prcie"] = j["petItems"][0]["price"]; },
         "catalogue.json: /petItems/0/prcie: unknown field \"prcie\""},
        {"unknown skin class", ContentFile::Catalogue, [](Json& j) { j["skinItems"][0]["typeSkin"] = "GOLD"; },
         "catalogue.json: /skinItems/0/typeSkin: unknown skin class \"GOLD\" (one of BASIC, STAR, PREMIUM)"},
        {"unknown hair style", ContentFile::Catalogue,
         [](Json& j) { j["skinItems"][3]["look"]["hairStyle"] = "beehive"; },
         "catalogue.json: /skinItems/3/look/hairStyle: unknown hair style \"beehive\" (one of bob, ..."},
        {"two options for a used slot", ContentFile::Levels,
         [](Json& j) {
             // Picture and points of the same option go together. Removing only one of them would
             // leave lists of different length, and the loader would report that mismatch instead
             // of the shortage of options.
             j["levelsData"][0]["tshirtItemsAvatar"].erase(2);
             j["levelsData"][0]["tshirtPoint"].erase(2);
         },
         "levels.json: /levelsData/0/items/0: slot 0 (top) has 2 options, a station needs at least 3"},
        {"a station on a slot without options", ContentFile::Levels,
         [](Json& j) { j["levelsData"][1]["items"].push_back(7); },
         "levels.json: /levelsData/1/items/3: slot 7 (gloves) has 0 options, a station needs at least 3"},
        {"points and pictures disagree", ContentFile::Levels,
         [](Json& j) { j["levelsData"][0]["shoesPoint"].erase(1); },
         "levels.json: /levelsData/0/shoesPoint: 2 points for 3 pictures in shoesItemsAvatar: every option needs both"},
        {"pictures without points", ContentFile::Levels,
         [](Json& j) { j["levelsData"][0].erase("shoesPoint"); },
         "levels.json: /levelsData/0: missing field \"shoesPoint\": every option of shoesItemsAvatar needs its points"},
        {"unknown POINTITEM", ContentFile::Levels, [](Json& j) { j["levelsData"][0]["tshirtPoint"][1] = "ELEVEN"; },
         "levels.json: /levelsData/0/tshirtPoint/1: unknown POINTITEM \"ELEVEN\" (one of ONE, TWO, ..."},
        {"POINTITEM as a number", ContentFile::Levels, [](Json& j) { j["levelsData"][0]["tshirtPoint"][1] = 9; },
         "levels.json: /levelsData/0/tshirtPoint/1: must be POINTITEM (one of ONE, ..."},
        {"station slot out of range", ContentFile::Levels, [](Json& j) { j["levelsData"][2]["items"][1] = 8; },
         "levels.json: /levelsData/2/items/1: must be in 0..7, is 8"},
        {"a shape of another slot", ContentFile::Levels,
         [](Json& j) { j["levelsData"][0]["tshirtItemsAvatar"][0]["shape"] = "ball_gown"; },
         "levels.json: /levelsData/0/tshirtItemsAvatar/0/shape: unknown shape for the top slot \"ball_gown\" ..."},
        {"unknown pattern", ContentFile::Levels,
         [](Json& j) { j["levelsData"][3]["skirtItemsAvatar"][2]["pattern"] = "paisley"; },
         "levels.json: /levelsData/3/skirtItemsAvatar/2/pattern: unknown pattern \"paisley\" ..."},
        {"concept colour out of range", ContentFile::Levels, [](Json& j) { j["levelsData"][2]["color"][1] = 256; },
         "levels.json: /levelsData/2/color/1: must be in 0..255, is 256"},
        {"bad hex colour", ContentFile::Levels,
         [](Json& j) { j["levelsData"][0]["tshirtItemsAvatar"][1]["colors"][0] = "#12345G"; },
         "levels.json: /levelsData/0/tshirtItemsAvatar/1/colors/0: must be a colour \"#RRGGBB\", is \"#12345G\""},
        {"no level", ContentFile::Levels, [](Json& j) { j["levelsData"] = Json::array(); },
         "levels.json: /levelsData: must not be empty"},
        {"root of the wrong kind", ContentFile::Levels, [](Json& j) { j = Json::array(); },
         "levels.json: /: must be an object, is an array"},
        {"empty name pool", ContentFile::Map, [](Json& j) { j["Name"] = ""; }, "map.json: /Name: must not be empty"},
        {"a pool of commas", ContentFile::Map, [](Json& j) { j["Name"] = ",,"; },
         "map.json: /Name: the name pool holds no name"},
        {"a blank next to a comma", ContentFile::Map, [](Json& j) { j["Name"] = "Ava, Bella"; },
         "map.json: /Name: name 1 \" Bella\" has a blank next to a comma"},
        {"no pastel colour", ContentFile::Map, [](Json& j) { j["colorDrop"] = Json::array(); },
         "map.json: /colorDrop: must not be empty"},
        {"map colour out of range", ContentFile::Map, [](Json& j) { j["colorNameEnemy"][3] = 1.5; },
         "map.json: /colorNameEnemy/3: must be in 0..1, is 1.5"},
        {"no environment", ContentFile::Environments, [](Json& j) { j["enviromentElements"] = Json::array(); },
         "environments.json: /enviromentElements: must not be empty"},
        {"fog colour out of range", ContentFile::Environments,
         [](Json& j) { j["enviromentElements"][1]["colorFog"][0] = -0.1; },
         "environments.json: /enviromentElements/1/colorFog/0: must be in 0..1, is -0.1"},
        {"unknown decor", ContentFile::Environments,
         [](Json& j) { j["enviromentElements"][2]["decor"][0]["kind"] = "volcano"; },
         "environments.json: /enviromentElements/2/decor/0/kind: unknown decor kind \"volcano\" ..."},
        {"hearts per prize of zero", ContentFile::RemoteDefaults, [](Json& j) { j["numberHeartUpdatePerLevel"] = 0; },
         "remote_defaults.json: /numberHeartUpdatePerLevel: must be in 1..1000000, is 0"},
        {"a fraction where a count goes", ContentFile::RemoteDefaults, [](Json& j) { j["limitArchivement"] = 2.5; },
         "remote_defaults.json: /limitArchivement: must be a whole number in 1..100000000, is 2.5"},
        {"an integer beyond 32 bits", ContentFile::RemoteDefaults,
         [](Json& j) { j["rating_location"] = 18446744073709551615ull; },
         "remote_defaults.json: /rating_location: must be in 1..100000, is 18446744073709551615"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = Check(c.file, Edited(c.file, c.edit));
        std::string expected = c.message;
        // The size test keeps the subtraction from wrapping around on a very short text. After the
        // dots are cut off, only that many leading characters of the message are compared; a
        // message shorter than that simply compares unequal.
        if (expected.size() > 3 && expected.substr(expected.size() - 3) == "...") {
            expected.resize(expected.size() - 3);
            EXPECT_EQ(message.substr(0, expected.size()), expected) << message;
        } else {
            EXPECT_EQ(message, expected);
        }
    }
}

TEST(ContentLoader, SyntaxFaultsAndDepthAreReportedWithTheirPlace) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // The depth limit is tested from both sides. One object plus 63 arrays makes 64 levels, which
    // passes the depth check and then fails on the type of the first level entry; one more array
    // makes 65 and must be refused for its depth.
    const std::string ok64 = R"({"levelsData": )" + Nested(63) + "}";  // the root object is level 1
    const std::string deep65 = R"({"levelsData": )" + Nested(64) + "}";
    // Builds the pointer to the first array that is too deep. "/levelsData" itself names level 2,
    // and each of the 63 "/0" steps goes one level down, ending at 65.
    std::string pointer65 = "/levelsData";
    for (int i = 0; i < 63; ++i) pointer65 += "/0";
    // Offsets count from 0 and columns from 1, so the stray brace at offset 16 is column 17. A
    // null message marks the case whose expected text is put together at run time from pointer65.
    const Case cases[] = {
        {"broken array", R"({"levelsData": [})", "levels.json: offset 16: not JSON (line 1, column 17: syntax error ..."},
        {"empty file", "", "levels.json: offset 0: not JSON (line 1, column 1: syntax error ..."},
        {"trailing text", "{} x", "levels.json: offset 3: not JSON (line 1, column 4: syntax error ..."},
        {"too deep", deep65, nullptr},
        {"64 levels are fine", ok64, "levels.json: /levelsData/0: must be an object, is an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = Check(ContentFile::Levels, c.text);
        const std::string expected =
            c.message ? std::string(c.message) : "levels.json: " + pointer65 + ": nests deeper than 64 levels";
        if (expected.size() > 3 && expected.substr(expected.size() - 3) == "...") {
            EXPECT_EQ(message.substr(0, expected.size() - 3), expected.substr(0, expected.size() - 3)) << message;
        } else {
            EXPECT_EQ(message, expected);
        }
    }
}

TEST(ContentLoader, EveryFileOfTheJsonTestSuiteIsHandled) {
    const std::filesystem::path dir = std::filesystem::path(DRESSUP_SHARED_DIR) / "testdata" / "JSONTestSuite" / "test_parsing";
    // The suite is optional test data: without its folder the test is skipped, not failed.
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no JSONTestSuite at " << dir;
    // Must match the whole message. The dot does not match a line break in this regex grammar, so
    // a syntax report that spreads over several lines fails as well.
    const std::regex notJson(R"(^[a-z_]+\.json: offset [0-9]+: not JSON \(.*\)$)");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Binary mode hands the bytes over unchanged, including those that are not valid text.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ++files;
        // Every text is tried as each kind of content file, because whether it counts as JSON must
        // not depend on which file it stands for.
        for (ContentFile file : content::kContentFiles) {
            const std::string message = Check(file, text);
            SCOPED_TRACE(name + " as " + std::string(content::FileName(file)));
            // The suite marks by prefix what a parser must do: n_ texts must be refused as syntax,
            // y_ texts must parse and so may only fail on the content rules.
            if (name.starts_with("n_")) {
                EXPECT_TRUE(std::regex_match(message, notJson)) << message;
            } else if (name.starts_with("y_")) {
                EXPECT_FALSE(message.empty());  // JSON, but no content file
                EXPECT_EQ(message.find("not JSON"), std::string::npos) << message;
            }
            // i_ files: either answer, as long as there is one and no crash.
        }
    }
    // Keeps an empty or partly copied folder from passing without having tested much.
    EXPECT_GT(files, 300);
}

TEST(ContentLoader, AFolderWithAMissingFileNamesIt) {
    // The process id keeps test processes running at the same time out of each other's folder. If
    // a folder of that name is left over, the copy below overwrites its files.
    const auto dir = std::filesystem::temp_directory_path() / ("dressup-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::copy(contenttest::ShippedDir(), dir, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The complete copy must load first; otherwise the failure below could come from something
    // other than the removed file.
    EXPECT_TRUE(content::LoadContent(dir).ok());
    std::filesystem::remove(dir / "map.json");
    const auto r = content::LoadContent(dir);
    EXPECT_FALSE(r.ok());
    // Loading from a folder reports the full path, unlike the bare file name in the messages for
    // text. The reason in brackets is the system's own wording for a missing file.
    EXPECT_EQ(r.error, (dir / "map.json").string() + ": cannot read (No such file or directory)");
    std::filesystem::remove_all(dir);
}

TEST(ContentLoader, ResetContentLeavesNoDanglingReferences) {
    // The returned reference is good only until ResetContent, so after that call the test asks the
    // two Refs and leaves installed alone.
    auto& installed = content::InstallContent(contenttest::LoadShipped());
    // Covers both ways an object can live in the content: the catalogue is a member of it, while
    // the skin is held through a pointer in a list. Both Refs must notice the end of their target.
    engine::Ref<DataShopSkinScriptable> catalogue(installed.dataShopSkinScriptable);
    engine::Ref<SkinItem> skin(installed.dataShopSkinScriptable.skinItems[3].get());
    EXPECT_TRUE(catalogue && skin);
    content::ResetContent();
    EXPECT_EQ(content::InstalledContentOrNull(), nullptr);
    EXPECT_FALSE(catalogue);
    EXPECT_FALSE(skin);
}
