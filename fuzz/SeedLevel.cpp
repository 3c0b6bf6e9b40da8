// Writes a level holding one object per registered component type, each component as its
// Initialize leaves it, to the file named: a seed that shows the fuzzers every component's keys.
#include <json/writer.h>

#include <cstdio>
#include <fstream>

#include "FuzzEngine.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_level <level file to write>\n");
        return 2;
    }
    const std::string out = argv[1];
    fuzz::StartEngine();
    ObjectManager* objects = ObjectManager::GetInstance();
    std::vector<std::string> names;
    for (const auto& entry : objects->mBuilders) names.push_back(entry.first.mName);
    for (const std::string& name : names) {
        GameObject* object = objects->CreateObject();
        object->mName = name;
        if (Component* component = object->AddComponentByName(name)) component->Initialize();
    }
    Json::Value level;
    objects->ToJson(level);
    fuzz::EndLevel();
    std::ofstream(out) << Json::writeString(Json::StreamWriterBuilder(), level);
    return 0;
}
