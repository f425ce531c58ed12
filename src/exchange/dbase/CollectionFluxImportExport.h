#pragma once
// TCollectionFluxImportExport: the flows of one export, in the order they were added, each name
// held once (letters A to Z compared without regard to case). Counted (CreerPartage); it shares
// the flows by reference.

#include "core/objet/ObjetInterfacable.h"
#include "exchange/dbase/FluxImportExport.h"

#include <QHash>

namespace orv {

class TCollectionFluxImportExport : public TObjetInterfacable, public virtual ICollectionFluxImportExport
{
public:
    ORV_INTERFACES(TObjetInterfacable, ICollectionFluxImportExport)

    int32_t GetNombreFlux() override { return int32_t(FFlux.size()); }
    const TListeFluxImportExport& GetEnumerator() override { return FFlux; }
    IPtr<IFluxImportExport> GetFlux(int32_t APosition) override;
    IPtr<IFluxImportExport> ChercherFlux(const QString& ANom) override;
    bool AjouterFlux(const IPtr<IFluxImportExport>& AFlux) override;
    bool ContientFlux(const QString& ANom) override { return FLookup.contains(Cle(ANom)); }

    // The name's key: the letters A to Z lower-cased, everything else as it is.
    static QString Cle(const QString& ANom);

private:
    TListeFluxImportExport FFlux;
    QHash<QString, IPtr<IFluxImportExport>> FLookup;
};

} // namespace orv
