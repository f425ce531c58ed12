/*
 * Lets the user tick the fields to export and reorder them, on a copy that reaches the table view
 * only through Valider. InitChampsExport fills the copy: FListeChamps holds the fields in display
 * order, FChampsSelect the names ticked. A press goes through Presser to the toggles and the row
 * selection, the arrows go to Deplacer, and these end in MettreAJour, which sets the arrows and
 * repaints from that state. Row 0 is the title, so row n shows field n - 1, and a selected row of
 * 0 means none. InitChampsExport has to come before Executer for there to be fields to choose.
 */
#include "exchange/dialogues/export/FicheExportSelectionChamps.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/dialogues/export/CouleursExport.h"
#include "exchange/dialogues/export/Messages.h"
#include "exchange/vues/ViewImportExportTable.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace orv {

namespace {

// The designed sizes of the chooser, in pixels.
struct TDimensionsChoixChamps
{
    int Largeur = 250;
    int Hauteur = 397;
    int MargeGauche = 13;
    int MargeHaut = 7;
    int HauteurLigne = 19;
    int LargeurCoche = 17;
    int LargeurLibelle = 184;
    int HauteurBoutons = 36;
    int HauteurBouton = 26;
    int HauteurListeCourte = 150;
    int ChampsListeCourte = 5;
};

const TDimensionsChoixChamps& DimensionsChoix()
{
    static const TDimensionsChoixChamps d;
    return d;
}


// Centres the image on the cell; a null image draws nothing. In a cell of 17 by 19 at the origin
// the centre is (8, 9), so an image of 13 by 13 starts at (2, 3).
void DessinerAuCentre(TCanevas& ACanevas, const QRect& ARect, const QImage& AImage)
{
    if (!AImage.isNull())
        ACanevas.DessinerImage(ARect.center().x() - AImage.width() / 2, ARect.center().y() - AImage.height() / 2, AImage);
}

} // namespace

