/*
 * Shows the programmes of the one selected teacher in a list, next to a frame of services, and
 * lets the user create, move, copy, delete and associate them. FTable holds the rows read from the
 * base of FMonde, and the grid's handlers turn a grid row into a rank in that table. An edit is
 * written to the base first; ActualiserProgrammes then refills the table and the grid and selects
 * again from the identifiers in FSelection, since ranks change. A read-only session cannot edit
 * but can still fold and unfold.
 */
#include "screens/programmes/EcrAffProgramme.h"

#include "business/programmes/Programmes.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/DureeHintListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/cursus/Programme.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/mobilier/SXSkinSplitter.h"
#include "controls/socle/CacheImages.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/programmes/EcrAffProgrammeService.h"
#include "screens/programmes/InfoColonneOVAffProgramme.h"
#include "screens/programmes/MondeProgrammes.h"
#include "screens/programmes/SupAffProgramme.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <limits>
#include <set>

namespace orv {

namespace {

// Height of one line of text. DisposerListe multiplies it for a long description: three lines make
// a row of 57.
constexpr int32_t HauteurLigneProgramme = 19;
constexpr int32_t HauteurTitreProgramme = 24;
constexpr int32_t EcartTitreListeProgramme = 6;
constexpr int32_t LargeurMinDescription = 80;
constexpr int32_t TailleMinSplitter = 200;

// Nom is the key of the column. The hints, DisposerListe and EditerNomDuRang look columns up by
// this text, so a name changed here must be changed there as well. A null Hint gives an empty
// title hint.
struct TColonneProgramme
{
    const char* Nom;
    int32_t Largeur;
    const char16_t* Hint;
};
// The columns are added in this order. The width of "Description" is only a start, as
// DisposerListe replaces it.
constexpr TColonneProgramme ColonnesProgramme[] = {{"Deployer", 10, nullptr},
                                                   {"Libelle", 90, nullptr},
                                                   {"Description", 80, nullptr},
                                                   {"NbSeance", 35, u"EcrAffProgrammeSeanceHint"},
                                                   {"OrdreSeance", 62, u"EcrAffProgrammeOrdreHint"},
                                                   {"PJ", 200, nullptr}};

// The list keeps more rows than fixed ones while the count of fixed rows changes.
void DefinirLignesFixes(TSXSkinListe& AListe, int32_t ANombre)
{
    // With 2 fixed rows asked for and only 1 row present, the count first goes to 3.
    if (AListe.RowCount() <= ANombre)
        AListe.SetRowCount(ANombre + 1);
    AListe.SetFixedRows(ANombre);
}

} // namespace

// The order of construction matters: the columns need the list and the table, the services frame
// needs its panel and the table, and EvaluerBoutons comes last because it sets the two move
// buttons.
TFicheAffichageProgramme::TFicheAffichageProgramme(QWidget* AProprietaire, IMondeProgrammes& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KLargeursStandard, false), FMonde(AMonde), FTable(FairePossede<TXiAffichageProgramme>())
{
    setObjectName(QString::fromLatin1(NomClasse));
    FLabelMessageAucuneSelection = new QLabel(Txt_(u"EcrAffProgrammeAucuneSelection"), this);
    FLabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);
    FLabelMessageAucuneSelection->hide();

    FSplitter = FairePossede<TSXSkinSplitter>(Qt::Horizontal, this).release(); // owned by the screen
    FSplitter->setObjectName(QStringLiteral("Splitter"));
    FSplitter->setOpaqueResize(true);
    FPanelProgramme = new QWidget(FSplitter);
    FPanelProgramme->setObjectName(QStringLiteral("PanelProgramme"));
    FPanelProgramme->setMinimumWidth(TailleMinSplitter);
    FTitre = new QLabel(Txt_(u"EcrAffProgrammeTitre"), FPanelProgramme);
    FTitre->setObjectName(QStringLiteral("TitreGeneralProgramme"));
    FListeProgramme = FairePossede<TSXSkinListe>(FPanelProgramme).release(); // owned by its panel
    FListeProgramme->setObjectName(QStringLiteral("ListeProgramme"));
    FListeProgramme->SetDefaultRowHeight(HauteurLigneProgramme);
    FListeProgramme->Liste()->ShowOzMHint = true;
    // Its hints tell contents, descriptions and documents: they stay until the pointer leaves.
    DefinirDureeHintListe(*FListeProgramme, DureeHintPermanente);
    FListeProgramme->Liste()->SetFixedCols(0);
    FListeProgramme->SetAvecBouton(TBoutonListe::Deploiement, true);
    FListeProgramme->SetHintBouton(TBoutonListe::Deploiement, Txt_(u"EcrAffPRogrammeBoutonDeploiement"));
    FPanelService = new QWidget(FSplitter);
    FPanelService->setObjectName(QStringLiteral("PanelService"));
    FPanelService->setMinimumWidth(TailleMinSplitter);
    FSplitter->addWidget(FPanelProgramme);
    FSplitter->addWidget(FPanelService);
    QObject::connect(FSplitter, &QSplitter::splitterMoved, this, [this] { SplitterMoved(); });

