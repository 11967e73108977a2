#pragma once
// The window tests are Qt Test classes in one executable; each file registers its class here
// and main() runs them all.

#include <QObject>
#include <functional>
#include <vector>

namespace vamora::uitest {

using TestFactory = std::function<QObject*()>;

inline std::vector<TestFactory>& Registry() {
    static std::vector<TestFactory> factories;
    return factories;
}

struct Registrar {
    explicit Registrar(TestFactory f) { Registry().push_back(std::move(f)); }
};

}  // namespace vamora::uitest

#define VAMORA_REGISTER_UI_TEST(Class) \
    static const vamora::uitest::Registrar registrar_##Class([] { return new Class; });
