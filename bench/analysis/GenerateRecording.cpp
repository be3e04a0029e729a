// Writes the recordings of the benchmarks into a folder, as they make them:
//   analysis_bench_generate FOLDER [1g|3y|1n]   (default 1g: the 1 GiB year;
//   3y: three years of every night; 1n: one night of those)
#include "bench/analysis/RecordingGenerator.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string kind = argc == 3 ? argv[2] : "1g";
    if (argc < 2 || argc > 3 || (kind != "1g" && kind != "3y" && kind != "1n")) {
        std::fprintf(stderr, "usage: analysis_bench_generate FOLDER [1g|3y|1n]\n");
        return 64;
    }
    using namespace dormivo::bench;
    const char* program = "analysis_bench_generate";
    const std::string path = kind == "3y"   ? threeYearsRecording(argv[1], program)
                             : kind == "1n" ? oneNightRecording(argv[1], program)
                                            : yearRecording(argv[1], program);
    if (path.empty())
        return 2;
    std::printf("%s\n", path.c_str());
    return 0;
}
