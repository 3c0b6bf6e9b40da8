/*
 * Splits member lists into key names and converts single members to and from JSON values. On
 * reading, LookUpMember fetches the value for a key and a typed reader checks that it is
 * convertible before assigning, so a refused simple value leaves its member unchanged. Null is not
 * handled alike: floating-point readers keep the old value, while booleans, integers and strings
 * are reset. Writers mostly replace their target completely.
 */
#include "core/Serializable.h"

#include <json/reader.h>

#include <cstring>
#include <iterator>
#include <sstream>

#include "core/Exception.h"

namespace {
// The ranges are spelled out because the answer must not depend on the locale, as that of isalnum
// does.
bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

// Copies the names into one buffer and records where each starts. "mA, mB" has 6 characters, so 7
// are allocated; the buffer then holds mA, NUL, mB, NUL, and Count is 2. A null list gives no
// names.
MemberNames::MemberNames(const char* list) {
    const std::size_t length = list ? std::strlen(list) : 0;
    // At most one NUL per name plus the final one: never more than the list's length plus one.
    mBuffer.reset(new char[length + 1]);
    char* out = mBuffer.get();
    bool inName = false;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = list[i];
        if (IsNameCharacter(c)) {
            // The pointer stays valid because the buffer is allocated at full size beforehand and
            // never grows.
            if (!inName) mNames.push_back(out);
            *out++ = c;
            inName = true;
        } else if (inName) {
            *out++ = '\0';
            // Further separators are then skipped, so the space after a comma adds no empty name.
            inName = false;
        }
    }
    *out = '\0';
}

namespace serialization_detail {
void CheckCount(const MemberNames& names, std::size_t members) {
    if (names.Count() == members) return;
    std::ostringstream message;
    // names[0] is read only when there is a name; an empty list is reported as "".
    message << "member list starting with \"" << (names.Count() ? names[0] : "") << "\" names "
            << names.Count() << " members, but " << members << " are read or written";
    throw Exception(message.str(), 1);
}
}  // namespace serialization_detail

const Json::Value& LookUpMember(const Json::Value& in, const char* name) {
    // Tested before the look-up so that the error is a DataError and not the library's own.
    if (!in.isNull() && !in.isObject()) ThrowDataError("an object", in);
    const Json::Value& value = in[name];
    NoteLookUp(name, value);
    return value;
}

void FromJson(std::string& member, const Json::Value& value) {
    // Numbers, booleans and null are convertible as well: 5 is read as "5" and null as "". Arrays
    // and objects that hold elements are refused.
    if (!value.isConvertibleTo(Json::stringValue)) ThrowDataError("a string", value);
    member = value.asString();
}

// Null keeps both coordinates, and {"x": 2} changes only x. If y is refused, x has already been
// assigned.
void FromJson(Vec2& member, const Json::Value& value) {
    ReadMember(value, "x", member.x);
    ReadMember(value, "y", member.y);
}

void FromJson(Vec3& member, const Json::Value& value) {
    ReadMember(value, "x", member.x);
    ReadMember(value, "y", member.y);
    ReadMember(value, "z", member.z);
}

void ToJson(const Vec2& member, Json::Value& value) {
    value = Json::Value();
    value["x"] = static_cast<double>(member.x);
    value["y"] = static_cast<double>(member.y);
}

void ToJson(const Vec3& member, Json::Value& value) {
    value = Json::Value();
    value["x"] = static_cast<double>(member.x);
    value["y"] = static_cast<double>(member.y);
    value["z"] = static_cast<double>(member.z);
}

// Unlike the other two vector writers this does not clear the value first, so it must be null or
// an object, and other keys in it stay.
void ToJson(const IVec2& member, Json::Value& value) {
    value["x"] = member.x;
    value["y"] = member.y;
}

// The cast is needed because ToJson is not const; the call may refresh members of the object.
Json::Value ToJsonValue(const Serializable& object) {
    Json::Value value;
    const_cast<Serializable&>(object).ToJson(value);
    return value;
}

