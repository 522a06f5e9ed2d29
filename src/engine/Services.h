#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the engine needs of the machine it runs on. The game uses these through PlayerPrefs, AudioSource, WebCall,
// DateTime and App.
namespace engine {

// Why a flush stored nothing.
enum class StoreFault {
    None,
    DiskFull,   // no room for the store or its journal
    ReadOnly,   // the folder or the file may not be written
    DiskError,  // the disk failed to read or write
    Damaged,    // the file is not a sound store
    NotOpen,    // the store could not be opened when the game began
    Other,
};

class Preferences {
public:
    virtual ~Preferences() = default;
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    // No value removes the key. Changes are read back at once, and last from the next flush on.
    virtual void Set(const std::string& key, std::optional<std::string> value) = 0;
    // Stores all changes or none.
    virtual bool Flush() = 0;
    // Where the stores that could not be read were kept, first to last, when this one was begun in their place.
    virtual std::vector<std::string> SetAsideAs() const { return {}; }
    // The player has been told of the kept store: `SetAsideAs`, which tells it at every start until then, has nothing
    // from the next flush on.
    virtual void SetAsideTold() {}
    // The file that holds the store, so that the player can be told; empty when it is no file.
    virtual std::string Path() const { return {}; }

    // Why the last flush that had changes to store failed; None once one has stored them. What a flush could not
    // store is held, and tried again at the next.
    virtual StoreFault Fault() const { return StoreFault::None; }
};

// Different clips overlap; playing a clip that is sounding starts it again.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(const std::string& clip) = 0;
    virtual bool IsPlaying(const std::string& clip) const = 0;
};

struct WebRequest {
    std::string url;
    std::string method = "GET";
    std::string body{};
    // Any but those that the web writes itself, the host and the body's length and coding.
    std::vector<std::pair<std::string, std::string>> headers{};
};

// Whether a text may stand in a request's head as a header's name: a token, neither empty nor holding a space, a
// colon or a control.
bool IsHeaderName(std::string_view name);
// Whether a text may stand in a request's head as a header's value as it is: without a control character, since a line
// break would end the header there and could begin another. A tab, which HTTP allows within a value, is in none of the
// game's and is refused with the rest, so that a value read from a reply is held to what may be sent.
bool IsHeaderValue(std::string_view value);

struct WebResponse {
    bool Succeeded() const { return status >= 200 && status < 300; }
    // The value of a header, whose name is matched in any case; empty when there is none.
    std::string Header(std::string_view name) const;

    int status = 0;  // 0: no answer came
    std::string body{};
    std::string error{};
    std::vector<std::pair<std::string, std::string>> headers{};
};

class Web {
public:
    using Cancel = std::function<void()>;

    virtual ~Web() = default;
    // Answers once, later, on the main thread, unless cancelled before.
    virtual Cancel Send(const WebRequest& request, std::function<void(WebResponse)> answer) = 0;
    // Whether the machine has a network beyond loopback.
    virtual bool IsOnline() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t UnixMilliseconds() const = 0;
    virtual int LocalOffsetSeconds() const = 0;
};

class Device {
public:
    virtual ~Device() = default;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void KeepAwake(bool awake) = 0;
    // The window as a PNG file's bytes; empty when there is none.
    virtual std::string CaptureScreen() = 0;
    virtual void Quit() = 0;
};

struct Services {
    Preferences& preferences;
    Audio& audio;
    Web& web;
    Clock& clock;
    Device& device;
    std::string contentFolder;
    std::string saveFolder;
};

}  // namespace engine
