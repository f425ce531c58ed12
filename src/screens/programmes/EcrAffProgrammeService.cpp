/*
 * Shows the services and lessons of the one selected teacher in a list, and turns what the user
 * does there into calls on FMonde. Actualiser drives it: it reads the access right and the
 * teacher, refills FTable, gives the list its row count, then selects again the lessons of the
 * courses on the sheet. FTable counts its rows from 1, while the grid counts its fixed rows too,
 * so grid rows pass through RangDeRangee, where 0 means no row. FSurRafraichissement is raised
 * while the code itself changes the selection, so that ListeServiceSurSelection does not take this
 * for a user's choice.
 */
#include "screens/programmes/EcrAffProgrammeService.h"

#include "business/programmes/Programmes.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/DureeHintListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/programmes/InfoColonneOVAffProgrammeService.h"
#include "screens/programmes/MondeProgrammes.h"
#include "screens/programmes/SupAffProgramme.h"
#include "screens/programmes/SupAffProgrammeService.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

constexpr int32_t HauteurLigneService = 19;
constexpr int32_t HauteurTitreService = 24;
constexpr int32_t MargeListeService = 4;
// Kept free on the right by DisposerColonnes, so that the columns leave room for the vertical
// scroll bar.
constexpr int32_t LargeurAscenseurService = 16;

// Nom is the key by which EditerCellule and DisposerColonnes recognise a column. Largeur is its
// width at creation; DisposerColonnes replaces it, except for CoursEt, which is left as it stands.
struct TColonneService
{
    const char* Nom;
    int32_t Largeur;
};
constexpr TColonneService ColonnesService[] = {{"Professeur", 50}, {"Matiere", 50}, {"Diplome", 50},
                                               {"Salle", 30},      {"CoursEt", 15}, {"CoursPlace", 50},
                                               {"CoursDuree", 25}, {"CoursContenu", 50}};

// The list keeps more rows than fixed ones while the count of fixed rows changes.
void DefinirLignesFixesService(TSXSkinListe& AListe, int32_t ANombre)
{
    // The row count grows before the fixed count: going to 2 fixed rows with 1 row present, the
    // list first gets 3.
    if (AListe.RowCount() <= ANombre)
        AListe.SetRowCount(ANombre + 1);
    AListe.SetFixedRows(ANombre);
}

} // namespace

// Builds and wires the list but fills nothing: the service rows come with the first Actualiser.
// AMonde is kept by reference and still called by the destructor, so it must outlive the frame;
// AProgrammes must live as long as a programme can be chosen here.
TFicheAffichageProgrammeService::TFicheAffichageProgrammeService(QWidget* AParent, IMondeProgrammes& AMonde,
                                                                 TXiAffichageProgramme& AProgrammes)
    : TSXSkinFrame(AParent), FMonde(AMonde), FProgrammes(AProgrammes),
      FTable(FairePossede<TXiAffichageProgrammeService>(AMonde.Base(), AMonde.TextesServices()))
{
    setObjectName(QStringLiteral("FicheAffichageProgrammeService"));
    FPanelService = new QWidget(this);
    FPanelService->setObjectName(QStringLiteral("PanelService"));
    FTitre = new QLabel(Txt_(u"EcrAffProgrammeTitre"), FPanelService);
    FTitre->setObjectName(QStringLiteral("TitreGeneralProgrammeService"));
    FListeService = FairePossede<TSXSkinListe>(FPanelService).release(); // owned by its panel
    FListeService->setObjectName(QStringLiteral("ListeService"));
    FListeService->SetDefaultRowHeight(HauteurLigneService);
    // The current level also decides how FTable is filled: Actualiser passes it on plus 2, so the
    // starting level 2 gives 4.
    FListeService->SetNombreNiveaux(2);
    FListeService->SetNiveauCourant(2);
    FListeService->Liste()->ShowOzMHint = true;
    // Its hints tell contents, descriptions and documents: they stay until the pointer leaves.
    DefinirDureeHintListe(*FListeService, DureeHintPermanente);
    FListeService->Liste()->SetFixedCols(0);
    ConstruireColonnes();

    FListeService->SurSelection = [this](TSXSkinListe*) { ListeServiceSurSelection(); };
    FListeService->OnBoutonNiveauClick = [this](TSXSkinListe*) { ListeServiceBoutonNiveauClick(); };
    FListeService->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord&) {
        return ListeServiceSurRequeteSuppression();
    };
    // A hint over a fixed row or below the last row gets rank 0 from RangDeRangee; when the table
    // has no row for the rank, the text is empty.
    FListeService->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ARow, QString& ANomCol, int32_t&) -> QString {
        const TypeAffichageProgrammeService* L = FTable->Ligne(RangDeRangee(FListeService->LigneGrilleDuHint(ARow)));
        return L ? TInfoColonneOVAffProgrammeService::TexteCellule(ANomCol, *L) : QString();
    };
    FMonde.MasquerFiche();
}