    ConstruireColonnes();

    FListeProgramme->SurSelection = [this](TSXSkinListe*) { ListeProgrammeSurSelection(); };
    // Only the left button folds a programme, as the list also has a context menu. The mouse
    // position is turned into a grid row here, and the handler turns that into a rank.
    FListeProgramme->OnMouseUp = [this](TSXSkinListe* AListe, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                        int32_t AY) {
        if (ABouton == Qt::LeftButton)
            ListeProgrammeMouseUp(AListe->Liste()->MouseCoord(AX, AY).Y, false);
    };
    // Ignored while a cell is being edited, since the handler rebuilds the columns and rows under
    // the editor.
    FListeProgramme->OnBoutonDeploiementClick = [this](TSXSkinListe* AListe) {
        if (!SaisieDynamiqueEnCours())
            BoutonDeploiementClick(AListe->EstDeployee());
    };
    // Ranks count from 1 and the list expects a count from 0, so rank 3 is returned as 2 and a
    // text that matches nothing as -1.
    FListeProgramme->SurParseur = [this](TSXSkinListe* AListe, const QString& ATexte) {
        const int32_t rang = FTable->RangDuProgrammeSaisi(FMonde.Base(), ATexte, RangDeRangee(AListe->Liste()->Row()));
        return rang > 0 ? rang - 1 : -1;
    };
    FListeProgramme->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ARow, QString& ANomCol, int32_t&) -> QString {
        // The row of the hint goes through LigneGrilleDuHint before it becomes a rank. A row that
        // holds neither a programme nor a content gives no hint, and neither does a column not
        // named below.
        const TypeAffichageProgramme* L = FTable->Ligne(RangDeRangee(FListeProgramme->LigneGrilleDuHint(ARow)));
        if (!L || L->EstLigneSansProgramme())
            return {};
        if (L->EstLigneContenu()) {
            if (ANomCol == QLatin1String("OrdreSeance"))
                return LibelleSeancesContenu(FMonde.Base(), L->NumeroContenu);
            if (ANomCol == QLatin1String("NbSeance"))
                return QString::number(L->NbSeance);
            if (ANomCol == QLatin1String("Libelle"))
                return L->NomContenu;
            if (ANomCol == QLatin1String("Description"))
                return L->DescrContenu;
            if (ANomCol == QLatin1String("PJ"))
                return NomsDocumentsJointsDuContenu(FMonde.Base(), L->NumeroContenu);
            return {};
        }
        if (ANomCol == QLatin1String("NbSeance"))
            return TexteContenusEtSeances(FMonde.Base(), L->NumeroProgramme);
        if (ANomCol == QLatin1String("Libelle"))
            return L->NomProgramme;
        if (ANomCol == QLatin1String("Description"))
            return TexteServicesDuProgramme(FMonde.Base(), L->NumeroProgramme, true, FMonde.Noms());
        return {};
    };
    // The default background stays unless exactly one programme row is dragged. Over a service row
    // it becomes 0x0000FF00, the place where a drop associates the two; elsewhere over either list
    // it becomes 0x00800000. The pointer is read from the screen because it may be over the other
    // list.
    FListeProgramme->SurAccederCouleursFantome = [this](TSXSkinListe*, int32_t& AFond, int32_t& AForme) {
        AForme = 0x00FFFFFF;
        AFond = 0x000000FF;
        const std::vector<int32_t> rangs = RangsSelectionnes();
        const TypeAffichageProgramme* L = rangs.size() == 1 ? FTable->Ligne(rangs.front()) : nullptr;
        if (!L || !L->EstLigneProgramme())
            return;
        TSXSkinListe* services = FServices->ListeService();
        const QPoint pointServices = services->mapFromGlobal(QCursor::pos());
        if (services->rect().contains(pointServices))
            AFond = FServices->RangServiceAuPoint(pointServices.x(), pointServices.y()) > 0 ? 0x0000FF00 : 0x00800000;
        else if (FListeProgramme->rect().contains(FListeProgramme->mapFromGlobal(QCursor::pos())))
            AFond = 0x00800000;
    };
    // The menu is made anew at each opening because its entries depend on the selection and on the
    // access. When an edit in progress cannot be ended, EntreesMenu gives no entries and the menu
    // stays empty.
    FListeProgramme->PopupContextuel()->OnInitBeforePopup = [this](TSXPopupMenu* AMenu) {
        AMenu->clear();
        for (const TEntreeMenuProgramme& e : EntreesMenu()) {
            if (!e.Visible)
                continue;
            QAction* a = AMenu->addAction(Txt_(e.Cle));
            a->setEnabled(e.Actif);
            QObject::connect(a, &QAction::triggered, AMenu, e.Action);
        }
        AMenu->MenuAdded();
    };

    // Built after the handlers that use it; they run only on user action, when FServices is set.
    FServices = FairePossede<TFicheAffichageProgrammeService>(FPanelService, FMonde, *FTable).release(); // owned by its panel
    FBtnUp = FListeProgramme->AjouterUnBouton(Qt::Vertical, 0);
    FBtnUp->setObjectName(QStringLiteral("BtnUp"));
    FBtnUp->SetGraphic(DonnerImageDepuisCache(QStringLiteral("FlecheVersLeHautPourListe")));
    FBtnUp->OnClick = [this] { DeplacerContenu(-1); };
    FBtnDown = FListeProgramme->AjouterUnBouton(Qt::Vertical, 1);
    FBtnDown->setObjectName(QStringLiteral("BtnDown"));
    FBtnDown->SetGraphic(DonnerImageDepuisCache(QStringLiteral("FlecheVersLeBasPourListe")));
    FBtnDown->OnClick = [this] { DeplacerContenu(1); };
    EvaluerBoutons();
}

