#pragma once
// JSON documents written inline in the tests, parsed with the engine's reader settings.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <sstream>
#include <string>

namespace graphicstest {

inline Json::Value ParseJson(const std::string& text) {
    Json::Value value;
    std::istringstream stream(text);
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, stream, &value, &errors)) << errors;
    return value;
}

}  // namespace graphicstest