TFicheAffichageProgrammeService::~TFicheAffichageProgrammeService()
{
    FMonde.MasquerFiche();
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeService, nullptr));
    // Left to Qt, the list would be deleted with the child widgets by the base destructor, after
    // the member FTable is gone. Deleted here, it also leaves its parent panel, which therefore
    // does not delete it again.
    liste.reset();
}

void TFicheAffichageProgrammeService::ConstruireColonnes()
{
    for (const TColonneService& c : ColonnesService)
        FListeService->AjouterColonne(FairePossede<TInfoColonneOVAffProgrammeService>(
            *FTable, QString::fromLatin1(c.Nom), c.Largeur,
            [this](const QString& ANom, int32_t ARow) { EditerCellule(ANom, ARow); }));
}

// Turns a grid row into a table rank. With 2 fixed rows, grid row 2 gives rank 1 and grid row 4
// gives rank 3; grid row 1, or a row past the last one displayed, gives 0.
int32_t TFicheAffichageProgrammeService::RangDeRangee(int32_t ARow) const
{
    const int32_t rang = ARow - FListeService->FixedRows() + 1;
    return rang >= 1 && rang <= FTable->NombreLignesAffichees() ? rang : 0;
}

// Gives 0 for no teacher as well as for several: Actualiser then empties the table, since services
// are listed for a single teacher.
uint32_t TFicheAffichageProgrammeService::ProfesseurCourant() const
{
    const std::vector<uint32_t> professeurs = FMonde.ProfesseursSelectionnes();
    return professeurs.size() == 1 ? professeurs.front() : 0;
}

void TFicheAffichageProgrammeService::Actualiser()
{
    FSurRafraichissement = true;
    FMonde.MasquerFiche();
    // In consultation no association can be removed here.
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    TOzMStringList* grille = FListeService->Liste();
    // Modification stays on in consultation because showing and hiding a service's lessons also
    // goes through the cell edit; EditerCellule itself stops the programme choice.
    grille->SetOzMOptions(consultation ? TOzMOptions(AvecModification) : TOzMOptions(AvecSuppression | AvecModification));
    DefinirLignesFixesService(*FListeService, 2);
    // The access right is read at each refresh, so handlers set by an earlier refresh have to be
    // taken away here, not merely left unset.
    if (consultation) {
        FListeService->SurSuppression = nullptr;
        FListeService->SurAccederInfoFantome = nullptr;
    } else {
        FListeService->SurSuppression = [this](TSXSkinListe*) { ListeServiceSurSuppression(); };
        FListeService->SurAccederInfoFantome = [](TSXSkinListe*, int32_t, int32_t) {
            return Txt_(u"EcrAffProgrammeEleverAssociationCours");
        };
    }
    if (const uint32_t professeur = ProfesseurCourant(); professeur != 0) {
        FTitre->setText(FMonde.NomProfesseur(professeur) + QStringLiteral(" - ") + Txt_(u"EcrAffProgrammeServiceTitre"));
        FTable->Remplir(professeur, FListeService->NiveauCourant() + 2);
    } else {
        FTable->Vider();
    }
    // The order matters: the old selection holds ranks of the former rows, so it is dropped before
    // the new row count is set, and lessons can be selected again only once their rows exist.
    FListeService->DeselectionnerLignes();
    FListeService->InitialiserNombreLignes(FTable->NombreLignesAffichees(), 0);
    ReselectionnerSeancesDeLaFiche();
    DisposerColonnes();
    FSurRafraichissement = false;
}

// Adds to the selection without clearing it, and takes all the lessons of each course on the
// sheet: selecting one lesson thus extends to the others of its course. Both callers raise
// FSurRafraichissement around it.
void TFicheAffichageProgrammeService::ReselectionnerSeancesDeLaFiche()
{
    const std::vector<uint32_t> fiche = FMonde.CoursFiche();
    const std::set<uint32_t> cours(fiche.begin(), fiche.end());
    for (const int32_t rang : FTable->RangsDesSeancesDesCours(cours))
        FListeService->AjouterSelection(uint32_t(rang));
}

