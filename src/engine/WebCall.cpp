/*
 * Runs one web request and lets a routine wait for it frame by frame. The constructor sends it,
 * the callback stores the response and sets done_, and Finish watches that flag until its
 * deadline. The header helpers below stand apart from this flow.
 */
#include "engine/WebCall.h"

#include <algorithm>
#include <cctype>

#include "engine/Runtime.h"
#include "engine/Time.h"

WebCall::WebCall(const engine::WebRequest& request) {
    // The callback writes through `this`, so the object must stay in place and cancel the request
    // if it goes before the answer.
    cancel_ = engine::Runtime::Current().Platform().web.Send(request, [this](engine::WebResponse response) {
        response_ = std::move(response);
        done_ = true;
    });
}

WebCall::~WebCall() {
    if (!done_) cancel_();
}

Routine WebCall::Finish(float timeoutSeconds) {
    // Real time, so a paused game still times out.
    const double deadline = Time::RealTime() + timeoutSeconds;
    while (!done_ && Time::RealTime() < deadline) co_await NextFrame();
    // Tested before the timeout is recorded, so an answer that arrives in the deadline's own frame
    // counts.
    if (done_) co_return;
    cancel_();
    response_.error = "timed out";
    timedOut_ = true;
    // Also keeps the destructor from cancelling a second time.
    done_ = true;
}

std::string engine::WebResponse::Header(std::string_view name) const {
    const auto sameName = [name](const std::string& other) {
        return std::ranges::equal(other, name, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    // The first match wins, whatever its case; a missing header reads as an empty string.
    for (const auto& [key, value] : headers) {
        if (sameName(key)) return value;
    }
    return {};
}

bool engine::IsHeaderName(std::string_view name) {
    const auto isTokenCharacter = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    };
    return !name.empty() && std::ranges::all_of(name, isTokenCharacter);
}

bool engine::IsHeaderValue(std::string_view value) {
    constexpr unsigned char kDelete = 0x7F;
    // Refuses line breaks, which would end the header early, and tabs too. Taking the byte as
    // unsigned lets those from 0x80 up pass instead of comparing as negative.
    return std::ranges::none_of(value, [](unsigned char c) { return c < ' ' || c == kDelete; });
}
