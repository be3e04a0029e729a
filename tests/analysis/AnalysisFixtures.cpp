/*
 * Helpers for the analysis tests. They locate and read fixture files, give a temporary file that
 * lives as long as its object, and build NightBuckets or read them back. The time zone is set
 * once, at static initialisation, and readFixture checks that this worked.
 */
#include "tests/analysis/AnalysisFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace dormivo::test {

namespace {

// Dates and times are read in a zone with daylight saving, the same one
// whoever runs the tests; DORMIVO_TEST_TZ picks another such zone.
const bool timeZonePinned = [] {
    const char* zone = std::getenv("DORMIVO_TEST_TZ");
    // setenv overwrites any TZ already set, so every run reads dates in the same zone.
    return setenv("TZ", zone ? zone : "Europe/Berlin", 1) == 0;
}();

} // namespace

std::string fixturePath(const std::string& name) {
    return std::string(DORMIVO_ANALYSIS_DATA) + "/" + name;
}

std::string readFixture(const std::string& name) {
    std::ifstream in(fixturePath(name), std::ios::binary);
    // A failure to set the zone is reported as a missing fixture, so no test reads a fixture under
    // the caller's own zone.
    if (!in || !timeZonePinned)
        throw std::runtime_error("missing fixture " + name);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TempFile::TempFile(const std::string& bytes) {
    char name[] = "/tmp/dormivo-analysis-XXXXXX";
    // mkstemp fills in the XXXXXX of name in place and creates the file. The bytes are then
    // written through a second stream opened by path, which is flushed and closed at the end of
    // that statement, before the descriptor is closed.
    const int fd = mkstemp(name);
    if (fd < 0)
        throw std::runtime_error("cannot make a temporary file");
    path_ = name;
    std::ofstream(path_, std::ios::binary) << bytes;
    ::close(fd);
}

TempFile::~TempFile() {
    // A failure to remove the file is ignored.
    std::remove(path_.c_str());
}

NightBuckets bucketsOf(const std::vector<int>& levels, const std::vector<std::string>& masks) {
    NightBuckets b;
    b.bucketCount = static_cast<int>(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        b.snoreLevels[i] = levels[i];
        // masks needs at least as many entries as levels. copy takes at most three characters of
        // each mask and adds no terminator.
        masks[i].copy(b.sensorMaskTexts[i].data(), 3);
        b.actionStates[i] = 0;
    }
    return b;
}

std::vector<int> levelsOf(const NightBuckets& night) {
    return {night.snoreLevels.begin(), night.snoreLevels.begin() + night.bucketCount};
}

std::vector<std::string> labelsOf(const NightBuckets& night) {
    return {night.timeLabels.begin(), night.timeLabels.begin() + night.bucketCount};
}

} // namespace dormivo::test
