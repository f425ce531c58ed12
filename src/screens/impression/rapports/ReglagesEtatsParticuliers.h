#pragma once
// The saved settings of the special-states report: the kind of notice shown ("EtatAImprimer",
// 0 to 4) and, in one sub-tree per kind ("Absences", "SeancesRattrapage", "ReservationSalles",
// "ChangementHoraire", "Autres"), its layout ("AvecUnCoursParPage") and its optional
// informations ("InfosOpt.AvecMemo", "InfosOpt.AvecType", "InfosOpt.AvecCommentaire",
// "InfosOpt.Commentaire"), each read only when present. Each kind keeps its own, so that
// switching kinds and back finds them again.
//
//   TReglagesEtatsParticuliers r;
//   LireReglagesEtatsParticuliers(arbre, r);
//   r.Courant().AvecMemo = true;
//   EcrireReglagesEtatsParticuliers(arbre, r);
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/LignesEtatsParticuliers.h"

#include <QString>

#include <array>

namespace orv {

class TProprietes;

struct TReglagesEtatsParticuliers
{
    TypeEtatAImprimer Etat = TypeEtatAImprimer::AbsenceEnseignant;
    // Indexed by kind; each knows its kind.
    std::array<TReglagesEtatParticulier, NombreEtatsAImprimer> ParEtat = {
        TReglagesEtatParticulier{TypeEtatAImprimer::AbsenceEnseignant},
        TReglagesEtatParticulier{TypeEtatAImprimer::SeanceRattrapage},
        TReglagesEtatParticulier{TypeEtatAImprimer::ReservationSalle},
        TReglagesEtatParticulier{TypeEtatAImprimer::ChangementHoraire},
        TReglagesEtatParticulier{TypeEtatAImprimer::Autres}};

    TReglagesEtatParticulier& Courant() { return ParEtat[size_t(Etat)]; }
    const TReglagesEtatParticulier& Courant() const { return ParEtat[size_t(Etat)]; }
};

// The sub-tree name of a kind.
QString CleEtatParticulier(TypeEtatAImprimer AEtat);
// The page title of a kind.
QString TitreEtatParticulier(TypeEtatAImprimer AEtat);

// A kind out of 0 to 4 reads as a teacher's absence.
void LireReglagesEtatsParticuliers(const TProprietes& AArbre, TReglagesEtatsParticuliers& AReglages);
// Each kind's sub-tree written afresh beside the kind shown.
void EcrireReglagesEtatsParticuliers(TProprietes& AArbre, const TReglagesEtatsParticuliers& AReglages);

} // namespace orv
