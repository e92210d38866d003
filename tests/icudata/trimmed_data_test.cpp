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

using namespace engine::text;

namespace {

// Every character one unit wide, marks none.
std::vector<std::string> broken(const std::string& text, float width)
{
    const std::vector<CodePoint> points = decodeUtf8(text);
    const WidthOf measure = [&](std::size_t begin, std::size_t end) {
        float total = 0;
        for (std::size_t i = begin; i < end; ++i) total += isExtendingMark(points[i].value) ? 0 : 1;
        return total;
    };
    std::vector<std::string> lines;
    for (const LineSpan& span : breakLines(points, width, measure)) lines.emplace_back(bytesOf(text, points, span.begin, span.end));
    return lines;
}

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
