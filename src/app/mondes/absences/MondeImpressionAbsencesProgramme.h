#pragma once
// TMondeImpressionAbsencesProgramme: what the absence list print dialog asks, answered in the
// program: the absence table built over the absence list's world of the open base, for the period
// the absence list shown (the primary list of the current display) covers, with the user's
// display weeks and grouping, every group unfolded and the list's selected absences selected; the
// user's column catalogue, and the services of every list print (TMondeImpressionListeProgramme).
// Everything is read at each call, so that one object serves the program's life across bases.
//
//   TMondeImpressionAbsencesProgramme monde([this] { return FEcransAbsences->Monde(); }, catalogue);
//   if (monde.Disponible()) TFicheImpAbsenceListe fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"
#include "screens/impression/listeabsences/MondeImpressionAbsences.h"

#include <functional>

namespace orv {

class TMondeListeAbsenceEleveProgramme;
struct IAffichageInfosAbsenceEleve;

class TMondeImpressionAbsencesProgramme final : public TMondeImpressionListeProgramme<IMondeImpressionAbsences>
{
public:
    // AListe answers the absence list's world of the open base (null between bases); ACatalogue
    // may be null (no print then).
    TMondeImpressionAbsencesProgramme(std::function<TMondeListeAbsenceEleveProgramme*()> AListe,
                                      IPtr<IDefinitionImpressionOV> ACatalogue);

    // A base is open with the absence list's world, the user's column catalogue and the print
    // catalogue: the dialog can be made.
    bool Disponible() const { return FServices.Disponible(); }
    // The absence list the current display shows; null when it shows none. Tests hand another.
    std::function<IAffichageInfosAbsenceEleve*()> EcranAbsences;

    Possede<ITableImpressionAbsences> CreerTable(TypeColonneAbsenceEleve ATri,
                                                 const std::vector<TypeColonneAbsenceEleve>& AVisibles) override;

private:
    std::function<TMondeListeAbsenceEleveProgramme*()> FListe;
};

} // namespace orv
