/*
 * Keeps a stack of where the current read stands and turns it into the place text of errors and
 * warnings. Frames are pushed as a reader descends from file to object to member and popped on the
 * way out, so a message must be composed while they are still there. A note of the last key looked
 * up lets an exception from the JSON library be pinned to a member. These statics have no lock, so
 * reading belongs on one thread.
 */
#include "core/ReadContext.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>

namespace {
std::vector<readcontext::Frame>& Stack() {
    static std::vector<readcontext::Frame> sFrames = [] {
        std::vector<readcontext::Frame> frames;
        frames.reserve(64);
        return frames;
    }();
    return sFrames;
}

// The last key a hand-written reader looked up. Only trusted at the depth it was made at: a scope
// that ends forgets the notes made inside it, so the value it points at is still part of a document
// being read.
struct LookUpNote {
    // The note owns neither the key text nor the value; both have to outlive it.
    const char* mName = nullptr;
    const Json::Value* pValue = nullptr;
    std::size_t mDepth = 0;
};
LookUpNote sNote;

const std::string kNoFile;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

namespace readcontext {
void Push(const Frame& frame) { Stack().push_back(frame); }

// The frame goes first, since the note is judged against the new depth: after a pop from 3 frames
// to 2, a note made at depth 3 is forgotten while one made at depth 2 stays.
void Pop() {
    std::vector<Frame>& frames = Stack();
    if (!frames.empty()) frames.pop_back();
    if (sNote.mDepth > frames.size()) sNote = LookUpNote();
}

const std::vector<Frame>& Frames() { return Stack(); }
}  // namespace readcontext

using readcontext::Frame;
using readcontext::FrameKind;

// Searches from the top, so a file read from within another is the one reported. The frame only
// points at the text, so copy it if it must outlive the scope.
const std::string& CurrentReadFile() {
    const std::vector<Frame>& frames = Stack();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (it->mKind == FrameKind::File) return *it->pText;
    return kNoFile;
}

// Consecutive members and indices are gathered into one dotted path. For example, object Door,
// component Sprite, member mColor, index 2, member r gives: object "Door", component "Sprite",
// member "mColor[2].r". The result is empty when no frame follows the innermost file.
std::string CurrentPlace() {
    const std::vector<Frame>& frames = Stack();
    // From the innermost file on, and within it from the innermost object: the links that led there
    // say nothing a reader needs.
    std::size_t begin = 0;
    for (std::size_t i = frames.size(); i-- > 0;)
        if (frames[i].mKind == FrameKind::File) {
            begin = i + 1;
            break;
        }
    for (std::size_t i = frames.size(); i-- > begin;)
        if (frames[i].mKind == FrameKind::Object) {
            begin = i;
            break;
        }
    std::string place;
    std::string path;
    const auto part = [&place](const std::string& text) {
        if (!place.empty()) place += ", ";
        place += text;
    };
    // Called before a named part and once after the loop, so a path follows the part it belongs to
    // and the last one is not lost.
    const auto flush = [&]() {
        if (!path.empty()) part("member " + Quoted(path));
        path.clear();
    };
    for (std::size_t i = begin; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        switch (frame.mKind) {
            case FrameKind::File:
                break;
            case FrameKind::Object:
                flush();
                part("object " + Quoted(*frame.pText) +
                     (frame.pArchetype && !frame.pArchetype->empty()
                          ? " (archetype " + Quoted(*frame.pArchetype) + ")"
                          : std::string()));
                break;
            case FrameKind::Component:
                flush();
                part("component " + Quoted(*frame.pText));
                break;
            case FrameKind::State:
                flush();
                part("state " + Quoted(*frame.pText));
                break;
            case FrameKind::Member:
                if (!path.empty()) path += '.';
                path += frame.mName;
                break;
            case FrameKind::Index:
                path += "[" + std::to_string(frame.mIndex) + "]";
                break;
        }
    }
    flush();
    return place;
}

std::string AtCurrentPlace(const std::string& text) {
    const std::string place = CurrentPlace();
    return place.empty() ? text : place + ": " + text;
}

std::string DescribeFound(const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue:
            return "null";
        case Json::intValue:
            return std::to_string(value.asLargestInt());
        case Json::uintValue:
            return std::to_string(value.asLargestUInt());
        case Json::realValue: {
            // The shortest text that reads back as the same number, as the author most likely wrote it.
            char text[32];
            // Six digits are enough for 0.1, while 1234567.5 first survives the round trip at
            // eight. Seventeen identify any finite IEEE double, and the longest such text, 24
            // characters, fits the buffer.
            for (int digits = 6; digits <= 17; ++digits) {
                std::snprintf(text, sizeof text, "%.*g", digits, value.asDouble());
                if (std::strtod(text, nullptr) == value.asDouble()) break;
            }
            return text;
        }
        case Json::stringValue:
            return "a string";
        case Json::booleanValue:
            return "a boolean";
        case Json::arrayValue:
            return value.empty() ? "an empty array" : "an array";
        case Json::objectValue:
            return value.empty() ? "an empty object" : "an object";
    }
    return "a value";
}