TFicheExportSelectionChamps::TFicheExportSelectionChamps(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    setObjectName(QStringLiteral("FicheExportSelectionChamps"));
    SetCaption(LoadResString(FicheExportSelectionChamps_RS_Titre));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Annuler(); };
    const TDimensionsChoixChamps& d = DimensionsChoix();
    FCocheVerte = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerte"));
    FCocheVerteCadre = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerteAvecCadre"));
    FCocheVideCadre = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVideAvecCadre"));
    FCocheGriseCadre = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheGriseAvecCadre"));

    QWidget* client = Client();
    ListeSelection = FairePossede<TSXSkinListe>(client).release();
    ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
    ListeSelection->SetDefaultRowHeight(d.HauteurLigne);
    // The title row takes index 0, which is why field indexes are the row less one everywhere
    // below.
    ListeSelection->SetFixedRows(1);
    ListeSelection->SetFixedCols(0);
    ListeSelection->SetScrollBars(TScrollStyle::ssVertical);
    auto coche = FairePossede<TInfoColonneCallbacks>(QStringLiteral("1"), d.LargeurCoche);
    coche->Editable = false;
    // The title box sums up the choice: ticked for all, empty for none, grey between the two, as
    // with 2 fields out of 5. It reads the state at each paint, so a repaint is enough after a
    // change.
    coche->ProcedureDrawCellTitre = [this](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        const bool aucun = FChampsSelect.isEmpty();
        DessinerAuCentre(*L->Canevas(), ARect, FTousSelectionnes ? FCocheVerteCadre : aucun ? FCocheVideCadre : FCocheGriseCadre);
    };
    coche->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        TCanevas& c = *L->Canevas();
        c.CouleurPinceau = CouleursExport::Blanc;
        c.RemplirRectangle(ARect);
        if (EstChoisi(ARow))
            DessinerAuCentre(c, ARect, FCocheVerte);
    };
    ListeSelection->AjouterColonne(std::move(coche));
    auto libelle = FairePossede<TInfoColonneCallbacks>(QStringLiteral("2"), d.LargeurLibelle);
    libelle->Editable = false;
    libelle->ProcedureDrawCellTitre = [](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        TCanevas& c = *L->Canevas();
        QFont gras = c.Police;
        gras.setBold(true);
        c.Police = gras;
        c.CouleurPolice = CouleursExport::Noir;
        c.DessinerTexte(ARect.adjusted(4, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                        LoadResString(FicheExportSelectionChamps_RS_Champs));
    };
    libelle->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        TCanevas& c = *L->Canevas();
        // Only the label cell takes the selection colour; the tick cell stays white, so that the
        // tick reads the same on a selected row.
        const bool choisie = ARow == FLigneSelectionnee;
        c.CouleurPinceau = choisie ? CouleursExport::FondSelection : CouleursExport::Blanc;
        c.RemplirRectangle(ARect);
        c.CouleurPolice = choisie ? CouleursExport::Blanc : CouleursExport::Noir;
        // Rows 1 to the field count have a label: row 1 takes index 0. Any other row gets its
        // background alone.
        if (ARow >= 1 && ARow <= int32_t(FListeChamps.size()))
            c.DessinerTexte(ARect.adjusted(4, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                            FListeChamps[size_t(ARow - 1)].Libelle);
    };
    ListeSelection->AjouterColonne(std::move(libelle));
    ListeSelection->OnMouseDown = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                         int32_t AY) {
        if (ABouton == Qt::LeftButton)
            Presser(AX, AY);
    };
    BtnUp = ListeSelection->AjouterUnBouton(Qt::Vertical, 0);
    BtnUp->setObjectName(QStringLiteral("BtnUp"));
    BtnUp->SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("FlecheVersLeHautPourListe")));
    BtnUp->OnClick = [this] { Deplacer(-1); };
    BtnDown = ListeSelection->AjouterUnBouton(Qt::Vertical, 1);
    BtnDown->setObjectName(QStringLiteral("BtnDown"));
    BtnDown->SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("FlecheVersLeBasPourListe")));
    BtnDown->OnClick = [this] { Deplacer(1); };

    ButtonAnnuler = FairePossede<TSXbsSkinButton>(client).release();
    ButtonAnnuler->setObjectName(QStringLiteral("ButtonAnnuler"));
    ButtonAnnuler->SetCaption(LoadResString(FicheExportSelectionChamps_RS_Annuler));
    ButtonAnnuler->SetCancel(true);
    ButtonAnnuler->OnClick = [this] { Annuler(); };
    ButtonOK = FairePossede<TSXbsSkinButton>(client).release();
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->SetCaption(LoadResString(FicheExportSelectionChamps_RS_Valider));
    ButtonOK->OnClick = [this] { Valider(); };
    resize(d.Largeur, d.Hauteur);
    // No row is selected yet, so this starts with both arrows disabled.
    MettreAJour();
}

TFicheExportSelectionChamps::~TFicheExportSelectionChamps() = default;

void TFicheExportSelectionChamps::InitChampsExport(TViewImportExportTable& AViewTable)
{
    // The view is lent and used again by Valider, so it must outlive the dialog's use.
    FViewTable = &AViewTable;
    FListeChamps.clear();
    for (int32_t i = 0; i < AViewTable.GetNombreChamps(); ++i)
        FListeChamps.push_back({AViewTable.GetNomChampParPosition(i), AViewTable.GetLibelleChampParPosition(i, true)});
    // Filled in export order, but only membership and count are used later: the final order comes
    // from FListeChamps.
    FChampsSelect.clear();
    for (int32_t i = 0; i < AViewTable.GetNombreChampsAExporter(); ++i)
        FChampsSelect << AViewTable.GetNomChampParPositionExport(i);
    // Comparing counts is enough as long as each chosen name is a field and appears once. An empty
    // list does not count as all chosen, so its title box shows empty.
    FTousSelectionnes = !FListeChamps.empty() && FChampsSelect.size() == qsizetype(FListeChamps.size());
    FLigneSelectionnee = 0;
    ListeSelection->InitialiserNombreLignes(int32_t(FListeChamps.size()), 0);
    // A short list stands in a smaller form.
    const TDimensionsChoixChamps& d = DimensionsChoix();
    if (int32_t(FListeChamps.size()) < d.ChampsListeCourte) {
        // With 4 fields the client needs 36 + 150 + 50 = 236 pixels, plus the frame. The form is
        // only ever shrunk here, not enlarged.
        const int hauteur = d.HauteurBoutons + d.HauteurListeCourte + 50 + (height() - Client()->height());
        if (hauteur < height())
            resize(width(), hauteur);
    }
    MettreAJour();
}

