#pragma once
// Reflection-driven JSON reading and writing.
//
// A persisted class derives from Serializable and names its persisted members once, in one list; the
// names are the JSON keys, and members are read and written in list order (a member read later sees
// what earlier ones did, e.g. a resource named earlier is already loaded).
//
// Declaring the member list (inside the class):
//
//     class Transform : public Component {
//     public:
//         TOVI_SERIALIZE(Transform, mPosition, mSize, mRotation)   // list + inline ToJson/FromJson
//         ...
//     };
//
//     class Foo : public Serializable {
//         TOVI_MEMBERS(Foo, mA, mB)   // list + declarations of ToJson/FromJson only; then, in Foo.cpp,
//     };                              // either TOVI_MEMBERS_IO(Foo) for the list-order rules, or
//                                     // hand-written ToJson/FromJson for members read by their own rule.
//
// Both give the class `static const MemberNames& GetMemberNames()` and `auto MemberRefs()` (a tuple of
// references to the members, in list order), usable with ReadMembers/WriteMembers.
//
// The rule of every kind of member (an absent key or a null value is "null" below; "empty" is
// Json::Value::empty: null, or an array or object without elements):
//   bool          written as a boolean; read asBool always (null -> false, numbers: non-zero is true)
//   int           integer; asInt always (null -> 0)
//   enumerations  integer; asInt only if not empty (null keeps the member)
//   unsigned      unsigned integer; asUInt always (null -> 0)
//   float         the float widened to double (0.1f is written 0.10000000149011612); asFloat only if
//                 not empty
//   std::string   string; asString always (null -> "")
//   Vec2, Vec3    {"x", "y"(, "z")} of reals; each coordinate read only if its value is not empty
//   IVec2         {"x", "y"} of integers; written only (its owner reads it)
//   Serializable by value   the member's own ToJson built in a fresh value; its FromJson on the value
//                 (null included, so each of its members takes its own null rule)
//   Resource*     the resource's own object, or the integer 0 when null; read through
//                 FromJson(Resource*&, const Json::Value&) (core/Resource.h)
//   T* to another Serializable   the pointee's object, or 0 when null; reading is the owner's job
//   std::vector<T>  array, element i by T's rule, an empty vector as null; ReadVector on reading
//   T[N], T[N][M] array (of arrays); element i read from [i] by T's rule (null elements on null)
//   std::pair<A,B>  {"First": A, "Second": B}
// A value of the wrong JSON type raises DataError (core/ReadContext.h; a Json::LogicError, as the
// library's own conversions raise), as does looking a key up in a value that is neither an object nor
// null. Its text names the place (object, component, member path), what was expected and what was found.
#include <json/value.h>

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Math.h"
#include "core/ReadContext.h"

class Serializable {
public:
    virtual ~Serializable() = default;
    // Non-const by convention of the engine: some classes refresh what they write.
    virtual void ToJson(Json::Value& out) = 0;
    virtual void FromJson(const Json::Value& in) = 0;
};

// The names split from one member list: name characters are ASCII letters, digits and '_'; every
// other character separates names, so ", " " , " and "," all separate and no empty name arises.
// Built once per class (a function-local static) and kept until exit.
class MemberNames {
public:
    explicit MemberNames(const char* list);
    MemberNames(const MemberNames&) = delete;
    MemberNames& operator=(const MemberNames&) = delete;

    std::size_t Count() const { return mNames.size(); }
    const char* operator[](std::size_t i) const { return mNames[i]; }

private:
    std::unique_ptr<char[]> mBuffer;  // every name NUL-terminated, one after another
    std::vector<const char*> mNames;  // into mBuffer, in list order
};

// ---- Free helpers named by the engine --------------------------------------------------------------

// The value of a member's key: in[name] when `in` is an object holding it, the null value when the
// key is absent or `in` is null; any other kind of `in` raises DataError ("expected an object").
const Json::Value& LookUpMember(const Json::Value& in, const char* name);

