/*
 * Shows the weekly follow-up as two stacked lists with the same columns, the weeks above and their
 * totals below, under a title bar with a settings button. The figures, column set and texts come
 * from FSuivi, which the frame owns; the lists hold only row counts and call back into Dessiner to
 * paint each cell. ActualiserCadre rebuilds everything in a fixed order, while
 * InitialiserLignesSuivi renews rows, totals and layout after an edit. The selected rows feed the
 * totals and choose the week of the detail. Inputs and dialogs can outlive the frame, so the code
 * that follows them checks before touching a member.
 */
#include "screens/cfa/FicheSuiviHebdomadaireCFA.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cfa/InfoColonneSuiviHebdomadaireCFA.h"
#include "screens/listes/edition/SaisieCelluleListe.h"
#include "values/temps/CustomTime.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <algorithm>

namespace orv {

using C = TypeColonneSuiviCFA;

namespace {

// Pixels and colours of the screen (0x00BBGGRR).
constexpr int KSuiviHauteurTitre = 22;
constexpr int KSuiviEcartTitre = 6;
constexpr int KSuiviTailleBouton = 16;
constexpr int KSuiviHauteurMessage = 32;
constexpr int KSuiviBandeMois = 15;
constexpr int32_t KSuiviRouge = 0x000000FF;
constexpr int32_t KSuiviMoisRealise = 9568145;   // RGB 145, 255, 145
constexpr int32_t KSuiviMoisAVenir = 13158600;   // RGB 200, 200, 200
constexpr int32_t KSuiviApportMax = 50000000;

// Puts red in the low byte, the order the canvas colours use: RGB 255, 128, 0 gives 255 + 128 *
// 256 = 33023, or 0x000080FF.
int32_t VersBGRSuivi(const QColor& ACouleur)
{
    return ACouleur.red() | (ACouleur.green() << 8) | (ACouleur.blue() << 16);
}

bool ColonneDetailSuivi(C AGenre)
{
    // A column leads to a detail of courses exactly when its definition names a SousFamille;
    // CliquerCellule tests the same field, so the cursor and the click agree.
    return DefinitionColonneSuiviCFA(AGenre).SousFamille != nullptr;
}

} // namespace

TFicheSuiviHebdomadaireCFA::TFicheSuiviHebdomadaireCFA(QWidget* AProprietaire, IMondeSuiviHebdomadaireCFA& AMonde)
    : TImplFrameAffichageFixe(AProprietaire), FSuivi(FairePossede<TSuiviHebdomadaireCFA>(AMonde))
{
    setObjectName(QString::fromLatin1(NomClasse));

    FPanelSuivi = new QWidget(this); // owned by the screen
    FPanelSuivi->setObjectName(QStringLiteral("PanelSuiviHebdomadaireCFA"));
    FMessage = new QLabel(FPanelSuivi); // owned by the panel
    FMessage->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    FMessage->setAlignment(Qt::AlignCenter);
    QFont gras = FMessage->font();
    gras.setBold(true);
    FMessage->setFont(gras);
    FMessage->setText(Txt_(u"EcrAffSuiviHebdomadaireCFAAucuneSelection"));
    FMessage->hide();

    FPanelFenetre = new QWidget(FPanelSuivi); // owned by the panel
    FPanelFenetre->setObjectName(QStringLiteral("PanelFenetreSuiviHebdomadaireCFA"));
    FListeSemaines = FairePossede<TSXSkinListe>(FPanelFenetre).release(); // owned by the panel
    FListeSemaines->setObjectName(QStringLiteral("ListeSuiviHebdomadaireCFA"));
    FListeSemaines->Liste()->SetOzMOptions(AvecMultiSelec | AvecModification);
    FListeSemaines->Liste()->ShowOzMHint = true;
    FListeSemaines->SetScrollBars(TScrollStyle::ssVertical);
    FListeSemaines->SetDefaultRowHeight(Dimensions.HauteurLigne);
    FListeSemaines->LibelleExtraction().Automatique = false;
    FListeTotaux = FairePossede<TSXSkinListe>(FPanelFenetre).release(); // owned by the panel
    FListeTotaux->setObjectName(QStringLiteral("ListeTotauxSuiviHebdomadaireCFA"));
    FListeTotaux->Liste()->SetOzMOptions(0);
    FListeTotaux->SetScrollBars(TScrollStyle::ssVertical);
    FListeTotaux->SetDefaultRowHeight(Dimensions.HauteurLigne);
    // No count under the lists: the totals list carries the horizontal scroll bar alone.
    for (TSXSkinListe* liste : {FListeSemaines, FListeTotaux}) {
        liste->LibelleExtraction().Automatique = false;
        liste->LibelleSelection().Automatique = false;
        liste->LibelleExtraction().SetVisible(false);
        liste->LibelleSelection().SetVisible(false);
        liste->EvaluerPanneaux();
    }

    FPanelTitre = new QWidget(FPanelSuivi); // owned by the panel
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreSuiviHebdomadaireCFA"));
    FTitre = new QLabel(FPanelTitre); // owned by the panel
    FTitre->setFont(gras);
    FBtnParam = FairePossede<TSXFlatBoutonImage>(FPanelTitre).release(); // owned by the panel
    FBtnParam->setObjectName(QStringLiteral("BtnParam"));
    FBtnParam->setToolTip(Txt_(u"EcrParamSuiviHebdomadaireCFAParametresDuRealise"));
    FBtnParam->OnClick = [this] {
        // An input in progress is ended first; when the call answers true the click stops there
        // and the settings are not opened.
        if (!TerminerSaisieDynamique(false))
            BtnParamClick();
    };

    FCouleurRealise = FListeSemaines->JeuxCouleurs().CouleurLegere;

    FListeSemaines->SurSelection = [this](TSXSkinListe*) { ListeSurSelection(); };
    // The figures of the first teacher computed afresh before each painting pass.
    FListeSemaines->SurAccederAuPremier = [this](TSXSkinListe*, const TListCoord&) {
        FSuivi->CalculerTotauxPremierEnseignant();
    };
    FListeTotaux->SurAccederAuPremier = [this](TSXSkinListe*, const TListCoord&) {
        FSuivi->CalculerTotauxPremierEnseignant();
    };
    // A month block in the HCM column spans several rows, so after a scroll the whole column is
    // repainted and not just the rows that came into view.
    FListeSemaines->OnTopLeftChanged = [this](TSXSkinListe*) { InvaliderColonneHCM(); };
    FListeTotaux->OnTopLeftChanged = [this](TSXSkinListe*) {
        // The weeks list has no horizontal bar of its own: it follows the left column of the
        // totals list, which keeps the columns of both aligned.
        FListeSemaines->Liste()->SetLeftCol(FListeTotaux->Liste()->LeftCol());
    };
    FListeSemaines->OnOzMHint = [this](TSXSkinListe*, int32_t ACol, int32_t ARow) { return HintCellule(ACol, ARow); };
    FListeSemaines->OnMouseUp = [this](TSXSkinListe* AListe, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                       int32_t AY) {
        if (ABouton != Qt::LeftButton || TerminerSaisieDynamique(false))
            return;
        const TListCoord c = AListe->Liste()->MouseCoord(AX, AY);
        CliquerCellule(c.X, c.Y);
    };
    FListeSemaines->OnMouseMove = [this](TSXSkinListe* AListe, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        const TListCoord c = AListe->Liste()->MouseCoord(AX, AY);
        const std::vector<C>& colonnes = FSuivi->Colonnes();
        // The mouse can be outside the columns, hence the bounds test before indexing. Title rows
        // keep the arrow, since CliquerCellule ignores them too.
        const bool detail = c.Y >= AListe->FixedRows() && c.X >= 0 && size_t(c.X) < colonnes.size()
                            && ColonneDetailSuivi(colonnes[size_t(c.X)]);
        AListe->Liste()->viewport()->setCursor(detail ? CurseurPartage(CurseurDoubleClic) : QCursor(Qt::ArrowCursor));
    };
}

TFicheSuiviHebdomadaireCFA::~TFicheSuiviHebdomadaireCFA()
{
    // The columns reach the screen: they go with the lists first.
    Possede<TSXSkinListe> semaines(std::exchange(FListeSemaines, nullptr));
    // Both fields are null before either list is destroyed. FSuivi is a member and is destroyed
    // only after this body, so it still exists while the lists and their columns go.
    Possede<TSXSkinListe> totaux(std::exchange(FListeTotaux, nullptr));
    semaines.reset();
    totaux.reset();
}

// ---- the display's life

void TFicheSuiviHebdomadaireCFA::Entrer()
{
    // Only opens the gate that ActualiserCadre tests; nothing is refreshed until that method is
    // called.
    FActif = true;
}

void TFicheSuiviHebdomadaireCFA::Sortir()
{
    FActif = false;
}

void TFicheSuiviHebdomadaireCFA::ActualiserCadre(bool)
{
    if (!FActif)
        return;
    const bool aucune = FSuivi->Monde().ProfesseursSelectionnes().empty();
    // With no teacher selected the message replaces the title and the lists, but the rebuild below
    // still runs, so the lists do not keep the rows of an earlier selection.
    FMessage->setVisible(aucune);
    FPanelTitre->setVisible(!aucune);
    FPanelFenetre->setVisible(!aucune);
    // FSuivi is brought up to date first because ConstruireColonnes reads its column set.
    FSuivi->InitialiserListes();
    ConstruireColonnes();
    // The column set decides the width the display needs: the engine lays it out again.
    FSuivi->Monde().RecalculerTaillesAffichage();
    // The columns have just been recreated, so their widths have to be set again for the current
    // width class.
    AppliquerLargeurs();
    // The figures are prepared before InitialiserLignesSuivi, which reads the number of rows, the
    // title and the totals from FSuivi.
    FSuivi->PreparerAffichageSuivi(false);
    InitialiserLignesSuivi();
}

void TFicheSuiviHebdomadaireCFA::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille,
                                                     bool& AAffichageFixe)
{
    // The width class runs from 1 to 7 and the table from 0 to 6: a class of 0 is read as 1 and
    // takes entry 0, a class of 9 is read as 7 and takes entry 6.
    const int32_t L = std::clamp<int32_t>(AInfo.IndiceLargeur, 1, 7);
    ATaille.setX(Dimensions.LargeurNecessaire[size_t(L - 1)]);
    TImplFrameAffichageFixe::GetTailleNecessaire(AInfo, ATaille, AAffichageFixe);
}

