/*
 * Supplies what the shared list-print dialog leaves open: the subject counts, the column manager,
 * the page title and the rows. The constructor takes the counts, while RemplirLignes reads mode,
 * sort and selection from the world each time it runs. It settles the printed columns first, then
 * the sort that depends on them, fills the table and hands it to the printable.
 */
#include "screens/impression/listes/FicheImpMatiereListe.h"

#include "printing/listes/TrisImpression.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/GestionnaireColonnesMatiereListe.h"
#include "screens/impression/listes/ImprimableMatiereListe.h"
#include "screens/impression/listes/MondeImpressionMatieres.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"

namespace orv {

TFicheImpMatiereListe::TFicheImpMatiereListe(IMondeImpressionMatieres& AMonde, QWidget* AProprietaire)
    : TFicheImpressionOldListe(AMonde,
                               {QStringLiteral("FicheImpMatiereListe"),
                                TxtOuDefaut(u"EcrImpMatiereListeTitreFenetre",
                                            QStringLiteral("Impression de la liste des matières")),
                                TypeEnumereListe::ListeImpressionMatiere, 1},
                               AProprietaire),
      FMonde(AMonde)
{
    // Serves both as the count for printing everything and as the test for no data, so an empty
    // selection or extraction alone signals nothing.
    const uint32_t toutes = FMonde.NombreMatieresVisibles(false);
    Decompter(uint32_t(FMonde.MatieresSelectionnees().size()), FMonde.NombreMatieresVisibles(true), toutes);
    SignalerAucuneDonnee(toutes == 0);
}

TFicheImpMatiereListe::~TFicheImpMatiereListe() = default;

IPtr<TGestionnaireColonnes> TFicheImpMatiereListe::CreerGestionnaire()
{
    return GestionnaireListe(FMonde.ModeCFA());
}

QString TFicheImpMatiereListe::TitrePage() const
{
    return TxtOuDefaut(u"SupConstListe_des_matières4", QStringLiteral("Liste des matières"));
}

void TFicheImpMatiereListe::RemplirLignes(TTableImpressionMatiere& ATable)
{
    const bool cfa = FMonde.ModeCFA();
    TEnsembleColonnesLignes imprimees;
    for (int32_t c = 1; c < NombreColonnesMatiere; ++c) {
        const auto colonne = TypeColonneMatiere(c);
        // Leaving the coefficient out of the set also bars it as sort column below.
        if (colonne == TypeColonneMatiere::ColMatiereCoeff && !cfa)
            continue;
        if (ColonneImprimee(QString::fromLatin1(NomColonneMatiere(colonne))))
            imprimees.Inclure(colonne);
    }
    // Needs the finished set: with a saved sort on the code but only the label printed, this gives
    // the label.
    const TypeColonneMatiere tri =
        ColonneTriImpressionMatiere(FMonde.Tris()[TypeEnumereListe::ListeImpressionMatiere].Tri1, imprimees);
    RemplirTableImpressionMatiere(ATable, FMonde.ContexteTable(), FMonde.Reglages(),
                                  {FMonde.MatieresSelectionnees(), {}, FMonde.SelectionParFamille()},
                                  QRVCLImprimante1->ChoixDonnees(), imprimees, tri);
    // Takes the same cfa value that chose the columns, so both agree.
    Imprimable()->Init(ATable, FMonde.NomFamilleCourante(), cfa,
                       TTextesColonnesListeEcran<TypeAffichageListeMatiere>(FMonde.ListeEcran()));
}

} // namespace orv
