/*
 * Each FileContext marks its file as being read for as long as it lives, and its destructor
 * records the path if an exception is passing through. The describing functions later put that one
 * shared path before the error text, so it stays in later messages until ClearFailedFile.
 */
#include "core/FileContext.h"

#include <exception>
#include <utility>

#include "core/Exception.h"
#include "core/ReadContext.h"

namespace {
std::string& FailedPath() {
    static std::string sPath;
    return sPath;
}
}  // namespace

// The count taken here is the baseline: a context created while another exception is already
// unwinding records its path only if a further one leaves it.
FileContext::FileContext(std::string path) : mPath(std::move(path)), mUncaught(std::uncaught_exceptions()) {
    readcontext::Push({readcontext::FrameKind::File, nullptr, &mPath, nullptr, 0});
}

FileContext::~FileContext() {
    readcontext::Pop();
    // Unwinding passes the innermost context first; keep that one.
    if (std::uncaught_exceptions() > mUncaught && FailedPath().empty()) FailedPath() = mPath;
}

const std::string& FileContext::FailedFile() { return FailedPath(); }

void FileContext::ClearFailedFile() { FailedPath().clear(); }

std::string DescribeFatalError(const std::string& what) {
    std::string line = what;
    // JsonCpp's messages span several lines ("* Line 1, Column 9\n  Missing '}'"); keep them on one.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (FailedPath().empty()) return line;
    return FailedPath() + ": " + line;
}

std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const Exception& e) {
        return DescribeFatalError(e.mMessage);
    } catch (const DataError& e) {
        return DescribeFatalError(e.what());
    } catch (const Json::LogicError& e) {
        // This clause must precede std::exception, the base class, which would otherwise take the
        // error untranslated.
        return DescribeFatalError(TranslateLibraryError(e.what()));
    } catch (const std::exception& e) {
        return DescribeFatalError(e.what());
    } catch (...) {
        return DescribeFatalError("an unknown error");
    }
}