// The columns take the widths of the new width class before the frame is laid out in its room.
void TFicheSuiviHebdomadaireCFA::RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect)
{
    // Kept in a field because ActualiserCadre applies the widths again later without being given a
    // class.
    FNiveauLargeur = std::clamp<int32_t>(AInfo.IndiceLargeur, 1, 7);
    AppliquerLargeurs();
    TImplFrameAffichageFixe::RedimensionnerCadre(AInfo, ATailleNecessaire, ARect);
}

// ---- columns, rows and layout

void TFicheSuiviHebdomadaireCFA::ConstruireColonnes()
{
    const bool consultation = FSuivi->Monde().Consultation();
    for (TSXSkinListe* liste : {FListeSemaines, FListeTotaux}) {
        const bool totaux = liste == FListeTotaux;
        // Held to the end of this pass, so its release comes after the new columns and the fixed
        // column are in place.
        IPtr<IRestaurationVisibilite> masque = liste->SupprimerColonnes(true);
        TRappelsColonneSuiviCFA rappels;
        // One drawing method serves both lists; totaux is captured by value, so each column
        // remembers which list it belongs to.
        rappels.Dessiner = [this, totaux](TInfoColonneSuiviHebdomadaireCFA& AColonne, TCanevas& ACanevas,
                                          TypeInfosCelluleListe& ACellule, bool ATitre) {
            Dessiner(AColonne, ACanevas, ACellule, ATitre, totaux);
        };
        // The columns of the totals list get no editing callback. In the weeks list only the
        // Quotite column is made editable, and not in consultation mode.
        if (!totaux)
            rappels.Editer = [this](int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) {
                EditerApport(ACol, ARow, ATouche, AContinuer);
            };
        for (C genre : FSuivi->Colonnes())
            liste->AjouterColonne(FairePossede<TInfoColonneSuiviHebdomadaireCFA>(
                genre, 10, !totaux && genre == C::Quotite && !consultation, rappels));
        liste->SetFixedCols(1);
    }
    // Row 0 carries the titles, so the list needs a second row before one can be fixed. The totals
    // list has no title row, and its row 0 is already the first total.
    FListeSemaines->SetRowCount(std::max(FListeSemaines->RowCount(), 2));
    FListeSemaines->SetFixedRows(1);
    FListeTotaux->SetFixedRows(0);
}

