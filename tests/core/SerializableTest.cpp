/*
 * Checks how reflected structs travel to and from JSON: splitting of member names, the reading
 * rule of each member kind, writing, and the errors for wrong types. Record starts with
 * distinctive values nearly everywhere, so a read that leaves a member alone can be told from one
 * that resets it. JSON text goes through Parse into FromJson, and the result of ToJson is examined
 * as a Json::Value or as compact text from Write. The remaining tests apply the same approach to
 * pointer members, Color, RTTI and stream input.
 */
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/writer.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "core/Color.h"
#include "core/RTTI.h"
#include "core/Serializable.h"

namespace {

// Poly is 7 rather than 2, so the tests can see that the enumerator's number is stored and not its
// position.
enum class Shape { Box = 0, Circle = 1, Poly = 7 };

// Adding, removing or reordering names in the list changes the count of 15 and the first and last
// names that the MemberNames test expects.
struct Record : Serializable {
    TOVI_SERIALIZE(Record, mBool, mInt, mShape, mUnsigned, mFloat, mText, mPoint, mPoint3, mColor, mFloats,
                   mStrings, mRange, mGrid, mPair, mRecords)
    bool mBool = true;
    int mInt = 7;
    Shape mShape = Shape::Poly;
    unsigned mUnsigned = 9;
    float mFloat = 2.5f;
    std::string mText = "keep";
    Vec2 mPoint{5, 6};
    Vec3 mPoint3{1, 2, 3};
    Color mColor{0.1f, 0.2f, 0.3f, 0.4f};
    std::vector<float> mFloats{7, 8, 9};
    std::vector<std::string> mStrings{"a"};
    float mRange[2] = {3, 4};
    int mGrid[2][2] = {{1, 2}, {3, 4}};
    std::pair<int, float> mPair{1, 1.5f};
    std::vector<Color> mRecords;
};

Json::Value Parse(const std::string& text) { return coretest::ParseJson(text); }

// An empty indentation puts the output on one line without spaces, so it can be compared with
// literals such as {"x":5.0,"y":6.0}.
std::string Write(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

// Copies each name into a string, so the result does not depend on the local MemberNames, which
// ends with this function.
std::vector<std::string> Names(const char* list) {
    MemberNames names(list);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < names.Count(); ++i) out.push_back(names[i]);
    return out;
}

}  // namespace

TEST(MemberNames, SplitsAtEveryNonNameCharacterWithoutEmptyNames) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Names("mName"), V({"mName"}));
    EXPECT_EQ(Names("r, g, b, a"), V({"r", "g", "b", "a"}));
    EXPECT_EQ(Names("pTexture , mMaxActiveCount , mEmitRate"),
              V({"pTexture", "mMaxActiveCount", "mEmitRate"}));
    // Leading, trailing and doubled separators yield no entry, while digits and underscores belong
    // to a name, so b_2 stays whole.
    EXPECT_EQ(Names(" ,,a,,  b_2 ,"), V({"a", "b_2"}));
    EXPECT_EQ(Names(""), V());
}

TEST(MemberNames, MacroListIsBuiltOnceAndMatchesMembers) {
    const MemberNames& names = Record::GetMemberNames();
    // Comparing addresses proves that both calls return one object; equal contents would not show
    // that the list is built once.
    EXPECT_EQ(&names, &Record::GetMemberNames());
    ASSERT_EQ(names.Count(), 15u);
    EXPECT_STREQ(names[0], "mBool");
    EXPECT_STREQ(names[14], "mRecords");
}

