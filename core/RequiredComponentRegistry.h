#pragma once
// The component types each registered type declares it requires, recorded at start-up. Nothing reads
// it at run time: components get what they need with GameObject::AddComponent<T> in Initialize.
#include <map>
#include <string>
#include <vector>

class RequiredComponentRegistry {
public:
    static RequiredComponentRegistry* GetInstance();

    // Removes every space (0x20) from the list, splits it at commas (the piece after the last comma
    // included, even when empty) and appends each piece to mRequired[typeName] and typeName to
    // mDependants[piece]. Duplicates are kept.
    void Record(const std::string& typeName, const std::string& list);

    std::map<std::string, std::vector<std::string>> mRequired;
    std::map<std::string, std::vector<std::string>> mDependants;

private:
    RequiredComponentRegistry() = default;
};
