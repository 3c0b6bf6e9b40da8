#pragma once
// Names the data file being read, so that a fatal error raised deep inside a reader (a JSON syntax
// error, a value of the wrong type) can be reported by main as "<file>: <problem>".
//
//     FileContext context(path);   // for as long as the file is being read
//
// The path is also the innermost file of the reading place (core/ReadContext.h), which names the
// object, component and member within it.
//
// The context does not catch anything: when an exception leaves its scope, the innermost context's
// path is kept as the failing file, which main prints.
#include <string>

class FileContext {
public:
    explicit FileContext(std::string path);
    ~FileContext();
    FileContext(const FileContext&) = delete;
    FileContext& operator=(const FileContext&) = delete;

    // The innermost file an exception left while it was being read; empty when none.
    static const std::string& FailedFile();
    // Forgets the failing file (an error that was caught and recovered from).
    static void ClearFailedFile();

private:
    std::string mPath;
    int mUncaught;
};

// One line for a fatal error: "<file>: <what>" when a file was being read, else "<what>".
std::string DescribeFatalError(const std::string& what);
// The line above for the exception being handled (call it inside a catch block): the program's
// Exception, a data error, or any other error; a library error that escaped every reader is put in
// the data author's words ("expected a number").
std::string DescribeCurrentException();
