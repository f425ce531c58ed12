#pragma once
// The module detail's columns ("Matiere", "Nature", "ECTS", or a course type named by its
// ident): TInfoColonneOVAffDetail over the lines of a TAffichageDetailModule. What the module
// detail alone does: bold titles, the nature always read only, a subject editable only on a label
// line and a course type's cell only off one, the creation row opens the choice of subjects; a
// refused input clears the final key, and the edit goes on to the next line only once the input
// was not cancelled.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVAffModule>(TParametresColonneAffModule{
//       table, monde, QStringLiteral("ECTS"), 0, 50, true, apresEdition}));
//
// Threads: the user-interface thread only.

#include "domain/cursus/GenreApport.h"
#include "screens/cursus/detail/InfoColonneOVAffDetail.h"

namespace orv {

class TAffichageDetailModule;
struct IMondeDetailModule;
struct TypeAffichageDetailModule;

struct TGenreColonneAffModule
{
    using TTable = TAffichageDetailModule;
    using TLigne = TypeAffichageDetailModule;
    using TMonde = IMondeDetailModule;

    static constexpr TypeGenreApport GenreApport = TypeGenreApport::ApportModule;
    static constexpr bool TitreGras = true;
    static constexpr bool RefusEffaceTouche = true;
    static constexpr bool SuiteQuelleQueSoitLIssue = false;
    static constexpr bool ApresEditionSansSaisie = false;

    static bool Fusionnable(const QString& ANom);
    static bool GriseNonCommun(const QString& ANom);
    static bool EstCommun(const TLigne& ALigne);
    // APremiere: the first line of the merged cell.
    static bool NonEditable(const QString& ANom, uint32_t ATypologie, bool ASelectionne, const TLigne& APremiere,
                            const TLigne& ALigne);
    // The module detail has no column of its own: null.
    static const QString* TexteElement(const QString&, const TLigne&) { return nullptr; }
    // The contribution of the course type: as shown, and in centi-hours.
    static QString TexteApport(const TLigne& ALigne, uint32_t ATypologie);
    static int32_t ValeurApport(const TLigne& ALigne, uint32_t ATypologie);
    static void ChoisirCreation(TMonde& AMonde, const TTable& ATable);
    static bool LigneEditeeAilleurs(const TLigne&) { return false; }
};

using TParametresColonneAffModule = TParametresColonneAffDetail<TGenreColonneAffModule>;
using TInfoColonneOVAffModule = TInfoColonneOVAffDetail<TGenreColonneAffModule>;
extern template class TInfoColonneOVAffDetail<TGenreColonneAffModule>;

} // namespace orv
