#pragma once

#include <memory>

// What all table loaders share: T is made and reads its file on first use. After a failure the next use tries again.
template <class T>
class TableLoader {
public:
    static T& Instance() {
        if (!instance) {
            auto loader = std::make_unique<T>();
            loader->Load();
            instance = std::move(loader);
        }
        return *instance;
    }

private:
    static inline std::unique_ptr<T> instance;
};
