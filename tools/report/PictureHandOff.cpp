#include "PictureHandOff.h"

#include "Report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace dormivo {

int handOverPicture(char** argv) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string program = (self.parent_path() / "dormivo-report-pictures").string();
    argv[0] = const_cast<char*>(program.c_str());
    execv(program.c_str(), argv);
    std::fprintf(stderr, "dormivo-report: cannot start %s: %s\n", program.c_str(),
                 std::strerror(errno));
    return kReportCannotRead;
}

} // namespace dormivo