void TFicheSuiviHebdomadaireCFA::AppliquerLargeurs()
{
    // Both lists take the same widths, without which the totals would not stand under their
    // columns.
    const std::vector<int32_t> largeurs = FSuivi->Largeurs(FNiveauLargeur, Dimensions);
    for (TSXSkinListe* liste : {FListeSemaines, FListeTotaux}) {
        // isHidden tells whether the list itself was hidden, whatever the state of its parents.
        // With isVisible, a list inside a hidden panel would be taken for hidden and stay so once
        // the panel is shown.
        const bool masquee = liste->isHidden();
        liste->hide();
        QFont police = liste->Liste()->font();
        police.setPointSize(Dimensions.TaillePolice);
        liste->Liste()->setFont(police);
        // Stops at the shorter of the widths and the columns, since a resize can ask for widths
        // while the list holds fewer columns.
        for (size_t i = 0; i < largeurs.size() && int32_t(i) < liste->ColCount(); ++i)
            liste->SetColWidths(int32_t(i), largeurs[i]);
        liste->SetDefaultRowHeight(Dimensions.HauteurLigne);
        liste->setHidden(masquee);
    }
}

void TFicheSuiviHebdomadaireCFA::InitialiserLignesSuivi()
{
    FListeSemaines->InitialiserNombreLignes(int32_t(FSuivi->NombreLignes()), 2);
    FTitre->setText(FSuivi->Titre());
    // The totals are computed before NbInfosCumul is read for the row count just below, and
    // Disposer comes after both because the height of the totals list depends on that count.
    FSuivi->InitialiserLignesTotauxSuivi(RangsSelectionnes());
    // Without a totals row the list keeps one row, which its 3 pixels do not show.
    FListeTotaux->InitialiserNombreLignes(FSuivi->NbInfosCumul(), 0);
    Disposer();
    FListeSemaines->Liste()->update();
    FListeTotaux->Liste()->update();
}

