/*
 * Looks for an executable dormivo-report-pictures first beside the running binary, found through
 * /proc/self/exe, then at DORMIVO_PICTURES_FROM_BIN relative to it, and replaces this process with
 * it through execv. When neither is executable the last path is still tried, so the message names
 * it.
 */
#include "tools/report/PictureHandOff.h"

#include "tools/report/Report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace dormivo {

int handOverPicture(char** argv) {
    std::error_code error;
    const std::filesystem::path bin =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path name = "dormivo-report-pictures";
    std::string program;
    for (const auto& folder : {bin, bin / DORMIVO_PICTURES_FROM_BIN}) {
        program = (folder / name).lexically_normal().string();
        if (access(program.c_str(), X_OK) == 0)
            break;
    }
    argv[0] = const_cast<char*>(program.c_str());
    execv(program.c_str(), argv);
    std::fprintf(stderr, "dormivo-report: cannot start %s: %s\n", program.c_str(),
                 std::strerror(errno));
    return kReportCannotRead;
}

} // namespace dormivo
