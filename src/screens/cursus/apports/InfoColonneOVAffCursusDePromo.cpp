/*
 * Draws the header and cells of one column over the rows of FTableAffichage, and passes header
 * clicks and edits to the handlers received at construction. DessinerCellule finds the row's
 * element, then draws either a heading piece or the content chosen by the column's name or course
 * type. DessinerCelluleTitre also places the click panel, so the panel follows the header each
 * time it is drawn. Nothing here changes the table directly.
 */
#include "screens/cursus/apports/InfoColonneOVAffCursusDePromo.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"
#include "presentation/typologies/DessinTypologieCours.h"
#include "screens/cursus/apports/AffichageCursusDePromo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int32_t NoirApports = 0x00000000;
constexpr int32_t BlancApports = 0x00FFFFFF;
constexpr int32_t GrisEnteteApports = 0x00808080;
// The hours start past the check zone and its line; their right margin.
constexpr int32_t DebutTexteApport = LargeurZoneCocheApport + 3;
constexpr int32_t MargeDroiteApport = 3;
// The frame of a header's check.
constexpr int32_t TailleCadreCoche = 13;

// The transparent panel over a header's check: a click toggles the whole course type.
class TPanelImgCocheApports : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void()> SurClic;

protected:
    // Reacts to the press of any mouse button. Accepting the event stops it at the panel, so it
    // does not go on to the parent viewport.
    void mousePressEvent(QMouseEvent* AEvent) override
    {
        AEvent->accept();
        if (SurClic)
            SurClic();
    }
};

// Centres with integer division: a 13 by 13 image in a zone 20 wide and 22 high lands 3 pixels in
// and 4 down. A null image draws nothing.
void PoserImageCentreeApport(TCanevas& ACanevas, const QRect& AZone, const QImage& AImage)
{
    if (!AImage.isNull())
        ACanevas.DessinerImage(AZone.left() + (AZone.width() - AImage.width()) / 2,
                               AZone.top() + (AZone.height() - AImage.height()) / 2, AImage);
}

} // namespace

// Table and Base are kept by reference and must outlive the column; the handlers are copied. The
// check images stay null in a column without a course type.
TInfoColonneOVAffCursusDePromo::TInfoColonneOVAffCursusDePromo(const TParametresColonneAffCursusDePromo& P)
    : TInfoColonneOVClientGraphique(P.Nom, P.Largeur, QString()), FTableAffichage(P.Table), FBase(P.Base), FTitre(P.Titre),
      FNumeroType(P.Typologie), FEdition(P.Edition), FClicEntete(P.ClicEntete)
{
    Editable = P.Editable;
    if (FNumeroType != 0) {
        FCocheVerte = DonnerImageDepuisCache(QStringLiteral("CocheVerte"));
        FCocheGrise = DonnerImageDepuisCache(QStringLiteral("CocheGrise"));
    }
}

// FPanelImgCoche is a QPointer: it reads null once the viewport has deleted the panel, so nothing
// is deleted twice. If the panel is still there it must go now, because its click handler captures
// this column.
TInfoColonneOVAffCursusDePromo::~TInfoColonneOVAffCursusDePromo()
{
    // The panel lives in the list's viewport, which may already be gone.
    Possede<QWidget> panel(FPanelImgCoche.data());
}

// Called at each header drawing: creates the panel the first time, or again if it was destroyed,
// and otherwise just moves it.
void TInfoColonneOVAffCursusDePromo::PlacerPanelImgCoche(const QRect& AZone)
{
    if (!OzmStringList)
        return;
    if (!FPanelImgCoche) {
        auto panel = FairePossede<TPanelImgCocheApports>(OzmStringList->viewport());
        panel->setObjectName(QStringLiteral("PanelImgCoche") + Nom);
        // Keeps Qt from filling a background, so the check painted on the viewport beneath stays
        // visible.
        panel->setAttribute(Qt::WA_NoSystemBackground);
        panel->setCursor(Qt::PointingHandCursor);
        const uint32_t type = FNumeroType;
        panel->SurClic = [this, type] {
            if (FClicEntete)
                FClicEntete(type);
        };
        FPanelImgCoche = panel.release(); // owned by the viewport
    }
    FPanelImgCoche->setGeometry(AZone);
    // A child widget created after its parent is shown stays hidden until show() is called.
    FPanelImgCoche->show();
}

