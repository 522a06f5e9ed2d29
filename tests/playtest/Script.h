#pragma once

#include <string>
#include <vector>

class Session;

// A player's path, one command a line; docs/testing.md lists the commands.
class Script {
public:
    // "-" is standard input. Repeats and includes are unrolled here.
    explicit Script(const std::string& file);

    // Goes on from the line that the run has come to, until the end or a restart. A failing line throws.
    void Play(Session& session) const;

private:
    struct Line {
        std::string place;
        std::string command;
    };

    void Read(const std::string& file);
    void Append(const Line& line, const std::string& file);

    std::vector<Line> lines_;
};
