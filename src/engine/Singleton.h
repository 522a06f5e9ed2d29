#pragma once

#include "engine/App.h"
#include "engine/Node.h"

// Base of a plain class of which the process has one, made on first use.
template <typename T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

// Base of a node of which the process has one, made on first use and kept across scene loads.
// T inherits the constructor: `using SingletonMono::SingletonMono;`
template <typename T>
class SingletonMono : public ui::Node {
public:
    SingletonMono(ui::Node* parent, std::string name) : Node(parent, std::move(name)) { instance = this; }

    static T& Instance() {
        if (!instance) Scenes::Persistent().Spawn<T>("service");
        return static_cast<T&>(*instance);
    }

private:
    static inline Handle<ui::Node> instance;
};