TFicheAffichageProgramme::~TFicheAffichageProgramme()
{
    // The columns and the services frame reach the table: they go first.
    Possede<TSXSkinListe> liste(std::exchange(FListeProgramme, nullptr));
    // Left to Qt, the two widgets would be deleted with the base class, after the member FTable is
    // gone. Deleting them here also takes them out of their parent's children, so they are not
    // deleted a second time.
    liste.reset();
    Possede<TFicheAffichageProgrammeService> services(std::exchange(FServices, nullptr));
    services.reset();
}

// Asked of FMonde at each call and not kept, so a change of access is followed at the next action
// or set-up.
bool TFicheAffichageProgramme::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

// Tries to close the cell being edited. The callers give up when this returns true, because their
// work would rebuild the list under an editor still open.
bool TFicheAffichageProgramme::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

int32_t TFicheAffichageProgramme::RangDeRangee(int32_t ARow) const
{
    // Grid rows count from 0 and include the fixed ones, ranks count from 1. With 2 fixed rows,
    // row 2 is rank 1 and row 1 gives 0, which stands for no row; so does a row past the last one
    // shown.
    const int32_t rang = ARow - FListeProgramme->FixedRows() + 1;
    return rang >= 1 && rang <= FTable->NombreLignesAffichees() ? rang : 0;
}

std::vector<int32_t> TFicheAffichageProgramme::RangsSelectionnes() const
{
    std::vector<int32_t> rangs;
    for (int32_t i = 1; i <= FListeProgramme->NombreLignesSelectionnees(); ++i)
        rangs.push_back(int32_t(FListeProgramme->LigneSelectionnee(i)));
    // Put in display order, so that what is done to a selection does not depend on the order of
    // the clicks.
    std::sort(rangs.begin(), rangs.end());
    return rangs;
}

// ---- building

void TFicheAffichageProgramme::ConstruireColonnes()
{
    // The session access decides, at each set-up, the creation row, the deletion and the ghost.
    const bool consultation = Consultation();
    TOzMStringList* grille = FListeProgramme->Liste();
    TOzMOptions options = AvecMultiSelec | AvecModification;
    if (!consultation)
        options |= AvecCreation | AvecSuppression;
    grille->SetOzMOptions(options);
    // Both branches set the same things, because a set-up can follow one made under the other
    // access: handlers and creation texts left from an editing session must be taken away.
    if (consultation) {
        FListeProgramme->SurSuppression = nullptr;
        FListeProgramme->SurAccederInfoFantome = nullptr;
        grille->LibelleCreationCourt.clear();
        grille->LibelleCreationLong.clear();
    } else {
        // The list reports two gestures through this one handler: the delete key, which deletes
        // the selection, and a drag released somewhere, whose meaning depends on the place of the
        // pointer.
        FListeProgramme->SurSuppression = [this](TSXSkinListe* AListe) {
            if (AListe->Liste()->SuppressionClavier)
                Supprimer();
            else
                ListeProgrammeSurSuppression(QCursor::pos());
        };
        FListeProgramme->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            const TypeAffichageProgramme* L = FTable->Ligne(RangDeRangee(ARow));
            return !L ? QString() : L->EstLigneContenu() ? L->NomContenu : L->NomProgramme;
        };
        grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
        grille->LibelleCreationLong = Txt_(u"EcrAffProgrammeCliquezProgramme");
    }
    (void)FListeProgramme->SupprimerColonnes(false);
    // The former columns are gone, so each set-up goes back to the widths of ColonnesProgramme.
    // DisposerListe has to run afterwards to give "Description" its real width, as
    // ActualiserProgrammes does through Disposer.
    for (const TColonneProgramme& c : ColonnesProgramme)
        FListeProgramme->AjouterColonne(FairePossede<TInfoColonneOVAffProgramme>(TParametresColonneAffProgramme{
            *FTable, *FListeProgramme, FMonde, false, QString::fromLatin1(c.Nom), c.Largeur,
            c.Hint ? Txt_(c.Hint) : QString()}));
}

// ---- display frame

