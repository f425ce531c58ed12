#pragma once
// The flows of an export that produces several files: each a named file held in memory with a
// description of its fields (IFluxImportExport), gathered in a collection whose names are unique
// (ICollectionFluxImportExport, TCollectionFluxImportExport.h). The caller then writes every flow
// of the collection to a folder or packs them into an archive. A dBase file built by the dBase
// file builder (ExportDBase.h) is such a flow.
//
//   IPtr<ICollectionFluxImportExport> c = CreerPartage<TCollectionFluxImportExport>();
//   c->AjouterFlux(exp->FinaliserExport());
//   for (const IPtr<IFluxImportExport>& f : c->GetEnumerator()) ecrire(f->GetNom(), f->GetStream()->LireTout());

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TStream;

struct IFluxImportExport : virtual IInterface
{
    ORV_INTERFACE("{341D600D-C030-4288-AF14-BCBAC991FF66}")
    // One line of titles, then one line a field ("%s; %s; %s; %s" and CR LF each).
    virtual QString GetDescription() = 0;
    // The file's name ("OZM_COURS.dbf").
    virtual QString GetNom() = 0;
    // The file's content, kept by the flow; readers copy it from its start.
    virtual TStream* GetStream() = 0;
    // A number its producer attaches to the flow; 0 for a dBase file.
    virtual double GetValeur() = 0;

protected:
    ~IFluxImportExport() = default;
};

using TListeFluxImportExport = std::vector<IPtr<IFluxImportExport>>;

struct ICollectionFluxImportExport : virtual IInterface
{
    ORV_INTERFACE("{F0244FE0-3723-4935-A593-FF2E0890E947}")
    virtual int32_t GetNombreFlux() = 0;
    // The flows in the order they were added.
    virtual const TListeFluxImportExport& GetEnumerator() = 0;
    // The flow at a position from 0; none at or beyond the count.
    virtual IPtr<IFluxImportExport> GetFlux(int32_t APosition) = 0;
    // Names compared after lower-casing the letters A to Z; none when absent.
    virtual IPtr<IFluxImportExport> ChercherFlux(const QString& ANom) = 0;
    // Added at the end when no flow of that name is held: true; false (nothing changes) otherwise.
    virtual bool AjouterFlux(const IPtr<IFluxImportExport>& AFlux) = 0;
    virtual bool ContientFlux(const QString& ANom) = 0;

protected:
    ~ICollectionFluxImportExport() = default;
};

} // namespace orv
