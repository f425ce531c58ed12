/*
 * Runs the export into an in-memory table and shows the result as a grid, one column per simulated
 * column, in which the exported fields can be chosen, reordered and removed. InitialiserListe does
 * the whole rebuild: it runs the simulation, recreates the columns and then sets their widths.
 * Keys, mouse and choice dialog do not move grid columns themselves: they change the export order
 * held by the view's table, then rebuild the grid from it. Init has to come first, since without
 * its views there is no table and the grid stays empty. The selection and the chosen widths are
 * kept by column name, so they survive each rebuild.
 */
#include "exchange/dialogues/export/FrameExportSelectionChamps.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "exchange/dialogues/export/CouleursExport.h"
#include "exchange/dialogues/export/FicheExportSelectionChamps.h"
#include "exchange/dialogues/export/LancementExport.h"
#include "exchange/dialogues/export/MondeExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/simulation/CibleExportSimul.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "platform/rtl/Exception.h"

#include <QFontMetrics>

#include <algorithm>
#include <exception>

namespace orv {

namespace {

// The sizes of the grid, in pixels.
struct TDimensionsSelectionChamps
{
    int HauteurLigne = 16;
    // Width a column is created with, before its contents are measured. It is also the threshold
    // under which LargeurCalculee gives up its cap.
    int LargeurInitiale = 50;
    int MargeLibelle = 50;
    int MargeValeur = 15;
    int MargeGrille = 100;
    int BordDefilement = 50;
};

const TDimensionsSelectionChamps& DimensionsGrille()
{
    static const TDimensionsSelectionChamps d;
    return d;
}

// Painted colours (0x00BBGGRR).

} // namespace

// The callbacks may fire before Init: Table() then answers null and FColonnes is empty, and they
// cope with both.
TFrameExportSelectionChamps::TFrameExportSelectionChamps(IMondeExport& AMonde, QWidget* AParent)
    : TSXSkinFrame(AParent), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FrameExportSelectionChamps"));
    // The frame is the grid's Qt parent, so it deletes the grid once release() has given up the
    // owning pointer.
    AffListe = FairePossede<TSXSkinListe>(this).release();
    AffListe->setObjectName(QStringLiteral("AffListe"));
    AffListe->SetDefaultRowHeight(DimensionsGrille().HauteurLigne);
    AffListe->SetFixedRows(1);
    // With no fixed column, a grid column number is also an index into FColonnes; Presser,
    // Relacher and RendreVisible rely on it.
    AffListe->SetFixedCols(0);
    TOzMStringList* liste = AffListe->Liste();
    liste->SetOptions((liste->Options() | goColSizing | goTabs) & ~goRowMoving);
    liste->SetOzMOptions((liste->OzMOptions() | AvecSuppression | SansSelection) & ~AvecMultiSelec);
    BtnSelect = AffListe->AjouterUnBouton(Qt::Vertical, 0);
    BtnSelect->setObjectName(QStringLiteral("BtnSelect"));
    BtnSelect->SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("ClefPourListe")));
    BtnSelect->OnClick = [this] { OuvrirChoixChamps(); };
    AffListe->OnKeyDown = [this](TSXSkinListe*, int& AKey, Qt::KeyboardModifiers AModificateurs) {
        Touche(AKey, AModificateurs);
    };
    AffListe->OnMouseDown = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                   int32_t AY) {
        if (ABouton == Qt::LeftButton)
            Presser(AX, AY);
    };
    AffListe->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                 int32_t AY) {
        if (ABouton == Qt::LeftButton)
            Relacher(AX, AY);
    };
    // A column dragged shows its field's label.
    AffListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t) {
        FDeplacement = true;
        return Table() && !FSelectCol.NomRefExport.isEmpty() ? Table()->GetLibelleChampParNom(FSelectCol.NomRefExport, true)
                                                             : QString();
    };
    // Remembers a width under the full column name, so each column of a spread field keeps its
    // own. FNumeros translates the grid's number into our index.
    AffListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        // A width reported during a rebuild is not recorded: it would turn a calculated width into
        // a remembered one, and the column would stop adapting to its contents.
        if (FReconstruction)
            return;
        for (size_t i = 0; i < FNumeros.size(); ++i) {
            if (int32_t(FNumeros[i]) != ANumero)
                continue;
            const QString& nom = FColonnes[i].NomColonne;
            const int32_t largeur = AffListe->LargeurColonne(ANumero);
            auto it = std::find_if(FTailleColonne.begin(), FTailleColonne.end(),
                                   [&](const auto& ATaille) { return ATaille.first == nom; });
            if (it == FTailleColonne.end())
                FTailleColonne.emplace_back(nom, largeur);
            else
                it->second = largeur;
        }
    };
}