void FromJson(std::string& member, const Json::Value& value);
void FromJson(Vec2& member, const Json::Value& value);
void FromJson(Vec3& member, const Json::Value& value);
void ToJson(const Vec2& member, Json::Value& value);
void ToJson(const Vec3& member, Json::Value& value);
void ToJson(const IVec2& member, Json::Value& value);

// Resources: reader defined with the resource manager; repeated here so that the member rules can
// name it without this header including core/Resource.h (which includes this one).
struct Resource;
void FromJson(Resource*& member, const Json::Value& value);

// A null value filled by the object's ToJson.
Json::Value ToJsonValue(const Serializable& object);
// Parses the whole stream as one JSON document with JsonCpp's default reader settings (comments
// allowed, text after the root ignored) and calls object.FromJson on the root. An empty stream or a
// syntax error throws Json::RuntimeError with the parser's message.
std::istream& operator>>(std::istream& stream, Serializable& object);

// ---- The typed readers and writers -----------------------------------------------------------------
// Every overload is declared before any definition so that the templates find each other whatever
// the element type (ordinary look-up happens where a template is defined).

void ReadValue(bool& member, const Json::Value& value);
void ReadValue(int& member, const Json::Value& value);
void ReadValue(unsigned& member, const Json::Value& value);
void ReadValue(float& member, const Json::Value& value);
void ReadValue(double& member, const Json::Value& value);
void ReadValue(std::string& member, const Json::Value& value);
void ReadValue(Vec2& member, const Json::Value& value);
void ReadValue(Vec3& member, const Json::Value& value);
void ReadValue(Resource*& member, const Json::Value& value);
void ReadValue(std::vector<bool>& member, const Json::Value& value);
template <class T>
void ReadValue(std::vector<T>& member, const Json::Value& value);
template <class T, std::size_t N>
void ReadValue(T (&member)[N], const Json::Value& value);
template <class A, class B>
void ReadValue(std::pair<A, B>& member, const Json::Value& value);
template <class T>
void ReadValue(T& member, const Json::Value& value);  // enums, Serializables

void WriteValue(bool value, Json::Value& target);
void WriteValue(int value, Json::Value& target);
void WriteValue(unsigned value, Json::Value& target);
void WriteValue(float value, Json::Value& target);
void WriteValue(double value, Json::Value& target);
void WriteValue(const std::string& value, Json::Value& target);
void WriteValue(const char* value, Json::Value& target);
void WriteValue(const Vec2& value, Json::Value& target);
void WriteValue(const Vec3& value, Json::Value& target);
void WriteValue(const IVec2& value, Json::Value& target);
void WriteValue(const std::vector<bool>& value, Json::Value& target);
template <class T>
void WriteValue(const std::vector<T>& value, Json::Value& target);
template <class T, std::size_t N>
void WriteValue(const T (&value)[N], Json::Value& target);
template <class A, class B>
void WriteValue(const std::pair<A, B>& value, Json::Value& target);
template <class T>
void WriteValue(T* const& value, Json::Value& target);  // pointers to Serializables
template <class T>
void WriteValue(const T& value, Json::Value& target);  // enums, Serializables

// Resizes the vector to the value's element count (array: its length; object: its member count;
// anything else: 0) and reads element i from value[i] by T's rule. New elements start at T's default.
template <class T>
void ReadVector(const Json::Value& value, std::vector<T>& member);
// target = null, then one element appended per entry (an array of arrays for T[N][M]).
template <class T, std::size_t N>
void WriteArray(const T (&array)[N], Json::Value& target);

// One member: reads it from LookUpMember(in, name) by its kind's rule.
template <class T>
void ReadMember(const Json::Value& in, const char* name, T& member);
// One member: out[name] = null, then the member by its kind's rule; returns out.
template <class T>
Json::Value& WriteMember(Json::Value& out, const char* name, const T& member);