void TFicheSuiviHebdomadaireCFA::Disposer()
{
    if (!FPanelSuivi)
        return;
    FPanelSuivi->setGeometry(rect());
    const int largeur = FPanelSuivi->width();
    const int hauteur = FPanelSuivi->height();
    FMessage->setGeometry(4, (hauteur - KSuiviHauteurMessage) / 2, std::max(0, largeur - 8), KSuiviHauteurMessage);
    FPanelTitre->setGeometry(0, 0, largeur, KSuiviHauteurTitre);
    // For a width of 600 the button starts at 600 - 16 - 4 = 580 and the title ends at 4 + 572 =
    // 576, which leaves 4 pixels between them.
    FBtnParam->setGeometry(std::max(0, largeur - KSuiviTailleBouton - 4), (KSuiviHauteurTitre - KSuiviTailleBouton) / 2,
                           KSuiviTailleBouton, KSuiviTailleBouton);
    FTitre->setGeometry(4, 0, std::max(0, largeur - KSuiviTailleBouton - 12), KSuiviHauteurTitre);
    const int haut = KSuiviHauteurTitre + KSuiviEcartTitre;
    // Never wider than the columns need, so a large frame leaves its spare room outside the lists.
    FPanelFenetre->setGeometry(0, haut, std::min(largeur, LargeurListes()), std::max(0, hauteur - haut));
    DisposerFenetre();
}

// The lists' whole width: their columns with the grid lines and their frame.
int32_t TFicheSuiviHebdomadaireCFA::LargeurListes() const
{
    return FListeSemaines->LargeurTotale() + FListeSemaines->ColCount() * FListeSemaines->Liste()->ListLineWidth();
}

