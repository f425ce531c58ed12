/*
 * Runs a service report dialog whose report kind is given at construction. Before a print the
 * column list is prepared from the display, then RemplirLignes builds the mobile columns, the
 * table lines and the printable's inputs in that order, since each step uses the one before.
 * ApresImpression undoes this once the run ends.
 */
#include "printing/rapports/FicheimpService.h"

#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/rapports/LectureServices.h"
#include "printing/rapports/MondeImpressionServices.h"
#include "printing/rapportsliste/RapportOldListeOV.h"

namespace orv {

TFicheimpService::TFicheimpService(IMondeImpressionServices& AMonde, TypeRapportService ARapport,
                                   TDescriptionFicheRapport ADescription, bool ASansDonneeSignalee, QWidget* AProprietaire)
    : TFicheImpRapportLignes(AMonde, std::move(ADescription), AProprietaire), FMonde(AMonde), FRapport(ARapport)
{
    const ILectureServices* lecture = FMonde.Lecture();
    // A missing reading counts as an empty one, but it is signalled just when the caller asked for
    // it.
    if (ASansDonneeSignalee && (!lecture || lecture->NombreLignes() == 0))
        SignalerAucuneDonnee();
    TerminerPanneau();
}

TFicheimpService::~TFicheimpService() = default;

void TFicheimpService::AvantPreparation()
{
    if (const ILectureServices* lecture = FMonde.Lecture())
        PreparerColonnes(FMonde.ColonnesImpression(), FMonde.ColonnesAffichage(), *lecture);
}

void TFicheimpService::RemplirLignes(TTableImpressionService& ATable)
{
    const ILectureServices* lecture = FMonde.Lecture();
    if (!lecture)
        return;
    const TColonnesServiceImp& colonnes = FMonde.ColonnesImpression();
    const int32_t bande = TailleBandeService(FRapport);
    // A band size of 0 or less skips the construction and uses a fixed value with an empty column
    // list, so the code below has an object to dereference either way.
    FMobiles = FairePossede<TColonnesMobilesService>(
        bande > 0 ? ConstruireColonnesMobiles(colonnes, lecture->Familles(), lecture->JoursFeriesComptes(), bande, FRapport)
                  : TColonnesMobilesService{{}, 1, {0}, 0});
    TParametresLignesService p;
    p.Rapport = FRapport;
    p.LignesParPage = RapportOldListe()->GetOptionsOldImprimable().NombreLignesParPage;
    ParametrerLignes(p, colonnes, *lecture);
    ConstruireLignesService(ATable, *lecture, *FMobiles, p);
    Imprimable()->Init({&ATable, &colonnes, FMobiles.get(), lecture, FMonde.Couleurs(), FRapport});
}

void TFicheimpService::ApresImpression()
{
    // The printable holds a raw pointer to FMobiles, so it is emptied before the object is freed.
    Imprimable()->Init({});
    TFicheImpRapportLignes::ApresImpression();
    FMobiles.reset();
}

// Returns the level, 2 or 3, that groups by ACle, or 0 when neither does. If Diplome is the key of
// level 3, the result is 3.
int32_t PositionDeCleService(const ILectureServices& ALecture, TypeColonneSP ACle)
{
    for (int32_t p = 2; p <= 3; ++p)
        if (ALecture.CleDeNiveau(p) == ACle)
            return p;
    return 0;
}

} // namespace orv
