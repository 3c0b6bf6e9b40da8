#pragma once
// The program's one fatal error. Thrown by value; main catches it, prints one line naming the problem
// and exits non-zero (the program never aborts on bad data).
#include <cstring>
#include <string>

class Exception {
public:
    Exception(const char* message, int code) : mMessage(Copy(message)), mCode(code) {}
    Exception(const std::string& message, int code) : Exception(message.c_str(), code) {}
    Exception(const Exception& other) : mMessage(Copy(other.mMessage)), mCode(other.mCode) {}
    Exception& operator=(const Exception& other) {
        if (this != &other) {
            char* copy = Copy(other.mMessage);
            delete[] mMessage;
            mMessage = copy;
            mCode = other.mCode;
        }
        return *this;
    }
    ~Exception() { delete[] mMessage; }

    char* mMessage;  // NUL-terminated, owned
    int mCode;

private:
    static char* Copy(const char* text) {
        if (!text) text = "";
        char* copy = new char[std::strlen(text) + 1];
        std::strcpy(copy, text);
        return copy;
    }
};
