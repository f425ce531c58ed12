/*
 * Paints the template cells and titles of the absence lists and tells where the mouse stands in
 * them. A derived column says through Media whether it is a template column, and the title
 * painting and the pointer's shape both depend on that answer. Painting, hit test and title all
 * count the send zone from the cell's right edge with the same width, so what is drawn and what
 * reacts to the mouse stay aligned. Painting a title also moves and shows a real child widget, the
 * send button's panel.
 */
#include "screens/absences/InfoColonneOVListeAbsence.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace orv {

const TDimensionsModelesMessage& TInfoColonneOVListeAbsence::Dimensions()
{
    static const TDimensionsModelesMessage dimensions;
    return dimensions;
}

QString TInfoColonneOVListeAbsence::NomImageMedia(TypeMediaMessage AMedia)
{
    return AMedia == TypeMediaMessage::MM_SMS ? QStringLiteral("TelephonePortable")
                                              : QStringLiteral("DestinataireCourrier");
}

void TInfoColonneOVListeAbsence::AfficherModelesMessage(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                        TypeMediaMessage AMedia, int32_t ACompteurEnvois,
                                                        const QString& ATxtModeles, bool ANonEditable) const
{
    const TDimensionsModelesMessage& d = Dimensions();
    const QRect cellule = ACellule.Rect;
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. A cell at x 100 with
    // width 120 has right() 219, so droite is 220 and the zone runs from 176 to 219.
    const int32_t droite = cellule.right() + 1;
    const int32_t zone = droite - d.ZoneEnvoi;
    TypeInfosCelluleListe noms = ACellule;
    // The names end at pixel 175 in that example, the column the separator is drawn on, so the
    // separator has to come after the text.
    noms.Rect.setRight(zone - 1);
    DessinerTexteCellule(ACanevas, noms, ANonEditable, DT_LEFT, ATxtModeles);
    DessinerSeparateurVertical(ACanevas, QRect(QPoint(zone - 1, cellule.top()), QPoint(zone - 1, cellule.bottom())));
    const QRect envoi(QPoint(zone, cellule.top()), cellule.bottomRight());
    // The names were painted in a narrowed rectangle, so the zone needs its own fill; with a
    // counter of 0 it stays blank.
    ACanevas.RemplirRectangle(envoi);
    if (ACompteurEnvois > 0) {
        ACanevas.DessinerTexte(QRect(zone, cellule.top(), d.Compteur, cellule.height()),
                               DT_CENTER | DT_VCENTER | DT_SINGLELINE, QString::number(ACompteurEnvois));
        const QImage& image = DonnerImageDepuisCache(NomImageMedia(AMedia));
        if (!image.isNull()) {
            // With the zone at 176 the counter takes 176 to 197, pixel 198 is a gap, and the
            // picture gets the 21 pixels from 199 to 219.
            const QRect place(zone + d.Compteur + 1, cellule.top(), d.ZoneEnvoi - d.Compteur - 1, cellule.height());
            const QPoint coin = PositionImage(place, image.size(), true);
            ACanevas.DessinerImage(coin.x(), coin.y(), image);
        }
    }
    ACellule.Rect = cellule;
}

bool TInfoColonneOVListeAbsence::PointDansZoneEnvoi(int32_t ACol, int32_t ARow, int32_t ALargeur,
                                                    const QPoint& APoint) const
{
    if (!OzmStringList)
        return false;
    const QRect cellule = OzmStringList->CellRect(ACol, ARow);
    // For a cell ending at 219 and a width of 44 this accepts x from 176 to 219, the pixels
    // AfficherModelesMessage fills. The contains test rejects points in other rows or past the
    // right edge.
    return cellule.contains(APoint) && APoint.x() > cellule.right() - ALargeur;
}

bool TInfoColonneOVListeAbsence::CurseurDansZoneEnvoi(int32_t ACol, int32_t ARow, int32_t ALargeur) const
{
    if (!OzmStringList)
        return false;
    // This reads where the pointer is at the time of the call, not where a click took place.
    return PointDansZoneEnvoi(ACol, ARow, ALargeur, OzmStringList->viewport()->mapFromGlobal(QCursor::pos()));
}

