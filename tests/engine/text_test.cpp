/*
 * Checks how numbers and JSON are turned into text and back. Output must be exact, down to the
 * order of keys, and bad input must end in an exception.
 */
#include "engine/json/json.h"
#include "engine/text/number_text.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

TEST(NumberText, OneDecimalRoundsHalvesAwayFromZero) {
    // 1.15f lies slightly below 1.15 but still rounds up to 1.2. A result of zero carries no minus
    // sign, and whole numbers no ".0".
    const std::vector<std::pair<float, std::string>> cases{{1, "1"},       {1.1f, "1.1"},    {1.25f, "1.3"},
                                                           {1.15f, "1.2"}, {-0.25f, "-0.3"}, {9.96f, "10"},
                                                           {-0.04f, "0"},  {1e-30f, "0"},    {1e10f, "10000000000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberText::OneDecimal(number), text);
}

TEST(Json, WritesBackWhatItReadInTheSameOrder) {
    const std::string text = R"({"z":[1,-2,0.1,50.0,1e+20,true,null],"a":{"é\n\"":""}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(Json, RefusesWhatIsBrokenOrAbsurdlyDeep) {
    // A million open brackets must be refused before the nesting uses up the stack.
    for (const std::string& text : Testing::Texts{"", "{", "[1,]", "{} x", "\"\xFF\"", std::string(1'000'000, '[')}) {
        EXPECT_THROW(Json::Parse(text), JsonError);
    }
    EXPECT_THROW(Json(Infinity).Dump(), JsonError);
}

}  // namespace
}  // namespace Engine