void TFicheSuiviHebdomadaireCFA::DisposerFenetre()
{
    // One grid pixel per row and 3 for the frame: three totals in rows of 18 pixels take 19 * 3 +
    // 3 = 60.
    int hauteurTotaux = (Dimensions.HauteurLigne + 1) * FSuivi->NbInfosCumul() + 3;
    // Measured on the outer panel, because the window panel has already been cut to the lists'
    // width at most. When the columns do not fit, the totals list gets the horizontal bar and the
    // extra height for it.
    const bool etroit = FPanelSuivi->width() < LargeurListes();
    if (etroit)
        hauteurTotaux += TSXSkinListe::Dimensions().HauteurPanelBas;
    FListeTotaux->SetScrollBars(etroit ? TScrollStyle::ssBoth : TScrollStyle::ssVertical);
    FListeTotaux->EvaluerPanneaux();
    const int largeur = FPanelFenetre->width();
    const int hauteur = FPanelFenetre->height();
    // The totals stick to the bottom and the weeks take what is left. If the room is smaller than
    // the totals, these start at 0 and the weeks list gets a height of 0.
    FListeTotaux->setGeometry(0, std::max(0, hauteur - hauteurTotaux), largeur, hauteurTotaux);
    FListeSemaines->setGeometry(0, 0, largeur, std::max(0, hauteur - hauteurTotaux));
}

// ---- selection and commands

std::vector<uint32_t> TFicheSuiviHebdomadaireCFA::RangsSelectionnes() const
{
    std::vector<uint32_t> r;
    // Selected rows are counted from 1. The result is sorted so that its first element is the
    // topmost selected row, as CliquerCellule expects.
    for (int32_t i = 1; i <= FListeSemaines->NombreLignesSelectionnees(); ++i)
        r.push_back(FListeSemaines->LigneSelectionnee(i));
    std::sort(r.begin(), r.end());
    return r;
}

bool TFicheSuiviHebdomadaireCFA::LignesSelectionnees() const
{
    return FListeSemaines->NombreLignesSelectionnees() > 0;
}

void TFicheSuiviHebdomadaireCFA::ListeSurSelection()
{
    // Without this option a change of selection leaves the totals as they are.
    if (!FSuivi->AvecOption(options_suivi_cfa::LigneSelection))
        return;
    FSuivi->InitialiserLignesTotauxSuivi(RangsSelectionnes());
    FListeTotaux->Liste()->update();
}

// The dialogs are modal: the display may be replaced while one is shown, and this frame with it.
void TFicheSuiviHebdomadaireCFA::AffecterApportSemainesSelectionnees()
{
    // After the call the frame is touched only when the answer is true.
    if (FSuivi->AffecterApportSemainesSelectionnees(RangsSelectionnes()))
        InitialiserLignesSuivi();
}

void TFicheSuiviHebdomadaireCFA::BtnParamClick()
{
    // The pointer turns null if the frame is destroyed while the settings are open; refreshing
    // without this test would use a dead object.
    const QPointer<TFicheSuiviHebdomadaireCFA> garde(this);
    FSuivi->Monde().ParametrerSuivi();
    if (garde)
        ActualiserCadre(false);
}

uint32_t TFicheSuiviHebdomadaireCFA::SemaineDeRow(int32_t ARow) const
{
    // Ranks start at 1 below the title row: with one fixed row, row 1 is rank 1 and row 0 gives
    // rank 0. The result 0 stands for no week, and callers test for it.
    const int32_t rang = ARow - FListeSemaines->FixedRows() + 1;
    return rang >= 1 ? FSuivi->SemaineDeLigne(uint32_t(rang)) : 0;
}

void TFicheSuiviHebdomadaireCFA::CliquerCellule(int32_t ACol, int32_t ARow)
{
    const std::vector<C>& colonnes = FSuivi->Colonnes();
    if (ACol < 0 || size_t(ACol) >= colonnes.size() || ARow < FListeSemaines->FixedRows())
        return;
    const TDefinitionColonneSuiviCFA& d = DefinitionColonneSuiviCFA(colonnes[size_t(ACol)]);
    if (!d.SousFamille)
        return;
    // The week of the first selected row (the click has selected its own).
    const std::vector<uint32_t> rangs = RangsSelectionnes();
    // When rows 3 and 5 are selected, the detail is that of row 3 even if the click was on row 5.
    // The clicked row counts only when nothing is selected.
    const uint32_t semaine = rangs.empty() ? SemaineDeRow(ARow) : FSuivi->SemaineDeLigne(rangs.front());
    TypeDomaine d1;
    d1.Ajouter(semaine);
    if (d1.EstVide() || FSuivi->Professeurs().empty())
        return;
    FSuivi->Monde().DetailCours(QString::fromUtf16(d.SousFamille), FSuivi->Professeurs(), d1);
}

