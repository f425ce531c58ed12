#include "display/principal/onglets/EnsembleCles.h"

#include <algorithm>

namespace orv {

namespace {

// "GRILLEOZMNG" sorts as the bare prefix "GRILLEI", which is below every longer key with that
// prefix and above every key that was below them.
QString CleDeTri(const QString& ACle)
{
    return ACle == QLatin1String("GRILLEOZMNG") ? QStringLiteral("GRILLEI") : ACle;
}

} // namespace

TEnsembleCles EnsembleCles(std::initializer_list<const char*> ACles)
{
    TEnsembleCles ensemble;
    for (const char* cle : ACles)
        ensemble.insert(QString::fromLatin1(cle));
    return ensemble;
}

QString PremiereCle(const TEnsembleCles& AEnsemble)
{
    if (AEnsemble.empty())
        return {};
    return *std::min_element(AEnsemble.begin(), AEnsemble.end(),
                             [](const QString& a, const QString& b) { return CleDeTri(a) < CleDeTri(b); });
}

} // namespace orv
