/*
 * Shows an import as a preview grid with one column per source column, and lets the user pair each
 * column with a destination field from a popup menu. Init must come first: it supplies the
 * simulation, the field table, the source and the correspondence. A change of pairing or of
 * columns leads to ReconstruireListe, which rebuilds the menu and the columns, runs the
 * simulation, then sizes the columns from its results. FColonnes and FNumeros run in parallel, the
 * source name and the grid's column number at the same index. FReconstruction is raised while the
 * code itself changes the grid, so that those changes are not taken for the user's.
 */
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/dialogues/import/FicheImportSelectionChamps.h"
#include "exchange/dialogues/import/Messages.h"
#include "exchange/dialogues/import/MondeImport.h"
#include "exchange/moteur/ChampImport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Import.h"
#include "exchange/moteur/SourceImport.h"
#include "exchange/rapport/SourceImportAvecSelection.h"
#include "exchange/simulation/ImportSimulation.h"
#include "exchange/simulation/ViewImportSimulation.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Exception.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace orv {

namespace {

// The sizes of the grid, in pixels.
struct TDimensionsAssociation
{
    int HauteurLigne = 16;
    int LargeurInitiale = 50;
    int MargeLibelle = 50;
    // Values get 15 pixels over their text and titles 50, so a title of 80 pixels asks for 130 and
    // a value of 120 for 135.
    int MargeValeur = 15;
    // Kept free beside the widest column: in a grid 760 pixels wide, a computed width stops at
    // 660.
    int MargeGrille = 100;
    int HauteurMessage = 22;
    // Distance from either edge of the view within which Avancer scrolls to uncover the
    // neighbouring column.
    int BordDefilement = 50;
};

const TDimensionsAssociation& DimensionsGrille()
{
    static const TDimensionsAssociation d;
    return d;
}

// Painted colours (0x00BBGGRR).
constexpr int32_t KNoir = 0x00000000;
constexpr int32_t KBlanc = 0x00FFFFFF;
constexpr int32_t KRouge = 0x000000FF;
// Blue, read from the low byte up: red 00, green 78, blue D7.
constexpr int32_t KFondSelection = 0x00D77800;

// The tags of the menu's items that pair no field.
constexpr int KTagIgnore = -2;
constexpr int KTagSeparateur = -1;
constexpr int KTagCategorie = -3;

using Solution = TypeSolutionErreurImportation;

} // namespace

TFrameImportSelectionChamps::TFrameImportSelectionChamps(IMondeImport& AMonde, QWidget* AParent)
    : TSXSkinFrame(AParent), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FrameImportSelectionChamps"));
    // The frame is passed as parent and the pointer is then released, so the Qt parent, not this
    // member, owns the list.
    AffListe = FairePossede<TSXSkinListe>(this).release();
    AffListe->setObjectName(QStringLiteral("AffListe"));
    AffListe->SetDefaultRowHeight(DimensionsGrille().HauteurLigne);
    // One title row to start with; SetListeAvecSupression sets the count again from LignesTitre().
    AffListe->SetFixedRows(1);
    AffListe->SetFixedCols(0);
    TOzMStringList* liste = AffListe->Liste();
    liste->SetOptions((liste->Options() | goColSizing | goTabs) & ~goRowMoving);
    liste->SetOzMOptions((liste->OzMOptions() | SansSelection) & ~(AvecMultiSelec | AvecSuppression));
    BtnSelect = AffListe->AjouterUnBouton(Qt::Vertical, 0);
    BtnSelect->setObjectName(QStringLiteral("BtnSelect"));
    BtnSelect->SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("ClefPourListe")));
    BtnSelect->OnClick = [this] { OuvrirChoixColonnes(); };
    BtnSelect->hide();
    // The ghost text of a dragged column is its name.
    AffListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t) {
        // The selection may point past the columns, for instance when there are none, hence the
        // test before indexing.
        return FSelectCol >= 0 && FSelectCol < NombreColonnes() ? FColonnes[size_t(FSelectCol)] : QString();
    };
    PanelMessage = new QWidget(this);
    PanelMessage->setObjectName(QStringLiteral("PanelMessage"));
    LabelChampsObligatoires = new QLabel(LoadResString(FrameImportSelectionChamps_RS_ChampsObligatoires), PanelMessage);
    LabelChampsObligatoires->setObjectName(QStringLiteral("LabelChampsObligatoires"));
    LabelMessageErreur = new QLabel(PanelMessage);
    LabelMessageErreur->setObjectName(QStringLiteral("LabelMessageErreur"));
    QPalette rouge = LabelMessageErreur->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    LabelMessageErreur->setPalette(rouge);
    PopupChoixColonne = FairePossede<TSXSkinPopupMenu>(this).release();
    PopupChoixColonne->setObjectName(QStringLiteral("PopupChoixColonne"));
    PopupChoixColonne->MenuItemHeight = 21;
    PopupChoixColonne->SetControle(AffListe);

    // The key is passed by reference so that Touche can zero it once it has handled it.
    AffListe->OnKeyDown = [this](TSXSkinListe*, int& AKey, Qt::KeyboardModifiers AModificateurs) {
        Touche(AKey, AModificateurs);
    };
    AffListe->OnMouseDown = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                   int32_t AY) {
        if (ABouton == Qt::LeftButton)
            Presser(AX, AY);
    };
    // The column is converted to the grid's numbering before the test, and row 0, a title, gives
    // no hint.
    AffListe->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString&, int32_t&) {
        const int32_t c = TSXSkinListe::ColonneGrilleDuHint(AColonne);
        return c >= 0 && c < NombreColonnes() && ALigne >= 1 ? HintCellule(c, ALigne) : QString();
    };
    // A width dragged by the user is stored under the column's name, so a rebuild without
    // re-pairing finds it again. The column also stops being provisional, otherwise the next
    // recalculation would overwrite the user's choice. Widths set by the code arrive here too and
    // are turned away by FReconstruction.
    AffListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        if (FReconstruction)
            return;
        for (size_t i = 0; i < FNumeros.size(); ++i)
            if (int32_t(FNumeros[i]) == ANumero) {
                FTailleColonne[FColonnes[i]] = AffListe->LargeurColonne(ANumero);
                FLargeursProvisoires.erase(FColonnes[i]);
            }
    };
    PanelMessage->hide();
}