bool TFicheExportSelectionChamps::EstChoisi(int32_t ALigne) const
{
    // The range is tested before the index is used, so the title row and rows past the end are
    // simply not chosen. The search is by name, so a tick follows its field when rows are swapped.
    return ALigne >= 1 && ALigne <= int32_t(FListeChamps.size()) && FChampsSelect.contains(FListeChamps[size_t(ALigne - 1)].NomRef);
}

void TFicheExportSelectionChamps::BasculerTous()
{
    if (FTousSelectionnes) {
        FChampsSelect.clear();
    } else {
        // A partial choice is completed first: with 2 fields of 5 ticked, one press gives 5 and
        // the next gives 0. Names already there are skipped, since a duplicate would upset the
        // count compared in BasculerChamp.
        for (const TypeInfoChamps& c : FListeChamps)
            if (!FChampsSelect.contains(c.NomRef))
                FChampsSelect << c.NomRef;
    }
    // Computed from the old value, so it has to stay after the branch that reads it.
    FTousSelectionnes = !FTousSelectionnes && !FListeChamps.empty();
    MettreAJour();
}

void TFicheExportSelectionChamps::BasculerChamp(int32_t ALigne)
{
    if (ALigne < 1 || ALigne > int32_t(FListeChamps.size()))
        return;
    const QString& nom = FListeChamps[size_t(ALigne - 1)].NomRef;
    // removeOne returns false when the name was not ticked, and the name is then added: one call
    // both tests and removes.
    if (!FChampsSelect.removeOne(nom))
        FChampsSelect << nom;
    // With 5 fields and 4 ticked, ticking the last gives 5 = 5 and the title box turns to all;
    // unticking any one turns it back. The list cannot be empty here, as the row was found valid.
    FTousSelectionnes = FChampsSelect.size() == qsizetype(FListeChamps.size());
    MettreAJour();
}

void TFicheExportSelectionChamps::SelectionnerLigne(int32_t ALigne)
{
    // A row out of range clears the selection rather than keeping the old one.
    FLigneSelectionnee = ALigne >= 1 && ALigne <= int32_t(FListeChamps.size()) ? ALigne : 0;
    MettreAJour();
}

void TFicheExportSelectionChamps::Deplacer(int32_t ASens)
{
    const int32_t ligne = FLigneSelectionnee;
    const int32_t vers = ligne + ASens;
    // Nothing moves without a selected row or past either end: with 5 fields, row 5 moved down
    // would be 6.
    if (ligne < 1 || vers < 1 || vers > int32_t(FListeChamps.size()))
        return;
    // Only the dialog's copy is reordered, and the selection follows the moved field so that
    // repeated presses carry it on.
    std::swap(FListeChamps[size_t(ligne - 1)], FListeChamps[size_t(vers - 1)]);
    FLigneSelectionnee = vers;
    // Kept in sight: one row scrolled when it leaves the visible rows.
    TOzMStringList* liste = ListeSelection->Liste();
    // An empty rectangle is taken as a row out of sight. The last 20 pixels count as hidden too:
    // in a viewport of 200, a cell whose bottom is at 185 passes 180 and scrolls the list.
    const QRect cellule = liste->CellRect(1, vers);
    if (vers < liste->TopRow())
        liste->SetTopRow(vers);
    else if (cellule.isEmpty() || cellule.bottom() > liste->viewport()->height() - 20)
        liste->SetTopRow(liste->TopRow() + 1);
    MettreAJour();
}

void TFicheExportSelectionChamps::Presser(int32_t AX, int32_t AY)
{
    // Starting at -1 matches no cell, so a press that finds none does nothing.
    int32_t col = -1;
    int32_t row = -1;
    ListeSelection->Liste()->MouseToCell(AX, AY, col, row);
    if (row == 0 && col == 0)
        BasculerTous();
    else if (row >= 1 && col == 0)
        BasculerChamp(row);
    // A press on a tick box toggles the field and also selects its row; one on the title's label
    // does neither.
    if (row >= 1)
        SelectionnerLigne(row);
}