void TFicheAffichageProgramme::Disposer()
{
    FLabelMessageAucuneSelection->setGeometry(0, height() / 2, width(), HauteurTitreProgramme);
    FSplitter->setGeometry(rect());
    const int32_t sauvee = FMonde.LargeurPanelProgramme();
    // A saved width is used only if it leaves more than 5 pixels to the services. In a frame 900
    // wide, 700 is kept, while 896 or no saved width gives two thirds, 600.
    const int32_t largeur = sauvee > 0 && sauvee < width() - 5 ? sauvee : width() * 2 / 3;
    // Blocked so that this placing cannot reach SplitterMoved, which would save the computed width
    // as if the user had chosen it.
    FSplitter->blockSignals(true);
    FSplitter->setSizes({largeur, std::max(0, width() - largeur)});
    FSplitter->blockSignals(false);
    // From here the sizes are those of the panels, so this must follow setSizes.
    FTitre->setGeometry(0, 0, FPanelProgramme->width(), HauteurTitreProgramme);
    FListeProgramme->setGeometry(0, HauteurTitreProgramme + EcartTitreListeProgramme, FPanelProgramme->width(),
                                 std::max(0, FPanelProgramme->height() - HauteurTitreProgramme - EcartTitreListeProgramme));
    FServices->setGeometry(FPanelService->rect());
    DisposerListe();
}

void TFicheAffichageProgramme::SplitterMoved()
{
    // Saves the width the user has just given, then places the contents again. It does not call
    // Disposer, which would set the splitter itself in the middle of the drag.
    FMonde.DefinirLargeurPanelProgramme(FPanelProgramme->width());
    FTitre->setGeometry(0, 0, FPanelProgramme->width(), HauteurTitreProgramme);
    FListeProgramme->setGeometry(0, HauteurTitreProgramme + EcartTitreListeProgramme, FPanelProgramme->width(),
                                 std::max(0, FPanelProgramme->height() - HauteurTitreProgramme - EcartTitreListeProgramme));
    FServices->setGeometry(FPanelService->rect());
    DisposerListe();
}

void TFicheAffichageProgramme::DisposerListe()
{
    // "Description" takes what the other columns leave.
    const int32_t colDescription = FListeProgramme->NumeroColonneParNom(QStringLiteral("Description"));
    // Column numbers start at 1; a lower value means that the list has no such column.
    if (colDescription < 1)
        return;
    int32_t autres = 0;
    for (const TColonneProgramme& c : ColonnesProgramme)
        if (const int32_t n = FListeProgramme->NumeroColonneParNom(QString::fromLatin1(c.Nom)); n >= 1 && n != colDescription)
            autres += FListeProgramme->LargeurColonne(n);
    // With the widths of ColonnesProgramme the other columns take 397. A list 700 wide leaves 297
    // less the right-hand panel; one 450 wide would leave less than 47, so the minimum of 80
    // applies.
    const int32_t largeur = std::max(LargeurMinDescription, FListeProgramme->width() - TSXSkinListe::Dimensions().LargeurPanelDroite
                                                                 - autres - 6);
    FListeProgramme->ModifierLargeurColonne(colDescription, largeur);
    // A description that needs more lines than one row gets as many rows' height.
    const QFontMetrics metriques(FListeProgramme->Liste()->font());
    const int32_t fixes = FListeProgramme->FixedRows();
    for (int32_t rang = 1; rang <= FTable->NombreLignesAffichees(); ++rang) {
        const TypeAffichageProgramme* L = FTable->Ligne(rang);
        int32_t lignes = 1;
        if (L && L->EstLigneContenu() && !L->DescrContenu.isEmpty())
            lignes = std::max<int32_t>(
                1, int32_t(TSXInfoColonneClientGraphique::DecomposerTexteAvecRetourChariot(L->DescrContenu, largeur - 4,
                                                                                           metriques)
                               .size()));
        const int32_t hauteur = lignes * HauteurLigneProgramme;
        // The reverse of RangDeRangee: with 2 fixed rows, rank 1 is grid row 2. A row is only made
        // taller here, and a greater height already set is kept.
        if (FListeProgramme->RowHeights(fixes + rang - 1) < hauteur)
            FListeProgramme->SetRowHeights(fixes + rang - 1, hauteur);
    }
}

void TFicheAffichageProgramme::Sortir()
{
    // FSelection is kept, so the same rows can be selected again when the screen is next filled.
    FTable->Vider();
}

void TFicheAffichageProgramme::ActualiserCadre(bool)
{
    ActualiserProgrammes();
}