// Every kind's rule for an absent key, a null value and a present value.
TEST(Reflection, KindTableForAbsentNullAndPresentKeys) {
    // An absent key and an explicit null must act alike, so one set of expectations serves all
    // three sources. Each pass takes a fresh Record, since leftovers from an earlier pass would
    // hide a missing reset.
    for (const char* source : {"{}", "null", R"({"mBool":null,"mInt":null,"mShape":null,"mUnsigned":null,
                                "mFloat":null,"mText":null,"mPoint":null,"mPoint3":null,"mColor":null,
                                "mFloats":null,"mStrings":null,"mRange":null,"mGrid":null,"mPair":null})"}) {
        SCOPED_TRACE(source);
        Record r;
        r.FromJson(Parse(source));
        EXPECT_FALSE(r.mBool);
        EXPECT_EQ(r.mInt, 0);
        EXPECT_EQ(r.mShape, Shape::Poly);  // enumerations keep their value
        EXPECT_EQ(r.mUnsigned, 0u);
        // Floats keep their value where ints drop to 0. That is why mPair below ends as 0 and 1.5:
        // each half follows the rule of its own type.
        EXPECT_EQ(r.mFloat, 2.5f);
        EXPECT_EQ(r.mText, "");
        EXPECT_EQ(r.mPoint, (Vec2{5, 6}));
        EXPECT_EQ(r.mPoint3, (Vec3{1, 2, 3}));
        EXPECT_EQ(r.mColor, Color(0.1f, 0.2f, 0.3f, 0.4f));
        EXPECT_TRUE(r.mFloats.empty());
        EXPECT_TRUE(r.mStrings.empty());
        EXPECT_EQ(r.mRange[0], 3.0f);  // elements by the float rule on null
        EXPECT_EQ(r.mGrid[1][1], 0);   // elements by the int rule on null
        EXPECT_EQ(r.mPair.first, 0);
        EXPECT_EQ(r.mPair.second, 1.5f);
    }

    Record r;
    r.FromJson(Parse(R"({"mBool":2,"mInt":-3,"mShape":1,"mUnsigned":4,"mFloat":0.25,"mText":"hi",
        "mPoint":{"x":1},"mPoint3":{"z":9,"y":null},"mColor":{"g":1},"mFloats":[1,null,3],
        "mStrings":["x","y"],"mRange":[10,null],"mGrid":[[5,6],[7,8]],"mPair":{"First":2,"Second":3},
        "mRecords":[{"r":1},null]})"));
    EXPECT_TRUE(r.mBool);
    EXPECT_EQ(r.mInt, -3);
    EXPECT_EQ(r.mShape, Shape::Circle);
    EXPECT_EQ(r.mUnsigned, 4u);
    EXPECT_EQ(r.mFloat, 0.25f);
    EXPECT_EQ(r.mText, "hi");
    // Coordinates are read one by one: x becomes 1 and the missing y stays 6. In mPoint3 the null
    // y likewise keeps its 2.
    EXPECT_EQ(r.mPoint, (Vec2{1, 6}));
    EXPECT_EQ(r.mPoint3, (Vec3{1, 2, 9}));
    EXPECT_EQ(r.mColor, Color(0.1f, 1.0f, 0.3f, 0.4f));
    EXPECT_EQ(r.mFloats, (std::vector<float>{1, 8, 3}));  // a null element keeps what was there
    EXPECT_EQ(r.mStrings, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(r.mRange[0], 10.0f);
    EXPECT_EQ(r.mRange[1], 4.0f);
    EXPECT_EQ(r.mGrid[1][0], 7);
    EXPECT_EQ(r.mPair, (std::pair<int, float>{2, 3.0f}));
    ASSERT_EQ(r.mRecords.size(), 2u);
    EXPECT_EQ(r.mRecords[0], Color(1, 0, 0, 1));  // new elements start at the default, then read
    EXPECT_EQ(r.mRecords[1], Color());
}

