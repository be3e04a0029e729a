/*
 * Hands every argument after the program name to runReport with the standard streams, and a
 * callback that passes argv to handOverPicture.
 */
#include "tools/report/PictureHandOff.h"
#include "tools/report/Report.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return dormivo::runReport(args, stdout, stderr, [argv](const dormivo::ReportOptions&) {
        return dormivo::handOverPicture(argv);
    });
}
