/*
 * Gives a generic list print dialog its promotion-specific parts: the counts, the column manager,
 * the page title and the rows. The constructor counts through a temporary display table, while
 * RemplirLignes reads the settings, selection and data choice again for each print, without
 * touching those counts.
 */
#include "screens/impression/listes/FicheImpDiplomeListe.h"

#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/GestionnaireColonnesDiplomeListe.h"
#include "screens/impression/listes/ImprimablePromotionListe.h"
#include "screens/impression/listes/MondeImpressionPromotions.h"
#include "screens/listes/ressources/AffichageListePromotion.h"

namespace orv {

namespace {

using ColCls = TypeColonneClasse;

// The promotions, TD and options the list shows with and without the not extracted ones.
TypeDecompteImp CompterPromotions(const TContexteListesRessources& AContexte, bool AAvecNonExtraits)
{
    // The name column is enough here: the table is built to be counted, then dropped.
    TEnsembleColonnesLignes visibles;
    visibles.Inclure(int32_t(ColCls::ColClasseNom));
    TAffichageListePromotion table(ColCls::ColClasseNom, visibles, AContexte);
    table.Initialiser(0, 0, false, false, AAvecNonExtraits, 0);
    TypeDecompteImp d;
    if (AAvecNonExtraits)
        d.Affecter(0, table.NombreClassesExtraitesEtNonExtraites(), table.NombreTDsExtraitsEtNonExtraits(),
                   table.NombreOptionsExtraitesEtNonExtraites());
    else
        d.Affecter(0, table.NombreClassesExtraites(), table.NombreTDsExtraits(), table.NombreOptionsExtraites());
    return d;
}

} // namespace

TFicheImpDiplomeListe::TFicheImpDiplomeListe(IMondeImpressionPromotions& AMonde, QWidget* AProprietaire)
    : TFicheImpressionOldListe(AMonde,
                             {QStringLiteral("FicheImpDiplomeListe"),
                             TxtOuDefaut(u"EcrImpDiplomeListeTitreFenetre", QStringLiteral("Impression de la liste des promotions")),
                             TypeEnumereListe::ListeImpressionClasse, 1},
                            AProprietaire),
      FMonde(AMonde)
{
    // In order: the selected promotions, the counts limited to what is extracted, then the counts
    // with the rest.
    Decompter(uint32_t(FMonde.PromotionsSelectionnees().size()), CompterPromotions(FMonde.ContexteTable(), false),
              CompterPromotions(FMonde.ContexteTable(), true));
}

TFicheImpDiplomeListe::~TFicheImpDiplomeListe() = default;

// Reads FMonde, which is bound only after the base constructor has run, so it must not be needed
// during that construction.
IPtr<TGestionnaireColonnes> TFicheImpDiplomeListe::CreerGestionnaire()
{
    // Managing by students replaces ColClasseEffectif with ColClasseEffSaisi and
    // ColClasseEffCalcule; the CFA mode withdraws ColClasseOccAnnuel.
    return GestionnaireListe(FMonde.GestionParEleves(), FMonde.ModeCFA());
}

QString TFicheImpDiplomeListe::TitrePage() const
{
    return TxtOuDefaut(u"SupConstListe_des_diplômes4", QStringLiteral("Liste des promotions"));
}

void TFicheImpDiplomeListe::RemplirLignes(TTableImpressionPromotion& ATable)
{
    // The columns the dialog prints are computed in the rows.
    TEnsembleColonnesLignes visibles;
    // Starts at 1 and stops at Nombre - 1, so the value 0 is never asked for. The cast turns the
    // index into the name the dialog knows the column by.
    for (int32_t c = 1; c < int32_t(TColonnesListe<TypeColonneClasse>::Nombre); ++c)
        if (ColonneImprimee(NomColonnePromotion(ColCls(c))))
            visibles.Inclure(c);
    // One copy serves both the rows and the printable, so they agree on
    // AfficherPartitionDansListe.
    const TReglagesListePromotions reglages = FMonde.Reglages();
    RemplirTableImpressionPromotion(ATable, FMonde.ContexteTable(), reglages,
                                    {FMonde.PromotionsSelectionnees(), FMonde.RelationsSelectionnees(),
                                     FMonde.SelectionParFamille()},
                                    QRVCLImprimante1->ChoixDonnees(), FMonde.GestionParEleves(), visibles);
    // Comes after the filling, since the printable is given the table that holds the rows.
    Imprimable()->Init(ATable, reglages.AfficherPartitionDansListe, FMonde.NomFamilleCourante(),
                       TTextesColonnesListeEcran<TypeAffichageListePromotion>(FMonde.ListeEcran()), FMonde.ModeCFA());
}

} // namespace orv