TFrameImportSelectionChamps::~TFrameImportSelectionChamps() = default;

// The message strip takes the bottom 22 pixels and the grid the rest: at a height of 271 the grid
// gets 249. The floor at 0 covers a frame smaller than the strip or the labels' margins.
void TFrameImportSelectionChamps::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFrame::resizeEvent(AEvent);
    const int h = DimensionsGrille().HauteurMessage;
    AffListe->setGeometry(0, 0, width(), std::max(0, height() - h));
    PanelMessage->setGeometry(0, height() - h, width(), h);
    LabelChampsObligatoires->setGeometry(4, 2, 200, h - 4);
    LabelMessageErreur->setGeometry(210, 2, std::max(0, width() - 214), h - 4);
    // Before the frame shows, its width is not the final one; showEvent does the recalculation
    // then.
    if (isVisible())
        RecalculerLargeursProvisoires();
}

void TFrameImportSelectionChamps::showEvent(QShowEvent* AEvent)
{
    TSXSkinFrame::showEvent(AEvent);
    RecalculerLargeursProvisoires();
    // The window may still fit itself to the screen once its children show: the widths settle
    // when the showing is over.
    if (!FLargeursProvisoires.empty())
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                FLargeursProvisoires.clear();
        });
}

// Computes again the widths that were measured while the frame was hidden, since their upper limit
// depends on the grid's width. The names stay in the set, so this can run at each resize until
// showEvent's timer empties it.
void TFrameImportSelectionChamps::RecalculerLargeursProvisoires()
{
    if (FLargeursProvisoires.empty())
        return;
    // The former value is put back at the end rather than false, so a call made during a rebuild
    // does not end that rebuild's protection.
    const bool reconstruction = FReconstruction;
    FReconstruction = true;
    for (int32_t c = 0; c < NombreColonnes(); ++c) {
        const QString& nom = FColonnes[size_t(c)];
        if (FLargeursProvisoires.count(nom) == 0)
            continue;
        const int32_t largeur = LargeurCalculee(c);
        FTailleColonne[nom] = largeur;
        AffListe->ModifierLargeurColonne(int32_t(FNumeros[size_t(c)]), largeur);
    }
    FReconstruction = reconstruction;
}