void TInfoColonneOVAffCursusDePromo::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        canevas.Police.setBold(true);
        if (FNumeroType == 0) {
            AfficherTitre(canevas, ARect, FTitre);
        } else {
            canevas.CouleurPinceau = BlancApports;
            canevas.RemplirRectangle(ARect);
            const QRect zone(ARect.left(), ARect.top(), LargeurZoneCocheApport, ARect.height());
            PlacerPanelImgCoche(zone);
            // The framed check of the whole type: green when every row takes it, empty when none
            // does even in part, grey otherwise.
            const QRect cadre(zone.left() + (zone.width() - TailleCadreCoche) / 2, zone.top() + (zone.height() - TailleCadreCoche) / 2,
                              TailleCadreCoche, TailleCadreCoche);
            canevas.RemplirRectangle(cadre);
            canevas.Peintre().setPen(QColor(0x40, 0x40, 0x40));
            // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
            // height, so 12 by 12 is passed to get a frame of 13 by 13.
            canevas.Peintre().drawRect(cadre.adjusted(0, 0, -1, -1));
            if (FTableAffichage.TousLesElementsDeTypeSontCoches(FNumeroType))
                PoserImageCentreeApport(canevas, cadre, FCocheVerte);
            else if (!FTableAffichage.TousLesElementsDeTypeSontDecoches(FNumeroType))
                PoserImageCentreeApport(canevas, cadre, FCocheGrise);
            const QRect reste = ARect.adjusted(LargeurZoneCocheApport, 0, 0, 0);
            DessinerCelluleTypologieCours(FBase, canevas, reste, FNumeroType, DT_LEFT | DT_VCENTER, 0, true);
        }
        canevas.Police.setBold(false);
    });
}

