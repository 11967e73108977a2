// Opening a project file with the program's messages: signature check, parsing into a fresh
// model, extraction of the catalogues, and replacement of the model only on success.

#include <utility>

#include "files/catalogue_files.h"
#include "files/file_io.h"
#include "files/project_file.h"
#include "files/project_open.h"
#include "files/project_reader.h"
#include "files/project_size.h"
#include "files/text_codec.h"

namespace vamora {

namespace {

void FailOpen(TModel& model, const std::string& path, const std::string& signature,
              Messages& messages, const std::string& reason = "") {
    // The reason, when the reader knows one, tells the user what in the file is wrong.
    messages.error("Error during opening file!\r\n" + path + "\r\n" + Cp1250ToUtf8(signature) +
                   (reason.empty() ? "" : "\r\n" + reason));
    ResetToDefaultProject(model);
}

}  // namespace

OpenResult OpenProject(TModel& model, const std::string& path, const SettingsStore& settings,
                       Messages& messages) {
    OpenResult result;
    // The signature first, so a large file of another kind is never read whole.
    std::vector<std::uint8_t> bytes;
    if (auto error = ReadWholeFile(path, bytes, 10)) {
        messages.error(*error);
        return result;
    }
    if (bytes.size() < 10 || ProjectVersion(SignatureOf(bytes.data(), bytes.size())) == 0) {
        messages.warning("Vamora 2.8 cannot open this file!\n\rFile signature is: " +
                         Cp1250ToUtf8(SignatureOf(bytes.data(), bytes.size())));
        return result;
    }
    if (auto error = ReadProjectBytes(path, bytes)) {
        messages.error(*error);
        return result;
    }
    ParseOutcome parsed = ParseProject(bytes.data(), bytes.size(), model);
    if (parsed.status == ParseOutcome::Status::BadSignature) {
        messages.warning("Vamora 2.8 cannot open this file!\n\rFile signature is: " +
                         Cp1250ToUtf8(parsed.signature));
        return result;
    }
    result.signatureAccepted = true;
    if (parsed.status != ParseOutcome::Status::Ok || !parsed.project) {
        FailOpen(model, path, parsed.signature, messages, parsed.detail);
        return result;
    }
    ParsedProject& p = *parsed.project;
    if (p.version >= 26) {
        // The catalogues go to the data folder named by the settings (a prefix ending in the
        // path separator); without it such a file cannot be opened.
        const std::string dir = settings.readString("ProgramDataDir").value_or("");
        if (dir.empty()) {
            messages.error("Missing RegKey: ProgramDataDir= " + dir);
            FailOpen(model, path, parsed.signature, messages);
            return result;
        }
        CataloguePaths paths;
        if (ExtractCatalogues(dir, p.catalogues, paths)) {
            FailOpen(model, path, parsed.signature, messages);
            return result;
        }
        p.model.Sistem.sFajlBeton = paths.Beton;
        p.model.Sistem.sFajlCelik = paths.Celik;
    }
    // Opening names nothing: the callers set Path and the changed flag.
    p.model.Sistem.Path = model.Sistem.Path;
    p.model.Sistem.Promjenjen = model.Sistem.Promjenjen;
    model = std::move(p.model);
    result.ok = true;
    return result;
}

}  // namespace vamora