void TFicheAffichageProgramme::ActualiserProgrammes()
{
    // Makes ListeProgrammeSurSelection ignore the selection changes made below. Otherwise
    // deselecting the rows could save an empty selection before ReselectionnerEnregistres has read
    // the old one.
    FSurRafraichissement = true;
    ConstruireColonnes();
    const std::vector<uint32_t> professeurs = FMonde.ProfesseursSelectionnes();
    FUnSeulProfesseur = professeurs.size() == 1;
    if (FUnSeulProfesseur) {
        FTable->Remplir(FMonde.Base(), professeurs);
        // Two fixed rows when editing, the titles and the creation row; the titles alone in a
        // read-only session.
        DefinirLignesFixes(*FListeProgramme, Consultation() ? 1 : 2);
        FLabelMessageAucuneSelection->hide();
        FSplitter->show();
        FTitre->setText(FMonde.NomProfesseur(professeurs.front()) + QStringLiteral(" - ") + Txt_(u"EcrAffProgrammeTitre"));
    } else {
        FTable->Vider();
        // With no teacher, or several, a new programme would have no single owner, so creation is
        // taken away. This must follow ConstruireColonnes, which has just set the options.
        FListeProgramme->Liste()->SetOzMOptions(FListeProgramme->Liste()->OzMOptions() & ~AvecCreation);
        DefinirLignesFixes(*FListeProgramme, 1);
        FSplitter->hide();
        FLabelMessageAucuneSelection->show();
    }
    FListeProgramme->DeselectionnerLignes();
    // The rows must exist before they are selected again, and before Disposer sets their heights.
    FListeProgramme->InitialiserNombreLignes(FTable->NombreLignesAffichees(), 0);
    ReselectionnerEnregistres();
    Disposer();
    FServices->Actualiser();
    FSurRafraichissement = false;
    // Called by hand because the selection changes above were ignored.
    EvaluerBoutons();
}

void TFicheAffichageProgramme::ReselectionnerEnregistres()
{
    // A saved row that is no longer shown is passed over but stays in FSelection, so it is
    // selected again if it comes back before the user selects something else.
    for (const auto& [programme, contenu] : FSelection)
        if (const int32_t rang = FTable->RangDe(programme, contenu); rang > 0 && rang <= FTable->NombreLignesAffichees())
            FListeProgramme->AjouterSelection(uint32_t(rang));
}

// Keeps the programme and content identifiers and not the ranks, which change at each refill. A
// programme row is kept with content 0.
void TFicheAffichageProgramme::EnregistrerSelection()
{
    FSelection.clear();
    for (const int32_t rang : RangsSelectionnes())
        if (const TypeAffichageProgramme* L = FTable->Ligne(rang))
            FSelection.emplace_back(L->NumeroProgramme, L->NumeroContenu);
}

// Adds to the grid and to FSelection without clearing either, so callers clear both first. The
// table must already be refilled, or RangDe would search the old rows.
void TFicheAffichageProgramme::SelectionnerLigne(uint32_t AProgramme, uint32_t AContenu)
{
    if (const int32_t rang = FTable->RangDe(AProgramme, AContenu); rang > 0) {
        FListeProgramme->AjouterSelection(uint32_t(rang));
        FSelection.emplace_back(AProgramme, AContenu);
    }
}

void TFicheAffichageProgramme::EvaluerBoutons()
{
    bool haut = false;
    bool bas = false;
    const std::vector<int32_t> rangs = RangsSelectionnes();
    if (!Consultation() && rangs.size() == 1)
        if (const TypeAffichageProgramme* L = FTable->Ligne(rangs.front())) {
            // Orders start at 1, and a row with order 0 cannot move. Of three contents, the first
            // can only go down, the second both ways and the third only up.
            haut = L->NoOrdre >= 2;
            bas =
                L->NoOrdre != 0 && uint32_t(L->NoOrdre) != NombreContenusDuProgramme(FMonde.Base(), L->NumeroProgramme);
        }
    FBtnUp->setEnabled(haut);
    FBtnDown->setEnabled(bas);
}

// ---- handlers

void TFicheAffichageProgramme::ListeProgrammeSurSelection()
{
    if (FSurRafraichissement)
        return;
    EvaluerBoutons();
    EnregistrerSelection();
}

void TFicheAffichageProgramme::ListeProgrammeMouseUp(int32_t ARow, bool ADoubleClic)
{
    if (ADoubleClic)
        return;
    const TypeAffichageProgramme* L = FTable->Ligne(RangDeRangee(ARow));
    // Only a programme row folds; a click on a content, the titles or the creation row does
    // nothing here.
    if (!L || !L->EstLigneProgramme())
        return;
    // The user's own display: open in consultation too; a refusal shows what the base holds.
    (void)ModifierDeploiementProgramme(FMonde.Base(), L->NumeroProgramme, !ProgrammeEstDeploye(FMonde.Base(), L->NumeroProgramme));
    FMonde.RafraichirAffichageCourant(false);
}

void TFicheAffichageProgramme::BoutonDeploiementClick(bool ADeploye)
{
    // The numbers are gathered before any change to the base, each once. The loop runs over
    // NombreLignes, so programmes in rows not displayed are included.
    std::set<uint32_t> programmes;
    for (int32_t rang = 1; rang <= FTable->NombreLignes(); ++rang)
        if (const TypeAffichageProgramme* L = FTable->Ligne(rang); L && L->EstLigneProgramme())
            programmes.insert(L->NumeroProgramme);
    // The user's own display: a refusal shows what the base holds once redrawn below.
    for (const uint32_t p : programmes)
        (void)ModifierDeploiementProgramme(FMonde.Base(), p, ADeploye);
    ActualiserProgrammes();
}

