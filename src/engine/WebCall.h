#pragma once

#include "engine/Routine.h"
#include "engine/Services.h"

// A web request under way, which is cancelled when this object goes. Keep it as a local of a routine:
//
//     WebCall call({.url = address});
//     co_await call.Finish(5);
//     if (call.Response().Succeeded()) ...
class WebCall {
public:
    explicit WebCall(const engine::WebRequest& request);
    WebCall(const WebCall&) = delete;
    WebCall& operator=(const WebCall&) = delete;
    ~WebCall();

    // Ends when the answer has come, or after that many seconds without one.
    Routine Finish(float timeoutSeconds = 30);
    bool IsDone() const { return done_; }
    bool HasTimedOut() const { return timedOut_; }
    const engine::WebResponse& Response() const { return response_; }

private:
    engine::WebResponse response_;
    bool done_ = false;
    bool timedOut_ = false;
    engine::Web::Cancel cancel_;
};