void TInfoColonneOVAffCursusDePromo::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    // Table rows count from 1 after the fixed rows: with one fixed row, list row 1 gives 1 and
    // list row 2 gives 2.
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    const TypeAffichageCursusDePromo* L = FTableAffichage.GetElementDeLigne(rang);
    if (!canevas || !L)
        return;
    TypeInfosCelluleListe cellule;
    // Paired with RestituerParametresCellule: each exit below this point has to call it, as the
    // heading branch does before its early return.
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    const bool selectionne = (AState & EtatCelluleSelectionnee) != 0;
    const int32_t nonEditable = TSXSkinListe::GetCouleurNonEditable(OzmStringList);

    if (L->EstLigneCumulCursusPeriode) {
        // A heading spans the row: its text drawn across every column from the first.
        canevas->CouleurPinceau = TSXSkinListe::GetCouleurSelonNiveau(OzmStringList, 1, 2);
        canevas->RemplirRectangle(ARect);
        canevas->Police.setBold(true);
        // The || binds tighter than the ?:, so either condition alone gives black.
        canevas->CouleurPolice = selectionne || L->EstDansToutesRessourcesSelectionnees ? NoirApports : GrisEnteteApports;
        // Each cell draws its piece of the text, placed from the row's first cell.
        const QRect premiere = OzmStringList->CellRect(0, ARow);
        if (!premiere.isEmpty()) {
            QPainter& peintre = canevas->Peintre();
            peintre.save();
            // With the first cell at 0 the text starts at 4; a cell starting at 95 then shows it
            // from its 91st pixel on, and the pieces join up across columns. The clip keeps each
            // piece inside its own cell, and save/restore keeps it from affecting later drawing.
            peintre.setClipRect(ARect, Qt::IntersectClip);
            canevas->DessinerTexte(QRect(premiere.left() + 4, ARect.top(), std::max(ARect.right(), premiere.left() + 4000),
                                         ARect.height()),
                                   DT_LEFT | DT_VCENTER | DT_SINGLELINE, L->CursusEtPeriode);
            peintre.restore();
        }
        canevas->Police.setBold(false);
        RestituerParametresCellule(ARect, cellule);
        return;
    }

    // A selected cell keeps the brush it had after InitialiserParametresCellule, here and in the
    // course-type branch.
    if (!selectionne)
        canevas->CouleurPinceau = nonEditable;
    if (Nom == QLatin1String("Matiere")) {
        canevas->RemplirRectangle(ARect);
        // Optional subjects are in normal weight and indented: in a cell starting at 0 their text
        // begins at 2 + 20 = 22.
        canevas->Police.setBold(!L->EstMatiereAuChoix);
        QRect texte = ARect.adjusted(2, 0, -2, 0);
        if (L->EstMatiereAuChoix)
            texte.setLeft(texte.left() + RetraitMatiereAuChoixApport);
        // Label rows are drawn as plain text even when the colour option is on.
        if (!L->EstLigneLibelleAuChoix && L->ParamsAffMatiere.Contient(TypeParametreAffichage::PAI_Couleur))
            DessinerNomEtCouleur(*canevas, texte, L->NomEtCouleurMatiere, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0);
        else
            canevas->DessinerTexte(texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                                   L->EstLigneLibelleAuChoix ? L->LibelleMatiereCursus : L->NomEtCouleurMatiere.Nom);
        canevas->Police.setBold(false);
    } else if (Nom == QLatin1String("Nature")) {
        AfficherChaine(*canevas, cellule, !selectionne, L->Nature, DT_LEFT);
    } else if (Nom == QLatin1String("ECTS")) {
        AfficherChaine(*canevas, cellule, !selectionne, L->ECTS, DT_RIGHT);
    } else if (FNumeroType != 0) {
        const TypeAffichageCursusDePromo::TypeApportTypologie* apport = L->ApportDeType(FNumeroType);
        const QRect zone(ARect.left(), ARect.top(), LargeurZoneCocheApport, ARect.height());
        // Decides the zone's background alone: white for a non-zero contribution outside a label
        // row. The check image below depends on its own flags, green taking precedence over grey.
        const bool cochable = apport && apport->ValeurApport != 0 && !L->EstLigneLibelleAuChoix;
        if (!selectionne)
            canevas->CouleurPinceau = cochable ? BlancApports : nonEditable;
        canevas->RemplirRectangle(zone);
        if (apport && apport->EstCocheVerte)
            PoserImageCentreeApport(*canevas, zone, FCocheVerte);
        else if (apport && apport->EstCocheGrise)
            PoserImageCentreeApport(*canevas, zone, FCocheGrise);
        canevas->Peintre().setPen(QColor(0x80, 0x80, 0x80));
        canevas->Peintre().drawLine(ARect.left() + LargeurZoneCocheApport + 1, ARect.top(),
                                    ARect.left() + LargeurZoneCocheApport + 1, ARect.bottom());
        // In a column 95 wide the hours area starts at 23 and is 72 wide, of which 69 hold the
        // right-aligned text.
        const QRect texte(ARect.left() + DebutTexteApport, ARect.top(), ARect.width() - DebutTexteApport, ARect.height());
        // The brush may still be white from the check zone, so it is set again before the hours
        // area is filled.
        if (!selectionne)
            canevas->CouleurPinceau = nonEditable;
        canevas->RemplirRectangle(texte);
        canevas->DessinerTexte(texte.adjusted(0, 0, -MargeDroiteApport, 0), DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                               apport ? apport->Apport : QString());
    }
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVAffCursusDePromo::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                               bool& AContinuerEdition)
{
    // Editing stops unless the handler sets this to true; with no handler it simply ends.
    AContinuerEdition = false;
    if (FEdition)
        FEdition(ACol, ARow, AToucheFinale, AContinuerEdition);
}

} // namespace orv