TEST(Reflection, VectorGrowsWithDefaultsAndNullElements) {
    std::vector<float> floats;
    // The vector grows from empty, and added floats start at 0, so the null in the middle leaves 0
    // there.
    ReadVector(Parse("[1, null, 3]"), floats);
    EXPECT_EQ(floats, (std::vector<float>{1, 0, 3}));
    std::vector<int> ints{4, 4, 4, 4};
    // The vector takes the length of the JSON array, so four elements shrink to two. The null sets
    // the first to 0, because ints do not keep their old value.
    ReadVector(Parse("[null, 2]"), ints);
    EXPECT_EQ(ints, (std::vector<int>{0, 2}));
    // std::vector<bool> hands out proxy objects instead of bool references, so it needs its own
    // check.
    std::vector<bool> flags{true};
    ReadVector(Parse("[true, 0, 1]"), flags);
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true}));
    ReadVector(Parse("\"text\""), ints);  // not a container: no elements
    EXPECT_TRUE(ints.empty());
}

TEST(Reflection, WrongTypesRaiseTheLibraryError) {
    // Each case carries its own reader because the last one targets Color. 3000000000 is above the
    // int maximum of 2147483647, and -1 does not fit an unsigned. An object given for mFloats
    // throws, whereas the plain string in the previous test only yields no elements.
    const std::vector<std::pair<const char*, std::function<void(const Json::Value&)>>> cases = {
        {R"({"mBool":"yes"})", [](const Json::Value& v) { Record().FromJson(v); }},
        {R"({"mInt":"1"})", [](const Json::Value& v) { Record().FromJson(v); }},
        {R"({"mInt":3000000000})", [](const Json::Value& v) { Record().FromJson(v); }},
        {R"({"mUnsigned":-1})", [](const Json::Value& v) { Record().FromJson(v); }},
        {R"({"mFloat":"x"})", [](const Json::Value& v) { Record().FromJson(v); }},
        {R"({"mShape":"x"})", [](const Json::Value& v) { Record().FromJson(v); }},
        {R"({"mText":[1]})", [](const Json::Value& v) { Record().FromJson(v); }},
        {R"({"mPoint":3})", [](const Json::Value& v) { Record().FromJson(v); }},
        {R"({"mFloats":{"a":1}})", [](const Json::Value& v) { Record().FromJson(v); }},
        {"[1]", [](const Json::Value& v) { Record().FromJson(v); }},
        {"5", [](const Json::Value& v) { Color().FromJson(v); }},
    };
    for (const auto& [source, read] : cases) {
        SCOPED_TRACE(source);
        // Misused values raise Json::LogicError; text that cannot be parsed raises
        // Json::RuntimeError, as the stream test shows.
        EXPECT_THROW(read(Parse(source)), Json::LogicError);
    }
}

TEST(Reflection, WritesEveryKindByItsRule) {
    Record r;
    r.mFloat = 0.1f;
    r.mStrings.clear();
    r.mRecords = {Color(1, 0, 0, 1)};
    Json::Value out;
    r.ToJson(out);
    EXPECT_TRUE(out["mBool"].isBool());
    EXPECT_TRUE(out["mInt"].isInt());
    EXPECT_EQ(out["mShape"], Json::Value(7));
    EXPECT_TRUE(out["mUnsigned"].isUInt());
    // A float widens to double without rounding, so 0.1f appears as 0.10000000149011612 and reads
    // back as exactly 0.1f.
    EXPECT_EQ(out["mFloat"].asDouble(), 0.10000000149011612);
    EXPECT_NE(Write(out["mFloat"]).find("0.10000000149011612"), std::string::npos) << Write(out["mFloat"]);
    EXPECT_EQ(Write(out["mPoint"]), R"({"x":5.0,"y":6.0})");
    EXPECT_TRUE(out["mStrings"].isNull());  // an empty vector is written as null
    EXPECT_EQ(Write(out["mRange"]), "[3.0,4.0]");
    EXPECT_EQ(Write(out["mGrid"]), "[[1,2],[3,4]]");
    EXPECT_EQ(Write(out["mPair"]), R"({"First":1,"Second":1.5})");
    EXPECT_EQ(out["mRecords"][0]["r"].asFloat(), 1.0f);

    // And it reads back to the same values.
    Record back;
    // back starts with mStrings holding "a", so the null written for the empty vector has to clear
    // it for the round trip to hold.
    back.FromJson(out);
    EXPECT_EQ(back.mFloat, 0.1f);
    EXPECT_TRUE(back.mStrings.empty());
    EXPECT_EQ(back.mGrid[0][1], 2);
    EXPECT_EQ(back.mRecords, r.mRecords);

    Json::Value ivec;
    ToJson(IVec2{3, -4}, ivec);
    EXPECT_EQ(Write(ivec), R"({"x":3,"y":-4})");
}

