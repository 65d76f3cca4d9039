// What a user can answer when the host asks: plain data, the same from a script, a terminal or a test.
#pragma once

#include "host/base/Geometry.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace editor {

// A line typed on the command line and ended with Enter; the empty text is Enter alone.
struct TypedLine {
    std::string text;
};

struct EscapeKey { };

// An entity named by a point of the current UCS or by its handle.
struct EntityPick {
    std::variant<base::Point2, std::uint64_t> target;
};

// A selection described in one go; handles keep the order given.
struct SelectionSpec {
    enum class Mode {
        Handles,
        Window,
        Crossing,
        All,
        Layer,
    };
    Mode mode { Mode::Handles };
    std::vector<std::uint64_t> handles;
    base::Point2 first_corner;  // current UCS
    base::Point2 second_corner;
    std::string layer;
};

// A selection answering a selection request, or, made at the idle prompt, the pick-first set.
struct Selecting {
    SelectionSpec spec;
    bool is_preselection { false };
};

// One thing a person does in a dialog (or on the visible control bar); the modal loop turns it
// into the window messages that action produces.
struct DialogAction {
    enum class Kind {
        ExpectDialog,  // the topmost dialog must have template control_id
        Click,
        DoubleClick,   // a list entry, by text
        SetText,       // the whole text of an edit or of a combo box's field
        ChooseText,    // a list or combo box entry, exact text
        ChooseIndex,
        Check,         // a check box to the state checked
        CheckEntry,    // the box of a check list entry, by text, to the state checked
        Enter,
        Escape,
        Panel,         // a button of the visible control bar
    };
    Kind kind { Kind::Click };
    int control_id { 0 };
    std::string text;
    int index { -1 };
    bool checked { false };

    static DialogAction of(Kind kind, int control_id = 0, std::string text = {})
    {
        DialogAction action;
        action.kind = kind;
        action.control_id = control_id;
        action.text = std::move(text);
        return action;
    }
};

struct MessageBoxReply {
    enum class Button {
        Yes,
        No,
        Ok,
        Cancel,
        Escape,   // Cancel where there is one, else OK
        Default,  // Enter: the box's default button
    };
    Button button { Button::Ok };
};

// The user has nothing more to say; only fits the idle command prompt.
struct EndOfInput { };

using Answer = std::variant<TypedLine, EscapeKey, EntityPick, Selecting, DialogAction, MessageBoxReply, EndOfInput>;

// What the host asks for; decides which answers fit.
enum class Question {
    Command,     // the idle command prompt
    Point,
    Corner,
    Entity,
    Selection,
    Keyword,
    Text,        // a name or a number typed on the command line
    Dialog,
    MessageBox,
};

// "a point", "a dialog action": the question as an error message names it.
char const* describe(Question);

}