// With ARelire, the frame reads the source again and owns both the source and the correspondence.
// Without it, the ones already in place are kept and the grid is just rebuilt, with its column
// widths and without copying the saved pairings.
void TFrameImportSelectionChamps::Init(TViewImportSimulation& AViewSimul, TViewImportExportTable& AViewTable,
                                       bool ARelire, TCorrespondanceImport* ACorrespSauvee, TImport& AImport)
{
    FViewSimul = &AViewSimul;
    FViewTable = &AViewTable;
    FCorrespSauvee = ACorrespSauvee;
    FTableDestin = &AImport;
    FViewSimul->SetViewTable(&AViewTable);
    if (ARelire) {
        // FCorresp points to the owning slot, not to the object in it, so it stays valid when
        // InitialiserCorrespondance is handed the slot to fill.
        FCorresp = &FCorrespondancePossedee;
        FCorrespondancePossedee.reset();
        // Cleared before the owned source is destroyed, so that FSource does not point to a dead
        // object while the new one is being created.
        FSource = nullptr;
        FSourcePossedee.reset();
        FSourcePossedee = FViewSimul->InitSourceImport(true);
        FSource = FSourcePossedee.get();
        if (FSource)
            FSource->InitialiserCorrespondance(FCorrespondancePossedee);
    }
    ReconstruireListe(ARelire);
}

// Here the source and the correspondence belong to the caller, and the frame keeps bare pointers
// to them: both must outlive its use of them. Whatever the frame owned from the other Init is
// released, and the saved pairings are always applied.
void TFrameImportSelectionChamps::Init(TViewImportSimulation& AViewSimul, TViewImportExportTable& AViewTable,
                                       TCorrespondanceImport* ACorrespSauvee, Possede<TCorrespondanceImport>& ACorrespondance,
                                       TImport& AImport, TSourceImport* ASource)
{
    FViewSimul = &AViewSimul;
    FViewTable = &AViewTable;
    FCorrespSauvee = ACorrespSauvee;
    FTableDestin = &AImport;
    FViewSimul->SetViewTable(&AViewTable);
    FSourcePossedee.reset();
    FCorrespondancePossedee.reset();
    FSource = ASource;
    FCorresp = &ACorrespondance;
    if (FSource)
        FSource->InitialiserCorrespondance(ACorrespondance);
    ReconstruireListe(true);
}

void TFrameImportSelectionChamps::SetListeAvecSupression()
{
    FAvecSuppression = true;
    TOzMStringList* liste = AffListe->Liste();
    liste->SetOzMOptions((liste->OzMOptions() | AvecSuppression | SansSelection) & ~AvecMultiSelec);
    // The source column's name above its field; the grid's own delete command removes the
    // selected column as Delete does.
    // (The grid refuses more fixed rows than it has rows: one line at least first.)
    AffListe->InitialiserNombreLignes(std::max(NombreLignesDonnees(), int32_t(1)), 0);
    AffListe->SetFixedRows(LignesTitre());
    // SupprimerColonne makes its own checks, so the grid's command and the Delete key can both
    // call it whatever the state of the selection.
    AffListe->SurSuppression = [this](TSXSkinListe*) { SupprimerColonne(); };
    BtnSelect->show();
    ReconstruireListe(false);
}

// Removes the selected column from the source's list of fields, then rebuilds the correspondence
// and the grid from that list. It does nothing for a source that has no such list. The removal is
// by name, so a name present twice goes entirely.
void TFrameImportSelectionChamps::SupprimerColonne()
{
    auto* source = dynamic_cast<TSourceImportAvecSelection*>(FSource);
    if (!FAvecSuppression || !source || !FCorresp || FSelectCol < 0 || FSelectCol >= NombreColonnes())
        return;
    QStringList champs = source->GetListeChamps();
    champs.removeAll(FColonnes[size_t(FSelectCol)]);
    source->SetListeChamps(champs);
    // Keeps the selection on a column that exists: with three columns and the last (2) removed,
    // two are left and the selection moves to 1. When none is left it stays at 0.
    if (FSelectCol >= int32_t(champs.size()))
        FSelectCol = std::max(0, int32_t(champs.size()) - 1);
    source->InitialiserCorrespondance(*FCorresp);
    ReconstruireListe(true);
    if (FSurListeChange)
        FSurListeChange();
    // The rebuild hides the grid, which costs it the keyboard focus. Giving it back lets the user
    // press Delete again straight away.
    AffListe->Liste()->setFocus();
}

// Lets the user choose the source's columns in a dialog placed at the button. Unless it ends on
// mrOk, neither the correspondence nor the grid is touched and the change callback is not called.
void TFrameImportSelectionChamps::OuvrirChoixColonnes()
{
    auto* source = dynamic_cast<TSourceImportAvecSelection*>(FSource);
    if (!source || !FViewSimul || !FCorresp)
        return;
    TFicheImportSelectionChamps choix(window());
    choix.InitChamps(FViewSimul->TypeSource(), *source);
    choix.SetAncrage(QRect(BtnSelect->mapToGlobal(QPoint(0, 0)), QSize(10, 20)));
    if (choix.Executer() != mrOk)
        return;
    source->InitialiserCorrespondance(*FCorresp);
    ReconstruireListe(true);
    if (FSurListeChange)
        FSurListeChange();
}