void TFicheAffichageProgramme::DeplacerContenu(int32_t ADelta)
{
    if (Consultation() || TerminerSaisie())
        return;
    const std::vector<int32_t> rangs = RangsSelectionnes();
    if (rangs.size() != 1)
        return;
    const TypeAffichageProgramme* L = FTable->Ligne(rangs.front());
    if (!L || !L->EstLigneContenu())
        return;
    // Copied now, because ActualiserProgrammes refills the table and L must not be used after it.
    const uint32_t programme = L->NumeroProgramme;
    const uint32_t contenu = L->NumeroContenu;
    const int32_t ordre = L->NoOrdre + ADelta;
    // Moving the first content up gives 1 - 1 = 0, which is not a place, so nothing is written. At
    // the other end, the button and the menu entry are disabled on the last content.
    if (ordre > 0) {
        if (const TStatut deplace = ModifierNoOrdreContenuProgramme(FMonde.Base(), contenu, ordre, true); !deplace)
            FMonde.Message(MessageOuSansRaison(deplace), QString());
    }
    ActualiserProgrammes();
    // The content has a new rank, so it is found again by its identifiers once the table is
    // refilled. Selecting it before the refill would mark the row of another content.
    FListeProgramme->DeselectionnerLignes();
    FSelection.clear();
    SelectionnerLigne(programme, contenu);
    EvaluerBoutons();
}

// ATag tells where and how many: 0 adds one content at the end, 1 puts one at the place of the
// selected content, 2 asks for a number first.
void TFicheAffichageProgramme::AjouterContenus(int32_t ATag)
{
    if (Consultation() || TerminerSaisie())
        return;
    const std::vector<int32_t> rangs = RangsSelectionnes();
    if (rangs.size() != 1)
        return;
    // Stays 1 unless ATag is 2. The entry is limited to 1 up to NombreMaxContenusCrees, and a
    // cancelled entry creates nothing.
    int32_t nombre = 1;
    if (ATag == 2
        && !FMonde.SaisirNombre(Txt_(u"EcrAffProgrammeTitreCreationNbContenu"), Txt_(u"EcrAffProgrammeLibelleCreationNbContenu"),
                                nombre, 1, NombreMaxContenusCrees))
        return;
    // Read after the question has been answered, so no pointer into the table is held while the
    // dialog is open.
    const TypeAffichageProgramme* L = FTable->Ligne(rangs.front());
    if (!L || L->EstLigneSansProgramme())
        return;
    const int32_t ordre = L->NoOrdre;
    const uint32_t programme = L->NumeroProgramme;
    // The user's own display: a refusal leaves the programme folded, its new contents still made.
    if (!ProgrammeEstDeploye(FMonde.Base(), programme))
        (void)ModifierDeploiementProgramme(FMonde.Base(), programme, true);
    const TStatutOu<std::vector<uint32_t>> creation =
        CreerXNouveauxContenusProgramme(FMonde.Base(), programme, nombre, Txt_(u"SupConstNouveau1"));
    if (!creation)
        FMonde.Message(MessageOuSansRaison(creation.Statut()), QString());
    // Redrawn even though nothing was created, because the programme may have been unfolded just
    // above.
    if (!creation || creation.Valeur().empty()) {
        ActualiserProgrammes();
        return;
    }
    const std::vector<uint32_t>& crees = creation.Valeur();
    // With A 1, B 2, C 3 and the new D 4, adding above B first gives B 3, C 4, D 5, then D takes
    // 2: A, D, B, C. A programme row has order 0 and leaves the new content at the end.
    if (ATag == 1 && ordre > 0) {
        // Every content from that order on moves one place down, the new one takes the order;
        // refused, it stays last and the user is told why.
        DecalerOrdresContenusAPartirDe(FMonde.Base(), programme, ordre);
        if (const TStatut place = ModifierNoOrdreContenuProgramme(FMonde.Base(), crees.front(), ordre, false); !place)
            FMonde.Message(MessageOuSansRaison(place), QString());
    }
    // The first refill lets RangDe find the new content so that it can be selected; the second
    // redraws with that selection, and the rank for the editor is looked up only after it. When
    // several contents are created, only the first is selected and opened.
    ActualiserProgrammes();
    FListeProgramme->DeselectionnerLignes();
    FSelection.clear();
    SelectionnerLigne(programme, crees.front());
    ActualiserProgrammes();
    EditerNomDuRang(FTable->RangDe(programme, crees.front()));
}

