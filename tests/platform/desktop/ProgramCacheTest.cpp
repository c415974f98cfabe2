// The records of kept GL programs: a stored binary comes back only whole, for the very key it
// was made for; anything else read from the cache folder (cut short, damaged, another
// layout or key, a length field that lies) is turned down without reading past the bytes.
// The round trip through a real driver is in the window tests.
#ifdef DRESSUP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/ProgramCache.h"

namespace {

using engine::ProgramRecord;

const std::string kKey = "quad\nMesa / 3.2 / llvmpipe\n0123:10\n4567:20";

ProgramRecord Sample() {
    ProgramRecord r;
    r.format = 0x8741;
    for (int i = 0; i < 300; ++i) r.binary.push_back(static_cast<std::uint8_t>(i * 7));
    return r;
}

TEST(ProgramRecord, RoundTripsForItsOwnKeyOnly) {
    const std::vector<std::uint8_t> bytes = ProgramRecord::Encode(kKey, Sample());
    const auto back = ProgramRecord::Decode(bytes, kKey);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->format, 0x8741u);
    EXPECT_EQ(back->binary, Sample().binary);

    std::string why;
    EXPECT_FALSE(ProgramRecord::Decode(bytes, kKey + "x", &why).has_value());
    EXPECT_NE(why.find("other sources"), std::string::npos) << why;
}

TEST(ProgramRecord, TurnsDownEveryDamagedRecord) {
    const std::vector<std::uint8_t> good = ProgramRecord::Encode(kKey, Sample());
    const std::size_t header = 4 + 4 + 4 + kKey.size();  // magic, layout, key length, key
    struct Case {
        const char* what;
        std::size_t at;  // byte changed
        std::uint8_t value;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"magic", 0, 'X', "not a program record"},
        {"layout", 4, 9, "another record layout"},
        {"key length past the end", 8 + 3, 0x7f, "cut short in its key"},
        {"key byte", 12, '#', "other sources"},
        {"binary length", header + 4, 0xff, "not the length it says"},
        {"checksum", header + 8, 0x55, "checksum"},
        {"binary byte", good.size() - 1, 0x01, "checksum"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bad = good;
        bad[c.at] = bad[c.at] == c.value ? static_cast<std::uint8_t>(c.value + 1) : c.value;
        std::string why;
        EXPECT_FALSE(ProgramRecord::Decode(bad, kKey, &why).has_value()) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    }
    // Every shorter file (a write cut off) and a longer one are turned down too.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(ProgramRecord::Decode(std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(n)), kKey))
            << n << " bytes";
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0);
    EXPECT_FALSE(ProgramRecord::Decode(longer, kKey));
    // An empty binary is no program.
    EXPECT_FALSE(ProgramRecord::Decode(ProgramRecord::Encode(kKey, ProgramRecord{}), kKey));
}

}  // namespace
#endif