// Every member in list order; names[i] is the key of the i-th member.
template <class... T>
void ReadMembers(const Json::Value& in, const MemberNames& names, T&... members);
template <class... T>
void ReadMembers(const Json::Value& in, const MemberNames& names, std::tuple<T&...> members);
template <class... T>
void WriteMembers(Json::Value& out, const MemberNames& names, const T&... members);
template <class... T>
void WriteMembers(Json::Value& out, const MemberNames& names, std::tuple<T&...> members);

// ---- Definitions ------------------------------------------------------------------------------------

namespace serialization_detail {
template <class>
inline constexpr bool kDependentFalse = false;
// A hand-written list whose name count differs from the members handed over is a programming error;
// it throws Exception at the first read or write, naming the list's first name.
void CheckCount(const MemberNames& names, std::size_t members);
}  // namespace serialization_detail

template <class T>
void ReadValue(std::vector<T>& member, const Json::Value& value) {
    ReadVector(value, member);
}

template <class T, std::size_t N>
void ReadValue(T (&member)[N], const Json::Value& value) {
    if (!value.isNull() && !value.isArray()) ThrowDataError("an array", value);
    for (std::size_t i = 0; i < N; ++i) {
        ReadScope element(i);
        ReadValue(member[i], value[static_cast<Json::ArrayIndex>(i)]);
    }
}

template <class A, class B>
void ReadValue(std::pair<A, B>& member, const Json::Value& value) {
    ReadMember(value, "First", member.first);
    ReadMember(value, "Second", member.second);
}

template <class T>
void ReadValue(T& member, const Json::Value& value) {
    if constexpr (std::is_enum_v<T>) {
        if (value.empty()) return;
        int number = 0;
        ReadValue(number, value);
        member = static_cast<T>(number);
    } else if constexpr (std::is_base_of_v<Serializable, T>) {
        member.FromJson(value);
    } else if constexpr (std::is_pointer_v<T>) {
        static_assert(serialization_detail::kDependentFalse<T>,
                      "pointer members other than Resource* are read by their owning class");
    } else {
        static_assert(serialization_detail::kDependentFalse<T>, "no JSON read rule for this member type");
    }
}

template <class T>
void WriteValue(const std::vector<T>& value, Json::Value& target) {
    target = Json::Value();
    if (value.empty()) return;
    target = Json::Value(Json::arrayValue);
    for (std::size_t i = 0; i < value.size(); ++i)
        WriteValue(value[i], target[static_cast<Json::ArrayIndex>(i)]);
}

template <class T, std::size_t N>
void WriteValue(const T (&value)[N], Json::Value& target) {
    WriteArray(value, target);
}

template <class A, class B>
void WriteValue(const std::pair<A, B>& value, Json::Value& target) {
    target = Json::Value();
    WriteValue(value.first, target["First"]);
    WriteValue(value.second, target["Second"]);
}

template <class T>
void WriteValue(T* const& value, Json::Value& target) {
    static_assert(std::is_base_of_v<Serializable, std::remove_cv_t<T>>,
                  "only pointers to Serializable types have a JSON write rule");
    if (!value) {
        target = Json::Value(0);
        return;
    }
    Json::Value fresh;
    const_cast<std::remove_cv_t<T>*>(value)->ToJson(fresh);
    target = std::move(fresh);
}

template <class T>
void WriteValue(const T& value, Json::Value& target) {
    if constexpr (std::is_enum_v<T>) {
        target = Json::Value(static_cast<int>(value));
    } else if constexpr (std::is_base_of_v<Serializable, T>) {
        // ToJson is non-const by interface; writing does not change the member.
        Json::Value fresh;
        const_cast<T&>(value).ToJson(fresh);
        target = std::move(fresh);
    } else {
        static_assert(serialization_detail::kDependentFalse<T>, "no JSON write rule for this member type");
    }
}

