/*
 * Obtains a database object from the loadable module and, when that fails, supplies an empty local
 * one, so that callers get a non-null DepBase either way. open() looks up the entry point, passes
 * this build's version and takes ownership of the object returned. An entry point that is not
 * found and one that answers null end at the same fallback.
 */
#include "services/database/depdbmodule.h"

#include "platform/platform.h"
#include "platform/programmodule.h"

namespace tess::depdb {

namespace {

// Empty answers alone would look like an empty database; the constant status is what lets a caller
// tell the difference.
class WithoutModule : public DepBase {
public:
    explicit WithoutModule(QString path) : m_path(std::move(path)) {}

    const QString& path() const override { return m_path; }
    bool readOnly() const override { return false; }
    Status lastStatus() const override { return Status::ModuleMissing; }
    std::optional<QString> lookupDep(const QString&, const QString&) override { return std::nullopt; }
    std::vector<BiologieEntry> biologie() override { return {}; }
    std::optional<BiologieEntry> findBiologie(const QString&) override { return std::nullopt; }
    std::optional<qint64> addBiologie(const BiologieRow&) override { return std::nullopt; }
    bool deleteBiologie(qint64) override { return false; }

private:
    QString m_path;
};

}  // namespace

std::unique_ptr<DepBase> open(Platform& platform, const QString& path)
{
    const auto openInModule = moduleFunction<module::OpenFunction>(
        platform.moduleFile(QLatin1String(kModuleFileName)), module::kOpenSymbol);
    if (openInModule)
        if (DepBase* base = openInModule(module::kVersion, &path))
            return std::unique_ptr<DepBase>(base);
    return std::make_unique<WithoutModule>(path);
}

}  // namespace tess::depdb
