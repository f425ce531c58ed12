#pragma once
// The cursus detail's columns ("Module", "Matiere", "Nature", "ECTS", or a course type named by
// its ident): TInfoColonneOVAffDetail over the lines of a TAffichageDetailCursus. What the cursus
// detail alone does: the module column merges and greys like the subject, the lines of a module
// show read only and are edited on the module's own screen, a subject line is editable only as a
// label of the cursus itself, the creation row opens the choice of modules and subjects; the
// edit goes on to the next line whatever came of the credits or hours input, a refusal keeps the
// final key, and the screen is told after an edit of any other column too.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVAffCursus>(TParametresColonneAffCursus{
//       table, monde, QStringLiteral("ECTS"), 0, 75, true, apresEdition}));
//
// Threads: the user-interface thread only.

#include "domain/cursus/GenreApport.h"
#include "screens/cursus/detail/InfoColonneOVAffDetail.h"

namespace orv {

class TAffichageDetailCursus;
struct IMondeDetailCursus;
struct TypeAffichageDetailCursus;

struct TGenreColonneAffCursus
{
    using TTable = TAffichageDetailCursus;
    using TLigne = TypeAffichageDetailCursus;
    using TMonde = IMondeDetailCursus;

    static constexpr TypeGenreApport GenreApport = TypeGenreApport::ApportCursus;
    static constexpr bool TitreGras = false;
    static constexpr bool RefusEffaceTouche = false;
    static constexpr bool SuiteQuelleQueSoitLIssue = true;
    static constexpr bool ApresEditionSansSaisie = true;

    static bool Fusionnable(const QString& ANom);
    static bool GriseNonCommun(const QString& ANom);
    static bool EstCommun(const TLigne& ALigne);
    // APremiere: the first line of the merged cell.
    static bool NonEditable(const QString& ANom, uint32_t ATypologie, bool ASelectionne, const TLigne& APremiere,
                            const TLigne& ALigne);
    // The module column's text; null for the other columns.
    static const QString* TexteElement(const QString& ANom, const TLigne& ALigne);
    // The contribution of the course type: as shown, and in centi-hours.
    static QString TexteApport(const TLigne& ALigne, uint32_t ATypologie);
    static int32_t ValeurApport(const TLigne& ALigne, uint32_t ATypologie);
    static void ChoisirCreation(TMonde& AMonde, const TTable& ATable);
    static bool LigneEditeeAilleurs(const TLigne& ALigne);
};

using TParametresColonneAffCursus = TParametresColonneAffDetail<TGenreColonneAffCursus>;
using TInfoColonneOVAffCursus = TInfoColonneOVAffDetail<TGenreColonneAffCursus>;
extern template class TInfoColonneOVAffDetail<TGenreColonneAffCursus>;

} // namespace orv
