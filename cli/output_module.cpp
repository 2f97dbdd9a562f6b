/*
 * Finds a module from the program's real location, loads it and returns the address of the named
 * entry, or a fault with the loader's reason for each file that was there but failed.
 */
#include "cli/output_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace termiva::cli {

// Beside the program in a build tree; in the library directory once
// installed (TERMIVA_MODULE_DIR, relative to the program's own).
void* outputModuleEntry(OutputModule module, const char* entry, const std::string& option, const std::string& task,
                        Problem& problem)
{
    namespace fs = std::filesystem;
    const char* name = module == OutputModule::Report ? "termiva-report.so" : "termiva-chart.so";
    std::error_code ignored;
    const fs::path programDir = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    std::string reasons;
    for (const fs::path& dir : {programDir, programDir / TERMIVA_MODULE_DIR}) {
        const fs::path path = dir / name;
        if (!fs::exists(path, ignored))
            continue;
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            if (void* found = dlsym(handle, entry))
                return found;
        }
        // Serves both failures, of dlopen and of dlsym. dlerror describes the latest one, so it is
        // read before the next directory is tried.
        reasons += std::string(" (") + dlerror() + ")";
    }
    problem = Problem{option + ": " + task + ": chybí knihovna " + name + reasons};
    return nullptr;
}

}  // namespace termiva::cli
