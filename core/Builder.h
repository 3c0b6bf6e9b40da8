#pragma once
// Factory entries that create a component by type name (one per registered component type).
class GameObject;
class Component;

class BaseBuilder {
public:
    virtual ~BaseBuilder() = default;
    // A new component for the owner: constructed only, neither attached nor initialised.
    virtual Component* Create(GameObject* owner) = 0;
};

template <class T>
class Builder : public BaseBuilder {
public:
    Component* Create(GameObject* owner) override { return new T(owner); }
};