TFrameExportSelectionChamps::~TFrameExportSelectionChamps() = default;

void TFrameExportSelectionChamps::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFrame::resizeEvent(AEvent);
    AffListe->setGeometry(rect());
}

void TFrameExportSelectionChamps::Init(TViewExportBaseOV& AViewBase, TViewExportCibleOV& AViewCible,
                                       std::function<void()> ASurListeChange)
{
    // Only the addresses are kept, so both views must outlive their use here. The grid is not
    // filled until InitialiserListe is called.
    FViewBase = &AViewBase;
    FViewCible = &AViewCible;
    FOnCallBackSurListeChange = std::move(ASurListeChange);
}

TViewImportExportTable* TFrameExportSelectionChamps::Table() const
{
    return FViewBase ? FViewBase->ViewTable() : nullptr;
}

void TFrameExportSelectionChamps::InitialiserListe(bool AAvecChoixColonne)
{
    // The flag is kept because the rebuilds started by keys, drops and the choice dialog call the
    // overload without argument.
    FAvecChoixColonne = AAvecChoixColonne;
    InitialiserListe();
}

void TFrameExportSelectionChamps::InitialiserListe()
{
    BtnSelect->setEnabled(FAvecChoixColonne);
    TOzMStringList* liste = AffListe->Liste();
    // The scroll position is read before the columns go, and put back at the end if it still
    // exists.
    const int32_t premiereColonne = liste->LeftCol();
    const int32_t premiereLigne = liste->TopRow();
    FReconstruction = true;
    // Held in a named local until the method returns; ignoring the result would release it before
    // the grid is refilled. The columns are removed before FColonnes is emptied because their
    // drawing callbacks index into it.
    const IPtr<IRestaurationVisibilite> visibilite = AffListe->SupprimerColonnes(true);
    FColonnes.clear();
    FNumeros.clear();
    // FSimul only points into the object owned by FToSimul, so it is cleared before that object is
    // destroyed.
    FSimul = nullptr;
    FToSimul.reset();
    TViewImportExportTable* table = Table();
    if (table && FViewCible) {
        // The run goes into the in-memory table whatever the chosen target; the target comes back
        // after, also when the run raises.
        const TypeCibleExport typeCible = FViewCible->TypeCible();
        struct TRetablir
        {
            TViewExportCibleOV& Cible;
            TypeCibleExport Type;
            ~TRetablir() { Cible.SetTypeCible(Type); }
        } retablir{*FViewCible, typeCible};
        FViewCible->SetTypeCible(TypeCibleExport::tceSimulation);
        // A failure is reported and the rebuild goes on. If InitCibleExport raised, FSimul is
        // still null and the grid comes out empty; if the run itself raised, the rows already in
        // the simulation are shown.
        try {
            FToSimul = FViewCible->InitCibleExport(nullptr, *table, false);
            FSimul = dynamic_cast<TCibleExportSimul*>(FToSimul.get());
            // With no field to export the run is skipped, and the missing name row below then
            // gives zero columns.
            if (FSimul && table->GetNombreChampsAExporter() > 0)
                (void)LancerExportActif(FMonde, *FViewBase, *FViewCible, *FSimul, FViewBase->CreerCorrespondanceExport());
        } catch (const Exception& e) {
            FMonde.Informer(e.Message());
        } catch (const std::exception& e) {
            FMonde.Informer(QString::fromUtf8(e.what()));
        }
    }
    // At least one row is required because row 0, which holds the column names, is read next.
    const int32_t colonnes = FSimul && FSimul->GetNombreLigne() > 0 ? FSimul->GetNombreColonne() : 0;
    for (int32_t c = 0; c < colonnes; ++c) {
        // For example X#1~A and X#1~B both refer to the field X#1 but keep their full names as
        // columns. A name without "#" is kept whole, even if it contains "~".
        const QString nom = FSimul->GetValue(0, c);
        // A field spread over one column per family is named by its part before the first "~":
        // its columns select, move and leave the export together.
        FColonnes.push_back({nom.contains(u'#') ? nom.section(u'~', 0, 0) : nom, nom});
        auto colonne = FairePossede<TInfoColonneCallbacks>(QStringLiteral("C%1").arg(c + 1), DimensionsGrille().LargeurInitiale);
        colonne->Editable = false;
        // The column is captured by index and its name looked up at drawing time. When the table
        // has no label for it, the simulation's own column name is the title.
        colonne->ProcedureDrawCellTitre = [this, c](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            TCanevas& canevas = *L->Canevas();
            QFont gras = canevas.Police;
            gras.setBold(true);
            canevas.Police = gras;
            canevas.CouleurPolice = CouleursExport::Noir;
            const QString chemin = FColonnes[size_t(c)].NomColonne;
            QString titre = Table() ? Table()->GetLibelleChampParNom(chemin, true) : QString();
            if (titre.isEmpty() && FSimul)
                titre = FSimul->GetNomColonne(c);
            canevas.DessinerTexte(ARect.adjusted(0, 5, 0, 0), DT_LEFT | DT_SINGLELINE, titre);
        };
        // ARow needs no shift: grid row 0 is the title and simulated row 0 holds the names, so row
        // 1 is the first data row in both.
        colonne->ProcedureDrawCell = [this, c](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            TCanevas& canevas = *L->Canevas();
            const bool choisie = !FSelectCol.NomColonne.isEmpty() && FColonnes[size_t(c)].NomColonne == FSelectCol.NomColonne;
            canevas.CouleurPinceau = choisie ? CouleursExport::FondSelection : CouleursExport::Blanc;
            canevas.RemplirRectangle(ARect);
            canevas.CouleurPolice = choisie ? CouleursExport::Blanc : CouleursExport::Noir;
            canevas.DessinerTexte(ARect.adjusted(2, 4, -2, 0), DT_LEFT | DT_SINGLELINE, Valeur(ARow, c));
        };
        // FNumeros runs parallel to FColonnes: entry c is the number the grid gave to column c,
        // needed for its width calls.
        FNumeros.push_back(AffListe->AjouterColonne(std::move(colonne)));
    }
    AffListe->InitialiserNombreLignes(NombreLignesDonnees(), 0);
    // A remembered width wins over the calculated one.
    for (int32_t c = 0; c < colonnes; ++c) {
        const QString& nom = FColonnes[size_t(c)].NomColonne;
        auto it = std::find_if(FTailleColonne.begin(), FTailleColonne.end(),
                               [&](const auto& ATaille) { return ATaille.first == nom; });
        AffListe->ModifierLargeurColonne(int32_t(FNumeros[size_t(c)]), it != FTailleColonne.end() ? it->second : LargeurCalculee(c));
    }
    // A position that no longer exists is dropped: with left column 5 and only 4 columns
    // remaining, the grid's own position stands.
    if (premiereColonne >= 0 && premiereColonne < colonnes)
        liste->SetLeftCol(premiereColonne);
    // Data rows start at 1, below the fixed title row.
    if (premiereLigne >= 1 && premiereLigne <= NombreLignesDonnees())
        liste->SetTopRow(premiereLigne);
    FReconstruction = false;
    Redessiner();
}