void TFicheAffichageProgramme::EditerNomDuRang(int32_t ARang)
{
    // A rank past the displayed rows has no cell to open.
    if (ARang <= 0 || ARang > FTable->NombreLignesAffichees())
        return;
    TOzMStringList* grille = FListeProgramme->Liste();
    const int32_t rangee = grille->FixedRows() + ARang - 1;
    // The row is brought into view first: a press outside the view would fall on another row.
    const int32_t visibles = grille->VisibleRowCount();
    // With a top row of 5 and 10 visible rows, rows 5 to 14 are in view and row 15 makes the grid
    // scroll. A view too low for one full row counts as one.
    if (rangee < grille->TopRow() || rangee >= grille->TopRow() + std::max(1, visibles))
        grille->SetTopRow(std::max(grille->FixedRows(), rangee));
    // The displayed position counts from 1 and CellRect from 0. The position is asked for because
    // the displayed order of the columns can differ from their numbers.
    const int32_t colLibelle = grille->PositionAfficheeColonne(FListeProgramme->NumeroColonneParNom(QStringLiteral("Libelle"))) - 1;
    const QRect cellule = grille->CellRect(std::max(0, colLibelle), rangee);
    if (cellule.isEmpty())
        return;
    // Opens the editor the way a user would, by a double click just inside the name cell.
    // sendEvent handles the event before it returns, so a local event is enough.
    const QPointF point(cellule.left() + 6, cellule.top() + 5);
    QMouseEvent evenement(QEvent::MouseButtonDblClick, point, grille->viewport()->mapToGlobal(point), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grille->viewport(), &evenement);
}

void TFicheAffichageProgramme::Dupliquer()
{
    if (Consultation() || TerminerSaisie())
        return;
    // Two passes over the selection: all the programmes must be known before the contents are
    // looked at, or a content could not be matched to a selected programme.
    std::vector<uint32_t> programmes;
    std::vector<uint32_t> contenus;
    for (const int32_t rang : RangsSelectionnes())
        if (const TypeAffichageProgramme* L = FTable->Ligne(rang)) {
            if (L->EstLigneProgramme())
                programmes.push_back(L->NumeroProgramme);
        }
    for (const int32_t rang : RangsSelectionnes())
        if (const TypeAffichageProgramme* L = FTable->Ligne(rang); L && L->EstLigneContenu())
            // A content of a programme copied goes with it.
            if (std::find(programmes.begin(), programmes.end(), L->NumeroProgramme) == programmes.end())
                contenus.push_back(L->NumeroContenu);
    (void)DupliquerProgrammes(FMonde.Base(), programmes);
    (void)DupliquerContenusProgramme(FMonde.Base(), contenus);
    FListeProgramme->DeselectionnerLignes();
    FSelection.clear();
    ActualiserProgrammes();
    // Selected after the redraw, when the table has the current ranks; content 0 stands for the
    // row of the programme itself.
    for (const uint32_t p : programmes)
        SelectionnerLigne(p, 0);
    for (const uint32_t c : contenus)
        SelectionnerLigne(ProgrammeDuContenu(FMonde.Base(), c), c);
}

void TFicheAffichageProgramme::Supprimer()
{
    if (Consultation())
        return;
    std::vector<uint32_t> programmes;
    std::vector<uint32_t> contenus;
    // One associated programme in the selection is enough to put the warning above the question.
    bool associe = false;
    for (const int32_t rang : RangsSelectionnes())
        if (const TypeAffichageProgramme* L = FTable->Ligne(rang)) {
            if (L->EstLigneProgramme()) {
                programmes.push_back(L->NumeroProgramme);
                associe = associe || ProgrammeAUnServiceAssocie(FMonde.Base(), L->NumeroProgramme);
            } else if (L->EstLigneContenu()) {
                contenus.push_back(L->NumeroContenu);
            }
        }
    // A selection with neither programme nor content asks no question.
    if (programmes.empty() && contenus.empty())
        return;
    QString question = Txt_(u"EcrAffProgrammeVoulezVousSupprimerLeContenuSelec");
    if (associe)
        question = Txt_(u"EcrAffProgrammeCertainsProgrammeOccupee") + QLatin1Char('\n') + question;
    if (!FMonde.Confirmer(question))
        return;
    // A content selected together with its programme is in both lists; contents go first, while
    // their programme still exists. The two results are kept apart, so a refusal of one does not
    // stop the other.
    const TStatut contenusSupprimes = SupprimerContenusProgramme(FMonde.Base(), contenus);
    const TStatut programmesSupprimes = SupprimerProgrammes(FMonde.Base(), programmes);
    // Cleared before the redraw, which would otherwise look for the deleted rows.
    FListeProgramme->DeselectionnerLignes();
    FSelection.clear();
    FMonde.RafraichirAffichageCourant(false);
    ActualiserProgrammes();
    // What could not be deleted is still there: the user is told once, by the names left.
    if (!contenusSupprimes || !programmesSupprimes) {
        // Only names still in the base are listed: of three contents with one refused, the message
        // gives one name. If nothing is left, no message is shown, whatever the results say.
        QStringList restes;
        for (const uint32_t c : contenus)
            if (FMonde.Base().XiProgrammeContenu()->Existe(c))
                restes << NomContenuProgramme(FMonde.Base(), c);
        for (const uint32_t p : programmes)
            if (FMonde.Base().XiProgramme()->Existe(p))
                restes << NomProgramme(FMonde.Base(), p);
        restes.removeDuplicates();
        // Then the service's reasons, each once.
        QStringList raisons;
        AjouterRaisonDistincte(raisons, RaisonDonnee(contenusSupprimes));
        AjouterRaisonDistincte(raisons, RaisonDonnee(programmesSupprimes));
        if (!restes.isEmpty())
            FMonde.Message(TexteAvecRaison(Txt_(u"EcrAffProgrammeSuppressionImpossible") + QLatin1Char('\n')
                                               + restes.join(QStringLiteral(", ")),
                                           raisons.join(QStringLiteral("\r\n"))),
                           QString());
    }
}

