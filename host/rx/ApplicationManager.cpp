// Application life: attach, initialise, unload, detach, in the order the platform keeps.
#include "host/rx/ApplicationManager.h"

#include "host/base/AsciiCase.h"
#include "host/rx/ApiVersion.h"

#include <algorithm>

namespace rx {

namespace {

// Keeps the list of loaded modules and takes each through attach, initialise, unload and detach.
// Modules are looked up by file name without folder, ignoring ASCII case, while calls coming from
// a module identify it by the address of its Application, which send hands over as the id. Both a
// failed initialisation and a normal unload end in finish_unload, which removes the entry,
// detaches the module and then unmaps it.
std::string_view file_name_of(std::string_view path)
{
    auto const separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// Whether the module took the message: only kRetError refuses it.
bool send(Application& application, AcRx::AppMsgCode message)
{
    return application.library.entry_points().entry_point(message, &application) != AcRx::kRetError;
}

}

ApplicationManager::ApplicationManager(ModuleFinder find_module)
    : m_find_module(std::move(find_module))
{
}

ApplicationManager::~ApplicationManager()
{
    // Runs while the members still exist, so on_module_detached can be called for the modules that
    // remain.
    unload_all();
}

base::ErrorOr<Application*> ApplicationManager::load(std::string_view name)
{
    std::string_view const file_name = file_name_of(name);
    // The folder plays no part: with "a/x.arx" loaded, "b/X.ARX" is refused before anything is
    // mapped.
    if (is_loaded(file_name))
        return base::Error::from_string(std::string(file_name) + " is already loaded");
    auto library = TRY(ModuleLibrary::open(m_find_module(name)));
    // Zero means failure. The module is not in the list yet, so returning just unmaps it, without
    // a process detach.
    if (library.entry_points().process_attach(library.instance()) == 0)
        return base::Error::from_string(library.path() + " failed to attach");
    // Held by pointer so that the address, which serves as the module's id and as the result of
    // load, stays the same when the vector grows.
    m_applications.push_back(std::make_unique<Application>(Application { std::string(file_name), std::move(library) }));
    Application& application = *m_applications.back();
    if (!send(application, AcRx::kInitAppMsg)) {
        // Copied first, because finish_unload destroys the application and its path with it.
        std::string const path = application.library.path();
        finish_unload(m_applications.end() - 1);
        return base::Error::from_string(path + " failed to initialise and was unloaded");
    }
    return &application;
}

base::ErrorOr<void> ApplicationManager::unload(std::string_view name)
{
    // An unknown name gives null, which matches no entry, so the search below ends at end().
    Application const* target = find(name);
    auto found = std::find_if(m_applications.begin(), m_applications.end(),
        [&](auto const& application) { return application.get() == target; });
    if (found == m_applications.end())
        return base::Error::from_string(std::string(file_name_of(name)) + " is not loaded");
    Application& application = **found;
    // Checked before the message goes out, so a locked module hears nothing of the attempt.
    if (application.locked)
        return base::Error::from_string("cannot unload " + application.file_name + ": the application is locked");
    if (!send(application, AcRx::kUnloadAppMsg))
        return base::Error::from_string(application.file_name + " refused to unload");
    finish_unload(found);
    return {};
}

void ApplicationManager::unload_all()
{
    while (!m_applications.empty()) {
        // The answer is ignored: a refusal here cannot keep a module loaded.
        send(*m_applications.back(), AcRx::kUnloadAppMsg);
        finish_unload(m_applications.end() - 1);
    }
}

void ApplicationManager::finish_unload(std::vector<std::unique_ptr<Application>>::iterator position)
{
    // Taken out of the list first, so lookups no longer find it while it detaches. The local
    // pointer keeps the library mapped through process_detach and the callback; it is unmapped on
    // return.
    std::unique_ptr<Application> application = std::move(*position);
    m_applications.erase(position);
    ModuleInstance const instance = application->library.instance();
    application->library.entry_points().process_detach(instance);
    if (on_module_detached)
        on_module_detached(instance);
}

Application* ApplicationManager::find(std::string_view name) const
{
    std::string_view const file_name = file_name_of(name);
    for (auto const& application : m_applications) {
        if (base::equals_ignoring_ascii_case(application->file_name, file_name))
            return application.get();
    }
    return nullptr;
}

std::vector<Application const*> ApplicationManager::applications() const
{
    std::vector<Application const*> list;
    for (auto const& application : m_applications)
        list.push_back(application.get());
    return list;
}

Application* ApplicationManager::by_id(void* application_id) const
{
    // The id is only compared, never dereferenced, so a stale or unknown value simply matches
    // nothing.
    for (auto const& application : m_applications) {
        if (application.get() == application_id)
            return application.get();
    }
    return nullptr;
}

bool ApplicationManager::set_locked(void* application_id, bool locked)
{
    Application* application = by_id(application_id);
    if (application)
        application->locked = locked;
    return application != nullptr;
}

bool ApplicationManager::register_mdi_aware(void* application_id)
{
    Application* application = by_id(application_id);
    if (application)
        application->mdi_aware = true;
    return application != nullptr;
}

}
