/*
 * Looks up the group that owns a device node through the reentrant group database call.
 */
#include "link/PortGroup.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace dormivo {

std::string portGroupName(const std::string& port) {
    struct stat node {};
    if (::stat(port.c_str(), &node) != 0)
        return "dialout";
    long size = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 4096));
    group entry{};
    group* found = nullptr;
    // The buffer doubles until the entry fits; any other failure leaves found null, and the group
    // number is returned.
    while (::getgrgid_r(node.st_gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (found)
        return found->gr_name;
    return std::to_string(node.st_gid);
}

} // namespace dormivo
