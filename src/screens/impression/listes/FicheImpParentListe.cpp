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
    TEnsembleColonnesLignes visibles;
    visibles.Inclure(int32_t(TypeColonneParents::ColParentsNom));
    TAffichageListeParents table(AContexte, TypeColonneParents::ColParentsNom, TypeColonneParents::ColParentsPrenom,
                                 visibles);
    table.Initialiser(AAvecNonExtraits);
    return table.NombreArticlesVisibles();
}

} // namespace

TFicheImpParentListe::TFicheImpParentListe(IMondeImpressionParents& AMonde, QWidget* AProprietaire)
    : TFicheImpressionListeDe(AMonde,
                            {QStringLiteral("FicheImpParentListe"), LoadResString(FicheImpParentListe_RS_Titre),
                             TypeEnumereListe::ListeImpressionParents, 1, true},
                            AProprietaire),
      FMonde(AMonde)
{
    const TContexteListesPersonnes& contexte = FMonde.ContexteParents();
    Decompter(uint32_t(FMonde.ParentsSelectionnes().size()), NombreParentsListe(contexte, false),
              NombreParentsListe(contexte, true));
}

TFicheImpParentListe::~TFicheImpParentListe() = default;

Possede<TRapportListeOV> TFicheImpParentListe::CreerRapport(TServicesRapportListe AServices)
{
    auto rapport = FairePossede<TRapportListeOV>(FMonde.IdentiteRapport(), AServices);
    FImprimable = &rapport->CreerImprimable<TImprimableListeParent>(FMonde.ContexteParents(), FMonde.Colonnes(),
                                                                    *SXSkinListeParametrable);
    return rapport;
}

IPtr<TGestionnaireColonnes> TFicheImpParentListe::CreerGestionnaire()
{
    return CreerPartage<TGestionnaireColonnesParent>(FMonde.Colonnes(), FMonde.Tris(), QRVCLImprimante1->OzmSelection,
                                                     SXSkinListeParametrable);
}

QString TFicheImpParentListe::TitrePage() const
{
    return LoadResString(FicheImpParentListe_RS_TitrePage);
}

bool TFicheImpParentListe::LancerImpression(bool AApercu)
{
    TEnsembleColonnesLignes imprimees;
    for (int32_t c = 1; c < TColonnesParents::Nombre; ++c)
        if (ColonneImprimee(QLatin1String(TColonnesParents::Noms[size_t(c)])))
            imprimees.Inclure(c);
    FImprimable->Init(LignesParentsAImprimer(FMonde.ContexteParents(), FMonde.ColonneTri1(), FMonde.ColonneTri2(),
                                             imprimees, FMonde.ParentsSelectionnes(), QRVCLImprimante1->ChoixDonnees()),
                      TTextesColonnesListeEcran<TypeAffichageListeParents>(FMonde.ListeEcran()));
    return RapportListe()->LancementImpression(AApercu);
}

} // namespace orv
