#pragma once

#include <algorithm>
#include <list>
#include <map>
#include <set>

#include "engine/DateTime.h"
#include "engine/Services.h"

// Stand-ins for the machine, which a test can set and read.

struct FakePreferences : engine::Preferences {
    // While refusing, what could not be stored is held in `values` alone, and the store fails for that reason.
    engine::StoreFault Fault() const override {
        return refusing && values != flushed ? refusedAs : engine::StoreFault::None;
    }
    engine::StoreFault refusedAs = engine::StoreFault::DiskFull;

    std::optional<std::string> Get(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(const std::string& key, std::optional<std::string> value) override {
        values.erase(key);
        if (value) values[key] = *value;
    }
    bool Flush() override {
        if (refusing) return false;
        flushed = values;
        return true;
    }
    std::vector<std::string> SetAsideAs() const override { return setAsideAs; }
    std::string Path() const override { return path; }

    std::map<std::string, std::string> values;
    std::map<std::string, std::string> flushed;
    std::vector<std::string> setAsideAs;  // as if the store could not be read
    std::string path;
    bool refusing = false;  // as if nothing could be written
};

struct FakeAudio : engine::Audio {
    void Play(const std::string& clip, float /*volume*/, bool loop) override {
        played.push_back(clip);
        if (loop) looping.insert(clip);
    }
    void Stop(const std::string& clip) override { looping.erase(clip); }
    bool IsPlaying(const std::string& clip) const override { return looping.contains(clip); }

    std::vector<std::string> played;
    std::set<std::string> looping;
};

// Keeps every request waiting until the test answers it.
struct FakeWeb : engine::Web {
    struct Pending {
        engine::WebRequest request;
        std::function<void(engine::WebResponse)> answer;
    };

    Cancel Send(const engine::WebRequest& request, std::function<void(engine::WebResponse)> answer) override {
        if (passOn && request.url.find(passOnPart) != std::string::npos)
            return passOn->Send(request, std::move(answer));
        const auto sent = pending.insert(pending.end(), {request, std::move(answer)});
        return [this, sent] { pending.erase(sent); };
    }
    bool IsOnline() const override { return online; }

    // Answers the waiting requests whose address holds that text, and says how many there were.
    std::size_t Answer(const std::string& urlPart, const engine::WebResponse& response) {
        return pending.remove_if([&](const Pending& waiting) {
            const bool meant = waiting.request.url.find(urlPart) != std::string::npos;
            if (meant) waiting.answer(response);
            return meant;
        });
    }

    std::list<Pending> pending;
    bool online = true;
    // Requests whose address holds that text go to this client instead.
    engine::Web* passOn = nullptr;
    std::string passOnPart;
};

struct FakeClock : engine::Clock {
    std::int64_t UnixMilliseconds() const override { return utc.UnixMilliseconds(); }
    int LocalOffsetSeconds() const override { return 0; }

    DateTime utc{2026, 1, 5, 4};  // a Monday, noon in UTC+8
};

struct FakeDevice : engine::Device {
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void KeepAwake(bool /*awake*/) override {}
    std::string CaptureScreen() override { return capture ? capture() : screen; }
    void Quit() override { quit = true; }

    std::vector<std::string> openedUrls;
    std::string screen;
    std::function<std::string()> capture;  // in place of `screen`
    bool quit = false;
};
