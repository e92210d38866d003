// The line breaker on the phone's share of ICU's data alone (engine/text/icu-data-items.txt, linked
// as ICU's built-in data with the static library, as the phone build links it): Thai still breaks
// between words by dictionary, Latin and Cyrillic by the rules, and nothing else of ICU's data is
// there to lean on.
#include <gtest/gtest.h>
#include <unicode/ubrk.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/text/BreakOpportunities.h"
#include "engine/text/CodePoints.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/UnicodeInfo.h"
#include "text/BreakingSupport.h"

using namespace engine::text;

namespace {

using texttest::broken;

TEST(PhoneIcuData, BreaksThaiByDictionaryAndTheRestByTheRules)
{
    BreakOpportunities opportunities;
    ASSERT_TRUE(opportunities.usesIcu()) << "the line rules are in the package";
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } const cases[] = {
        {"ทำอะไร", 4, {"ทำ", "อะไร"}},
        {"แตะหนึ่งครั้งเพื่อดูสินค้า", 8, {"แตะหนึ่ง", "ครั้งเพื่อดู", "สินค้า"}},
        {"ยินดีต้อนรับ นักขุด!", 10, {"ยินดีต้อนรับ", "นักขุด!"}},
        {"aa bb — cc", 6, {"aa", "bb —", "cc"}},
        {"Привет, шахтёр!", 8, {"Привет,", "шахтёр!"}},
    };
    for (const Case& c : cases) EXPECT_EQ(broken(c.text, c.width), c.lines) << c.text;
}

TEST(PhoneIcuData, HoldsNothingButTheLineBreakingData)
{
    // The word rules are not in the package: asking for them fails, so the line iterator above
    // really ran on the package and not on a whole data library.
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* words = ubrk_open(UBRK_WORD, "root", nullptr, 0, &status);
    EXPECT_TRUE(U_FAILURE(status)) << u_errorName(status);
    if (words) ubrk_close(words);

    const auto bytes = std::filesystem::file_size(QZ_ICU_TRIMMED_DATA);
    std::cout << "the phone's ICU data: " << bytes << " bytes (" << QZ_ICU_TRIMMED_DATA << ")" << std::endl;
    EXPECT_LT(bytes, 256u * 1024) << "the line rules, the root bundle and the Thai dictionary only";
}

} // namespace
