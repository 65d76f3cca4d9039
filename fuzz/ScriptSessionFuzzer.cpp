// Any script as a whole session of tessora-cad: the helper library and the add-on loaded, the
// installation laid out, the script run on a new drawing and then on a small site drawing, each
// saved at the end. Every drawing file the session leaves must load again.
//
// A session reads and writes only inside one temporary folder: a script may name files, but a
// script holding a folder separator ("/", or "\" which the add-on's paths use) is not tried, so
// every name it gives stays in the session's folder. Dialogs and message boxes are answered by the
// script itself; one that the script leaves waiting ends it, as it ends tessora-cad.
#include "fuzz/FuzzBytes.h"
#include "host/app/Program.h"
#include "host/dxf/Loader.h"
#include "tests/host/base/TemporaryFolder.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Long enough for several dialogs' worth of answers, short enough that a run stays quick.
constexpr std::size_t longest_script = 4096;

// The folders of one session, laid out once and put back as they were before every run, so that
// a run depends on its script alone and not on what earlier runs left behind.
class SessionFolders {
public:
    SessionFolders()
        : m_site_drawing(m_root.file("site.dxf"))
        , m_configured_home(m_root.file("configured-home"))
        , m_home(m_root.file("home"))
        , m_work(m_root.file("work"))
    {
        fs::copy_file(TESSORA_FUZZ_SITE_DRAWING, m_site_drawing);
        fs::create_directories(m_work);
        app::Options setup;
        setup.drawings = { m_root.file("installation") };
        setup.home = m_configured_home;
        setup.setup = true;
        if (app::run_program(setup) != app::exit_success)
            fuzz::finding("the installation could not be laid out");
    }

    // Empties the work folder, then puts back its site drawing and the configuration that knows
    // the installation.
    void reset() const
    {
        for (auto const& entry : fs::directory_iterator(m_work))
            fs::remove_all(entry.path());
        fs::copy_file(m_site_drawing, m_work / "site.dxf");
        fs::remove_all(m_home);
        fs::copy(m_configured_home, m_home, fs::copy_options::recursive);
    }

    fs::path const& work() const { return m_work; }
    std::string home() const { return m_home.string(); }

private:
    TemporaryFolder m_root;
    fs::path m_site_drawing;
    fs::path m_configured_home;
    fs::path m_home;
    fs::path m_work;
};

// libFuzzer counts coverage in the modules' own counters, which must stay mapped when a session
// unloads its modules, so each is held loaded for the life of the process. A session still loads
// and unloads it, with its entry points called as ever; its static data outlives the session as it
// outlives an ARX Unload and Load in one session.
class ResidentModules {
public:
    ResidentModules()
    {
        auto const folder = fs::read_symlink("/proc/self/exe").parent_path();
        for (char const* module : { "KestArxBase.arx", "tessoraInit.arx" }) {
            void* handle = ::dlopen((folder / module).c_str(), RTLD_NOW | RTLD_NODELETE);
            if (!handle)
                fuzz::finding(std::string("cannot load ") + module + ": " + ::dlerror());
            ::dlclose(handle);
        }
    }
};

SessionFolders& session_folders()
{
    static SessionFolders folders;
    return folders;
}

// The session's folder is the current one while a script runs, since relative names start there,
// and the fuzzer's own again afterwards, since the paths it was given start there.
class InFolder {
public:
    explicit InFolder(fs::path const& folder)
        : m_previous(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~InFolder() { fs::current_path(m_previous); }
    InFolder(InFolder const&) = delete;
    InFolder& operator=(InFolder const&) = delete;

private:
    fs::path m_previous;
};

void run_session(std::string drawing, bool new_drawing)
{
    app::Options options;
    options.drawings = { std::move(drawing) };
    options.script = "session.scr";
    options.home = session_folders().home();
    options.new_drawing = new_drawing;
    options.save = !new_drawing;
    (void)app::run_program(options);
}

void check_drawings_load(fs::path const& folder)
{
    for (auto const& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".dxf")
            continue;
        auto loaded = dxf::load_file(entry.path().string());
        if (loaded.is_error())
            fuzz::finding("a drawing the session saved does not load again: " + loaded.error().message());
    }
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static ResidentModules const modules;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    auto const script = fuzz::as_text(data, size);
    if (size > longest_script || script.find_first_of("/\\") != std::string_view::npos)
        return -1;
    auto const& folders = session_folders();
    folders.reset();
    std::ofstream(folders.work() / "session.scr", std::ios::binary) << script;
    InFolder const in_session_folder(folders.work());
    run_session("new.dxf", true);
    run_session("site.dxf", false);
    check_drawings_load(folders.work());
    return 0;
}