// Empties the grid as well as hiding it. With FColonnes empty, NombreLignesDonnees gives 0 and no
// stale column can be looked up.
void TFrameImportSelectionChamps::SetListeInvisible()
{
    FReconstruction = true;
    (void)AffListe->SupprimerColonnes(true);
    FReconstruction = false;
    FColonnes.clear();
    FNumeros.clear();
    AffListe->hide();
    PanelMessage->hide();
}

// Goes from a position in the view's field table to the import's field through the field's path.
// Null stands for "no field": a negative menu tag, a position past the end, or an Init not yet
// done.
TChampImportExport* TFrameImportSelectionChamps::ChampParPosition(int32_t APosition) const
{
    if (APosition < 0 || !FViewTable || !FTableDestin || APosition >= FViewTable->GetNombreChamps())
        return nullptr;
    return FTableDestin->GetChampParPath(FViewTable->GetNomChampParPosition(APosition));
}

// ARepairer is for a source or a column list that has changed: widths are forgotten and saved
// pairings applied again by name. With false, both are left as they are, as after a single
// pairing. The order matters: the simulation needs the pairings, and the line count and the widths
// need the simulation.
void TFrameImportSelectionChamps::ReconstruireListe(bool ARepairer)
{
    TCorrespondanceImport* corresp = GetCorrespondance();
    if (ARepairer) {
        FTailleColonne.clear();
        FLargeursProvisoires.clear();
        if (corresp && FCorrespSauvee)
            for (int32_t i = 0; i < corresp->NbChampsSources(); ++i) {
                const QString nom = corresp->GetChampSource(i);
                // A saved entry without a field is skipped, so it does not undo a pairing the new
                // correspondence already has.
                if (TChampImportExport* champ = FCorrespSauvee->GetAssocie(nom))
                    corresp->Associer(nom, champ);
            }
    }
    ConstruireMenu();
    TOzMStringList* liste = AffListe->Liste();
    // The scroll position is read before the columns go, and is put back at the end if it still
    // falls inside the new grid.
    const int32_t premiereColonne = liste->LeftCol();
    const int32_t premiereLigne = liste->TopRow();
    FReconstruction = true;
    AffListe->hide();
    (void)AffListe->SupprimerColonnes(true);
    FColonnes.clear();
    FNumeros.clear();
    // The source's order ("1", "2", … for a text); the correspondence's own for a source that
    // names none.
    if (FSource && FSource->GetNbChampsSources() > 0)
        for (int32_t i = 0; i < FSource->GetNbChampsSources(); ++i)
            FColonnes.push_back(FSource->GetChampSource(i));
    else if (corresp)
        for (int32_t i = 0; i < corresp->NbChampsSources(); ++i)
            FColonnes.push_back(corresp->GetChampSource(i));
    for (int32_t c = 0; c < NombreColonnes(); ++c) {
        auto colonne = FairePossede<TInfoColonneCallbacks>(FColonnes[size_t(c)], DimensionsGrille().LargeurInitiale);
        colonne->Editable = false;
        // The index is captured by value and stays right because columns and their drawing
        // functions are rebuilt together with FColonnes.
        colonne->ProcedureDrawCellTitre = [this, c](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect,
                                                    TListOzMDrawState) {
            TCanevas& canevas = *L->Canevas();
            QFont gras = canevas.Police;
            gras.setBold(true);
            canevas.Police = gras;
            canevas.CouleurPolice = KNoir;
            // Row 0 carries the source's name when there are two title rows; with a single one it
            // carries the paired field.
            const bool nomSource = LignesTitre() == 2 && ARow == 0;
            canevas.DessinerTexte(ARect.adjusted(4, nomSource ? 5 : 4, -4, 0), DT_LEFT | DT_SINGLELINE,
                                  nomSource ? FColonnes[size_t(c)] : TitreColonne(c));
        };
        colonne->ProcedureDrawCell = [this, c](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            TCanevas& canevas = *L->Canevas();
            const bool choisie = c == FSelectCol;
            canevas.CouleurPinceau = choisie ? KFondSelection : ColonneAssociee(c) ? KBlanc : AffListe->CouleurNonEditable();
            canevas.RemplirRectangle(ARect);
            const int32_t ligne = ARow - (LignesTitre() - 1);
            const Solution s = SolutionCellule(c, ligne);
            QFont police = canevas.Police;
            // Bold marks what stops the line or the whole import, italic the milder outcomes such
            // as a corrected value. On the selected column the text is white, so these styles are
            // what still tells the outcomes apart.
            police.setBold(s == Solution::SEI_PasDeSolution || s == Solution::SEI_ImportImpossible);
            police.setItalic(s != Solution::SEI_OK && !police.bold());
            canevas.Police = police;
            canevas.CouleurPolice = choisie ? KBlanc : s != Solution::SEI_OK ? KRouge : KNoir;
            canevas.DessinerTexte(ARect.adjusted(4, 2, -4, 0), DT_LEFT | DT_SINGLELINE, TexteCellule(c, ligne));
        };
        FNumeros.push_back(AffListe->AjouterColonne(std::move(colonne)));
    }
    Simuler();
    AffListe->InitialiserNombreLignes(NombreLignesDonnees(), 0);
    for (int32_t c = 0; c < NombreColonnes(); ++c) {
        const QString& nom = FColonnes[size_t(c)];
        // Widths are looked up by name, not by index, so they follow a column that has changed
        // place. One with no stored width is measured now, and marked provisional if the frame is
        // hidden.
        auto it = FTailleColonne.find(nom);
        if (it == FTailleColonne.end()) {
            it = FTailleColonne.emplace(nom, LargeurCalculee(c)).first;
            if (!isVisible())
                FLargeursProvisoires.insert(nom);
        }
        AffListe->ModifierLargeurColonne(int32_t(FNumeros[size_t(c)]), it->second);
    }
    if (premiereColonne >= 0 && premiereColonne < NombreColonnes())
        liste->SetLeftCol(premiereColonne);
    if (premiereLigne >= 1 && premiereLigne <= NombreLignesDonnees())
        liste->SetTopRow(premiereLigne);
    if (FSelectCol >= NombreColonnes())
        FSelectCol = std::max(0, NombreColonnes() - 1);
    FReconstruction = false;
    AffListe->show();
    PanelMessage->show();
    Redessiner();
}

