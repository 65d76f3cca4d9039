// The user of the host's command line, standing for whoever answers the present drawing's run:
// the command line lives for the whole session, while each drawing gets its own script.
#pragma once

#include "host/editor/User.h"

namespace app {

class ForwardingUser final : public editor::User {
public:
    // Null: every question fails, as when no one is there to answer.
    void set_target(editor::User* target) { m_target = target; }

    base::ErrorOr<editor::Answer> next(editor::Question question) override;
    base::ErrorOr<void> reject(std::string_view reason) override;
    base::ErrorOr<void> reject(editor::Question expected) override;
    base::ErrorOr<void> report_unknown_command(std::string_view name) override;
    bool has_failed() const override { return m_target && m_target->has_failed(); }

private:
    editor::User* m_target { nullptr };
};

}
