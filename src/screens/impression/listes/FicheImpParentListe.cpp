/*
 * Prints the parents list from the rows and the texts of the list on screen. The constructor
 * counts what each choice would print; when a print is prepared, PreparerLignes finds the printed
 * columns, gathers the parents' rows in the list's own sort order and hands them to the printable
 * that FaireImprimable created. The world supplies the context, the sort columns, the selection
 * and the screen list, and is held by reference throughout.
 */
#include "screens/impression/listes/FicheImpParentListe.h"

#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/GestionnaireColonnesParent.h"
#include "screens/impression/listes/ImprimableListeParent.h"
#include "screens/impression/listes/MessagesImpressionListesRessources.h"
#include "screens/impression/listes/MondeImpressionParents.h"
#include "screens/listes/personnes/AffichageListeParents.h"

namespace orv {

namespace {

// The parents the list shows with and without the not extracted ones.
uint32_t NombreParentsListe(const TContexteListesPersonnes& AContexte, bool AAvecNonExtraits)
{
    // The count comes from a real display table, so it follows the list's own rules on which
    // parents are visible. The name column alone is asked for, since only the number of rows
    // matters.
    TEnsembleColonnesLignes visibles;
    visibles.Inclure(int32_t(TypeColonneParents::ColParentsNom));
    TAffichageListeParents table(AContexte, TypeColonneParents::ColParentsNom, TypeColonneParents::ColParentsPrenom,
                                 visibles);
    table.Initialiser(AAvecNonExtraits);
    return table.NombreArticlesVisibles();
}

} // namespace

TFicheImpParentListe::TFicheImpParentListe(IMondeImpressionParents& AMonde, QWidget* AProprietaire)
    : TFicheImpressionListeImprimable(AMonde,
                            {QStringLiteral("FicheImpParentListe"), LoadResString(FicheImpParentListe_RS_Titre),
                             TypeEnumereListe::ListeImpressionParents, 1, true},
                            AProprietaire),
      FMonde(AMonde)
{
    const TContexteListesPersonnes& contexte = FMonde.ContexteParents();
    // In order: the selection, the extracted parents, then all of them. With three extracted
    // parents, one not extracted and one selected, this gives 1, 3 and 4.
    Decompter(uint32_t(FMonde.ParentsSelectionnes().size()), NombreParentsListe(contexte, false),
              NombreParentsListe(contexte, true));
}

TFicheImpParentListe::~TFicheImpParentListe() = default;

TImprimableListeParent& TFicheImpParentListe::FaireImprimable(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableListeParent>(FMonde.ContexteParents(), FMonde.Colonnes(), *SXSkinListeParametrable);
}

IPtr<TGestionnaireColonnes> TFicheImpParentListe::CreerGestionnaire()
{
    return GestionnaireListe();
}

QString TFicheImpParentListe::TitrePage() const
{
    return LoadResString(FicheImpParentListe_RS_TitrePage);
}

bool TFicheImpParentListe::PreparerLignes()
{
    TEnsembleColonnesLignes imprimees;
    // Starts at 1, so slot 0 is never printed. The same index finds the column's name in Noms and
    // marks it in the set, so the two numberings must stay aligned.
    for (int32_t c = 1; c < TColonnesParents::Nombre; ++c)
        if (ColonneImprimee(QLatin1String(TColonnesParents::Noms[size_t(c)])))
            imprimees.Inclure(c);
    // The sort columns and the choice are read anew at each print, so a list sorted differently
    // between two previews prints in its new order.
    Imprimable()->Init(LignesParentsAImprimer(FMonde.ContexteParents(), FMonde.ColonneTri1(), FMonde.ColonneTri2(),
                                             imprimees, FMonde.ParentsSelectionnes(), QRVCLImprimante1->ChoixDonnees()),
                       TTextesColonnesListeEcran<TypeAffichageListeParents>(FMonde.ListeEcran()));
    return true;
}

} // namespace orv