// The text is complete before the throw, because unwinding ends the scopes that hold the place.
void ThrowDataError(const std::string& expected, const Json::Value& value) {
    throw DataError(AtCurrentPlace("expected " + expected + ", found " + DescribeFound(value)));
}

// The whole line is the key and is remembered until the program ends, so a repeated load stays
// quiet while the same complaint about another place is still printed.
bool WarnOnce(const std::string& line) {
    static std::set<std::string> sSaid;
    if (!sSaid.insert(line).second) return false;
    std::cerr << line << std::endl;
    return true;
}

void WarnAtCurrentPlace(const std::string& text) {
    const std::string& file = CurrentReadFile();
    WarnOnce("Tovi: " + (file.empty() ? std::string() : file + ": ") + AtCurrentPlace(text));
}

// There is no distance limit, so even a poor match is returned; an empty list gives an empty
// string. On a tie the earlier candidate wins. For "msize", "mSize" is at distance 0 and "mSizes"
// at 1.
std::string ClosestName(const std::string& name, const std::vector<std::string>& candidates) {
    std::string best;
    std::size_t bestDistance = 0;
    std::vector<std::size_t> row;
    for (const std::string& candidate : candidates) {
        // Levenshtein distance, one row at a time; letters compared without case, since a wrong
        // capital is the commonest slip.
        row.resize(candidate.size() + 1);
        for (std::size_t j = 0; j <= candidate.size(); ++j) row[j] = j;
        for (std::size_t i = 1; i <= name.size(); ++i) {
            // The row holds the previous line of the table until overwritten from the left;
            // diagonal saves the old value at j - 1, which the step before has replaced.
            std::size_t diagonal = row[0];
            row[0] = i;
            for (std::size_t j = 1; j <= candidate.size(); ++j) {
                const std::size_t above = row[j];
                const bool same = std::tolower(static_cast<unsigned char>(name[i - 1])) ==
                                  std::tolower(static_cast<unsigned char>(candidate[j - 1]));
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
                diagonal = above;
            }
        }
        if (best.empty() || row[candidate.size()] < bestDistance) {
            best = candidate;
            bestDistance = row[candidate.size()];
        }
    }
    return best;
}

