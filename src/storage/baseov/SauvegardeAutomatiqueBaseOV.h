#pragma once
// TSauvegardeAutomatiqueBaseOV: the open timetable base as the automatic save sees it
// (IBaseSauvegardeAutomatique): its file name, the automatic-save settings of its scheduled-tasks
// block, and the copy "<name>_SAUV.orv" written through the base's "save a copy as". That copy is
// written beside its target and renamed over it once whole, so the previous automatic save stays
// whole until the new one is complete: a crash or a full disk during a save never leaves the
// user without a backup.
//
//   TSauvegardeAutomatiqueBaseOV base(netBase);
//   TSauvegardeAutomatique::DefinirBaseCourante([&] { return &base; });
//
// After an opening that dropped the unreadable end of the base's journal, an existing copy is
// not written over for the rest of the run (journalled once): it may hold the commits dropped.
//
// A copy that fails is journalled in the event journals (when the program has them) and its
// error kept (DerniereErreur) for the caller.

#include "core/objet/IPtr.h"
#include "runtime/application/SauvegardeAutomatique.h"

namespace orv {

struct IErreur;
class TNetBaseOV;
class TParametresParametresTaches;

class TSauvegardeAutomatiqueBaseOV : public IBaseSauvegardeAutomatique
{
public:
    explicit TSauvegardeAutomatiqueBaseOV(TNetBaseOV& ANetBase);
    ~TSauvegardeAutomatiqueBaseOV() override;

    QString NomBase() override;
    TypeSauvegardeAutomatique SauvegardeAutomatique() override;
    void SetSauvegardeAutomatiqueRepertoire(const QString& ARepertoire) override;
    void SetSauvegardeAutomatiqueDateProchaine(TDateTime ADate) override;
    // The copy, never under the base's own name; the files that already bear the copy's name are
    // replaced only once the new copy is whole (AAvecMessageSuppr: no question is asked here,
    // nothing is deleted first). The progress title is not shown: the copy is written at once.
    bool CreerCopieDeLaBase(const QString& ANomCopie, bool AAvecMessageSuppr, const QString& ATitreProgression) override;

    // The error of the last copy that failed; none after a copy that succeeded.
    const IPtr<IErreur>& DerniereErreur() const { return FDerniereErreur; }

private:
    TParametresParametresTaches* Taches() const;

    TNetBaseOV& FNetBase;
    IPtr<IErreur> FDerniereErreur;
    bool FCopieGardeeSignalee = false;
};

} // namespace orv
