/*
 * Lays print columns against a running total of the width already used, with helpers that look up
 * sizes by column name, measure a bold text and empty column sets. The total starts at 0 in each
 * TPoseColonnesImp, so a new pass over the columns needs a new one.
 */
#include "screens/impression/ficheliste/PoseColonnesImp.h"

#include "printing/listesimprimables/ColonnesImprimableListe.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"

#include <QString>

#include <algorithm>

namespace orv {

TPoseColonnesImp::TPoseColonnesImp(TColonnesImprimableListe& AColonnes)
    : FColonnes(AColonnes), FVisible(AColonnes.LargeurVisible())
{
}

bool TPoseColonnesImp::Ajouter(int32_t AIdentifiant, int32_t ALargeur)
{
    // A column that ends exactly on the edge also counts as the last. With 500 visible and 450
    // used, a width of 80 is laid at 50; a call after that would add a column of width 0, so the
    // caller stops at false.
    if (FUtilisee + ALargeur >= FVisible) {
        FColonnes.AjouterColonne(AIdentifiant, FVisible - FUtilisee, 0);
        FUtilisee = FVisible;
        return false;
    }
    FColonnes.AjouterColonne(AIdentifiant, ALargeur, 0);
    FUtilisee += ALargeur;
    return true;
}

std::vector<TypeInfosTailleColonneImp> TaillesDansOrdreAffiche(const TSXSkinListeParametrable& APanneau,
                                                               const std::vector<TypeInfosTailleColonneImp>& ACatalogue)
{
    std::vector<TypeInfosTailleColonneImp> tailles;
    const int32_t n = APanneau.NbColVisibleImpression();
    // Shown positions run from 1 to n, not from 0.
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        APanneau.NomColonneAffichee(p, nom);
        const auto c = std::find_if(ACatalogue.begin(), ACatalogue.end(),
                                    [&nom](const TypeInfosTailleColonneImp& AInfos) { return AInfos.NomColonne == nom; });
        if (c != ACatalogue.end())
            tailles.push_back(*c);
    }
    return tailles;
}

int32_t LargeurEnGras(TCanevasImp& ACanvas, const QString& AExemple)
{
    const auto style = ACanvas.Police.Style;
    ACanvas.Police.Style = fsBold;
    const int32_t largeur = ACanvas.TextWidth(AExemple);
    ACanvas.Police.Style = style;
    return largeur;
}

void ViderColonnesParcours(TListeParcoursColonnes& AListe)
{
    AListe.ColonnesFixesGauche.SupprimerColonnes();
    AListe.ColonnesFixesDroite.SupprimerColonnes();
    AListe.ColonnesAParcourir.SupprimerColonnes();
}

} // namespace orv
