#pragma once
// The results sections built as nlohmann::json trees, field by field from the model. The
// results JSON is written as a stream; the tests read it back and compare it with these trees
// after the same text round trip (non-finite numbers become null in both).

#include <nlohmann/json.hpp>

#include "model/model.h"
#include "report/json_stream.h"

namespace vamora::reference {

nlohmann::json StaticResultsTree(const TModel& m);
nlohmann::json ModalResultsTree(const TModel& m);
nlohmann::json DynamicResultsTree(const TModel& m);

/// A section written by `write` as a stream, read back.
nlohmann::json StreamedSection(void (*write)(JsonStream&, const TModel&), const TModel& m);

}  // namespace vamora::reference
