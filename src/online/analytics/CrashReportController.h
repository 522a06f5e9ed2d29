#pragma once

#include "engine/Singleton.h"

// Reports what nothing in the game handled: the errors that get logged, and an exception that ends the program.
class CrashReportController : public SingletonMono<CrashReportController> {
public:
    using SingletonMono::SingletonMono;
    ~CrashReportController() override;

private:
    void OnStarted() override;
};
