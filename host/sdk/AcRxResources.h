// Module resources for the window framework's facade: what a module registers at process attach,
// and the search that finds a dialog template, bitmap, icon or string by kind and id.
//
// Search order: the module whose handle is pushed on the document manager (the host when none
// is), then the extension modules newest first, then the host. Data stays owned by the module
// that registered it and goes with it when it is unloaded.
#pragma once

enum class AcRxResourceKind {
    kDialog,
    kBitmap,
    kIcon,
    kString,
    kCommandHelp,
};

// A module's HELP lines for its commands, an extension of the platform's resources: the module
// registers a table of these, ended by a row of nulls, as the resource of kind kCommandHelp and
// id kAcRxCommandHelpTable. A command the module registers with addCommand gets the description
// of the row that names it (its global name, letter case ignored), so the registration calls stay
// as the platform has them; a command without a row shows none. The tables are read in the
// resource search order, in which a module registering its commands as it loads comes first.
struct AcRxCommandHelp {
    char const* globalName;
    char const* description;
};
inline constexpr int kAcRxCommandHelpTable = 1;

// instance is the handle the module's process attach received. False when no host runs.
bool acrxRegisterResource(void* instance, AcRxResourceKind kind, int id, void const* data);
// Joins the module to the resource search (the framework's extension-module chain).
bool acrxAddExtensionModule(void* instance);

// The resource's data, or null; foundIn, when given, receives the instance that holds it.
void const* acrxFindResource(AcRxResourceKind kind, int id, void** foundIn = nullptr);

// The description that the loaded modules' command-help tables give the command; empty when none does.
char const* acrxFindCommandHelp(char const* globalName);
