#pragma once
// The in-place edits of the apprenticeship teacher lists: one cell of a teacher's statutory base
// typed over the list (the name, the first name, the months of work, a quota as hours and
// minutes), switched (the overtime mode) or chosen (the civility; the status, then confirmed),
// then sent to the teacher service. A
// protected teacher's contribution and civility are refused with its message; a value out of
// bounds is not sent; a refusal of the service is shown with the service's own text in the
// single message box.
//
//   TResultatSaisieCFA r = SaisirCelluleCFA(monde, TypeColonneProf::ColProfNbMois, TypeEditionCFA::Entier,
//                                           prof, record, saisie);
//
// Threads: the user-interface thread only.

#include "screens/cfa/ColonnesProfesseursCFA.h"

#include <QString>

#include <cstdint>

namespace orv {

class ISaisieCelluleListe;
struct IMondeListesProfesseursCFA;
struct TypeRessource;

// Limits of the inputs, in one place.
struct TLimitesSaisieCFA
{
    int32_t MoisMin = 1;
    int32_t MoisMax = 12;
    int32_t LongueurPrenomMax = 30;
    int32_t LongueurNomMax = 60;
    // A quota typed in minutes; the monthly quota and the others alike.
    int32_t MinutesMax = 50000000;
};

struct TResultatSaisieCFA
{
    // The service took a change.
    bool Modifie = false;
    // The editing goes on to the next cell.
    bool Continuer = true;
};

TResultatSaisieCFA SaisirCelluleCFA(IMondeListesProfesseursCFA& AMonde, TypeColonneProf AColonne,
                                    TypeEditionCFA AEdition, uint32_t AProfesseur, const TypeRessource& AEnregistrement,
                                    ISaisieCelluleListe& ASaisie, const TLimitesSaisieCFA& ALimites = {});

// Whether a change of that column calls for sorting the teachers again under that sort column:
// the contribution under its own column or the gap, the first name under its own, the months,
// monthly quota, mode, T1, T3 and T1 maxima under any.
// The name or first name typed on the creation row into ATexte (trimmed); false when the input
// was abandoned.
bool SaisirTexteCreationCFA(TypeColonneProf AColonne, ISaisieCelluleListe& ASaisie, QString& ATexte,
                            const TLimitesSaisieCFA& ALimites = {});

bool ChangeLeTriCFA(TypeColonneProf AColonne, TypeColonneProf AColonneTri);

} // namespace orv
