/*
 * Keeps the flows in a list for order and position, and in a hash for look-up by lower-cased name;
 * AjouterFlux fills both together, so they hold the same flows.
 */
#include "exchange/dbase/CollectionFluxImportExport.h"

namespace orv {

QString TCollectionFluxImportExport::Cle(const QString& ANom)
{
    QString cle = ANom;
    for (QChar& c : cle)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return cle;
}

IPtr<IFluxImportExport> TCollectionFluxImportExport::GetFlux(int32_t APosition)
{
    if (APosition < 0 || APosition >= GetNombreFlux())
        return {};
    return FFlux[size_t(APosition)];
}

IPtr<IFluxImportExport> TCollectionFluxImportExport::ChercherFlux(const QString& ANom)
{
    return FLookup.value(Cle(ANom));
}

bool TCollectionFluxImportExport::AjouterFlux(const IPtr<IFluxImportExport>& AFlux)
{
    if (!AFlux)
        return false;
    const QString cle = Cle(AFlux->GetNom());
    // A null flow or a name already held, as "A.DBF" after "a.dbf", changes neither container.
    if (FLookup.contains(cle))
        return false;
    FFlux.push_back(AFlux);
    FLookup.insert(cle, AFlux);
    return true;
}

} // namespace orv
