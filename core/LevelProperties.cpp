/*
 * Loads a level's JSON property file and deals its sections out to the session and the engine
 * services. Reading and applying are separate steps, and each step opens its own file and section
 * scopes so that an error can say where it arose.
 */
#include "core/LevelProperties.h"

#include <json/reader.h>

#include <fstream>

#include "core/EngineService.h"
#include "core/Exception.h"
#include "core/FileContext.h"
#include "core/ReadContext.h"
#include "core/SessionManager.h"

TOVI_MEMBERS_IO(LevelProperties)

Json::Value ReadPropertyFile(const std::string& levelName) {
    const std::string path = "resources/properties/" + levelName + ".property";
    Json::Value root;
    std::ifstream in(path, std::ios::binary);
    // A level without a property file runs with the defaults: every section reads as null.
    if (!in) return root;
    FileContext context(path);
    Json::CharReaderBuilder reader;
    std::string errors;
    if (!Json::parseFromStream(reader, in, &root, &errors)) throw Exception(DescribeSyntaxError(errors), 4);
    // A file holding just null passes and acts like a missing file; an array or a number as root
    // is refused.
    if (!root.isObject() && !root.isNull())
        throw Exception(
            "the root must be an object with the sections \"Session\", \"Graphics\", \"Audio\" "
            "and \"Physics\"",
            4);
    return root;
}

void ApplyPropertySections(const Json::Value& root, Serializable& session) {
    // Static because the lambda returns a reference, which must stay valid after the call.
    static const Json::Value kNull;
    auto section = [&root](const char* name) -> const Json::Value& {
        return root.isObject() ? root[name] : kNull;
    };
    {
        ReadScope scope("Session");
        session.FromJson(section("Session"));
    }
    const struct {
        ServiceSlot mSlot;
        const char* mSection;
    } kServices[] = {{ServiceSlot::Graphics, "Graphics"},
                     {ServiceSlot::Audio, "Audio"},
                     {ServiceSlot::Physics, "Physics"}};
    // A service that is not registered is skipped along with its section.
    for (const auto& service : kServices)
        if (EngineService* target = EngineServices::Get(service.mSlot)) {
            ReadScope scope(service.mSection);
            // The try block sits inside the scope's lifetime, so the section name is still in
            // place when the handler rethrows.
            try {
                target->ApplyProperties(section(service.mSection));
            } catch (const Json::LogicError& error) {
                RethrowAtCurrentPlace(error);
            }
        }
}

void LoadProperties(const std::string& levelName) {
    LoadProperties(levelName, *SessionManager::GetInstance());
}

void LoadProperties(const std::string& levelName, Serializable& session) {
    // The file context inside ReadPropertyFile ended when it returned, so applying needs a new
    // one.
    const Json::Value root = ReadPropertyFile(levelName);
    // The receivers' own errors (a key of the wrong type) name the file too.
    FileContext context("resources/properties/" + levelName + ".property");
    ApplyPropertySections(root, session);
}
