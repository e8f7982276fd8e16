/*
 * Runs a line-by-line command loop over a playtest. Each line that is not blank is split into a
 * command and its arguments, carried out, and answered with one JSON object on standard output.
 * Execute handles descriptions and game commands itself and passes finger and key commands to
 * QueueInput. Errors are thrown from wherever they are found and turned into an answer in one
 * place, so a bad command does not end the loop.
 */
#include "playtest/Console.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "host/core/ParseNumber.h"
#include "host/input/Input.h"
#include "host/scene/Application.h"
#include "host/storage/Json.h"
#include "playtest/GameState.h"

namespace playtest {
namespace {

using host::Error;
using host::Input;
using host::Value;

// What follows a command's name.
class Arguments {
public:
    // The stream is the only state: each call below takes the next part of the line, so arguments
    // must be read in the order they are written.
    explicit Arguments(const std::string& line) : _words(line) {}

    std::string Word() {
        std::string word;
        if (!(_words >> word)) throw Error("an argument is missing");
        return word;
    }

    // With its spaces.
    std::string Rest() {
        // Word skips the leading spaces and insists on at least one word; the remainder is then
        // added with its inner spaces. "tap  Body/Big Button " gives "Body/Big Button".
        std::string text = Word();
        for (std::string more; std::getline(_words, more);) text += more;
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }

    template <class T>
    T Number(T min, T max) {
        const std::string word = Word();
        T number{};
        // The range test is written as a negation so that NaN, which fails every comparison, is
        // refused too.
        if (!host::ParseNumber(word, number) || !(number >= min && number <= max)) {
            throw Error("expected a number from {} to {}, found '{}'", min, max, word);
        }
        return number;
    }

    int Finger() { return Number(0, 999); }

    host::Vec2 Point() {
        constexpr float kFarthest = 100000;
        // Braces guarantee evaluation from left to right, so x is read before y. The arguments of
        // an ordinary function call carry no such guarantee.
        return {Number(-kFarthest, kFarthest), Number(-kFarthest, kFarthest)};
    }

private:
    std::istringstream _words;
};

void Key(Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string action = arguments.Word();
    const auto key = host::ParseKey(name);
    if (!key) throw Error("there is no key '{}'", name);
    if (action != "down" && action != "up") throw Error("a key goes 'down' or 'up', not '{}'", action);
    // Reached only after both words have been checked, so a faulty command presses nothing.
    action == "down" ? Input::KeyDown(*key) : Input::KeyUp(*key);
}

Value DescribeUi() {
    Value elements = Value::List();
    for (const host::VisibleElement& element : host::InspectCanvas()) {
        // The rect is given as its minimum corner followed by its size, not as two corners.
        elements.Append(Value::Map({{"path", element.path},
                                    {"text", element.text},
                                    {"rect", host::ToValue(host::Vec4(element.rect.min, element.rect.size))},
                                    {"clickable", element.isClickable}}));
    }
    return Value::Map({{"ui", elements}});
}

// Answers false for a command that is not about fingers or keys.
bool QueueInput(const std::string& command, Arguments& arguments) {
    if (command == "down" || command == "move") {
        // Read into a variable first, because the order in which a call's arguments are evaluated
        // is not fixed and the point could otherwise take the finger's number.
        const int finger = arguments.Finger();
        (command == "down" ? Input::FingerDown : Input::FingerMove)(finger, arguments.Point());
    } else if (command == "up") {
        Input::FingerUp(arguments.Finger());
    } else if (command == "key") {
        Key(arguments);
    } else {
        return false;
    }
    return true;
}

Value Execute(Playtest& game, const std::string& command, Arguments& arguments) {
    constexpr double kLongestWait = 24 * 3600;
    // These three only describe, and return before any frame is run.
    if (command == "ui") return DescribeUi();
    if (command == "state") return DescribeState();
    if (command == "tables") return DescribeTables();

    if (command == "wait") {
        game.Wait(arguments.Number(0.0, kLongestWait));
    } else if (command == "tap") {
        game.Tap(arguments.Rest());
    } else if (command == "pause" || command == "resume") {
        host::Application::SetPaused(command == "pause");
        game.RunFrame();
    } else if (command == "shot") {
        game.GetEngine().Capture().SavePng(arguments.Rest());
    } else if (QueueInput(command, arguments)) {
        // One frame runs for each input command before its answer goes out, so a "down" and the
        // "up" after it fall in different frames.
        game.RunFrame();
    } else {
        throw Error("there is no command '{}'", command);
    }
    return Value::Map();
}

Value Answer(Playtest& game, const std::string& line) {
    try {
        Arguments arguments(line);
        Value answer = Execute(game, arguments.Word(), arguments);
        // Added to whatever the command returned, so "ui" answers with both "ui" and "ok", while
        // "wait" answers with "ok" alone.
        answer.Set("ok", true);
        return answer;
    } catch (const std::exception& error) {
        return Value::Map({{"ok", false}, {"error", error.what()}});
    }
}

}  // namespace

void RunConsole(Playtest& game) {
    // The quit request is tested before the read, so a command that leads to quitting does not
    // leave the loop waiting for another line.
    for (std::string line; !host::Application::IsQuitRequested() && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::puts(host::WriteJson(Answer(game, line)).c_str());
        // Flushed after each answer so that a program reading through a pipe gets it at once. If
        // the output can no longer be written, the loop ends.
        if (std::fflush(stdout) != 0) return;
    }
}

}  // namespace playtest
