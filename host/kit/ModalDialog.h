// One modal run of a module's dialog: made from the template the current resource handle finds,
// initialised, run through the modal loop and destroyed with the object.
#pragma once

#include "host/base/ErrorOr.h"
#include "host/editor/User.h"
#include "host/rx/ResourceLocator.h"
#include "host/win/ModalLoop.h"

namespace kit {

struct ModalServices {
    win::WindowSystem& windows;
    rx::ResourceLocator const& resources;
    editor::User& user;
    // Called when the dialog shows and after each user action (pictures of the run).
    std::function<void(win::Dialog&)> on_shown;
};

class ModalDialog {
public:
    // Makes the hidden dialog; a framework attaches its hooks before run.
    static base::ErrorOr<ModalDialog> create(ModalServices const&, int template_id, win::Window* owner);
    ModalDialog(ModalDialog&&) noexcept;
    ModalDialog& operator=(ModalDialog&&) = delete;
    ~ModalDialog();

    win::Dialog& dialog() { return *m_dialog; }
    // Sends the init-dialog message, then loops until the dialog ends; returns its result.
    base::ErrorOr<int> run(std::function<bool(win::Window&, win::Message const&)> pre_translate = {});

private:
    ModalDialog(ModalServices const&, win::Dialog&);

    ModalServices m_services;
    win::Dialog* m_dialog;
};

}