void TFicheSuiviHebdomadaireCFA::EditerApport(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                              bool& AContinuer)
{
    // Set before the tests, so every way out of this method leaves it false.
    AContinuer = false;
    const uint32_t semaine = SemaineDeRow(ARow);
    IMondeSuiviHebdomadaireCFA& monde = FSuivi->Monde();
    // The column is already not editable in consultation mode; the mode is asked again here
    // because the columns keep what it was when they were built.
    if (semaine == 0 || monde.Consultation() || FSuivi->Professeurs().empty())
        return;
    const Possede<ISaisieCelluleListe> saisie = monde.Saisie(FListeSemaines->Liste(), ACol, ARow);
    if (!saisie)
        return;
    // The contribution is stored in centi-hours but typed in minutes: 3050 becomes 1830 minutes,
    // shown as 30h30, and is converted back on acceptance.
    int32_t minutes = TCustomTime::CentihourToMinute(FSuivi->ApportInitialSemaine(semaine));
    const QPointer<TFicheSuiviHebdomadaireCFA> garde(this);
    const TypeFinSaisie fin = saisie->SaisirDureeMinutes(KSuiviApportMax, minutes, ATouche);
    // The frame may have gone during the input; from here on no member can be read unless garde
    // still holds.
    if (!garde)
        return;
    if (fin == TypeFinSaisie::Validee) {
        // A change that FSuivi does not accept, or after which it answers false, ends here without
        // touching the lists.
        if (!FSuivi->ModifierApportSemaine(semaine, TCustomTime::MinuteToCentihour(minutes)))
            return;
    } else {
        // No value was accepted, so the figures are prepared again before the refresh shared by
        // both paths.
        FSuivi->PreparerAffichageSuivi(false);
    }
    InitialiserLignesSuivi();
}

void TFicheSuiviHebdomadaireCFA::InvaliderColonneHCM()
{
    const std::vector<C>& colonnes = FSuivi->Colonnes();
    const auto hcm = std::find(colonnes.begin(), colonnes.end(), C::HCM);
    if (hcm == colonnes.end())
        return;
    TOzMStringList* grille = FListeSemaines->Liste();
    const int32_t col = int32_t(hcm - colonnes.begin());
    // The cell of the top visible row serves only for its left edge and width; the repaint then
    // covers the full height of the viewport. An empty rectangle means there is nothing to
    // repaint.
    const QRect haut = grille->CellRect(col, grille->TopRow());
    if (haut.isEmpty())
        return;
    grille->viewport()->update(QRect(haut.left(), 0, haut.width(), grille->viewport()->height()));
}

QString TFicheSuiviHebdomadaireCFA::HintCellule(int32_t ACol, int32_t ARow) const
{
    const std::vector<C>& colonnes = FSuivi->Colonnes();
    if (ARow == 0 && ACol >= 0 && size_t(ACol) < colonnes.size())
        return FSuivi->HintTitre(colonnes[size_t(ACol)]);
    // Below the titles only the first column, the week, has a hint.
    if (ACol != 0 || ARow < FListeSemaines->FixedRows())
        return {};
    const uint32_t semaine = SemaineDeRow(ARow);
    return semaine ? FSuivi->Monde().TexteSemaineAvecDates(semaine) : QString();
}

// ---- drawing

void TFicheSuiviHebdomadaireCFA::DessinerTitre(C AGenre, TCanevas& ACanevas, const QRect& ARect)
{
    // The canvas is passed on from cell to cell, so the font is put back after the bold title.
    const QFont police = ACanevas.Police;
    ACanevas.Police.setBold(true);
    ACanevas.RemplirRectangle(ARect);
    ACanevas.DessinerTexte(ARect.adjusted(1, 1, -1, -1), DT_CENTER | DT_VCENTER | DT_WORDBREAK,
                           Txt_(DefinitionColonneSuiviCFA(AGenre).CleTitre));
    ACanevas.Police = police;
}