// The widest of the label and the values, each with its margin. A label of 100 pixels and a
// longest value of 200 give max(150, 215) = 215. Row 0 is measured too, so the field's path also
// counts. In a grid 860 wide the cap is 760; in one 120 wide it would be 20, which is not above
// 50, so no cap applies.
int32_t TFrameExportSelectionChamps::LargeurCalculee(int32_t AIndex) const
{
    const TDimensionsSelectionChamps& d = DimensionsGrille();
    const QFontMetrics mesure(AffListe->Liste()->font());
    const TypeNomColonneComplexe& col = FColonnes[size_t(AIndex)];
    const QString libelle = Table() ? Table()->GetLibelleChampParNom(col.NomRefExport, true) : QString();
    int32_t largeur = mesure.horizontalAdvance(libelle) + d.MargeLibelle;
    for (int32_t l = 0; FSimul && l < FSimul->GetNombreLigne(); ++l)
        largeur = std::max(largeur, int32_t(mesure.horizontalAdvance(FSimul->GetValue(l, AIndex))) + d.MargeValeur);
    // At most the grid's width less a margin, while the grid has a width to speak of.
    const int32_t maximum = AffListe->width() - d.MargeGrille;
    return maximum > d.LargeurInitiale ? std::min(largeur, maximum) : largeur;
}

QString TFrameExportSelectionChamps::Valeur(int32_t ALigne, int32_t AColonne) const
{
    return FSimul ? FSimul->GetValue(ALigne, AColonne) : QString();
}

