#pragma once
// The type record of a registered class: the name it is registered under and its run-time type.
// Records order and compare by name alone (byte-wise), so they key the component builder map and
// every object's component map by type name.
#include <string>
#include <typeinfo>
#include <utility>

#include "core/Serializable.h"

struct RTTI : public Serializable {
    RTTI() = default;
    RTTI(std::string name, const std::type_info* typeInfo) : mName(std::move(name)), mTypeInfo(typeInfo) {}

    TOVI_SERIALIZE(RTTI, mName)

    bool operator<(const RTTI& other) const { return mName < other.mName; }
    bool operator==(const RTTI& other) const { return mName == other.mName; }
    bool operator!=(const RTTI& other) const { return !(*this == other); }

    std::string mName;
    const std::type_info* mTypeInfo = nullptr;  // never null in a registered record
};