void TFicheSuiviHebdomadaireCFA::DessinerBlocMois(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, uint32_t ASemaine)
{
    IMondeSuiviHebdomadaireCFA& monde = FSuivi->Monde();
    const TMoisSuiviCFA m = monde.MoisDeSemaine(ASemaine);
    // The rows of the month's weeks that the list shows.
    int32_t premier = 0, dernier = 0;
    // Any week of the month gives the same block. If the month runs from week 10 to 13 and the
    // list shows 12 and 13 on ranks 1 and 2, premier is 1 and dernier is 2.
    for (uint32_t r = 1; r <= FSuivi->NombreLignes(); ++r) {
        const uint32_t w = FSuivi->SemaineDeLigne(r);
        if (w >= m.PremiereSemaine && w <= m.DerniereSemaine) {
            if (premier == 0)
                premier = int32_t(r);
            dernier = int32_t(r);
        }
    }
    if (premier == 0)
        return;
    TOzMStringList* grille = FListeSemaines->Liste();
    const int32_t fixes = grille->FixedRows();
    // Turns ranks into grid rows, the reverse of SemaineDeRow: with one fixed row, rank 1 is row
    // 1.
    QRect bloc = grille->BoxRect(ACellule.Col, premier + fixes - 1, ACellule.Col, dernier + fixes - 1);
    if (bloc.isEmpty())
        return;
    bloc.setLeft(ACellule.Rect.left());
    bloc.setRight(ACellule.Rect.right());
    bloc.adjust(2, 2, -2, -2);
    // Every week of the month counts, even those the list does not show: a single week not
    // realised gives the strip the colour of months to come.
    bool realise = true;
    for (uint32_t w = m.PremiereSemaine; w <= m.DerniereSemaine; ++w)
        realise = realise && FSuivi->Realisee(w);
    const int32_t pinceau = ACanevas.CouleurPinceau;
    ACanevas.CouleurPinceau = 0x00FFFFFF;
    ACanevas.RemplirRectangle(bloc);
    const QRect bande(bloc.left(), bloc.top(), std::min(KSuiviBandeMois, bloc.width()), bloc.height());
    ACanevas.CouleurPinceau = realise ? KSuiviMoisRealise : KSuiviMoisAVenir;
    ACanevas.RemplirRectangle(bande);
    // The month's name written upwards along the strip.
    QPainter& peintre = ACanevas.Peintre();
    peintre.save();
    QFont police = ACanevas.Police;
    police.setItalic(true);
    peintre.setFont(police);
    peintre.setPen(Qt::black);
    // From the bottom left corner, a turn of -90 degrees makes x run up the strip and y across it.
    // Width and height are therefore swapped in the text rectangle: a strip 15 wide and 80 high is
    // written in a box of 80 by 15.
    peintre.translate(bande.left(), bande.bottom());
    peintre.rotate(-90);
    peintre.drawText(QRect(0, 0, bande.height(), bande.width()), Qt::AlignCenter, monde.NomMois(m.MoisCalendaire));
    peintre.restore();
    ACanevas.CouleurPinceau = 0x00FFFFFF;
    // QRect::right is the last pixel inside: for a block from 100 to 159 the strip ends at 114,
    // and the text takes the 45 pixels from 115 to 159.
    ACanevas.DessinerTexte(QRect(bande.right() + 1, bloc.top(), bloc.right() - bande.right(), bloc.height()),
                           DT_CENTER | DT_VCENTER | DT_SINGLELINE, FSuivi->TexteHCMMois(m.Rang));
    ACanevas.CouleurPinceau = pinceau;
}