namespace {
// A pointer member is written by the rule but read by its owner, which creates the pointee.
struct Node : Serializable {
    TOVI_MEMBER_LIST(mValue, pNext)
    void ToJson(Json::Value& out) override { WriteMembers(out, GetMemberNames(), MemberRefs()); }
    void FromJson(const Json::Value& in) override { ReadMember(in, "mValue", mValue); }
    int mValue = 1;
    Node* pNext = nullptr;
};
}  // namespace

TEST(Reflection, PointersAreWrittenAsTheirObjectOrZero) {
    Node tail;
    tail.mValue = 2;
    Node head;
    Json::Value out;
    head.ToJson(out);
    // A null pointer is written as the number 0, not as a JSON null.
    EXPECT_EQ(out["pNext"], Json::Value(0));
    head.pNext = &tail;
    // Writing into the same out again must replace the earlier 0 with the object of tail.
    head.ToJson(out);
    EXPECT_EQ(out["pNext"]["mValue"], Json::Value(2));
}

TEST(Reflection, HandWrittenListWithTheWrongCountIsReported) {
    static const MemberNames names("a, b");
    int a = 0;
    Json::Value out;
    // Two names face one member. Any exception type passes; what counts is that the mismatch does
    // not go unnoticed.
    EXPECT_ANY_THROW(WriteMembers(out, names, a));
}

TEST(Color, OperatorsWorkOnAllFourChannels) {
    const Color c(0.5f, 0.25f, 1.0f, 0.5f);
    // Results are not clamped: the third channel goes from 1.0 to 2.0. The fourth channel is
    // scaled like the others.
    EXPECT_EQ(c * 2.0f, Color(1.0f, 0.5f, 2.0f, 1.0f));
    EXPECT_EQ(c + c, Color(1.0f, 0.5f, 2.0f, 1.0f));
    EXPECT_EQ(c - c, Color(0, 0, 0, 0));
    EXPECT_EQ(Color(), Color(0, 0, 0, 1));
}

TEST(RTTI, OrdersAndComparesByNameAlone) {
    // The first three share a type_info and the two Sprites differ in it, so the outcomes below
    // can come only from the names.
    const RTTI animator("Animator", &typeid(int)), sprite("Sprite", &typeid(int)),
        transform("Transform", &typeid(int)), otherSprite("Sprite", &typeid(float));
    EXPECT_TRUE(animator < sprite);
    EXPECT_TRUE(sprite < transform);
    EXPECT_EQ(sprite, otherSprite);
    EXPECT_FALSE(sprite < otherSprite || otherSprite < sprite);
    RTTI read;
    read.FromJson(ToJsonValue(sprite));
    EXPECT_EQ(read.mName, "Sprite");
}

TEST(Reflection, StreamParsesCommentsAndRejectsEmptyOrBrokenText) {
    Color c;
    // Reading stops after the closing brace, so the trailing text is ignored. The absent g and b
    // keep the 0 of a default Color.
    std::istringstream commented("// colour\n{ \"r\": 1, /* block */ \"a\": 0.5 } trailing text");
    commented >> c;
    EXPECT_EQ(c, Color(1, 0, 0, 0.5f));
    // Empty text, a key without a value and single-quoted strings are all refused.
    for (const char* bad : {"", "{ \"r\": }", "{'r': 1}"}) {
        std::istringstream stream(bad);
        EXPECT_THROW(stream >> c, Json::RuntimeError) << bad;
    }
}
