#pragma once

#include "engine/Ui.h"

// Base of a dialog of which a scene has at most one. `T::instance` is that of the scene that is up.
template <typename T, typename Base = ui::Dialog>
class SceneDialog : public Base {
public:
    using Base::Base;

    static inline Handle<T> instance;

    // Spawns it on the scene's controller.
    static T& AddTo(ui::Node& controller, std::string name) {
        instance = &controller.Spawn<T>(std::move(name));
        return *instance;
    }

protected:
    void Hide() { this->SetActive(false); }
};
