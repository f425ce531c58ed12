#pragma once
// TMondeImpAbsenceReleveProgramme: what the absence statements' dialog asks, answered over the
// open base, the absence report's world (the absence rows, the user's display weeks and time
// grid), the statement display in view (its two day boxes) and the timetable print dialogs'
// world of the program (the lists of the base, rights, printers, file dialogs, common options,
// the mail sender and "Imprimer/Mailer"). Made with the missed courses' world of each base.
//
//   TMondeImpAbsenceReleveProgramme monde(releve, emploi);
//   if (monde.Disponible()) TFicheImpAbsenceReleve fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/coursmanques/ContenuRelevesAbsencesProgramme.h"
#include "app/mondes/impression/MondeImpressionSurEmploiProgramme.h"
#include "screens/impression/absences/MondeImpAbsenceReleve.h"

#include <functional>

namespace orv {

class TMondeImpressionEmploiProgramme;
struct IFicheAffichageReleveAbsences;
struct TMondeReleveAbsences;

class TMondeImpAbsenceReleveProgramme final : public TMondeImpressionSurEmploiProgramme<IMondeImpAbsenceReleve>
{
public:
    // AReleve outlives the world; AEmploi answers the timetable print world (null between bases).
    TMondeImpAbsenceReleveProgramme(TMondeReleveAbsences& AReleve, std::function<TMondeImpressionEmploiProgramme*()> AEmploi);
    ~TMondeImpAbsenceReleveProgramme() override;

    // The timetable print world and its lists are there.
    bool Disponible() const;
    // The statement display in view (the current display, else the primary list); tests hand
    // another.
    std::function<IFicheAffichageReleveAbsences*()> Affichage;

    const IContenuRelevesAbsences& Contenu() override { return FContenu; }
    std::vector<uint32_t> Eleves(TypeChoixDonneesImp AChoix) override;
    TypeDecompteDonneesImp Decompte() override;
    std::optional<TPeriodeReleveAbsences> Periode() override;
    Possede<TCibleMailImprimanteReleveAbsence> CreerCibleEmail(TRapport& ARapport) override;
    bool DialogueEmail(TOptionsEmailOV& AOptions) override;

private:
    TMondeReleveAbsences& FReleve;
    TContenuRelevesAbsencesProgramme FContenu;
};

} // namespace orv
