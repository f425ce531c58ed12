/*
 * Shows the fields of an import source as a list with check marks and writes the checked ones back
 * to the source. InitChamps must come first: it copies the source's fields into FListeChamps, the
 * state that drawing, clicks and validation share. Row n of the grid is entry n - 1 of that
 * vector, row 0 being the title. Each click changes marks there and ends in Recalculer, which
 * derives the table marks and the title's mark again. Executer then shows the dialog, and only
 * Valider touches the source.
 */
#include "exchange/dialogues/import/FicheImportSelectionChamps.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/dialogues/import/Messages.h"
#include "exchange/rapport/SourceImportAvecSelection.h"
#include "exchange/simulation/ViewImportSimulation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace orv {

namespace {

// The designed sizes of the chooser, in pixels.
struct TDimensionsChoixColonnes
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
    // Compared with the number of rows, table rows included, not with the number of fields alone.
    int ChampsListeCourte = 5;
};

const TDimensionsChoixColonnes& DimensionsChoix()
{
    static const TDimensionsChoixColonnes d;
    return d;
}

constexpr int32_t KNoirChoix = 0x00000000;
constexpr int32_t KBlancChoix = 0x00FFFFFF;

// Centres by whole pixels and draws nothing for a null image. In a cell 17 wide starting at 0 the
// centre is 8, so an image 13 wide starts at 8 - 6 = 2 and leaves 2 pixels on each side.
void DessinerAuCentre(TCanevas& ACanevas, const QRect& ARect, const QImage& AImage)
{
    if (!AImage.isNull())
        ACanevas.DessinerImage(ARect.center().x() - AImage.width() / 2, ARect.center().y() - AImage.height() / 2, AImage);
}

} // namespace

TFicheImportSelectionChamps::TFicheImportSelectionChamps(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    setObjectName(QStringLiteral("FicheImportSelectionChamps"));
    SetCaption(LoadResString(FicheImportSelectionChamps_RS_Titre));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    // The title bar's close button takes the same path as Annuler, so closing the window never
    // stores a choice.
    OnBoutonFermerTitreClick = [this] { Annuler(); };
    const TDimensionsChoixColonnes& d = DimensionsChoix();
    FCocheVerte = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerte"));
    FCocheVerteCadre = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerteAvecCadre"));
    FCocheVideCadre = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVideAvecCadre"));
    FCocheGriseCadre = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheGriseAvecCadre"));

    QWidget* client = Client();
    // release gives up the ownership held here: the widget lives on under its parent, client, and
    // the member is a plain pointer to it. The two buttons are made the same way.
    ListeSelection = FairePossede<TSXSkinListe>(client).release();
    ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
    ListeSelection->SetDefaultRowHeight(d.HauteurLigne);
    ListeSelection->SetFixedRows(1);
    ListeSelection->SetFixedCols(0);
    ListeSelection->SetScrollBars(TScrollStyle::ssVertical);
    auto coche = FairePossede<TInfoColonneCallbacks>(QStringLiteral("1"), d.LargeurCoche);
    coche->Editable = false;
    // Three states: all fields checked, none checked, or a mixture in grey. An empty list has both
    // flags true and shows the full mark, because FTousSelectionnes is tested first.
    coche->ProcedureDrawCellTitre = [this](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        DessinerAuCentre(*L->Canevas(), ARect,
                         FTousSelectionnes ? FCocheVerteCadre : FAucunSelectionne ? FCocheVideCadre : FCocheGriseCadre);
    };
    coche->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        TCanevas& c = *L->Canevas();
        c.CouleurPinceau = ARow >= 1 && FListeChamps[size_t(ARow - 1)].EstGroupe ? ListeSelection->JeuxCouleurs().CouleurLight : KBlancChoix;
        c.RemplirRectangle(ARect);
        if (ARow >= 1 && ARow <= int32_t(FListeChamps.size()) && FListeChamps[size_t(ARow - 1)].Selectionne)
            DessinerAuCentre(c, ARect, FCocheVerte);
    };
    ListeSelection->AjouterColonne(std::move(coche));
    auto nom = FairePossede<TInfoColonneCallbacks>(QStringLiteral("2"), d.LargeurLibelle);
    nom->Editable = false;
    nom->ProcedureDrawCellTitre = [](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        TCanevas& c = *L->Canevas();
        QFont gras = c.Police;
        gras.setBold(true);
        c.Police = gras;
        c.CouleurPolice = KNoirChoix;
        c.DessinerTexte(ARect.adjusted(4, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                        LoadResString(FicheImportSelectionChamps_RS_Champs));
    };
    nom->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        if (ARow < 1 || ARow > int32_t(FListeChamps.size()))
            return;
        const TypeChampAffiche& champ = FListeChamps[size_t(ARow - 1)];
        TCanevas& c = *L->Canevas();
        c.CouleurPinceau = champ.EstGroupe ? ListeSelection->JeuxCouleurs().CouleurLight : KBlancChoix;
        c.RemplirRectangle(ARect);
        QFont police = c.Police;
        // Bold is set to true or false for each row, so a field drawn after a table row doesn't
        // inherit its bold font.
        police.setBold(champ.EstGroupe);
        c.Police = police;
        c.CouleurPolice = KNoirChoix;
        c.DessinerTexte(ARect.adjusted(4, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, champ.Nom);
    };
    ListeSelection->AjouterColonne(std::move(nom));
    ListeSelection->OnMouseDown = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                         int32_t AY) {
        if (ABouton == Qt::LeftButton)
            Presser(AX, AY);
    };
    ButtonAnnuler = FairePossede<TSXbsSkinButton>(client).release();
    ButtonAnnuler->setObjectName(QStringLiteral("ButtonAnnuler"));
    ButtonAnnuler->SetCaption(LoadResString(FicheImportSelectionChamps_RS_Annuler));
    ButtonAnnuler->SetCancel(true);
    ButtonAnnuler->OnClick = [this] { Annuler(); };
    ButtonOK = FairePossede<TSXbsSkinButton>(client).release();
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->SetCaption(LoadResString(FicheImportSelectionChamps_RS_Valider));
    ButtonOK->OnClick = [this] { Valider(); };
    resize(d.Largeur, d.Hauteur);
}

