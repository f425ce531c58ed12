/*
 * Adapts the shared column manager of family lists to the cursus: it passes the list's type, a
 * function that turns a catalogue name into a column number, and two of the cursus columns as
 * numbers.
 */
#include "screens/impression/cursus/GestionnaireColonnesCursusListe.h"

#include "screens/cursus/ColonnesCursus.h"

#include <QString>

namespace orv {

namespace {

using ColC = TypeColonneCursus;

// The cursus column of that catalogue name; none for a name of another list.
std::optional<int32_t> ColonneCursusDeNom(const QString& ANom)
{
    // The number returned is the enumerator's own value. As 0 is a valid column, "not found" needs
    // the empty optional and cannot be told by a zero.
    for (int i = 0; i <= int(ColC::ColCursusVisible); ++i)
        if (ANom == QLatin1String(NomColonneCursus(ColC(i))))
            return i;
    return std::nullopt;
}

} // namespace

TGestionnaireColonnesCursusListe::TGestionnaireColonnesCursusListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                   TSXSkinTransfert* AOzmSelection,
                                                                   TSXSkinListeParametrable* AListe, bool AActivationCFA)
    : TGestionnaireColonnesListeFamilles(ACatalogue, ATris, AOzmSelection, AListe,
                                         {TypeEnumereListe::ListeImpressionCursus, ColonneCursusDeNom,
                                          int32_t(ColC::ColCursusBidon), int32_t(ColC::ColCursusLibelle)},
                                         AActivationCFA)
{
}

} // namespace orv
