#pragma once

#include "engine/Singleton.h"

// Reports the exceptions that nothing in the game handled: those that the engine logs, and one that ends the program.
class CrashReportController : public SingletonMono<CrashReportController> {
public:
    using SingletonMono::SingletonMono;

private:
    void OnStarted() override;
    void OnDestroyed() override;
};