// Runs the import as a simulation, whose results the cells, hints and widths then read from
// FViewSimul. An exception of either caught kind becomes a message and goes no further; otherwise
// ReconstruireListe would be cut short with the grid hidden and FReconstruction still raised.
void TFrameImportSelectionChamps::Simuler()
{
    FMonde.AvecProgression([this](IProgression*) {
        // Leaves just the lambda: the label of missing fields below is updated even when nothing
        // was simulated.
        if (!GetCorrespondance() || !FSource || !FViewSimul || !FTableDestin)
            return;
        try {
            (void)SimulerImport(*FViewSimul, *FTableDestin, *GetCorrespondance(), *FSource);
        } catch (const Exception& e) {
            FMonde.Message(e.Message(), QString());
        } catch (const std::exception& e) {
            FMonde.Message(QString::fromUtf8(e.what()), QString());
        }
    });
    const int32_t manquants = FViewSimul && GetCorrespondance() ? FViewSimul->NbChampsObligatoiresManquants() : 0;
    LabelMessageErreur->setText(manquants > 0
                                    ? LoadResString(FrameImportSelectionChamps_RS_ChampsManquants)
                                          .replace(QStringLiteral("%d"), QString::number(manquants))
                                    : QString());
}

// The widest of the title and the values, each with its margin, cut at the grid's width less 100.
// Titles are measured in bold because they are drawn so. With a title of 80 pixels and a longest
// value of 200, the result is max(130, 215) = 215.
int32_t TFrameImportSelectionChamps::LargeurCalculee(int32_t AColonne) const
{
    const TDimensionsAssociation& d = DimensionsGrille();
    const QFontMetrics mesure(AffListe->Liste()->font());
    QFont gras = AffListe->Liste()->font();
    gras.setBold(true);
    const QFontMetrics mesureTitre(gras);
    int32_t largeur = mesureTitre.horizontalAdvance(TitreColonne(AColonne)) + d.MargeLibelle;
    if (LignesTitre() == 2)
        largeur = std::max(largeur, int32_t(mesureTitre.horizontalAdvance(FColonnes[size_t(AColonne)])) + d.MargeLibelle);
    for (int32_t l = 1; l <= NombreLignesDonnees(); ++l)
        largeur = std::max(largeur, int32_t(mesure.horizontalAdvance(TexteCellule(AColonne, l))) + d.MargeValeur);
    const int32_t maximum = AffListe->width() - d.MargeGrille;
    // The limit applies when it exceeds 50, that is for a grid wider than 150 pixels. In a
    // narrower or not yet sized grid it would crush the columns or even be negative.
    return maximum > d.LargeurInitiale ? std::min(largeur, maximum) : largeur;
}

