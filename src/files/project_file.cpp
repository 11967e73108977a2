/*
 * Turns a project file's signature into its layout version, and cuts the signature characters out
 * of the file's leading bytes for that comparison.
 */
#include "files/project_file.h"

namespace vamora {

int ProjectVersion(const std::string& signature) {
    static const char* const kKnown[] = {"VAMORA20", "VAMORA25", "VAMORA26", "VAMORA27",
                                         "VAMORA28"};
    for (const char* k : kKnown)
        if (signature == k) return (k[6] - '0') * 10 + (k[7] - '0');
    return 0;
}

std::string SignatureOf(const std::uint8_t* data, std::size_t size) {
    if (size <= 2) return "";
    const std::size_t n = size >= 10 ? 8 : size - 2;
    return std::string(reinterpret_cast<const char*>(data) + 2, n);
}

}  // namespace vamora