void TFicheSuiviHebdomadaireCFA::Dessiner(TInfoColonneSuiviHebdomadaireCFA& AColonne, TCanevas& ACanevas,
                                          TypeInfosCelluleListe& ACellule, bool ATitre, bool ATotaux)
{
    const C genre = AColonne.Genre();
    const bool selectionnee = (ACellule.State & EtatCelluleSelectionnee) != 0;
    if (ATitre && !ATotaux) {
        DessinerTitre(genre, ACanevas, ACellule.Rect);
        return;
    }
    const QFont police = ACanevas.Police;
    const int32_t couleurPolice = ACanevas.CouleurPolice;
    if (ATotaux) {
        // The totals list has no fixed row, so row 0 is total 1.
        const int32_t rang = ACellule.Row + 1;
        const TypeCumulSuiviCFA genreCumul = FSuivi->InfoCumul(rang);
        ACanevas.Police.setBold(true);
        const TCelluleSuiviCFA c = FSuivi->CelluleTotal(genre, rang);
        if (genre == C::Semaine) {
            ACanevas.Police.setPointSize(Dimensions.TaillePoliceTitreCumul);
            ACanevas.RemplirRectangle(ACellule.Rect);
            ACanevas.DessinerTexte(ACellule.Rect.adjusted(MargeHorizontaleCellule, 0, -MargeHorizontaleCellule, 0),
                                   DT_LEFT | DT_VCENTER | DT_SINGLELINE, c.Texte);
        } else if (FSuivi->DomaineLigneCumul(rang).EstVide() || !FSuivi->UnSeulProfesseur()) {
            // Figures appear only for a single teacher and a total that covers at least one week;
            // otherwise the cell is a plain filled area, while the label in the first column is
            // still drawn.
            ACanevas.CouleurPinceau = FListeTotaux->JeuxCouleurs().CouleurClaire;
            ACanevas.RemplirRectangle(ACellule.Rect);
        } else {
            if (genreCumul == TypeCumulSuiviCFA::Realise)
                ACanevas.CouleurPinceau = FCouleurRealise;
            else if (genreCumul == TypeCumulSuiviCFA::Selection) {
                const QPalette palette = QApplication::palette();
                // The total of the selection takes the system highlight colours, so that it
                // matches the idea of selected rows; the palette colours have to be converted to
                // the canvas order.
                ACanevas.CouleurPinceau = VersBGRSuivi(palette.color(QPalette::Highlight));
                ACanevas.CouleurPolice = VersBGRSuivi(palette.color(QPalette::HighlightedText));
            }
            AColonne.DessinerTexteCelluleEnCouleur(ACanevas, ACellule, false, DT_RIGHT, c.Texte, c.Rouge, KSuiviRouge);
        }
        ACanevas.Police = police;
        ACanevas.CouleurPolice = couleurPolice;
        return;
    }
    const uint32_t semaine = SemaineDeRow(ACellule.Row);
    // Selection wins over the realised colour: a selected cell counts as not realised for the
    // drawing below.
    const bool realisee = !selectionnee && FSuivi->Realisee(semaine);
    switch (genre) {
    case C::Semaine:
        ACanevas.Police.setBold(true);
        AColonne.DessinerTexteCelluleEnCouleur(ACanevas, ACellule, false, DT_CENTER,
                                               semaine ? FSuivi->Monde().NumeroSemaine(semaine) : QString(), false, 0);
        break;
    case C::Quotite: {
        const QString texte = FSuivi->TexteApportSemaine(semaine);
        if (realisee) {
            // The realised colour stays as a 2-pixel frame around the normal cell.
            const int32_t pinceau = ACanevas.CouleurPinceau;
            ACanevas.CouleurPinceau = FCouleurRealise;
            ACanevas.RemplirRectangle(ACellule.Rect);
            ACanevas.CouleurPinceau = pinceau;
            // The full cell has just been filled, so shrinking the rectangle leaves the frame
            // visible: a cell of 60 by 20 keeps 56 by 16 for its text.
            ACellule.Rect.adjust(2, 2, -2, -2);
        }
        AColonne.DessinerTexteCelluleEnCouleur(ACanevas, ACellule, false, DT_RIGHT, texte, false, 0);
        break;
    }
    default: {
        // A selected cell matches neither branch and keeps the brush it came with.
        if (realisee)
            ACanevas.CouleurPinceau = FCouleurRealise;
        else if (!selectionnee)
            ACanevas.CouleurPinceau = FListeSemaines->CouleurNonEditable();
        if (genre == C::HCM) {
            // The cell is filled first, because the month block is drawn 2 pixels inside its edges
            // and only for a single teacher.
            ACanevas.RemplirRectangle(ACellule.Rect);
            if (FSuivi->UnSeulProfesseur() && semaine)
                DessinerBlocMois(ACanevas, ACellule, semaine);
            break;
        }
        const TCelluleSuiviCFA c = FSuivi->CelluleSemaine(genre, semaine);
        AColonne.DessinerTexteCelluleEnCouleur(ACanevas, ACellule, false, DT_RIGHT, c.Texte, c.Rouge, KSuiviRouge);
        break;
    }
    }
    // Font and text colour go back to what the caller had, so bold or highlight does not spill
    // into the next cell.
    ACanevas.Police = police;
    ACanevas.CouleurPolice = couleurPolice;
}

} // namespace orv