// Loads the sheet when the selection holds lessons alone. FCoursSelectionnes is a set, so two
// lessons of one course send its number once. It also takes the course number of service rows,
// even though their presence stops the loading.
void TFicheAffichageProgrammeService::ListeServiceSurSelection()
{
    if (FSurRafraichissement)
        return;
    FMonde.MasquerFiche();
    FCoursSelectionnes.clear();
    // Starts false on an empty selection, which therefore hides the sheet and loads nothing.
    bool queDesSeances = FListeService->NombreLignesSelectionnees() > 0;
    for (int32_t i = 1; i <= FListeService->NombreLignesSelectionnees(); ++i) {
        const TypeAffichageProgrammeService* L = FTable->Ligne(int32_t(FListeService->LigneSelectionnee(i)));
        if (!L)
            continue;
        FCoursSelectionnes.insert(L->NumeroCours);
        if (!L->EstLigneSeance())
            queDesSeances = false;
    }
    // A service row among them: nothing goes to the sheet.
    if (!queDesSeances)
        return;
    FMonde.ChargerFiche(std::vector<uint32_t>(FCoursSelectionnes.begin(), FCoursSelectionnes.end()));
    FSurRafraichissement = true;
    ReselectionnerSeancesDeLaFiche();
    FSurRafraichissement = false;
}

// Works on service rows only; an edit on a lesson or outside the rows does nothing. The content
// cell opens the programme choice, any other cell folds or unfolds the lessons.
void TFicheAffichageProgrammeService::EditerCellule(const QString& ANomColonne, int32_t ARow)
{
    const int32_t rang = RangDeRangee(ARow);
    const TypeAffichageProgrammeService* L = FTable->Ligne(rang);
    if (!L || !L->EstLigneService())
        return;
    // Handled before the access test, so that folding remains possible in consultation. The ranks
    // below the service shift, hence the cleared selection and the new row count.
    if (ANomColonne != QLatin1String("CoursContenu")) {
        FTable->BasculerSeancesDuService(rang);
        FListeService->DeselectionnerLignes();
        FListeService->InitialiserNombreLignes(FTable->NombreLignesAffichees(), 0);
        return;
    }
    if (FMonde.Acces() == TypeAcces::Consultation)
        return;
    if (L->NoPublics.empty()) {
        FMonde.Information(Txt_(u"SupAffCoursPublicVide"), Txt_(u"SupEditeModificationImpossible"));
        return;
    }
    // Copied because L points into FTable, which a refresh set off by the calls on FMonde may
    // refill.
    const TypeAffichageProgrammeService service = *L;
    uint32_t programme = 0;
    if (!FMonde.ChoisirProgramme(FProgrammes, programme))
        return;
    // A chosen number of 0 means no programme: it removes the association if the service has one,
    // and otherwise changes nothing.
    if (programme != 0) {
        (void)FMonde.AssocierService(programme, service.NumeroMatiere, service.NoPublics, service.NoProfesseurs);
    } else if (service.NumeroProgramme != 0) {
        const uint32_t ident = IdentServiceDeRessource(FMonde.Base(), service.NumeroProfesseur, service.NoProfesseurs,
                                                       service.NumeroMatiere, service.NoPublics);
        if (const QString refus = FMonde.DesassocierService(ident); !refus.isEmpty())
            FMonde.Message(refus, QString());
    }
    FMonde.RafraichirAffichageCourant(false);
}

// Looks at the first selected row alone; ListeServiceSurSuppression then filters every selected
// row itself.
bool TFicheAffichageProgrammeService::ListeServiceSurRequeteSuppression()
{
    if (FMonde.Acces() == TypeAcces::Consultation || FListeService->NombreLignesSelectionnees() < 1)
        return false;
    const TypeAffichageProgrammeService* L = FTable->Ligne(int32_t(FListeService->LigneSelectionnee(1)));
    return L && L->EstLigneService() && L->NumeroProgramme != 0;
}