template <class T>
void ReadVector(const Json::Value& value, std::vector<T>& member) {
    // An object's members cannot be taken by index.
    if (value.isObject() && !value.empty()) ThrowDataError("an array", value);
    member.resize(value.size());
    for (std::size_t i = 0; i < member.size(); ++i) {
        ReadScope element(i);
        if constexpr (std::is_same_v<T, bool>) {
            bool element = member[i];
            ReadValue(element, value[static_cast<Json::ArrayIndex>(i)]);
            member[i] = element;
        } else {
            ReadValue(member[i], value[static_cast<Json::ArrayIndex>(i)]);
        }
    }
}

template <class T, std::size_t N>
void WriteArray(const T (&array)[N], Json::Value& target) {
    target = Json::Value();
    for (std::size_t i = 0; i < N; ++i) {
        Json::Value element;
        WriteValue(array[i], element);
        target.append(std::move(element));
    }
}

template <class T>
void ReadMember(const Json::Value& in, const char* name, T& member) {
    const Json::Value& value = LookUpMember(in, name);
    ReadScope scope(name);
    ReadValue(member, value);
}

template <class T>
Json::Value& WriteMember(Json::Value& out, const char* name, const T& member) {
    Json::Value& slot = out[name];
    slot = Json::Value();
    WriteValue(member, slot);
    return out;
}

template <class... T>
void ReadMembers(const Json::Value& in, const MemberNames& names, T&... members) {
    serialization_detail::CheckCount(names, sizeof...(T));
    std::size_t i = 0;
    (ReadMember(in, names[i++], members), ...);
}

template <class... T>
void ReadMembers(const Json::Value& in, const MemberNames& names, std::tuple<T&...> members) {
    std::apply([&](T&... each) { ReadMembers(in, names, each...); }, members);
}

template <class... T>
void WriteMembers(Json::Value& out, const MemberNames& names, const T&... members) {
    serialization_detail::CheckCount(names, sizeof...(T));
    std::size_t i = 0;
    (WriteMember(out, names[i++], members), ...);
}

template <class... T>
void WriteMembers(Json::Value& out, const MemberNames& names, std::tuple<T&...> members) {
    std::apply([&](T&... each) { WriteMembers(out, names, static_cast<const T&>(each)...); }, members);
}

// ---- Member-list macros -----------------------------------------------------------------------------

#define TOVI_MEMBER_LIST(...)                                \
    static const MemberNames& GetMemberNames() {             \
        static const MemberNames sMemberNames(#__VA_ARGS__); \
        return sMemberNames;                                 \
    }                                                        \
    auto MemberRefs() { return std::tie(__VA_ARGS__); }

// The list and the declarations of ToJson/FromJson; define them in the .cpp (TOVI_MEMBERS_IO or by hand).
#define TOVI_MEMBERS(Class, ...)            \
    TOVI_MEMBER_LIST(__VA_ARGS__)           \
    void ToJson(Json::Value& out) override; \
    void FromJson(const Json::Value& in) override;

// The list-order ToJson/FromJson of a class declared with TOVI_MEMBERS, for its .cpp.
#define TOVI_MEMBERS_IO(Class)                                                                  \
    void Class::ToJson(Json::Value& out) { WriteMembers(out, GetMemberNames(), MemberRefs()); } \
    void Class::FromJson(const Json::Value& in) { ReadMembers(in, GetMemberNames(), MemberRefs()); }

// The list with inline list-order ToJson/FromJson: the one-liner for most classes.
#define TOVI_SERIALIZE(Class, ...)                                                                \
    TOVI_MEMBER_LIST(__VA_ARGS__)                                                                 \
    void ToJson(Json::Value& out) override { WriteMembers(out, GetMemberNames(), MemberRefs()); } \
    void FromJson(const Json::Value& in) override { ReadMembers(in, GetMemberNames(), MemberRefs()); }
