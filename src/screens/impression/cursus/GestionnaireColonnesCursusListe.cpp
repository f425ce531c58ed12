#include "screens/impression/cursus/GestionnaireColonnesCursusListe.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/cursus/ColonnesCursus.h"

#include <QString>

namespace orv {

namespace {

using ColC = TypeColonneCursus;

// The cursus column of that catalogue name; false for a name of another list.
bool ColonneCursusDeNom(const QString& ANom, ColC& AColonne)
{
    for (int i = 0; i <= int(ColC::ColCursusVisible); ++i)
        if (ANom == QLatin1String(NomColonneCursus(ColC(i)))) {
            AColonne = ColC(i);
            return true;
        }
    return false;
}

} // namespace

TGestionnaireColonnesCursusListe::TGestionnaireColonnesCursusListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                   TSXSkinTransfert* AOzmSelection,
                                                                   TSXSkinListeParametrable* AListe, bool AActivationCFA)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionCursus),
      FActivationCFA(AActivationCFA)
{
}

bool TGestionnaireColonnesCursusListe::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    ColC c = ColC::ColCursusBidon;
    if (!ColonneCursusDeNom(AInfosColonne.NomColonne, c))
        return false;
    return c != ColC::ColCursusBidon || FActivationCFA;
}

bool TGestionnaireColonnesCursusListe::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    ColC c = ColC::ColCursusBidon;
    return ColonneCursusDeNom(AInfosColonne.NomColonne, c) && c == ColC::ColCursusLibelle;
}

} // namespace orv