std::istream& operator>>(std::istream& stream, Serializable& object) {
    Json::CharReaderBuilder builder;  // the library's defaults: comments allowed, trailing text ignored
    Json::Value root;
    std::string errors;
    // On a syntax error the object is untouched, since its FromJson is called only after the whole
    // document has parsed.
    if (!Json::parseFromStream(builder, stream, &root, &errors)) {
        Json::throwRuntimeError(DescribeSyntaxError(errors));
    }
    object.FromJson(root);
    return stream;
}

// Each reader checks what the library's conversion would refuse, so that the error can say where and
// what; what the library accepts is read by it unchanged.
void ReadValue(bool& member, const Json::Value& value) {
    if (!value.isConvertibleTo(Json::booleanValue)) ThrowDataError("a boolean", value);
    member = value.asBool();
}
void ReadValue(int& member, const Json::Value& value) {
    // A number that fails is out of range, so 3000000000 gets the message with the limits. A
    // fraction within range passes and is truncated: 2.7 becomes 2.
    if (!value.isConvertibleTo(Json::intValue))
        ThrowDataError(value.isNumeric() ? "an integer from -2147483648 to 2147483647" : "an integer", value);
    member = value.asInt();
}
void ReadValue(unsigned& member, const Json::Value& value) {
    if (!value.isConvertibleTo(Json::uintValue)) ThrowDataError("an integer from 0 to 4294967295", value);
    member = value.asUInt();
}
void ReadValue(float& member, const Json::Value& value) {
    // Comes before the type check, so null, [] and {} all keep the member's current value, such as
    // a default set by its constructor.
    if (value.empty()) return;
    if (!value.isConvertibleTo(Json::realValue)) ThrowDataError("a number", value);
    member = value.asFloat();
}
void ReadValue(double& member, const Json::Value& value) {
    if (value.empty()) return;
    if (!value.isConvertibleTo(Json::realValue)) ThrowDataError("a number", value);
    member = value.asDouble();
}
void ReadValue(std::string& member, const Json::Value& value) { FromJson(member, value); }
void ReadValue(Vec2& member, const Json::Value& value) { FromJson(member, value); }
void ReadValue(Vec3& member, const Json::Value& value) { FromJson(member, value); }
void ReadValue(Resource*& member, const Json::Value& value) { FromJson(member, value); }
// Needs its own overload because the elements of this vector are not real bool objects; ReadVector
// reads each through a local bool.
void ReadValue(std::vector<bool>& member, const Json::Value& value) { ReadVector(value, member); }

void WriteValue(bool value, Json::Value& target) { target = Json::Value(value); }
void WriteValue(int value, Json::Value& target) { target = Json::Value(value); }
void WriteValue(unsigned value, Json::Value& target) { target = Json::Value(static_cast<Json::UInt>(value)); }
void WriteValue(float value, Json::Value& target) { target = Json::Value(static_cast<double>(value)); }
void WriteValue(double value, Json::Value& target) { target = Json::Value(value); }
void WriteValue(const std::string& value, Json::Value& target) { target = Json::Value(value); }
// Json::Value cannot be built from a null character pointer, so null is written as an empty
// string.
void WriteValue(const char* value, Json::Value& target) { target = Json::Value(value ? value : ""); }
void WriteValue(const Vec2& value, Json::Value& target) { ToJson(value, target); }
void WriteValue(const Vec3& value, Json::Value& target) { ToJson(value, target); }
void WriteValue(const IVec2& value, Json::Value& target) { ToJson(value, target); }
void WriteValue(const std::vector<bool>& value, Json::Value& target) {
    target = Json::Value();
    // An empty vector stays null instead of becoming []; ReadVector gives size 0 for null, so it
    // comes back empty.
    if (value.empty()) return;
    target = Json::Value(Json::arrayValue);
    for (std::size_t i = 0; i < value.size(); ++i) target[static_cast<Json::ArrayIndex>(i)] = bool(value[i]);
}