TFicheImportSelectionChamps::~TFicheImportSelectionChamps() = default;

// Keeps the address of ASource for Valider, so the source must outlive the dialog's use. Only an
// LDAP source gets table rows; for the others Groupe stays empty. Fields (A, x), (A, y), (B, z)
// give the five rows A, x, y, B, z.
void TFicheImportSelectionChamps::InitChamps(TypeSourceImport ATypeSource, TSourceImportAvecSelection& ASource)
{
    FSourceImport = &ASource;
    FListeChamps.clear();
    const QStringList& colonnes = ASource.GetListeChamps();
    const bool groupes = ATypeSource == TypeSourceImport::tsiLDAP;
    QString table;
    bool premier = true;
    for (const TypeChampSelection& c : ASource.TousLesChampsSource()) {
        // A table row is added whenever the table differs from the previous field's, which counts
        // on the source listing a table's fields together. premier is needed for a first field
        // whose table name is empty, since table starts out empty too.
        if (groupes && (premier || c.Table != table))
            FListeChamps.push_back({true, true, c.Table, c.Table});
        premier = false;
        table = c.Table;
        FListeChamps.push_back({colonnes.contains(c.Champs), false, c.Champs, groupes ? c.Table : QString()});
    }
    Recalculer();
    ListeSelection->InitialiserNombreLignes(int32_t(FListeChamps.size()), 0);
    const TDimensionsChoixColonnes& d = DimensionsChoix();
    // A short list shrinks the window to 36 + 150 + 50 = 236 pixels plus what the frame takes
    // around the client area. The height is only ever reduced here, never increased.
    if (int32_t(FListeChamps.size()) < d.ChampsListeCourte) {
        const int hauteur = d.HauteurBoutons + d.HauteurListeCourte + 50 + (height() - Client()->height());
        if (hauteur < height())
            resize(width(), hauteur);
    }
}

// Starts from the assumption that all is checked and none is checked, and lets each field disprove
// one of the two. With x checked and y unchecked in table A, and z checked in B, A loses its mark,
// B keeps it and both flags end false. Table rows don't count for the flags: their marks are a
// result, not an input.
void TFicheImportSelectionChamps::Recalculer()
{
    FTousSelectionnes = true;
    FAucunSelectionne = true;
    for (TypeChampAffiche& g : FListeChamps)
        if (g.EstGroupe)
            g.Selectionne = true;
    for (const TypeChampAffiche& c : FListeChamps) {
        if (c.EstGroupe)
            continue;
        if (c.Selectionne) {
            FAucunSelectionne = false;
            continue;
        }
        FTousSelectionnes = false;
        for (TypeChampAffiche& g : FListeChamps)
            if (g.EstGroupe && g.Groupe == c.Groupe)
                g.Selectionne = false;
    }
    ListeSelection->Liste()->viewport()->update();
}

