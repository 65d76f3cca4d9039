// The host's last resort when the database is in a state it cannot leave safely.
#pragma once

// Writes the message to the standard error stream and ends the program.
[[noreturn]] void acrx_abort(char const* message);