int32_t TFrameExportSelectionChamps::NombreLignesDonnees() const
{
    // The name row is not data: 4 simulated rows make 3 data rows.
    return FSimul && FSimul->GetNombreLigne() > 0 && !FColonnes.empty() ? FSimul->GetNombreLigne() - 1 : 0;
}

// AIndex must lie between 0 and NombreColonnes() - 1; it is not checked here.
int32_t TFrameExportSelectionChamps::LargeurColonne(int32_t AIndex) const
{
    return AffListe->LargeurColonne(int32_t(FNumeros[size_t(AIndex)]));
}

int32_t TFrameExportSelectionChamps::IndexColonne(const QString& ANomColonne) const
{
    for (size_t i = 0; i < FColonnes.size(); ++i)
        if (FColonnes[i].NomColonne == ANomColonne)
            return int32_t(i);
    return -1;
}

int32_t TFrameExportSelectionChamps::ColonneSelectionnee() const
{
    // Looked up by name each time, so the answer follows the column to its new place after a
    // rebuild, and is -1 once the column has gone.
    return FSelectCol.NomColonne.isEmpty() ? -1 : IndexColonne(FSelectCol.NomColonne);
}

void TFrameExportSelectionChamps::SelectionnerColonne(int32_t AIndex)
{
    // An index out of range, such as -1, clears the selection.
    FSelectCol = AIndex >= 0 && AIndex < NombreColonnes() ? FColonnes[size_t(AIndex)] : TypeNomColonneComplexe{};
    Redessiner();
}

int32_t TFrameExportSelectionChamps::PositionExportSelection() const
{
    // A position counts fields, not columns: if the first field is spread over 3 columns, the
    // second has position 1 but column index 3. The two must not be mixed.
    return Table() && !FSelectCol.NomRefExport.isEmpty() ? Table()->GetPositionExportParNom(FSelectCol.NomRefExport) : -1;
}

void TFrameExportSelectionChamps::Redessiner()
{
    AffListe->Liste()->viewport()->update();
}

// The arrows move the selection, or the field itself with Shift. Nothing is handled while the
// choice of columns is off.
void TFrameExportSelectionChamps::Touche(int& AKey, Qt::KeyboardModifiers AModificateurs)
{
    if (!FAvecChoixColonne)
        return;
    const bool majuscule = AModificateurs & Qt::ShiftModifier;
    switch (AKey) {
    case Qt::Key_Delete:
        Supprimer();
        break;
    case Qt::Key_Right:
        if (majuscule)
            Deplacer(1);
        else
            Avancer(1);
        break;
    case Qt::Key_Left:
        if (majuscule)
            Deplacer(-1);
        else
            Avancer(-1);
        break;
    case Qt::Key_Tab:
        Avancer(majuscule ? -1 : 1);
        break;
    // Qt usually delivers Shift+Tab as Backtab, so both forms lead backwards.
    case Qt::Key_Backtab:
        Avancer(-1);
        break;
    default:
        return;
    }
    // A handled key comes back as 0 even when nothing could move; other keys have returned above
    // with their value intact.
    AKey = 0;
}

void TFrameExportSelectionChamps::Supprimer()
{
    // Both values are taken before the removal, since afterwards the name is no longer found.
    // Removing the last of 4 columns gives min(3, 2) = 2; removing the only one gives -1, which
    // clears the selection.
    const int32_t position = PositionExportSelection();
    const int32_t index = ColonneSelectionnee();
    if (position < 0 || index < 0)
        return;
    Table()->SetNotExportChampParPositionExport(position);
    if (FOnCallBackSurListeChange)
        FOnCallBackSurListeChange();
    InitialiserListe();
    // The column now at the removed one's place, or the last when the removed one was last.
    SelectionnerColonne(std::min(index, NombreColonnes() - 1));
}

// Exchanges the selected field with its neighbour in the export order, so a spread field moves as
// a whole. The selection, being a name, stays on the moved field.
void TFrameExportSelectionChamps::Deplacer(int32_t ASens)
{
    // A position of 0 or more also proves that Table() is not null, which the calls below depend
    // on.
    const int32_t position = PositionExportSelection();
    if (position < 0)
        return;
    const int32_t vers = position + ASens;
    if (vers < 0 || vers >= Table()->GetNombreChampsAExporter())
        return;
    Table()->ExchangeExport(position, vers);
    if (FOnCallBackSurListeChange)
        FOnCallBackSurListeChange();
    InitialiserListe();
    RendreVisible(ColonneSelectionnee());
}