// From a mixed state the first click checks everything and the next one clears everything.
// FTousSelectionnes is read before the loop, as Recalculer changes it.
void TFicheImportSelectionChamps::BasculerTous()
{
    const bool choisir = !FTousSelectionnes;
    for (TypeChampAffiche& c : FListeChamps)
        c.Selectionne = choisir;
    Recalculer();
}

// ALigne counts from 1 because row 0 is the title; a row outside the list is ignored.
void TFicheImportSelectionChamps::Basculer(int32_t ALigne)
{
    if (ALigne < 1 || ALigne > int32_t(FListeChamps.size()))
        return;
    TypeChampAffiche& ligne = FListeChamps[size_t(ALigne - 1)];
    ligne.Selectionne = !ligne.Selectionne;
    // A table's mark goes to its fields that follow it.
    if (ligne.EstGroupe)
        for (size_t i = size_t(ALigne); i < FListeChamps.size() && !FListeChamps[i].EstGroupe && FListeChamps[i].Groupe == ligne.Groupe; ++i)
            FListeChamps[i].Selectionne = ligne.Selectionne;
    Recalculer();
}

// Only the check column reacts; a press on a field's name changes nothing. The cell starts at -1,
// which matches neither branch.
void TFicheImportSelectionChamps::Presser(int32_t AX, int32_t AY)
{
    int32_t col = -1;
    int32_t row = -1;
    ListeSelection->Liste()->MouseToCell(AX, AY, col, row);
    if (row == 0 && col == 0)
        BasculerTous();
    else if (row >= 1 && col == 0)
        Basculer(row);
}

// The two buttons share the width left by three margins. In a client area of 250 by 397 the list
// is 224 by 354, each button is (250 - 39) / 2 = 105 wide at y = 361 + 5 = 366, and ButtonOK
// starts at x = 131. The list's size is held at 0 or more for a tiny window.
void TFicheImportSelectionChamps::DisposerClient()
{
    const TDimensionsChoixColonnes& d = DimensionsChoix();
    const int cw = Client()->width();
    const int ch = Client()->height();
    ListeSelection->setGeometry(d.MargeGauche, d.MargeHaut, std::max(0, cw - 2 * d.MargeGauche),
                                std::max(0, ch - d.MargeHaut - d.HauteurBoutons));
    const int largeur = (cw - 3 * d.MargeGauche) / 2;
    const int y = ch - d.HauteurBoutons + (d.HauteurBoutons - d.HauteurBouton) / 2;
    ButtonAnnuler->setGeometry(d.MargeGauche, y, largeur, d.HauteurBouton);
    ButtonOK->setGeometry(2 * d.MargeGauche + largeur, y, largeur, d.HauteurBouton);
}

int32_t TFicheImportSelectionChamps::Executer()
{
    DisposerClient();
    // At the anchor, kept within the monitor nearest to it.
    if (FRect.top() > 0 || FRect.left() != 0) {
        QPoint coin = pos();
        // No screen under the anchor gives an empty zone, and the anchor is then used unchanged.
        // Otherwise a zone whose bottom is 1039 moves a window 397 high, anchored at 800, up to
        // 642.
        const QScreen* ecran = QGuiApplication::screenAt(FRect.topLeft());
        const QRect zone = ecran ? ecran->availableGeometry() : QRect();
        if (FRect.top() > 0)
            coin.setY(zone.isEmpty() ? FRect.top() : std::min(FRect.top(), zone.bottom() - height()));
        if (FRect.left() != 0)
            coin.setX(zone.isEmpty() ? FRect.left() : std::min(FRect.left(), zone.right() - width()));
        move(coin);
    }
    // Set before showing, so any way out other than Valider counts as a cancel.
    FModalResult = mrCancel;
    Afficher();
    return FModalResult;
}

// The names go back in list order without the table rows; with nothing checked the source receives
// an empty list. Without a source nothing is stored, yet the result is still mrOk.
void TFicheImportSelectionChamps::Valider()
{
    if (FSourceImport) {
        QStringList champs;
        for (const TypeChampAffiche& c : FListeChamps)
            if (!c.EstGroupe && c.Selectionne)
                champs << c.Nom;
        FSourceImport->SetListeChamps(champs);
    }
    FModalResult = mrOk;
    hide();
}

// The marks changed so far live only in FListeChamps, so the source needs no restoring.
void TFicheImportSelectionChamps::Annuler()
{
    FModalResult = mrCancel;
    hide();
}

} // namespace orv
