#pragma once
// Where in the data a reader is: the file, the object, the component or state, and the member path
// ("mJump.maxHeight", "mShapes[2].mSize.x"). The core's reading path keeps it as a small stack of
// scopes, so every class read through a member list gets precise error words without doing anything:
//
//     object "Player", component "PlayerMovement", member "mJump.maxHeight"
//
// Bad data that stops the read throws DataError (a Json::LogicError, like the library's own errors, so
// existing handlers keep catching it) whose text is "<place>: expected <what>, found <what>"; main
// prefixes the file. Bad data that the rules skip is said once on stderr with the same place.
#include <json/value.h>

#include <cstddef>
#include <string>
#include <vector>

// The fatal error of a value read against its rule.
class DataError : public Json::LogicError {
public:
    explicit DataError(const std::string& message) : Json::LogicError(message) {}
};

namespace readcontext {
enum class FrameKind : unsigned char { File, Object, Component, State, Member, Index };

struct Frame {
    FrameKind mKind;
    const char* mName;              // Member: the key
    const std::string* pText;       // File: the path; Object: its name; Component, State: the name
    const std::string* pArchetype;  // Object: the archetype it came from (may be empty)
    std::size_t mIndex;             // Index: the element
};

void Push(const Frame& frame);
void Pop();
// The frames from the outermost in.
const std::vector<Frame>& Frames();
}  // namespace readcontext

// One scope of the place; pops itself. The strings named must outlive the scope.
class ReadScope {
public:
    // A member key within the current place.
    explicit ReadScope(const char* member) {
        readcontext::Push({readcontext::FrameKind::Member, member, nullptr, nullptr, 0});
    }
    // An element of the current member.
    explicit ReadScope(std::size_t index) {
        readcontext::Push({readcontext::FrameKind::Index, nullptr, nullptr, nullptr, index});
    }
    // An object, component, state or file.
    ReadScope(readcontext::FrameKind kind, const std::string& text, const std::string* archetype = nullptr) {
        readcontext::Push({kind, nullptr, &text, archetype, 0});
    }
    ~ReadScope() { readcontext::Pop(); }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
};

// The file being read (the innermost), or empty.
const std::string& CurrentReadFile();
// The place within that file: `object "X" (archetype "a.arc"), component "C", member "m.path"`; empty
// at a file's top level.
std::string CurrentPlace();
// "the place: text", or the text alone at a file's top level.
std::string AtCurrentPlace(const std::string& text);

// What a value is, in a data author's words: "a string", "an array", "null", "3000000000" ...
std::string DescribeFound(const Json::Value& value);
// Throws DataError "<place>: expected <expected>, found <what value is>".
[[noreturn]] void ThrowDataError(const std::string& expected, const Json::Value& value);

// A problem that the reading rules recover from: "Tovi: <file>: <place>: <text>" on stderr, once per
// run for the same line.
void WarnAtCurrentPlace(const std::string& text);
// The line alone, once per run (the same set as above).
bool WarnOnce(const std::string& line);

// Of the candidates, the one closest to name by edit distance (ties: the first); empty when there
// are none.
std::string ClosestName(const std::string& name, const std::vector<std::string>& candidates);

// The library's own text for a value of the wrong kind, in the words above ("Value is not
// convertible to float." -> "expected a number"). Unknown texts are kept.
std::string TranslateLibraryError(const std::string& what);
// Rethrows a library error raised by a hand-written reader at the current place, as DataError. When
// the last key looked up at this depth holds a value that the library's complaint fits, that key is
// named as the member and its value as what was found.
[[noreturn]] void RethrowAtCurrentPlace(const Json::LogicError& error);
// Records a key looked up through LookUpMember (for the above).
void NoteLookUp(const char* name, const Json::Value& value);

// A JSON syntax error of the library's parser on one line: "not valid JSON: line 1, column 9: Missing
// '}' or object member name"; the first error only.
std::string DescribeSyntaxError(const std::string& errors);
