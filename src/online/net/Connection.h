#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// One TCP connection to the game server, with a thread, a socket and a buffer of its own. No call blocks.
class Connection {
public:
    enum class State { Connecting, Open, Closed };
    struct Failure {
        bool whileSending;
        std::string message;
    };
    // Gets each frame's body, on the connection's thread. False when it cannot take the frame: the connection then
    // closes, as on a broken stream.
    using Receiver = std::function<bool(std::string)>;

    Connection(const std::string& host, const std::string& port, Receiver receiver);
    // Waits for the thread, which after Close takes no time unless a name is still being resolved.
    ~Connection();

    // A frame sent while connecting goes out once the connection is made.
    void Send(std::string frame);
    void Close();

    State GetState() const;
    bool HasThreadEnded() const;
    int FramesReceived() const;
    // Why it closed by itself. Told once.
    std::optional<Failure> TakeFailure();

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};
