#include "analysis/RecordingRemark.h"

#include "analysis/NightList.h"

#include <fstream>
#include <string_view>

namespace dormivo {

namespace {

constexpr std::string_view kRemarksMarker = "Remarks:";
// The remark box holds 512 characters; a multi-line one takes a little more
// in the file. What lies before a marker further down is no remark.
constexpr std::size_t kLongestRemark = 4096;

} // namespace

std::string recordingRemark(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string head(kLongestRemark + kNightMarker.size(), '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    const std::size_t marker = head.find(kNightMarker);
    if (marker == std::string::npos || head.compare(0, kRemarksMarker.size(), kRemarksMarker) != 0)
        return {};
    std::string remark;
    // A line break typed into the remark is stored as CR CR LF.
    for (std::size_t i = kRemarksMarker.size(); i < marker; ++i) {
        const char c = head[i];
        if (c == '\n')
            remark += '\n';
        else if (c != '\r')
            remark += c;
    }
    while (!remark.empty() && remark.back() == '\n')
        remark.pop_back();
    return remark;
}

} // namespace dormivo
