/*
 * Prints the teacher services report from the current reading of the services display. Opening the
 * dialog signals an absent or empty reading; each preparation then brings the print columns up to
 * date, and RemplirLignes derives the mobile columns and lines from them, so it relies on ranks
 * already set. The printable borrows these objects for the run, and ApresImpression releases them.
 */
#include "printing/rapports/FicheimpServiceEnseignant.h"

#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/rapports/LectureServices.h"
#include "printing/rapports/MondeImpressionServices.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

namespace {

constexpr int32_t KHauteurServiceEnseignant = 428;
constexpr int32_t KLignesFixesService = 3;

} // namespace

TFicheimpServiceEnseignant::TFicheimpServiceEnseignant(IMondeImpressionServices& AMonde, QWidget* AProprietaire)
    : TFicheImpRapportLignes(AMonde,
                             {QStringLiteral("ImpServiceEnseignant"), QStringLiteral("Impression des services des enseignants"),
                              QStringLiteral("Services des enseignants"), KHauteurServiceEnseignant, KLignesFixesService},
                             AProprietaire),
      FMonde(AMonde)
{
    const ILectureServices* lecture = FMonde.Lecture();
    // The null test must come first, as the line count is read through the pointer.
    if (!lecture || lecture->NombreLignes() == 0)
        SignalerAucuneDonnee();
    TerminerPanneau();
}

TFicheimpServiceEnseignant::~TFicheimpServiceEnseignant() = default;

void TFicheimpServiceEnseignant::AvantPreparation()
{
    // The world is asked again each time, so changes to the display or the family choice since the
    // last preparation are taken in.
    if (const ILectureServices* lecture = FMonde.Lecture())
        PreparerColonnesServiceEnseignant(FMonde.ColonnesImpression(), FMonde.ColonnesAffichage(), *lecture,
                                          FMonde.FamilleServiceProf());
}

void TFicheimpServiceEnseignant::RemplirLignes(TTableImpressionService& ATable)
{
    const ILectureServices* lecture = FMonde.Lecture();
    // Without a reading the table is left as received and the printable gets no inputs.
    if (!lecture)
        return;
    const TColonnesServiceImp& colonnes = FMonde.ColonnesImpression();
    FMobiles = FairePossede<TColonnesMobilesService>(
        ConstruireColonnesMobiles(colonnes, lecture->Familles(), lecture->JoursFeriesComptes()));
    const TColonneServiceImp* diplome = ColonneService(colonnes, NomColonneSP(TypeColonneSP::Diplome));
    TParametresLignesService p;
    p.LignesParPage = RapportOldListe()->GetOptionsOldImprimable().NombreLignesParPage;
    // Turns a rank counted from 1 into a position one lower: Diplome at rank 4 gives 3, at rank 3
    // gives 2. An absent or unplaced column falls back to 3.
    p.PositionSecondaire = diplome && diplome->Rang > 0 ? int32_t(diplome->Rang) - 1 : 3;
    p.AvecTotaux = true;
    p.LibelleTotaux = TxtOuDefaut(u"EcrImpServiceEnseignantTotaux", QStringLiteral("Totaux"));
    ConstruireLignesService(ATable, *lecture, *FMobiles, p);
    // Passes addresses and not copies, so the table, the columns and FMobiles must stay alive
    // until ApresImpression.
    Imprimable()->Init({&ATable, &colonnes, FMobiles.get(), lecture, FMonde.Couleurs()});
}

void TFicheimpServiceEnseignant::ApresImpression()
{
    // Clears the borrowed pointers before FMobiles is freed; after the reset Mobiles() returns
    // null again.
    Imprimable()->Init({});
    TFicheImpRapportLignes::ApresImpression();
    FMobiles.reset();
}

} // namespace orv