void TInfoColonneOVListeAbsence::DessinerTitreAvecEnvoi(TCanevas& ACanevas, const QRect& ARect, int32_t ACol, int32_t ARow,
                                                        const TypeInfosColonne& AInfos, QWidget* APanelLettre,
                                                        QWidget* APanelSMS, const QWidget& AListe, int32_t AHaut) const
{
    TypeMediaMessage media{};
    QWidget* panel = !Media(media) ? nullptr : media == TypeMediaMessage::MM_SMS ? APanelSMS : APanelLettre;
    // Another kind of column and a template column without a panel both end here, and the title
    // then takes the full width.
    if (!panel) {
        DessinerTitreColonne(ACanevas, ARect, AInfos);
        return;
    }
    // The title leaves the send zone to the panel of the send button.
    AfficherTitreModelesMessage(ACanevas, ARect, ACol, ARow, AInfos, *panel, AListe, AHaut);
}

void TInfoColonneOVListeAbsence::AfficherTitreModelesMessage(TCanevas& ACanevas, const QRect& ARect, int32_t ACol,
                                                             int32_t ARow, const TypeInfosColonne& AInfos,
                                                             QWidget& APanel, const QWidget& AListe,
                                                             int32_t AHaut) const
{
    const TDimensionsModelesMessage& d = Dimensions();
    QRect titre = ARect;
    titre.setRight(ARect.right() - d.ZoneEnvoi);
    // The whole cell is filled first because the title is drawn only in the part left of the zone.
    ACanevas.RemplirRectangle(ARect);
    DessinerTitreColonne(ACanevas, titre, AInfos);
    if (!OzmStringList)
        return;
    const QRect cellule = OzmStringList->CellRect(ACol, ARow);
    QWidget* parent = APanel.parentWidget();
    // The cell is in viewport coordinates but move() expects those of the panel's parent. mapTo
    // requires that parent to be an ancestor of the viewport, and below to be the list or one of
    // its ancestors.
    const QPoint coin = parent ? OzmStringList->viewport()->mapTo(parent, cellule.topLeft()) : cellule.topLeft();
    // This centres the panel DecalagePanelTitre pixels past the zone's left edge. With the cell at
    // 100, width 120 and a panel 18 wide: 220 - 44 - 9 + 27 = 194, so the centre is at 203, or 176
    // + 27.
    const int32_t gauche = coin.x() + cellule.width() - d.ZoneEnvoi - APanel.width() / 2 + d.DecalagePanelTitre;
    APanel.move(gauche, coin.y() + AHaut);
    const QPoint origine = parent ? AListe.mapTo(parent, QPoint(0, 0)) : QPoint(0, 0);
    const QWidget* bouton = APanel.findChild<QWidget*>();
    // isHidden reads the button's own state; isVisible would be false while the panel is hidden,
    // and the panel could not come back. The comparison is strict: a panel ending at 212 needs a
    // list reaching at least 213.
    APanel.setVisible(bouton && !bouton->isHidden() && gauche + APanel.width() < origine.x() + AListe.width());
}

void TInfoColonneOVListeAbsence::MettreAJourCurseur(TSXSkinListe& AListe, bool AConsultation, int32_t AX, int32_t AY)
{
    TOzMStringList* grille = AListe.Liste();
    const TListCoord cellule = grille->MouseCoord(AX, AY);
    // A negative X means no column under the pointer, so no lookup is made. A column of another
    // class makes the cast null and gets the default cursor.
    const auto* colonne =
        cellule.X < 0 ? nullptr
                      : dynamic_cast<TInfoColonneOVListeAbsence*>(grille->Colonne(grille->NumeroColonneAffichee(cellule.X + 1)));
    TypeMediaMessage media{};
    QWidget* zone = grille->viewport();
    if (!colonne || cellule.Y < grille->FixedRows() || !colonne->Media(media)) {
        zone->unsetCursor();
        return;
    }
    // A template cell outside its send zone is opened with a double click.
    if (!AConsultation && !colonne->PointDansZoneEnvoi(cellule.X, cellule.Y, Dimensions().ZoneEnvoi, QPoint(AX, AY))) {
        const QImage& image = DonnerImageDepuisCache(QStringLiteral("CurseurDoubleClic"));
        if (!image.isNull())
            zone->setCursor(QCursor(QPixmap::fromImage(image)));
    }
}

void TInfoColonneOVListeAbsence::DessinerSeparateurVertical(TCanevas& ACanevas, const QRect& ARect)
{
    QPainter& p = ACanevas.Peintre();
    p.save();
    // The colour holds red in its low byte, then green, then blue: 0xFF8000 gives QColor(0, 128,
    // 255). The save and restore around it keep this pen out of later drawing.
    const int32_t c = ACanevas.CouleurPolice;
    p.setPen(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    p.drawLine(ARect.left(), ARect.top(), ARect.left(), ARect.bottom());
    p.restore();
}

} // namespace orv