namespace {
struct LibraryText {
    const char* mFragment;
    const char* mExpected;
    // Whether a value is one the complaint is about.
    bool (*mFits)(const Json::Value&);
};

// The first matching fragment wins, so 64-bit entries must precede their shorter forms: "not
// convertible to UInt" is also found inside "not convertible to UInt64" and would add a 32-bit
// limit. The first two tests exclude null because the library accepts it there as an empty object
// or array.
const LibraryText kLibraryTexts[] = {
    {"requires objectValue or nullValue", "an object",
     [](const Json::Value& v) { return !v.isNull() && !v.isObject(); }},
    {"requires arrayValue", "an array", [](const Json::Value& v) { return !v.isNull() && !v.isArray(); }},
    {"out of Int64 range", "an integer",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::intValue); }},
    {"out of UInt64 range", "an integer from 0",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::uintValue); }},
    {"out of Int range", "an integer from -2147483648 to 2147483647",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::intValue); }},
    {"out of UInt range", "an integer from 0 to 4294967295",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::uintValue); }},
    {"not convertible to Int64", "an integer",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::intValue); }},
    {"not convertible to UInt64", "an integer from 0",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::uintValue); }},
    {"not convertible to Int", "an integer",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::intValue); }},
    {"not convertible to UInt", "an integer from 0 to 4294967295",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::uintValue); }},
    {"not convertible to float", "a number",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::realValue); }},
    {"not convertible to double", "a number",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::realValue); }},
    {"not convertible to bool", "a boolean",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::booleanValue); }},
    {"not convertible to string", "a string",
     [](const Json::Value& v) { return !v.isConvertibleTo(Json::stringValue); }},
};

const LibraryText* FindLibraryText(const std::string& what) {
    for (const LibraryText& text : kLibraryTexts)
        if (what.find(text.mFragment) != std::string::npos) return &text;
    return nullptr;
}
}  // namespace

std::string TranslateLibraryError(const std::string& what) {
    const LibraryText* text = FindLibraryText(what);
    return text ? std::string("expected ") + text->mExpected : what;
}

// Replaces the previous note, so a later complaint can only be tied to the latest key.
void NoteLookUp(const char* name, const Json::Value& value) {
    sNote.mName = name;
    sNote.pValue = &value;
    sNote.mDepth = Stack().size();
}

// Never returns. A DataError already carries its place and is thrown on unchanged. Otherwise the
// noted member is blamed only if it was looked up at this very depth and its value could cause the
// complaint: for "requires arrayValue" a noted number is named, whereas a noted array is not and
// the message gives just the enclosing place.
void RethrowAtCurrentPlace(const Json::LogicError& error) {
    if (const auto* ours = dynamic_cast<const DataError*>(&error)) throw *ours;
    const LibraryText* text = FindLibraryText(error.what());
    const std::size_t depth = Stack().size();
    if (text && sNote.pValue && sNote.mDepth == depth && depth > 0 && text->mFits(*sNote.pValue)) {
        const Json::Value& value = *sNote.pValue;
        ReadScope member(sNote.mName);
        ThrowDataError(text->mExpected, value);
    }
    throw DataError(AtCurrentPlace(TranslateLibraryError(error.what())));
}

std::string DescribeSyntaxError(const std::string& errors) {
    // The parser's form: "* Line 1, Column 9\n  Missing '}' or object member name\n" per error.
    std::string first = errors;
    const std::size_t next = first.find("\n* ", 1);
    if (next != std::string::npos) first.erase(next);
    std::string line;
    bool space = false;
    for (char c : first) {
        if (c == '\n' || c == '\r' || c == ' ' || c == '\t') {
            // White space is held back until another character follows, which joins the indented
            // second line with one space and drops blanks at either end.
            space = !line.empty();
            continue;
        }
        if (space) line += ' ';
        space = false;
        line += c;
    }
    if (line.rfind("* ", 0) == 0) line.erase(0, 2);
    // "Line 1, Column 9 Missing '}'" -> "line 1, column 9: Missing '}'"
    if (line.rfind("Line ", 0) == 0) {
        line[0] = 'l';
        const std::size_t column = line.find(", Column ");
        if (column != std::string::npos) {
            line[column + 2] = 'c';
            // ", Column " is 9 characters long, so the search starts at the column number and
            // finds the space behind it.
            const std::size_t end = line.find(' ', column + 9);
            if (end != std::string::npos) line.replace(end, 1, ": ");
        }
    }
    while (!line.empty() && line.back() == '.') line.pop_back();  // the line goes on after it
    // Reached with an empty report, or one of nothing but white space and full stops.
    if (line.empty()) line = "the file holds no JSON document";
    return "not valid JSON: " + line;
}
