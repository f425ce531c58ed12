/*
 * Drives the print dialog of the four service reports, the genre supplying the texts and two steps
 * of its own, PreparerColonnes and ParametrerLignes. Column choices go from the catalogue to the
 * world's print columns, are adjusted to the display and are written back; ApresPreparation then
 * sets up a column selector over the same catalogue. Each run rereads the catalogue, builds the
 * moving columns and the row table, and lends them to the printable until ApresImpression. The
 * column manager is dropped on closing or on destruction, whichever comes first.
 */
#include "screens/impression/rapports/FicheimpService.h"

#include "printing/listes/TrisImpression.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "screens/impression/rapports/CatalogueColonnesService.h"
#include "screens/impression/rapports/GestionnaireColonnesService.h"
#include "screens/impression/rapports/LectureServices.h"
#include "screens/impression/rapports/MondeImpressionServices.h"
#include "printing/rapportsliste/RapportOldListeOV.h"

#include <QCloseEvent>

namespace orv {

namespace {

// Every service report's dialog height and heading lines at the top of each page.
constexpr int32_t KHauteurService = 428;
constexpr int32_t KLignesFixesService = 3;

TDescriptionFicheRapport DescriptionService(const TGenreFicheService& AGenre)
{
    return {QString::fromUtf8(AGenre.Unite), QString::fromUtf8(AGenre.TitreFenetre),
            QString::fromUtf8(AGenre.TitrePage), KHauteurService, KLignesFixesService};
}

} // namespace

// FRapport here holds the report kind and hides the base's private description of the same name.
// An absent reading counts as no data, but only genres with SansDonneeSignalee signal it.
TFicheimpService::TFicheimpService(IMondeImpressionServices& AMonde, const TGenreFicheService& AGenre,
                                   QWidget* AProprietaire)
    : TFicheImpRapportLignes(AMonde, DescriptionService(AGenre), AProprietaire), FMonde(AMonde), FGenre(AGenre),
      FRapport(AGenre.Rapport)
{
    const ILectureServices* lecture = FMonde.Lecture();
    if (FGenre.SansDonneeSignalee && (!lecture || lecture->NombreLignes() == 0))
        SignalerAucuneDonnee();
    TerminerPanneau();
}

TFicheimpService::~TFicheimpService()
{
    DetacherGestionnaire();
}

void TFicheimpService::LireCatalogue()
{
    if (TCatalogueColonnes* catalogue = FMonde.Catalogue())
        LireColonnesService(*catalogue, FRapport, FMonde.ColonnesImpression());
}

void TFicheimpService::AvantPreparation()
{
    // The user's column choice first, then the display's: the preparation forces what the
    // display decides and keeps the rest; the result goes back to the catalogue.
    LireCatalogue();
    if (const ILectureServices* lecture = FMonde.Lecture())
        FGenre.PreparerColonnes(*this, FMonde.ColonnesImpression(), FMonde.ColonnesAffichage(), *lecture);
    if (TCatalogueColonnes* catalogue = FMonde.Catalogue())
        EcrireColonnesService(*catalogue, FRapport, FMonde.ColonnesImpression());
}

void TFicheimpService::ApresPreparation()
{
    // No data choice: the report prints what the display shows.
    QRVCLImprimante1->SetAvecChoixDonnees(false);
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    // An existing manager is kept, so a repeated preparation does not build a second one; once
    // detached, the next call builds it anew.
    if (!catalogue || FGestionnaire)
        return;
    // The column selector over the report's print list.
    const ILectureServices* lecture = FMonde.Lecture();
    const bool feries = lecture && lecture->JoursFeriesComptes();
    FTris = FairePossede<TTrisImpression>();
    TSXSkinTransfert* selection = QRVCLImprimante1->OzmSelection;
    switch (FRapport) {
    case TypeRapportService::Diplome:
        FGestionnaire = CreerPartage<TGestionnaireColonnesServiceDiplome>(*catalogue, *FTris, selection, feries);
        break;
    case TypeRapportService::Matiere:
        FGestionnaire = CreerPartage<TGestionnaireColonnesServiceMatiere>(*catalogue, *FTris, selection, feries);
        break;
    case TypeRapportService::Salle:
        FGestionnaire = CreerPartage<TGestionnaireColonnesServiceSalle>(*catalogue, *FTris, selection, feries);
        break;
    case TypeRapportService::Enseignant:
        FGestionnaire = CreerPartage<TGestionnaireColonnesServiceEnseignant>(*catalogue, *FTris, selection, feries);
        break;
    }
    FGestionnaire->Initialiser();
    QRVCLImprimante1->SetContenu_Affichage(true);
    QRVCLImprimante1->SetGestionnaireColonnes(FGestionnaire);
    FGestionnaire->DefinirContenuColonnes({});
}

// May run twice: after a close, the destructor finds nothing left to do. The panel lets go of the
// manager before the dialog drops its own reference.
void TFicheimpService::DetacherGestionnaire()
{
    if (!FGestionnaire)
        return;
    if (QRVCLImprimante1)
        QRVCLImprimante1->SetGestionnaireColonnes({});
    FGestionnaire.reset();
}

void TFicheimpService::closeEvent(QCloseEvent* AEvenement)
{
    // The base closes first, while the manager is still attached to the panel.
    TFicheImpRapportLignes::closeEvent(AEvenement);
    DetacherGestionnaire();
}

void TFicheimpService::RemplirLignes(TTableImpressionService& ATable)
{
    const ILectureServices* lecture = FMonde.Lecture();
    if (!lecture)
        return;
    // The columns as the user left them in the selector.
    LireCatalogue();
    const TColonnesServiceImp& colonnes = FMonde.ColonnesImpression();
    const int32_t bande = TailleBandeService(FRapport);
    // A band size of 0 skips the construction and gives fixed values with an empty first list. The
    // result is a member, not a local, because the printable gets its address below and draws
    // after this method returns.
    FMobiles = FairePossede<TColonnesMobilesService>(
        bande > 0 ? ConstruireColonnesMobiles(colonnes, lecture->Familles(), lecture->JoursFeriesComptes(), bande, FRapport)
                  : TColonnesMobilesService{{}, 1, {0}, 0});
    TParametresLignesService p;
    p.Rapport = FRapport;
    p.LignesParPage = RapportOldListe()->GetOptionsOldImprimable().NombreLignesParPage;
    // The genre completes the parameters once the report kind and lines per page are set, and
    // before the rows are built from them.
    FGenre.ParametrerLignes(*this, p, colonnes, *lecture);
    ConstruireLignesService(ATable, *lecture, *FMobiles, p);
    Imprimable()->Init({&ATable, &colonnes, FMobiles.get(), lecture, FMonde.Couleurs(), FRapport});
}

void TFicheimpService::ApresImpression()
{
    // The order matters: the printable is emptied first, because it holds the addresses of the
    // table, which the base frees next, and of the moving columns, freed last.
    Imprimable()->Init({});
    TFicheImpRapportLignes::ApresImpression();
    FMobiles.reset();
}

int32_t PositionDeCleService(const ILectureServices& ALecture, TypeColonneSP ACle)
{
    // Only levels 2 and 3 are searched, 2 first; a result of 0 means the key is at neither.
    for (int32_t p = 2; p <= 3; ++p)
        if (ALecture.CleDeNiveau(p) == ACle)
            return p;
    return 0;
}

void TFicheimpService::PositionsDesClesAffichees(TParametresLignesService& AParametres, const ILectureServices& ALecture,
                                                 int32_t ADecalage)
{
    const TColonnesAffichageService affichage = FMonde.ColonnesAffichage();
    const auto position = [&](TypeColonneSP ACle) {
        const auto rang = int32_t(RangAfficheService(affichage, NomColonneSP(ACle, FRapport)));
        // With ADecalage at 2, a displayed rank of 5 gives position 3; a rank of 2 or less falls
        // back to the key's level, 2 or 3, or to 0 if it has neither.
        return rang > ADecalage ? rang - ADecalage : PositionDeCleService(ALecture, ACle);
    };
    AParametres.PositionEnseignant = position(TypeColonneSP::Professeur);
    AParametres.PositionDiplome = position(TypeColonneSP::Diplome);
}

} // namespace orv
