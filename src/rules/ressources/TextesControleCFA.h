#pragma once
// The texts of the apprenticeship-centre columns of the teacher list (and of the prints that
// show the same cells), from the figures of the teacher last computed (TControleCFA) and the
// teacher's stored quotas.
//
//   quotas (centi-hours)      hours and minutes, or centi-hours when asked; empty when < 1
//                             (the service quota: when ≤ 0)
//   yearly figures (minutes)  hours and minutes, empty when ≤ 0; the available T1 and T3
//                             always written, negative ones too
//   period sums               over the given weeks, in centi-hours or hours and minutes with
//                             the given hour separator; empty when ≤ 0
//   realised and remaining    over the realised weeks, by the user's kind of remaining volume
//
//   TFormatTextesCFA f;
//   f.Semaines = parametres.DomaineAffichage();
//   std::optional<QString> t = TexteColonneCFA(TypeColonneProf::ColProfHSA, cfa.Figures(), prof, f);
//
// Threads: the user-interface thread only.

#include "users/parametres/ColonnesListesRessources.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <optional>

namespace orv {

struct TFiguresControleCFA;
struct TypeRessource;

struct TFormatTextesCFA
{
    // The quotas reduced by the A1 and A2 hours rather than the stored ones.
    bool Actualise = false;
    // Quotas and period sums in centi-hours ("12,50") rather than hours and minutes ("12h30").
    bool EnCentiemes = false;
    // The hour separator of the period sums; empty: the program's own.
    QString Separateur;
    TypeGenreAffichageVolumeRestant GenreVolumeRestant = TypeGenreAffichageVolumeRestant::VolumeRestantProgramme;
    // The weeks of the period columns.
    TypeDomaine Semaines;
};

// The cell text of an apprenticeship-centre column; nothing for another column and for the
// figures only the sort reads (T3 minimum, total, realised balance). The coefficient column
// reads the teacher's status in the open base.
std::optional<QString> TexteColonneCFA(TypeColonneProf AColonne, const TFiguresControleCFA& AFigures,
                                       const TypeRessource& AProfesseur, const TFormatTextesCFA& AFormat);

} // namespace orv
