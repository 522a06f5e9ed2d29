/*
 * Loads a script into one flat list of commands and plays them in order against a session.
 * Includes and repeats are unrolled while loading, so Progress needs only an index into the list
 * to go on after a restart, provided that each start loads the same script. Execute picks the
 * action by the first word. Most expectations ask again until they hold or the patience runs out,
 * while a few look just once. Failures are thrown as exceptions, and Play adds the place and the
 * command to them.
 */
#include "Script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "Fields.h"
#include "Session.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Utf8.h"
#include "online/analytics/Journal.h"
#include "support/Screen.h"

namespace {

// How long a command waits, in game time, for what it needs.
constexpr double kPatienceSeconds = 15;

// Cuts the first word off the text.
std::string TakeWord(std::string& text) {
    // Without a blank, find gives npos, which is cut to the size: the whole text is the word and
    // nothing is left. Trimming the rest lets several blanks part two words.
    const std::size_t end = std::min(text.find(' '), text.size());
    std::string word = text.substr(0, end);
    text = utf8::Trim(text.substr(end));
    return word;
}

// Quotes keep the blanks at a text's ends.
std::string Unquoted(const std::string& text) {
    // The size is tested so that a lone quote does not count as both ends. Only the outer pair
    // goes, so "" stands for an empty text.
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

template <typename Kind>
Kind& Usable(Session& session, const std::string& path) {
    // The wait ends once a control of any kind can be used there. The result is not needed: the
    // second search decides, and a control that is missing or of another kind ends in the same
    // error.
    session.WaitUntil([&] { return screen::FindControl(path) != nullptr; }, kPatienceSeconds);
    auto* control = dynamic_cast<Kind*>(screen::FindControl(path));
    if (!control)
        throw std::runtime_error(path + " cannot be used that way; these can be used:\n" + screen::DescribeControls());
    return *control;
}

void Expect(Session& session, const std::string& path, const std::string& text) {
    // Keeps the last text seen, so the message can still name it if the node has vanished by the
    // end of the wait.
    std::string found = "not visible";
    const auto holds = [&] {
        const ui::Node* node = screen::FindVisible(path);
        if (node) found = '"' + screen::TextOf(*node) + '"';
        // With the Simplified texts, being visible is enough. Otherwise part of the text will do,
        // and the quotes put around it are searched too: a script's ""5"" is unquoted to "5" with
        // its quotes, which matches 5 but not 15.
        return node && (session.ShowsSimplified() || found.find(text) != std::string::npos);
    };
    if (!session.WaitUntil(holds, kPatienceSeconds)) {
        throw std::runtime_error("it is " + found + "; these can be used:\n" + screen::DescribeControls());
    }
}

// Grey: the widget is visible and its view draws it grey; coloured: visible and not grey.
void ExpectGrey(Session& session, const std::string& path, bool grey) {
    const auto holds = [&] {
        const auto* widget = dynamic_cast<const ui::Widget*>(screen::FindVisible(path));
        return widget && widget->GetLook().grey == grey;
    };
    if (!session.WaitUntil(holds, kPatienceSeconds))
        throw std::runtime_error(screen::FindVisible(path) ? (grey ? "it is not grey" : "it is grey")
                                                           : "it is not visible");
}

void Check(const std::string& name, std::string wanted) {
    const std::string actual = GetField(name);
    // The blank after the sign is required: "< 10" compares numbers and leaves 10 in wanted, while
    // "<10" is compared as plain text.
    const char relation = wanted.starts_with("< ") || wanted.starts_with("> ") ? TakeWord(wanted)[0] : '=';
    // Equality is of the text, so 1.0 is not 1. For the other two, stod throws if either side does
    // not begin with a number, which fails the line as well.
    const bool holds = relation == '='   ? actual == wanted
                       : relation == '<' ? std::stod(actual) < std::stod(wanted)
                                         : std::stod(actual) > std::stod(wanted);
    if (!holds) throw std::runtime_error("it is " + actual);
}

void ListTexts() {
    for (const ui::Node* node : screen::VisibleNodes()) {
        const auto* widget = dynamic_cast<const ui::Widget*>(node);
        if (!widget || widget->GetLook().text.empty()) continue;
        std::cout << "  " << node->Path() << " = " << utf8::Replace(widget->GetLook().text, "\n", "\\n") << '\n';
    }
}

void ChangeServer(Session& session, const std::string& change, const std::string& value) {
    // A copy is changed and handed over whole, so what the command does not name, such as the
    // season when the server stops, stays as it was.
    ServerState state = session.GetProgress().server;
    if (change == "start") {
        state.mode = ServerState::Mode::Up;
    } else if (change == "stop") {
        state.mode = ServerState::Mode::Stopped;
    } else if (change == "silent") {
        state.mode = ServerState::Mode::Silent;
    } else if (change == "season") {
        state.season = std::stoi(value);
    } else if (change == "version") {
        state.latestVersion = {};
        // copy writes no end mark. The array is cleared first and its last char left alone, so the
        // version always ends in a zero, and a longer one is cut.
        value.copy(state.latestVersion.data(), state.latestVersion.size() - 1);
    } else {
        throw std::runtime_error("the server can start, stop, be silent, or take a season or a version");
    }
    session.SetServer(state);
}

void ExpectOpened(Session& session, const std::string& text) {
    const auto& urls = session.OpenedUrls();
    // Only the newest address counts, even if it was opened before this command.
    const auto opened = [&] { return !urls.empty() && urls.back().find(text) != std::string::npos; };
    if (!session.WaitUntil(opened, kPatienceSeconds)) throw std::runtime_error("no such address was opened");
}

// " A B", or " nothing".
template <class Clips>
std::string Listed(const Clips& clips) {
    std::string list;
    for (const std::string& clip : clips) list += " " + clip;
    return list.empty() ? " nothing" : list;
}

// Clips that must have begun in this order since the last look, or "none": no cue began (music is for `playing`).
void ExpectHeard(Session& session, const std::vector<std::string>& wanted) {
    std::vector<std::string> heard = session.TakeHeard();
    // Looked at once, without waiting: a cue that begins later is left for the next look.
    if (wanted == std::vector<std::string>{"none"}) {
        std::erase_if(heard, [&](const std::string& clip) { return session.IsLoop(clip); });
        if (!heard.empty()) throw std::runtime_error("it heard" + Listed(heard));
        return;
    }
    const auto holds = [&] {
        // Each take hands over only what is new, so it is added to what was heard before. Whatever
        // has been taken is gone for the script's next look, whether it was wanted or not.
        std::vector<std::string> more = session.TakeHeard();
        heard.insert(heard.end(), more.begin(), more.end());
        auto next = heard.begin();
        for (const std::string& clip : wanted) {
            next = std::find(next, heard.end(), "Sound/" + clip);
            // Other clips may come between the wanted ones. Stepping past each match means that a
            // clip wanted twice must be heard twice: after "a b a", "a a" holds and "b b" does
            // not.
            if (next++ == heard.end()) return false;
        }
        return true;
    };
    if (!session.WaitUntil(holds, kPatienceSeconds)) throw std::runtime_error("it heard" + Listed(heard));
}

void ExpectPlaying(Session& session, const std::vector<std::string>& wanted) {
    std::set<std::string> loops;
    for (const std::string& clip : wanted) {
        // "none" adds nothing, so alone it asks that no loop plays. The sets must be equal: a loop
        // too many fails as one too few does.
        if (clip != "none") loops.insert("Sound/" + clip);
    }
    if (!session.WaitUntil([&] { return session.Looping() == loops; }, kPatienceSeconds)) {
        throw std::runtime_error("it plays" + Listed(session.Looping()));
    }
}

// Whether a journal line holds each NAME=VALUE, or NAME of any value, among its own fields, its properties or its
// attributes.
bool Holds(const nlohmann::json& line, const std::vector<std::string>& fields) {
    for (const std::string& field : fields) {
        const std::size_t equals = field.find('=');
        const std::string name = field.substr(0, equals);
        // Only the first equals sign parts name and value, so a value may hold others.
        const std::string wanted = equals == std::string::npos ? "" : field.substr(equals + 1);
        const nlohmann::json* value = nullptr;
        // The empty name stands for the line itself. The first place that has the name decides,
        // even if a later one has the wanted value.
        for (const char* part : {"", "properties", "attributes"}) {
            const nlohmann::json* where = *part ? (line.contains(part) ? &line.at(part) : nullptr) : &line;
            if (where && where->is_object() && where->contains(name)) {
                value = &where->at(name);
                break;
            }
        }
        if (!value) return false;
        if (equals == std::string::npos) continue;
        // Numbers are compared as numbers, so 2 matches 2.0. What is neither text nor number is
        // compared as JSON writes it, such as true or null.
        if (value->is_string()   ? value->get<std::string>() != wanted
            : value->is_number() ? value->get<double>() != std::stod(wanted)
                                 : value->dump() != wanted)
            return false;
    }
    return true;
}

// The analytics journal is read on from where the last report that a script expected was found.
struct JournalPlace {
    std::string path;
    // In bytes, and good only for the journal at that path. It is not part of Progress, so a new
    // start reads its journal from the beginning.
    std::uintmax_t read = 0;
} journalPlace;

// Reported: an event with those fields has been written since. Unreported: none has.
void ExpectReported(Session& session, const std::string& event, const std::vector<std::string>& fields, bool wanted) {
    const std::string path = Journal::Path();
    std::uintmax_t& journalRead = journalPlace.read;
    std::error_code failure;
    // Starts over if the journal is another one, has become shorter or cannot be measured. On
    // failure file_size returns the largest number, which is never below the place, so the failure
    // is tested on its own, and after the call that sets it.
    if (journalPlace.path != path || std::filesystem::file_size(path, failure) < journalRead || failure) {
        journalPlace.path = path;
        journalRead = 0;
    }
    std::string seen;
    const auto found = [&] {
        std::ifstream journal(path);
        journal.seekg(static_cast<std::streamoff>(journalRead));
        seen.clear();
        for (std::string text; std::getline(journal, text);) {
            // Parsing without exceptions turns a broken or half-written line into a value that is
            // no object, which is skipped. A later look reads it again.
            const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
            if (!line.is_object() || line.value("event", "") != event) continue;
            // Events of the right name are gathered even if their fields differ, for the message.
            seen += "\n  " + text;
            if (!Holds(line, fields)) continue;
            // A last line without its line end leaves no place to tell.
            const std::streamoff end = journal.tellg();
            // The next search begins after this line, so the same event expected twice must be
            // written twice, and events passed over on the way are not found later. An unwanted
            // event leaves the place alone.
            if (wanted) journalRead = end < 0 ? std::filesystem::file_size(path) : static_cast<std::uintmax_t>(end);
            return true;
        }
        return false;
    };
    if (!wanted) {
        // Looked at once: an event that is written later goes unnoticed.
        if (found()) throw std::runtime_error("it was reported:" + seen);
    } else if (!session.WaitUntil(found, kPatienceSeconds)) {
        throw std::runtime_error(seen.empty() ? "it was not reported" : "it was reported otherwise:" + seen);
    }
}

void Execute(Session& session, std::string rest) {
    const std::string verb = TakeWord(rest);
    // For "expect a/b two words", all is "a/b two words", first is "a/b" and rest is "two words".
    const std::string all = rest;
    const std::string first = TakeWord(rest);

    // The game's first frame comes before anything but the errors that it is allowed.
    if (verb != "allow") session.WaitUntil([] { return Time::FrameCount() > 0; }, kPatienceSeconds);

    if (verb == "buttons") {
        std::cout << screen::DescribeControls();
    } else if (verb == "texts") {
        ListTexts();
    } else if (verb == "tap") {
        session.Tap(Usable<ui::Button>(session, first));
    } else if (verb == "try") {
        // Does not wait, and a control that is not there is no error.
        if (screen::FindControl(first)) session.Tap(Usable<ui::Button>(session, first));
    } else if (verb == "reach") {
        session.Reach(first);
    } else if (verb == "type") {
        session.Type(Usable<ui::InputField>(session, first), Unquoted(rest));
    } else if (verb == "slide") {
        session.Slide(Usable<ui::Slider>(session, first), std::stod(rest));
    } else if (verb == "drag") {
        // Taken in a statement of its own, because the order in which a call's arguments are
        // worked out is not fixed and both numbers come from rest.
        const double deltaX = std::stod(TakeWord(rest));
        session.Drag(Usable<ui::DragArea>(session, first), deltaX, std::stod(rest));
    } else if (verb == "expect") {
        Expect(session, first, Unquoted(rest));
    } else if (verb == "hidden") {
        if (!session.WaitUntil([&] { return !screen::FindVisible(first); }, kPatienceSeconds))
            throw std::runtime_error("it is visible");
    } else if (verb == "blocked") {
        // Must be in sight and yet not usable, at this very moment.
        if (!screen::FindVisible(first) || screen::FindControl(first))
            throw std::runtime_error("it is usable, or not there");
    } else if (verb == "grey" || verb == "coloured") {
        ExpectGrey(session, first, verb == "grey");
    } else if (verb == "wait") {
        session.Wait(std::stod(first));
    } else if (verb == "clock") {
        session.JumpClock(std::stod(first));
    } else if (verb == "pause" || verb == "resume") {
        session.SetPaused(verb == "pause");
    } else if (verb == "restart") {
        session.GetProgress().restartWanted = true;
    } else if (verb == "device") {
        session.GetProgress().device = std::stoi(first);
        // The device counts from the next start, so one is asked for at once.
        session.GetProgress().restartWanted = true;
    } else if (verb == "server") {
        ChangeServer(session, first, rest);
    } else if (verb == "disk") {
        if (first != "full" && first != "room") throw std::runtime_error("full or room");
        session.SetDiskFull(first == "full");
    } else if (verb == "opened") {
        ExpectOpened(session, all);
    } else if (verb == "shot") {
        session.Shoot(first);
    } else if (verb == "set") {
        SetField(first, Unquoted(rest));
    } else if (verb == "get") {
        std::cout << first << " = " << GetField(first) << '\n';
    } else if (verb == "check") {
        Check(first, rest);
    } else if (verb == "seed") {
        Random::Seed(std::stoull(first));
    } else if (verb == "force") {
        std::vector<double> results;
        for (const std::string& word : utf8::Split(all, " ")) {
            const std::size_t times = word.find('*');
            // stod stops at the star, so "0.5*3 1" gives 0.5 three times and then 1.
            results.insert(results.end(), times == std::string::npos ? 1 : std::stoul(word.substr(times + 1)),
                           std::stod(word));
        }
        Random::Force(results);
    } else if (verb == "allow") {
        session.AllowError(all);
    } else if (verb == "heard") {
        ExpectHeard(session, utf8::Split(all, " "));
    } else if (verb == "playing") {
        ExpectPlaying(session, utf8::Split(all, " "));
    } else if (verb == "reported" || verb == "unreported") {
        // Without fields, the event's name is enough.
        ExpectReported(session, first, rest.empty() ? std::vector<std::string>{} : utf8::Split(rest, " "),
                       verb == "reported");
    } else {
        throw std::runtime_error("no such command");
    }
}

}  // namespace

Script::Script(const std::string& file) {
    Read(file);
}

void Script::Read(const std::string& file) {
    std::ifstream opened(file);
    if (file != "-" && !opened) throw std::runtime_error("cannot read " + file);
    std::istream& input = file == "-" ? std::cin : opened;
    // Blank lines and remarks are counted too, so a place names the line as an editor shows it.
    int number = 0;
    for (std::string text; std::getline(input, text);)
        Append({file + ":" + std::to_string(++number), utf8::Trim(text)}, file);
}

void Script::Append(const Line& line, const std::string& file) {
    std::string rest = line.command;
    const std::string verb = TakeWord(rest);
    if (verb.empty() || verb.starts_with('#')) return;
    if (verb == "include") {
        // The path is taken from the folder of the file that includes it, not from the working
        // folder.
        Read(std::filesystem::path(file).parent_path() / rest);
    } else if (verb == "repeat") {
        for (int times = std::stoi(TakeWord(rest)); times > 0; --times) {
            // Cut at every semicolon, even between quotes, so an inner repeat gets one command
            // only: "repeat 2 a; repeat 2 b; c" gives a b b c a b b c. All of them keep the place
            // of the one line.
            for (const std::string& command : utf8::Split(rest, ";")) Append({line.place, utf8::Trim(command)}, file);
        }
    } else {
        lines_.push_back(line);
    }
}

void Script::Play(Session& session) const {
    Progress& progress = session.GetProgress();
    while (progress.nextLine < lines_.size() && !progress.restartWanted) {
        // The index moves on before the command runs, so after a restart the next start goes on
        // with the following line and does not ask for the restart again.
        const Line& line = lines_[progress.nextLine++];
        // Cleared first, or the end of a longer command would show behind a shorter one. The last
        // char stays zero.
        progress.doing.fill(0);
        (line.place + ": " + line.command).copy(progress.doing.data(), progress.doing.size() - 1);
        try {
            Execute(session, line.command);
            // An error that the game logged fails the command during which it came, even if the
            // command itself succeeded.
            if (progress.errors > 0) throw std::runtime_error("errors were logged");
        } catch (const std::exception& error) {
            throw std::runtime_error(line.place + ": " + line.command + ": " + error.what());
        }
    }
}