void TFicheAffichageProgramme::EnleverAssociations()
{
    if (Consultation() || TerminerSaisie())
        return;
    for (const int32_t rang : RangsSelectionnes())
        if (const TypeAffichageProgramme* L = FTable->Ligne(rang); L && L->EstLigneProgramme())
            if (!EnleverServicesAssociesProgramme(FMonde.Base(), L->NumeroProgramme))
                FMonde.Information(Txt_(u"EcrAffProgrammeEnleverServiceAssocie"), QString());
    // Redrawn only after the loop, because the ranks and rows read in it belong to the present
    // table. Each refused programme gives its own message and the loop goes on.
    ActualiserProgrammes();
}

void TFicheAffichageProgramme::ToutSelectionner()
{
    FListeProgramme->DeselectionnerLignes();
    FSelection.clear();
    // Runs over the displayed rows only; rows the table holds without showing them stay out of the
    // selection.
    for (int32_t rang = 1; rang <= FTable->NombreLignesAffichees(); ++rang) {
        FListeProgramme->AjouterSelection(uint32_t(rang));
        const TypeAffichageProgramme* L = FTable->Ligne(rang);
        FSelection.emplace_back(L->NumeroProgramme, L->NumeroContenu);
    }
    FListeProgramme->update();
    EvaluerBoutons();
}

void TFicheAffichageProgramme::ListeProgrammeSurSuppression(const QPoint& AGlobal)
{
    if (Consultation())
        return;
    TSXSkinListe* services = FServices->ListeService();
    // The drop point is in screen coordinates and has to be put in those of the services list,
    // which is another widget.
    const QPoint point = services->mapFromGlobal(AGlobal);
    if (services->isVisible() && services->rect().contains(point)) {
        // A drop on the services: one programme row on a service row associates them.
        const std::vector<int32_t> rangs = RangsSelectionnes();
        const TypeAffichageProgramme* L = rangs.size() == 1 ? FTable->Ligne(rangs.front()) : nullptr;
        const int32_t service = FServices->RangServiceAuPoint(point.x(), point.y());
        if (L && L->EstLigneProgramme() && service > 0 && FServices->AssocierProgrammeAuService(L->NumeroProgramme, service))
            ActualiserProgrammes();
        // A drop on the services never deletes, even when it falls outside a service row or the
        // selection is not a single programme. A drop anywhere else goes on to Supprimer, which
        // asks first.
        return;
    }
    Supprimer();
}

std::vector<TEntreeMenuProgramme> TFicheAffichageProgramme::EntreesMenu()
{
    if (TerminerSaisie())
        return {};
    const bool modification = !Consultation();
    const std::vector<int32_t> rangs = RangsSelectionnes();
    // Null when no row or several rows are selected, which hides the entries that act on one row.
    const TypeAffichageProgramme* une = rangs.size() == 1 ? FTable->Ligne(rangs.front()) : nullptr;
    const bool unContenu = une && une->EstLigneContenu();
    bool unProgramme = false;
    // One programme anywhere in the selection is enough to offer removing the associations;
    // EnleverAssociations skips the other rows.
    for (const int32_t r : rangs)
        if (const TypeAffichageProgramme* L = FTable->Ligne(r); L && L->EstLigneProgramme())
            unProgramme = true;
    // Each entry gives its text key, whether it is shown, whether it is enabled and its action. A
    // read-only session still sees the entries, all disabled. In the two move entries, unContenu
    // is tested before une is read, since une may be null.
    return {
        {u"SupConstToutSelectionner", true, modification, [this] { ToutSelectionner(); }},
        {u"SupConstDupliquer1", true, modification, [this] { Dupliquer(); }},
        {u"EcrMenusSupprimerCours", true, modification, [this] { Supprimer(); }},
        {u"EcrAffProgrammeEleverToutesAssociationCours", unProgramme, modification, [this] { EnleverAssociations(); }},
        {u"EcrAffProgrammeAjouterUnContenu", une != nullptr, modification, [this] { AjouterContenus(0); }},
        {u"EcrAffProgrammeAjouterUnContenuDessus", unContenu, modification, [this] { AjouterContenus(1); }},
        {u"EcrAffProgrammeAjouterPlusieursContenu", une != nullptr, modification, [this] { AjouterContenus(2); }},
        {u"EcrAffProgrammeMenuPopupInversionAvant", unContenu, modification && unContenu && une->NoOrdre != 1,
         [this] { DeplacerContenu(-1); }},
        {u"EcrAffProgrammeMenuPopupInversionApres", unContenu,
         modification && unContenu
             && uint32_t(une->NoOrdre) != NombreContenusDuProgramme(FMonde.Base(), une->NumeroProgramme),
         [this] { DeplacerContenu(1); }},
    };
}

} // namespace orv
