/*
 * Runs parseVersionNumber over a table of texts and compares each result with the number its row
 * expects. Every row goes through the same test body, so a new case needs only a new row. Refused
 * input expects 0, the same value as the valid text "0", because the parser has no separate error
 * result.
 */
#include "update/version_number.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

namespace wavelark {
namespace {

struct VersionCase
{
    const char* text;
    qint32 expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// VersionCase; without it a failure would show the struct's raw bytes.
void PrintTo(const VersionCase& value, std::ostream* out)
{
    *out << '"' << value.text << '"';
}

class VersionNumberTest : public testing::TestWithParam<VersionCase>
{
};

TEST_P(VersionNumberTest, ReadsLikeTheClassicConversion)
{
    // Decoding as UTF-8 matters for the last row, whose bytes lie outside ASCII.
    EXPECT_EQ(parseVersionNumber(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionNumberTest,
    testing::Values(
        // decimal, signs, leading zeros and spaces
        VersionCase{"10", 10}, VersionCase{"11", 11}, VersionCase{"0", 0}, VersionCase{"+7", 7},
        VersionCase{"-5", -5}, VersionCase{"007", 7}, VersionCase{"  12", 12},
        // hexadecimal after "$" or "0x", either case, with a sign
        VersionCase{"$B", 11}, VersionCase{"0x0B", 11}, VersionCase{"0XB", 11},
        VersionCase{"0xb", 11}, VersionCase{"$7fffffff", 2147483647}, VersionCase{"-$B", -11},
        VersionCase{"+0x10", 16},
        // hexadecimal fills all 32 bits
        VersionCase{"$FFFFFFFF", -1}, VersionCase{"0x80000000", -2147483647 - 1},
        // the decimal range of a 32-bit signed number
        VersionCase{"2147483647", 2147483647}, VersionCase{"-2147483648", -2147483647 - 1},
        VersionCase{"2147483648", 0}, VersionCase{"-2147483649", 0}, VersionCase{"$100000000", 0},
        VersionCase{"99999999999999999999", 0},
        // not numbers
        VersionCase{"", 0}, VersionCase{"eleven", 0}, VersionCase{"11a", 0}, VersionCase{"1.1", 0},
        VersionCase{"12 ", 0}, VersionCase{"$", 0}, VersionCase{"0x", 0}, VersionCase{"-", 0},
        VersionCase{"+-1", 0}, VersionCase{"$G", 0}, VersionCase{"1e3", 0}, VersionCase{"x11", 0},
        VersionCase{"\xd9\xa1\xd9\xa1", 0}));

} // namespace
} // namespace wavelark