void TFicheExportSelectionChamps::MettreAJour()
{
    const int32_t n = int32_t(FListeChamps.size());
    // With 5 fields, row 1 leaves only the down arrow, row 5 only the up arrow, and no selection
    // disables both.
    BtnUp->setEnabled(FLigneSelectionnee > 1);
    BtnDown->setEnabled(FLigneSelectionnee >= 1 && FLigneSelectionnee < n);
    // update() only schedules a paint, so the two calls made by one press on a tick box cost a
    // single repaint.
    ListeSelection->Liste()->viewport()->update();
}

void TFicheExportSelectionChamps::DisposerClient()
{
    const TDimensionsChoixChamps& d = DimensionsChoix();
    const int cw = Client()->width();
    const int ch = Client()->height();
    ListeSelection->setGeometry(d.MargeGauche, d.MargeHaut, std::max(0, cw - 2 * d.MargeGauche),
                                std::max(0, ch - d.MargeHaut - d.HauteurBoutons));
    // Two equal buttons between three margins: at 250 wide each gets (250 - 39) / 2 = 105, the
    // first from 13, the second from 26 + 105 = 131. The odd pixel left by the division stays at
    // the right.
    const int largeur = (cw - 3 * d.MargeGauche) / 2;
    const int y = ch - d.HauteurBoutons + (d.HauteurBoutons - d.HauteurBouton) / 2;
    ButtonAnnuler->setGeometry(d.MargeGauche, y, largeur, d.HauteurBouton);
    ButtonOK->setGeometry(2 * d.MargeGauche + largeur, y, largeur, d.HauteurBouton);
}

int32_t TFicheExportSelectionChamps::Executer()
{
    DisposerClient();
    // At the anchor, kept within the monitor nearest to it.
    if (FRect.top() > 0 || FRect.left() != 0) {
        QPoint coin = pos();
        // An anchor on no monitor gives an empty zone, and is then used as it is, without limit.
        const QScreen* ecran = QGuiApplication::screenAt(FRect.topLeft());
        const QRect zone = ecran ? ecran->availableGeometry() : QRect();
        // On a monitor whose usable area ends at 1039, a form 397 high anchored at 800 opens at
        // 1039 - 397 = 642.
        if (FRect.top() > 0)
            coin.setY(zone.isEmpty() ? FRect.top() : std::min(FRect.top(), zone.bottom() - height()));
        if (FRect.left() != 0)
            coin.setX(zone.isEmpty() ? FRect.left() : std::min(FRect.left(), zone.right() - width()));
        move(coin);
    }
    // The result unless Valider replaces it.
    FModalResult = mrCancel;
    Afficher();
    return FModalResult;
}

void TFicheExportSelectionChamps::Valider()
{
    // With no view given there is nothing to write, and the dialog closes with mrOk all the same.
    if (FViewTable) {
        // The table's fields in the chooser's order, then the chosen ones exported in it.
        for (int32_t i = 0; i < int32_t(FListeChamps.size()); ++i) {
            // Looked up again at each turn, since an earlier exchange may have moved the field.
            // Positions below i are already settled. For a table A B C and a chooser C A B:
            // exchanging 0 and 2 gives C B A, then 1 and 2 gives C A B, and the last is in place.
            const int32_t ici = FViewTable->GetPositionChampParNom(FListeChamps[size_t(i)].NomRef);
            if (ici != i)
                FViewTable->Exchange(i, ici);
        }
        if (FTousSelectionnes) {
            FViewTable->SetChoixTous(true);
        } else {
            // Cleared first, so fields unticked in the dialog do not stay exported; the ticked
            // ones are then added in the chooser's order.
            FViewTable->SetChoixTous(false);
            for (const TypeInfoChamps& c : FListeChamps)
                if (FChampsSelect.contains(c.NomRef))
                    FViewTable->SetExportChampParNom(c.NomRef);
        }
    }
    FModalResult = mrOk;
    hide();
}

void TFicheExportSelectionChamps::Annuler()
{
    // The view was not written to, so dropping the copy needs no undoing.
    FModalResult = mrCancel;
    hide();
}

} // namespace orv