void TFicheAffichageProgrammeService::ListeServiceSurSuppression()
{
    if (FMonde.Acces() == TypeAcces::Consultation)
        return;
    // The rows are copied first and the associations removed afterwards, so the loop on FMonde
    // depends neither on the selection nor on the table staying as they were.
    std::vector<TypeAffichageProgrammeService> services;
    for (int32_t i = 1; i <= FListeService->NombreLignesSelectionnees(); ++i)
        if (const TypeAffichageProgrammeService* L = FTable->Ligne(int32_t(FListeService->LigneSelectionnee(i))))
            if (L->EstLigneService() && L->NumeroProgramme != 0)
                services.push_back(*L);
    QStringList refus;
    for (const TypeAffichageProgrammeService& s : services) {
        const uint32_t ident =
            IdentServiceDeRessource(FMonde.Base(), s.NumeroProfesseur, s.NoProfesseurs, s.NumeroMatiere, s.NoPublics);
        // Services refused for the same reason give one line: three refusals with two distinct
        // texts show two lines.
        if (const QString r = FMonde.DesassocierService(ident); !r.isEmpty() && !refus.contains(r))
            refus << r;
    }
    if (!refus.isEmpty())
        FMonde.Message(refus.join(QLatin1Char('\n')), QString());
    // Refreshes even after a refusal, since other services of the selection may have lost their
    // programme.
    FMonde.RafraichirAffichageCourant(false);
}

void TFicheAffichageProgrammeService::ListeServiceBoutonNiveauClick()
{
    Actualiser();
}

// Fixed rows, lesson rows and the empty area all give 0. The point is first moved from the list's
// coordinates to those of its inner grid, which MouseCoord expects.
int32_t TFicheAffichageProgrammeService::RangServiceAuPoint(int32_t AX, int32_t AY) const
{
    const QPoint p = FListeService->Liste()->mapFrom(FListeService, QPoint(AX, AY));
    const int32_t rang = RangDeRangee(FListeService->Liste()->MouseCoord(p.x(), p.y()).Y);
    const TypeAffichageProgrammeService* L = FTable->Ligne(rang);
    return L && L->EstLigneService() ? rang : 0;
}

bool TFicheAffichageProgrammeService::AssocierProgrammeAuService(uint32_t AProgramme, int32_t ARang)
{
    const TypeAffichageProgrammeService* L = FTable->Ligne(ARang);
    if (!L || !L->EstLigneService() || AProgramme == 0 || FMonde.Acces() == TypeAcces::Consultation)
        return false;
    if (L->NoPublics.empty()) {
        FMonde.Information(Txt_(u"SupAffCoursPublicVide"), Txt_(u"SupEditeModificationImpossible"));
        return false;
    }
    // Unlike EditerCellule, no refresh follows here: the caller gets the result of the association
    // and goes on from there.
    const TypeAffichageProgrammeService service = *L;
    return FMonde.AssocierService(AProgramme, service.NumeroMatiere, service.NoPublics, service.NoProfesseurs);
}

void TFicheAffichageProgrammeService::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFrame::resizeEvent(AEvent);
    FPanelService->setGeometry(rect());
    FTitre->setGeometry(0, 0, width(), HauteurTitreService);
    // In a frame of 400 by 300 the list lies at (4, 28) and measures 392 by 268. The bounds at 0
    // keep a frame smaller than title and margins from giving negative sizes.
    FListeService->setGeometry(MargeListeService, HauteurTitreService + MargeListeService,
                               std::max(0, width() - 2 * MargeListeService),
                               std::max(0, height() - HauteurTitreService - 2 * MargeListeService));
    DisposerColonnes();
}

// Shares the width in 18 units: four columns of 3, then Salle, CoursDuree and CoursContenu with 2
// each. For a list 400 wide and CoursEt at 15, w is 368 and u is 20: the columns get 59 or 39, and
// CoursContenu 39 plus the remainder 8, so 47.
void TFicheAffichageProgrammeService::DisposerColonnes()
{
    const int32_t colEt = FListeService->NumeroColonneParNom(QStringLiteral("CoursEt"));
    const int32_t largeurEt = colEt >= 1 ? FListeService->LargeurColonne(colEt) : 15;
    // The lower bound of 18 keeps u at 1 or more in a very narrow list.
    const int32_t w = std::max(18, FListeService->width() - LargeurAscenseurService - largeurEt - 1);
    const int32_t u = w / 18;
    for (const TColonneService& c : ColonnesService) {
        const QString nom = QString::fromLatin1(c.Nom);
        const int32_t numero = FListeService->NumeroColonneParNom(nom);
        if (numero < 1 || nom == QLatin1String("CoursEt"))
            continue;
        int32_t largeur = 3 * u - 1;
        if (nom == QLatin1String("Salle") || nom == QLatin1String("CoursDuree"))
            largeur = 2 * u - 1;
        else if (nom == QLatin1String("CoursContenu"))
            largeur = 2 * u - 1 + w % 18;
        FListeService->ModifierLargeurColonne(numero, std::max(1, largeur));
    }
}

} // namespace orv
