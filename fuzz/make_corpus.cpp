// Writes the seed corpus of the reader's fuzz target: valid files of every layout, written by
// the program's own writer and cut back to the older layouts.

#include <cstdio>
#include <string>

#include "files/files_test_support.h"
#include "files/project_file.h"
#include "files/project_writer.h"

using namespace vamora;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_corpus DIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const TModel rich = testing::RichModel();
    ProjectCatalogues catalogues;
    catalogues.Beton = {{"MB30", {30, 2.05, 3.15e4, 0.2}}};
    catalogues.Celik = {{"RA400/500", {400, 2.1e5, 1.15}}};
    for (int version : {20, 25, 26, 27, 28}) {
        const std::string v = std::to_string(version);
        testing::WriteBytes(dir + "rich-" + v + ".vmr", SerializeProjectLayout(rich, version));
        testing::WriteBytes(dir + "default-" + v + ".vmr",
                            SerializeProjectLayout(TModel{}, version));
    }
    testing::WriteBytes(dir + "catalogues-26.vmr", SerializeProjectLayout(rich, 26, &catalogues));
    return 0;
}