// Steps by column, not by field, and stops at either end without wrapping. With nothing selected
// it does nothing.
void TFrameExportSelectionChamps::Avancer(int32_t ASens)
{
    const int32_t index = ColonneSelectionnee();
    if (index < 0)
        return;
    const int32_t suivante = index + ASens;
    if (suivante < 0 || suivante >= NombreColonnes())
        return;
    SelectionnerColonne(suivante);
    RendreVisible(suivante);
}

// A column left of the view becomes the leftmost at once; otherwise the grid scrolls by one column
// per call.
void TFrameExportSelectionChamps::RendreVisible(int32_t AIndex)
{
    if (AIndex < 0)
        return;
    TOzMStringList* liste = AffListe->Liste();
    const QRect cellule = liste->CellRect(AIndex, 0);
    const int bord = DimensionsGrille().BordDefilement;
    // In a viewport 500 wide, a cell whose right edge is at 480 passes the limit of 450, so the
    // left column goes from 2 to 3. The minimum keeps the scroll from going past the wanted
    // column. A cell starting within 50 pixels of the left edge scrolls back by one, which
    // uncovers its neighbour.
    if (AIndex < liste->LeftCol())
        liste->SetLeftCol(AIndex);
    else if (cellule.isEmpty() || cellule.right() > liste->viewport()->width() - bord)
        liste->SetLeftCol(std::min(liste->LeftCol() + 1, AIndex));
    else if (cellule.left() < bord && liste->LeftCol() > 0)
        liste->SetLeftCol(liste->LeftCol() - 1);
}

void TFrameExportSelectionChamps::Presser(int32_t AX, int32_t AY)
{
    // Reset first, so that a press outside the columns cannot leave an earlier one for Relacher to
    // use. Such a press keeps the current selection.
    FColonnePressee = -1;
    if (!FAvecChoixColonne)
        return;
    int32_t col = -1;
    int32_t row = -1;
    AffListe->Liste()->MouseToCell(AX, AY, col, row);
    if (col < 0 || col >= NombreColonnes())
        return;
    FColonnePressee = col;
    SelectionnerColonne(col);
}

void TFrameExportSelectionChamps::Relacher(int32_t AX, int32_t AY)
{
    // The pressed column is taken and cleared together, so one press serves one release at most.
    const int32_t depart = FColonnePressee;
    FColonnePressee = -1;
    if (depart < 0 || !FAvecChoixColonne)
        return;
    int32_t col = -1;
    int32_t row = -1;
    AffListe->Liste()->MouseToCell(AX, AY, col, row);
    // Comparing fields rather than columns makes a drop on another column of the same spread field
    // do nothing.
    if (col < 0 || col >= NombreColonnes() || FColonnes[size_t(col)].NomRefExport == FColonnes[size_t(depart)].NomRefExport)
        return;
    // Dropped on another field: the dragged field takes its place in the export order.
    FDeplacement = true;
    // Not null here: columns exist only if the last rebuild had a table, and Init cannot take it
    // away.
    TViewImportExportTable* table = Table();
    const int32_t de = table->GetPositionExportParNom(FColonnes[size_t(depart)].NomRefExport);
    const int32_t vers = table->GetPositionExportParNom(FColonnes[size_t(col)].NomRefExport);
    if (de >= 0 && vers >= 0) {
        table->ExchangeExport(de, vers);
        if (FOnCallBackSurListeChange)
            FOnCallBackSurListeChange();
        // This empties and refills FColonnes, so depart and col must not be used as indexes after
        // it.
        InitialiserListe();
    }
    FDeplacement = false;
    AffListe->Liste()->setFocus();
}

void TFrameExportSelectionChamps::OuvrirChoixChamps()
{
    // The dialog works on the table itself; unless it ends with mrOk, neither the grid nor the
    // callback is touched. Here the callback comes after the rebuild, whereas removals and moves
    // call it before.
    TViewImportExportTable* table = Table();
    if (!table || !FAvecChoixColonne)
        return;
    TFicheExportSelectionChamps choix(window());
    choix.InitChampsExport(*table);
    choix.SetAncrage(QRect(BtnSelect->mapToGlobal(QPoint(0, 0)), BtnSelect->size()));
    if (choix.Executer() != mrOk)
        return;
    InitialiserListe();
    if (FOnCallBackSurListeChange)
        FOnCallBackSurListeChange();
}

} // namespace orv
