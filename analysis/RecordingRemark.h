#pragma once

#include <string>

namespace dormivo {

// The remark a recording carries above its first night: the text after
// "Remarks:" up to the first header marker, its lines joined by "\n" and
// without the line ends around them (Latin-1, as the file holds it). Empty
// when the file has none or cannot be read.
std::string recordingRemark(const std::string& path);

} // namespace dormivo
