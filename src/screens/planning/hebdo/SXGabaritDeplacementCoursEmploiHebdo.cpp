/*
 * Writes on a move template the rank of its slice among the marker's recommended slices. The
 * constructor settles the passive colour from the state of the grid at that moment and hands it to
 * the base class. At paint time the base drawing comes first, then NumeroRang decides whether
 * there is a number, and the font, text size and box are worked out in that order from the
 * template's own size. The box is measured on "88", so it keeps the same size for 3 as for 12.
 */
#include "screens/planning/hebdo/SXGabaritDeplacementCoursEmploiHebdo.h"

#include "screens/planning/hebdo/InfoCommuneGrilleCoursHebdo.h"

#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillevue/SXGrille.h"
#include "domain/cours/Cours.h"
#include "grid/cours/InfoCoursOzm.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace orv {

namespace {

// The margin between the template's edge and the number's area, and the grey of the box.
constexpr int32_t cMargeNumeroGabarit = 6;
constexpr int32_t cTaillePoliceNumeroGabarit = 14;
const QColor cGrisNumeroGabarit(160, 160, 164);
// The widest number a template shows, to size the box.
const QString cModeleNumeroGabarit = QStringLiteral("88");

// A missing marker, a course of another type or contents that cannot be read all count as not
// mobile, which makes PassiveSelonCours return the active colour when the synchronisation is on.
bool CoursDeplaceEstMobile(const TSXGrille* AGrille)
{
    const TMarqueur* m = AGrille->InfoGrille().InfoCommune()->MarqueurDeplacement();
    const auto* ozm = m != nullptr ? dynamic_cast<const TInfoCoursOzm*>(m->InfoCours) : nullptr;
    TypeCours c;
    return ozm != nullptr && ozm->Contenu(c) && c.CoursMobile;
}

TypeCouleurGrille PassiveSelonCours(TSXGrille* AGrille, TypeCouleurGrille ACouleurPassif, TypeCouleurGrille ACouleurActif)
{
    // The null test has to come first, since both other conditions go through the grid.
    if (AGrille != nullptr && AGrille->InfoGrille().InfoCommune()->SynchroniserSelectionSurRecommandation()
        && !CoursDeplaceEstMobile(AGrille))
        return ACouleurActif;
    return ACouleurPassif;
}

} // namespace

// The largest font whose "88" fits in the rectangle, by the metrics of the font the template
// paints with.
QFont TSXGabaritDeplacementCoursEmploiHebdo::PoliceNumero(const QFont& ABase, const QRect& AZone)
{
    QFont f = ABase;
    f.setPointSize(cTaillePoliceNumeroGabarit);
    // Tries sizes downwards from the zone's height, so the first that fits is the largest: a zone
    // 18 pixels high tries 18, 17 and so on to 2. Size 1 is the fallback and is not measured.
    for (int32_t pixels = std::max(1, AZone.height()); pixels > 1; --pixels) {
        f.setPixelSize(pixels);
        const QFontMetrics m(f);
        if (m.horizontalAdvance(cModeleNumeroGabarit) <= AZone.width() && m.height() <= AZone.height())
            return f;
    }
    f.setPixelSize(1);
    return f;
}

QSize TSXGabaritDeplacementCoursEmploiHebdo::TailleNumero(const QFont& APolice)
{
    const QFontMetrics m(APolice);
    return QSize(m.horizontalAdvance(cModeleNumeroGabarit), m.height());
}

// The colour is worked out twice because the base class is initialised before the member that
// keeps it.
TSXGabaritDeplacementCoursEmploiHebdo::TSXGabaritDeplacementCoursEmploiHebdo(TSXGrille* AGrille,
                                                                             TypeCouleurGrille ACouleurPassif,
                                                                             TypeCouleurGrille ACouleurActif,
                                                                             int32_t ATranche)
    : TSXGabaritDeplacementCours(AGrille, PassiveSelonCours(AGrille, ACouleurPassif, ACouleurActif), ACouleurActif,
                                 ATranche),
      FCouleurPassiveEffective(PassiveSelonCours(AGrille, ACouleurPassif, ACouleurActif))
{
}

int32_t TSXGabaritDeplacementCoursEmploiHebdo::NumeroRang() const
{
    const TMarqueur* m = GetMarqueur();
    if (m == nullptr)
        return 0;
    // The index counts from 0 and is negative when the slice is not recommended; index 2 is shown
    // as 3.
    const int32_t rang = m->TranchesRecommandees.IndiceDe(Tranche());
    if (rang < 0)
        return 0;
    // The refusal applies only when the marker is held to one slice. With another kind of common
    // data the rank stays.
    if (m->MonoTranche != -1) {
        const auto* commune = dynamic_cast<const TInfoCommuneGrilleCoursHebdo*>(GrilleParente()->InfoGrille().InfoCommune());
        if (commune != nullptr && commune->EstSemaineNonPlacable(Tranche(), m->MonoTranche))
            return 0;
    }
    return rang + 1;
}

QRect TSXGabaritDeplacementCoursEmploiHebdo::BoiteNumero(const QRect& AClient, const QSize& ATailleTexte)
{
    QRect boite(QPoint(0, 0), ATailleTexte);
    boite.moveCenter(AClient.center());
    return boite;
}

void TSXGabaritDeplacementCoursEmploiHebdo::PeindreControle(QPainter& APainter)
{
    TSXGabaritDeplacementCours::PeindreControle(APainter);
    const int32_t numero = NumeroRang();
    if (numero == 0)
        return;
    // The margin is taken on each side: 40 by 30 leaves 28 by 18, and a template 12 pixels wide
    // leaves nothing to write in.
    const QRect zone = QRect(QPoint(0, 0), Rect().size())
                           .adjusted(cMargeNumeroGabarit, cMargeNumeroGabarit, -cMargeNumeroGabarit, -cMargeNumeroGabarit);
    if (zone.isEmpty())
        return;
    APainter.save();
    const QFont police = PoliceNumero(GrilleParente()->font(), zone);
    APainter.setFont(police);
    const QRect boite = BoiteNumero(zone, TailleNumero(police));
    APainter.fillRect(boite, cGrisNumeroGabarit);
    APainter.setPen(Qt::white);
    APainter.drawText(boite, Qt::AlignCenter, QString::number(numero));
    APainter.restore();
}

} // namespace orv
