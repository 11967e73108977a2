// frame_project N OUT.vmr [--dynamic STEPS]: writes the generated N x N frame (three load cases,
// two combinations) as a project file for the whole-process benchmark of vamora-cli; with
// --dynamic, floor masses, ten modes and a ground acceleration over STEPS time steps as well.

#include <cstdio>
#include <string>

#include "files/project_writer.h"
#include "frame_generator.h"

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--dynamic")) {
        std::fprintf(stderr, "usage: frame_project N OUT.vmr [--dynamic STEPS]\n");
        return 2;
    }
    vamora::bench::FrameOptions o;
    o.storeys = o.bays = std::stoi(argv[1]);
    vamora::TModel m = vamora::bench::GenerateFrame(o);
    if (argc == 5) vamora::bench::AddFloorMassesAndGroundMotion(m, 20.0, 10, std::stoi(argv[4]));
    if (auto error = vamora::WriteProject(m, argv[2])) {
        std::fprintf(stderr, "frame_project: %s\n", error->c_str());
        return 1;
    }
    return 0;
}