bool TFrameImportSelectionChamps::ColonneAssociee(int32_t AColonne) const
{
    return GetCorrespondance() && AColonne >= 0 && AColonne < NombreColonnes() &&
           GetCorrespondance()->GetAssocie(FColonnes[size_t(AColonne)]) != nullptr;
}

QString TFrameImportSelectionChamps::TitreColonne(int32_t AColonne) const
{
    if (!GetCorrespondance() || AColonne < 0 || AColonne >= NombreColonnes())
        return QString();
    const TChampImportExport* champ = GetCorrespondance()->GetAssocie(FColonnes[size_t(AColonne)]);
    if (!champ)
        return LoadResString(FrameImportSelectionChamps_RS_ChampIgnore);
    // A field that takes several columns binds each to a sub-field of its own during a run: the
    // title is the field the user chose.
    if (champ->PereComposite() && champ->PereComposite()->AutoriseAssociationMultiple())
        champ = champ->PereComposite();
    // The field's own name is the fallback when the view has no label for its path.
    QString libelle = FViewTable ? FViewTable->GetLibelleChampParNom(champ->GetPath(), true) : QString();
    if (libelle.isEmpty())
        libelle = champ->Nom();
    return GetCorrespondance()->RequiertChamp(champ) ? QStringLiteral("* ") + libelle : libelle;
}

// Gives the value held by the simulation for a line counted from 1. An empty value is replaced by
// a visible text, so a blank in the source can be told from a cell that was not drawn.
QString TFrameImportSelectionChamps::TexteCellule(int32_t AColonne, int32_t ALigne) const
{
    if (!FViewSimul || AColonne < 0 || AColonne >= NombreColonnes())
        return QString();
    QString message, valeur;
    Solution solution = Solution::SEI_OK;
    FViewSimul->GetInfosChamp(FColonnes[size_t(AColonne)], ALigne, message, solution, valeur);
    return valeur.isEmpty() ? LoadResString(FrameImportSelectionChamps_RS_Vide) : valeur;
}

// Outside the columns, or before Init, the answer is SEI_OK, which draws as an ordinary cell.
TypeSolutionErreurImportation TFrameImportSelectionChamps::SolutionCellule(int32_t AColonne, int32_t ALigne) const
{
    if (!FViewSimul || AColonne < 0 || AColonne >= NombreColonnes())
        return Solution::SEI_OK;
    QString message, valeur;
    Solution solution = Solution::SEI_OK;
    FViewSimul->GetInfosChamp(FColonnes[size_t(AColonne)], ALigne, message, solution, valeur);
    return solution;
}

// The first line says what will happen to the cell, the second is the simulation's own message. A
// correct cell has no hint, and an ignored value and one replaced by its default share the same
// first line.
QString TFrameImportSelectionChamps::HintCellule(int32_t AColonne, int32_t ALigne) const
{
    if (!FViewSimul || AColonne < 0 || AColonne >= NombreColonnes())
        return QString();
    QString message, valeur;
    Solution solution = Solution::SEI_OK;
    FViewSimul->GetInfosChamp(FColonnes[size_t(AColonne)], ALigne, message, solution, valeur);
    QString premiere;
    switch (solution) {
    case Solution::SEI_OK:
        return QString();
    case Solution::SEI_Modification:
        premiere = LoadResString(FrameImportSelectionChamps_RS_Modifie);
        break;
    case Solution::SEI_AIgnorer:
    case Solution::SEI_ValeurDefaut:
        premiere = LoadResString(FrameImportSelectionChamps_RS_NonImporte);
        break;
    case Solution::SEI_PasDeSolution:
        premiere = LoadResString(FrameImportSelectionChamps_RS_LigneNonImportee);
        break;
    case Solution::SEI_ImportImpossible:
        premiere = LoadResString(FrameImportSelectionChamps_RS_ImportImpossible);
        break;
    }
    return premiere + u'\n' + message;
}

// Without columns there is nothing to draw, so the count is 0 even if the simulation still holds
// lines.
int32_t TFrameImportSelectionChamps::NombreLignesDonnees() const
{
    return FViewSimul && GetCorrespondance() && !FColonnes.empty() ? FViewSimul->GetNbLignes() : 0;
}

