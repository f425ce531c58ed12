#include "screens/absences/InfoColonneOVListeAbsence.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"

#include <QCursor>
#include <QImage>
#include <QPainter>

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
    const int32_t droite = cellule.right() + 1;
    const int32_t zone = droite - d.ZoneEnvoi;
    TypeInfosCelluleListe noms = ACellule;
    noms.Rect.setRight(zone - 1);
    DessinerTexteCellule(ACanevas, noms, ANonEditable, DT_LEFT, ATxtModeles);
    DessinerSeparateurVertical(ACanevas, QRect(QPoint(zone - 1, cellule.top()), QPoint(zone - 1, cellule.bottom())));
    const QRect envoi(QPoint(zone, cellule.top()), cellule.bottomRight());
    ACanevas.RemplirRectangle(envoi);
    if (ACompteurEnvois > 0) {
        ACanevas.DessinerTexte(QRect(zone, cellule.top(), d.Compteur, cellule.height()),
                               DT_CENTER | DT_VCENTER | DT_SINGLELINE, QString::number(ACompteurEnvois));
        const QImage& image = DonnerImageDepuisCache(NomImageMedia(AMedia));
        if (!image.isNull()) {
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
    return cellule.contains(APoint) && APoint.x() > cellule.right() - ALargeur;
}

bool TInfoColonneOVListeAbsence::CurseurDansZoneEnvoi(int32_t ACol, int32_t ARow, int32_t ALargeur) const
{
    if (!OzmStringList)
        return false;
    return PointDansZoneEnvoi(ACol, ARow, ALargeur, OzmStringList->viewport()->mapFromGlobal(QCursor::pos()));
}

void TInfoColonneOVListeAbsence::DessinerSeparateurVertical(TCanevas& ACanevas, const QRect& ARect)
{
    QPainter& p = ACanevas.Peintre();
    p.save();
    const int32_t c = ACanevas.CouleurPolice;
    p.setPen(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    p.drawLine(ARect.left(), ARect.top(), ARect.left(), ARect.bottom());
    p.restore();
}

} // namespace orv
