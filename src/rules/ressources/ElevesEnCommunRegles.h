#pragma once
// The rules of the review of students in common between parts (classes and parts of classes
// that share students without a link): the outcome handed back to the student management, the
// dialog it opens (IFicheElevesEnCommuns), the check that builds the pairs and opens it
// (VerifierElevesEnCommun), and what the dialog does to the pairs and to the base: toggling
// and restoring links, and the validation that takes the unticked students out of their parts,
// links the parts again and corrects the groups and courses the new links make inconsistent.
// The pairs and students are the tables of the students-in-common check (ElevesEnCommun.h).
//
//   TypeBilanElevesEnCommun bilan;
//   if (VerifierElevesEnCommun(classes, dernier, forcer, bilan, &fiche, patience) && !bilan.Annule) ...
//
// Threads: the user-interface thread only.

#include "runtime/application/AvecPatience.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeBilanElevesEnCommun
{
    bool Annule = false;
    uint32_t NbCoursDepositionnes = 0;
    uint32_t NbGroupesModifies = 0;
    uint32_t NbCoursModifies = 0;
    // Ascending, without duplicates: the groups that lost a part, the courses unplaced or changed.
    std::vector<uint32_t> LstGroupeAExt;
    std::vector<uint32_t> LstCoursAExt;
    // The reasons of the services' refusals met by the validation, in order, for the dialog to
    // tell; the validation goes on past each.
    std::vector<QString> Refus;
};

// The dialog of the pairs, called by the check once its tables hold at least two records.
struct IFicheElevesEnCommuns
{
    virtual ~IFicheElevesEnCommuns() = default;
    virtual void AfficherElevesEnCommun(TypeBilanElevesEnCommun& ABilan) = 0;
};

// Builds the pairs of the classes AClasses[0..ADernierIndice] (all of them when forced) and
// across classes; shows the dialog (when given) and answers true when pairs were found. The
// outcome's counters and Annule are zeroed first. The search and the dialog run behind the
// waiting box the caller hands in (empty: no box); the rule opens none itself.
bool VerifierElevesEnCommun(TBaseXiOV& ABase, const std::vector<uint32_t>& AClasses, int32_t ADernierIndice, bool AForcer,
                            TypeBilanElevesEnCommun& ABilan, IFicheElevesEnCommuns* AFiche,
                            const TAvecPatience& APatience);

// ---- the current pair (the pairs table's current record)

// Whether both parts of the current pair are classes.
bool PaireDeDeuxClasses(TBaseXiOV& ABase);
// The link of the current pair switched on or off; false (state unchanged) when refused: a pair
// of two classes cannot be linked without students in common, nor unlinked once it has none.
bool BasculerLienDeLaPaire(TBaseXiOV& ABase);
// Every pair linked: Rien becomes LienSsBonhomme, Bonhomme becomes Lien.
void RetablirTousLesLiens(TBaseXiOV& ABase);

// ---- validation

// Whether course AAutre overlaps the place range [APlace, APlace + ADuree) on a week of
// ASemaines, of its own weeks and of the school year; never for a parent course.
bool CoursSeChevauchent(TBaseXiOV& ABase, uint32_t AAutre, uint32_t APlace, uint32_t ADuree, uint64_t ASemaines);

// Applies the pairs to the base through the services: unticked students leave their parts,
// restored links are created, the groups and courses they make inconsistent corrected. Only
// what the services applied is counted and listed in the outcome; a refused step is skipped.
void ValiderElevesEnCommun(TBaseXiOV& ABase, TypeBilanElevesEnCommun& ABilan);

} // namespace orv