QString TFrameImportSelectionChamps::MessageErreur() const
{
    return LabelMessageErreur->text();
}

// AColonne must be a column's index, from 0 to NombreColonnes() - 1: it is used without a test.
int32_t TFrameImportSelectionChamps::LargeurColonne(int32_t AColonne) const
{
    return AffListe->LargeurColonne(int32_t(FNumeros[size_t(AColonne)]));
}

void TFrameImportSelectionChamps::SelectionnerColonne(int32_t AColonne)
{
    if (AColonne >= 0 && AColonne < NombreColonnes())
        FSelectCol = AColonne;
    Redessiner();
}

// The cells are painted on the list's viewport, so it is the viewport that must be told to
// repaint.
void TFrameImportSelectionChamps::Redessiner()
{
    AffListe->Liste()->viewport()->update();
}

// Builds the menu with the "ignored" item first, then the fields under nested submenus, one level
// per category. It runs at each rebuild because the fields come from the view table, which Init
// may have changed.
void TFrameImportSelectionChamps::ConstruireMenu()
{
    PopupChoixColonne->clear();
    for (QObject* enfant : PopupChoixColonne->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        enfant->deleteLater();
    const auto ajouter = [this](QMenu& AMenu, const QString& ATexte, int ATag) {
        QAction* action = AMenu.addAction(QStringLiteral("  ") + ATexte);
        action->setData(ATag);
        QObject::connect(action, &QAction::triggered, this, [this, ATag] {
            // The column is read at the click, not captured, since one menu serves all columns;
            // OuvrirMenuColonne sets it.
            if (FPopupChampSource >= 0)
                Associer(FPopupChampSource, ATag);
        });
        return action;
    };
    ajouter(*PopupChoixColonne, LoadResString(FrameImportSelectionChamps_RS_ChampIgnore), KTagIgnore);
    // The tag is needed: an action without data reads as 0, which is the position of the first
    // field.
    PopupChoixColonne->addSeparator()->setData(KTagSeparateur);
    for (int32_t i = 0; FViewTable && i < FViewTable->GetNombreChamps(); ++i) {
        QMenu* niveau = PopupChoixColonne;
        for (const QString& categorie : FViewTable->GetCategoriesChampParPosition(i)) {
            QMenu* trouve = nullptr;
            // Titles carry two leading spaces, hence the trimming. Fields of the same category
            // share one submenu even when the case of the letters differs.
            for (QAction* a : niveau->actions())
                if (a->menu() && a->text().trimmed().compare(categorie.trimmed(), Qt::CaseInsensitive) == 0)
                    trouve = a->menu();
            if (!trouve) {
                trouve = FairePossede<TSXSkinPopupMenu>(niveau).release();
                trouve->setTitle(QStringLiteral("  ") + categorie);
                trouve->menuAction()->setData(KTagCategorie);
                niveau->addMenu(trouve);
            }
            niveau = trouve;
        }
        ajouter(*niveau, FViewTable->GetLibelleChampParPosition(i, false), i);
    }
    // Starred when required (or one item under it is), red while missing, bold while paired.
    PopupChoixColonne->OnCustomText = [this](const QAction* AAction) {
        const QString texte = AAction->text().trimmed();
        return (EtatItem(AAction).Requis ? QStringLiteral("* ") : QStringLiteral("  ")) + texte;
    };
    PopupChoixColonne->OnCustomFontColorNonSelected = [this](const QAction* AAction) {
        return EtatItem(AAction).Manquant ? QColor(Qt::red) : QColor(Qt::black);
    };
    PopupChoixColonne->OnCustomStyleColorNonSelected = [this](const QAction* AAction, const QFont& APolice) {
        QFont police = APolice;
        police.setBold(EtatItem(AAction).Associe);
        return police;
    };
}

// A submenu is the union of its items, computed down through the levels, so a missing field turns
// red every category that leads to it. Items that stand for no field keep the three flags at their
// initial values.
TFrameImportSelectionChamps::TEtatItem TFrameImportSelectionChamps::EtatItem(const QAction* AAction) const
{
    TEtatItem etat;
    if (!AAction || !GetCorrespondance())
        return etat;
    if (const QMenu* sous = AAction->menu()) {
        for (const QAction* a : sous->actions()) {
            const TEtatItem e = EtatItem(a);
            etat.Requis = etat.Requis || e.Requis;
            etat.Manquant = etat.Manquant || e.Manquant;
            etat.Associe = etat.Associe || e.Associe;
        }
        return etat;
    }
    const TChampImportExport* champ = ChampParPosition(AAction->data().toInt());
    if (!champ)
        return etat;
    etat.Requis = GetCorrespondance()->RequiertChamp(champ);
    etat.Manquant = GetCorrespondance()->ChampEstManquant(champ);
    etat.Associe = GetCorrespondance()->ConcerneChamp(champ);
    return etat;
}

// Pairs the column with a field, or with none when the position gives null. The saved
// correspondence receives the same change, so that a later rebuild with re-pairing restores it.
void TFrameImportSelectionChamps::Associer(int32_t AColonne, int32_t APositionChamp)
{
    if (!GetCorrespondance() || AColonne < 0 || AColonne >= NombreColonnes())
        return;
    const QString& nom = FColonnes[size_t(AColonne)];
    TChampImportExport* champ = ChampParPosition(APositionChamp);
    GetCorrespondance()->Associer(nom, champ);
    if (FCorrespSauvee)
        FCorrespSauvee->Associer(nom, champ);
    if (FSurListeChange)
        FSurListeChange();
    // Must stay last: the rebuild empties FColonnes, to which nom refers.
    ReconstruireListe(false);
}

void TFrameImportSelectionChamps::OuvrirMenuColonne(int32_t AColonne)
{
    if (!GetCorrespondance() || !FSource || AColonne < 0 || AColonne >= NombreColonnes())
        return;
    // Set before the menu opens, since its items read it when clicked.
    FPopupChampSource = AColonne;
    TOzMStringList* liste = AffListe->Liste();
    const QRect titre = liste->CellRect(AColonne, LignesTitre() - 1);
    PopupChoixColonne->Popup(liste->viewport()->mapToGlobal(titre.topLeft()));
}

void TFrameImportSelectionChamps::Presser(int32_t AX, int32_t AY)
{
    if (!GetCorrespondance() || !FSource)
        return;
    int32_t col = -1;
    int32_t row = -1;
    AffListe->Liste()->MouseToCell(AX, AY, col, row);
    if (col < 0 || col >= NombreColonnes())
        return;
    // With two title rows the first (the source column's name) is handled as the lines are: it
    // selects the column; the last title row opens the field menu.
    if (row == LignesTitre() - 1)
        OuvrirMenuColonne(col);
    else
        SelectionnerColonne(col);
}

// Zeroing the key tells the grid it has been handled; the early returns leave it intact for the
// grid. Left or Right at the last column in that direction is still consumed, though the selection
// does not move.
void TFrameImportSelectionChamps::Touche(int& AKey, Qt::KeyboardModifiers AModificateurs)
{
    switch (AKey) {
    case Qt::Key_Delete:
        if (!FAvecSuppression)
            return;
        SupprimerColonne();
        break;
    case Qt::Key_Left:
    // Qt usually reports Shift+Tab as Backtab; the Tab case tests Shift as well for when it does
    // not.
    case Qt::Key_Backtab:
        Avancer(-1);
        break;
    case Qt::Key_Right:
        Avancer(1);
        break;
    case Qt::Key_Tab:
        Avancer(AModificateurs & Qt::ShiftModifier ? -1 : 1);
        break;
    default:
        return;
    }
    AKey = 0;
}

// Moves the selection by one column, without wrapping round, then scrolls by a column at most on
// the edges so that the next one shows. In a view 400 pixels wide, a cell ending beyond 350
// scrolls right, and one starting before 50 scrolls left if columns are hidden there.
void TFrameImportSelectionChamps::Avancer(int32_t ASens)
{
    const int32_t suivante = FSelectCol + ASens;
    if (suivante < 0 || suivante >= NombreColonnes())
        return;
    SelectionnerColonne(suivante);
    TOzMStringList* liste = AffListe->Liste();
    const QRect cellule = liste->CellRect(suivante, 0);
    const int bord = DimensionsGrille().BordDefilement;
    // A column left of the view becomes the first one shown. In the other direction the step is
    // limited to the selected column, which would otherwise leave the view by the left.
    if (suivante < liste->LeftCol())
        liste->SetLeftCol(suivante);
    else if (cellule.isEmpty() || cellule.right() > liste->viewport()->width() - bord)
        liste->SetLeftCol(std::min(liste->LeftCol() + 1, suivante));
    else if (cellule.left() < bord && liste->LeftCol() > 0)
        liste->SetLeftCol(liste->LeftCol() - 1);
}

} // namespace orv
