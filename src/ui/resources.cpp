#include "ui/resources.h"

#include <QtCore/qresource.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitVamoraResources() {
    Q_INIT_RESOURCE(vamora);
}

namespace vamora::ui {
void InitResources() {
    InitVamoraResources();
}
}  // namespace vamora::ui
