/*
 * Draws a strip of months lined up with the parent's week cells and, in meMois mode, lets the
 * mouse choose months in it. CalculerEchelle sets the scale and origin that XMois, MoisEnX and
 * RectMois convert with, so painting and pressing both call it first. Months are handled as ranks,
 * rank 1 being the month that holds the first day. A press saves the selection and an anchor; each
 * later step rebuilds the months from those two and writes them to the parent, which then repaints
 * its cells.
 */
#include "controls/domaine/SXSkinMoisDomaine.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/FormatSettings.h"
#include "values/temps/MethodesCalendrier.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// A times B divided by C, rounded to the nearest; 0 when C is 0.
int32_t MulDiv(int64_t A, int64_t B, int64_t C)
{
    if (C == 0)
        return 0;
    // The product is taken in double, so it cannot overflow an integer; halves round away from
    // zero, also for negative offsets.
    return int32_t(std::llround(double(A) * double(B) / double(C)));
}

int64_t Jours(const TDateTime& ADate)
{
    // Floor drops the time of day, so differences between two results are whole days.
    return int64_t(std::floor(double(ADate)));
}

// Calendar months from the month of ADe to the month of AA.
int32_t MoisEntre(const TDateTime& ADe, const TDateTime& AA)
{
    int LAn1 = 0, LMois1 = 0, LJour1 = 0, LAn2 = 0, LMois2 = 0, LJour2 = 0;
    DecodeDate(ADe, LAn1, LMois1, LJour1);
    DecodeDate(AA, LAn2, LMois2, LJour2);
    // Days are ignored: 30 September to 1 October gives 1. The result is negative when AA lies in
    // an earlier month.
    return (LAn2 - LAn1) * 12 + (LMois2 - LMois1);
}

// Highest rank a selection can take; painting goes one rank further.
constexpr int32_t RangMoisMax = 15;

// A 3-D frame of width 1 just inside the rectangle.
void CadreMois3D(QPainter& APeintre, const QRect& ARect, int32_t AHautGauche, int32_t ABasDroite)
{
    APeintre.setPen(QColorDeCouleur(AHautGauche));
    APeintre.drawLine(ARect.topLeft(), ARect.topRight());
    APeintre.drawLine(ARect.topLeft(), ARect.bottomLeft());
    // The second pair of lines covers the two corners it shares with the first. This pen stays set
    // on return, so the caller must restore its own.
    APeintre.setPen(QColorDeCouleur(ABasDroite));
    APeintre.drawLine(ARect.bottomLeft(), ARect.bottomRight());
    APeintre.drawLine(ARect.topRight(), ARect.bottomRight());
}

} // namespace

TSXSkinMoisDomaine::TSXSkinMoisDomaine(TSXSkinCustomDomaine& ADomainePere)
    : TOzMPanel(&ADomainePere), FDomainePere(ADomainePere)
{
    SetDisabledColor(QColor());
    SetBevelOuter(TBevelCut::bvNone);
    setMouseTracking(true);
}

void TSXSkinMoisDomaine::RecalculerLargeurRectangle()
{
    // The week count is an integer divisor and must not be 0. A width of 730 with 52 weeks gives
    // 729 / 52 = 14.
    FLargeurRectangle = std::max(0, (width() - 1) / FDomainePere.NombreSemaines());
    update();
}

void TSXSkinMoisDomaine::resizeEvent(QResizeEvent* AEvenement)
{
    TOzMPanel::resizeEvent(AEvenement);
    RecalculerLargeurRectangle();
}

void TSXSkinMoisDomaine::CalculerEchelle()
{
    const TSXSkinCustomDomaine& P = FDomainePere;
    const int32_t N = P.NombreSemaines();
    const TDateTime LDebut = P.PremierJour();
    FDernierJour = TDateTime(double(LDebut) + 7.0 * N - 1);
    int LAn = 0, LMois = 0, LJour = 0;
    DecodeDate(LDebut, LAn, LMois, LJour);
    FPremierJour = EncodeDate(LAn, LMois, 1);
    // The strip uses the cell row's cells so that the months line up with them.
    const int32_t LCellule = P.LargeurCellule();
    // Thousandths of a pixel per day, which keeps precision in integers. Cells of 14 pixels and 52
    // weeks give 728 * 1000 / 363, rounded to 2006; a 31-day month is then 62 pixels wide.
    FMPixelsParJour = MulDiv(int64_t(LCellule) * N, 1000, 7 * N - 1);
    FLargeurMoisMax = MulDiv(FMPixelsParJour, 31, 1000);
    // The month usually starts before the first week, so this offset is zero or negative: 3 days
    // earlier at 2006 gives -6. Adding the difference of the two x positions converts from the
    // cell row's coordinates to this strip's.
    FGauche = MulDiv(FMPixelsParJour, Jours(FPremierJour) - Jours(LDebut), 1000) +
              (P.FPanelDomaine->x() - x());
}

int32_t TSXSkinMoisDomaine::XMois(int32_t AMois) const
{
    // The abscissa where month rank AMois starts (rank 1 at FGauche).
    int LAn = 0, LMois = 0, LJour = 0;
    DecodeDate(FPremierJour, LAn, LMois, LJour);
    // Months counted from January of the first year, from 0. Starting in September, rank 5 gives 8
    // + 4 = 12, hence January of the next year.
    const int LTotal = LMois - 1 + (AMois - 1);
    const TDateTime LDebut = EncodeDate(LAn + LTotal / 12, LTotal % 12 + 1, 1);
    return FGauche + MulDiv(FMPixelsParJour, Jours(LDebut) - Jours(FPremierJour), 1000);
}

int32_t TSXSkinMoisDomaine::MoisEnX(int32_t AX) const
{
    if (FMPixelsParJour <= 0)
        return 1;
    // Inverse of XMois, rounded to the nearest day. At 2006 from 1 September, 59 pixels past
    // FGauche is day 29, still rank 1; 60 pixels is day 30, 1 October, rank 2. Nothing is clamped:
    // an abscissa before the first month gives 0 or less.
    const TDateTime LDate(double(Jours(FPremierJour) + MulDiv(AX - FGauche, 1000, FMPixelsParJour)));
    return MoisEntre(FPremierJour, LDate) + 1;
}

QRect TSXSkinMoisDomaine::RectMois(int32_t AMois) const
{
    const int32_t LGauche = XMois(AMois);
    const int32_t LDroite = XMois(AMois + 1);
    return QRect(LGauche, 0, std::max(0, LDroite - LGauche), height());
}

void TSXSkinMoisDomaine::paintEvent(QPaintEvent* AEvenement)
{
    TOzMPanel::paintEvent(AEvenement);
    CalculerEchelle();
    const TSXSkinCustomDomaine& P = FDomainePere;
    QPainter LPeintre(this);
    const QRect R = rect().adjusted(1, 1, -1, -1);
    const bool LActif = isEnabled();
    const bool LMoisEdite = P.ModeEdition() == TypeModeEditionCustomDomaine::meMois;
    LPeintre.setPen(QColorDeCouleur(EclaircirCouleur(!LActif, 0)));
    const TFormatSettings& LReglages = FormatSettingsFrancais();
    const QFontMetrics LMetriques(font());
    // One test on the ninth month's name settles the form for the whole strip, so long and short
    // names never mix.
    const bool LCourts = LMetriques.horizontalAdvance(LReglages.LongMonthNames[8]) + 8 > FLargeurMoisMax;
    const int32_t LHautTrait = R.top() + 1;
    const int32_t LBasTrait = R.top() + R.height() * 3 / 4 + 1;
    LPeintre.drawLine(FGauche, LHautTrait, FGauche, LBasTrait);

    int LAn = 0, LMois = 0, LJour = 0;
    DecodeDate(FPremierJour, LAn, LMois, LJour);
    int32_t LXPrecedent = FGauche;
    TDateTime LDebutMois = FPremierJour;
    // A month is drawn only if it starts before the last day; the rank bound also stops the loop.
    for (int32_t LRang = 1; double(LDebutMois) < double(FDernierJour) && LRang <= RangMoisMax + 1; ++LRang) {
        const int LTotal = LMois - 1 + LRang;
        const TDateTime LSuivant = EncodeDate(LAn + LTotal / 12, LTotal % 12 + 1, 1);
        const int32_t LX = FGauche + MulDiv(FMPixelsParJour, Jours(LSuivant) - Jours(FPremierJour), 1000);
        // Leaves a gap beside both separators: for separators at 60 and 122 the box runs from 63
        // to 120 inclusive.
        const QRect LTexte(QPoint(LXPrecedent + 3, R.top() + 1 + (LMoisEdite ? 3 : 0)), QPoint(LX - 2, R.bottom()));
        const bool LSelectionne = LMoisEdite && P.Mois().Contient(uint32_t(LRang));
        int32_t LFond = P.CouleurFondMois();
        if (!LActif)
            LFond = EclaircirCouleur(true, CouleurVersRGB(P.CouleurNonSelection()));
        else if (LSelectionne)
            LFond = P.CouleurMoisSelection();
        if (P.InfosMois()) {
            LPeintre.fillRect(LTexte, QColorDeCouleur(LFond));
            const int LNumero = (LMois - 1 + LRang - 1) % 12;
            LPeintre.setPen(QColorDeCouleur(CouleurTexteSurFond(CouleurVersRGB(LFond))));
            LPeintre.drawText(LTexte, Qt::AlignCenter | Qt::TextSingleLine,
                              LCourts ? LReglages.ShortMonthNames[size_t(LNumero)]
                                      : LReglages.LongMonthNames[size_t(LNumero)]);
            // Drawing the name changed the pen to the text colour; the separator needs the line
            // colour again.
            LPeintre.setPen(QColorDeCouleur(EclaircirCouleur(!LActif, 0)));
            LPeintre.drawLine(LX, LHautTrait, LX, LBasTrait);
        } else {
            LPeintre.drawLine(LX, R.top(), LX, R.bottom());
        }
        // The frame is one pixel smaller than the box each way, so a box of one pixel or less has
        // no room for it.
        if (LMoisEdite && (P.Options() & Ocd_Rect3d) && LTexte.width() > 1 && LTexte.height() > 1) {
            const bool LGris = P.GriserSiInerte() && !LActif;
            const int32_t LClair = EclaircirCouleur(LGris, 0x00FFFFFF);
            const int32_t LSombre = EclaircirCouleur(LGris, 0x00000000);
            const QRect LCadre = LTexte.adjusted(0, 0, -1, -1);
            // A chosen month has the light colour at top left, the others have it at bottom right.
            if (LSelectionne)
                CadreMois3D(LPeintre, LCadre, LClair, LSombre);
            else
                CadreMois3D(LPeintre, LCadre, LSombre, LClair);
            LPeintre.setPen(QColorDeCouleur(EclaircirCouleur(!LActif, 0)));
        }
        LXPrecedent = LX;
        LDebutMois = LSuivant;
    }
}

int32_t TSXSkinMoisDomaine::XConfine(int32_t AX) const
{
    // std::clamp requires its low bound not to exceed the high one. A very narrow month can put
    // the right limit before the left; the span then shrinks to the left limit.
    return FDragging ? std::clamp(AX, FConfinementGauche, std::max(FConfinementGauche, FConfinementDroite)) : AX;
}

void TSXSkinMoisDomaine::ModifierSelection(int32_t AMois)
{
    TSXSkinCustomDomaine& P = FDomainePere;
    const int32_t LAncien = FMoisDrag;
    FMoisDrag = AMois;
    // Domaine is left empty: the months are carried by Mois alone.
    P.FDomaineSaisi = TypeDomaine();
    // Restarting from the saved months lets a drag that comes back undo what it crossed. With 5
    // saved and anchor 2, dragging to 4 gives 2, 3, 4, 5; returning to 3 gives 2, 3, 5.
    TypeDomaineMensuel LMois = FMoisSauve;
    // The anchor's saved state decides for the whole range: chosen removes, not chosen adds. The
    // max keeps a negative rank from wrapping when made unsigned.
    const bool LAncreChoisie = FMoisSauve.Contient(uint32_t(std::max(0, FMois0)));
    const int32_t LDe = std::max(1, std::min(FMois0, AMois));
    const int32_t LA = std::min(RangMoisMax, std::max(FMois0, AMois));
    for (int32_t LRang = LDe; LRang <= LA; ++LRang) {
        if (LAncreChoisie)
            LMois.Exclure(uint32_t(LRang));
        else
            LMois.Inclure(uint32_t(LRang));
    }
    P.FMoisSaisi = LMois;
    // The previous position is included so that months the drag has just left are repainted too.
    // The 3-pixel margin takes in the separators.
    const int32_t LGauche = std::min({FMois0, AMois, LAncien > 0 ? LAncien : AMois});
    const int32_t LDroite = std::max({FMois0, AMois, LAncien});
    update(RectMois(LGauche).united(RectMois(LDroite)).adjusted(-3, 0, 3, 0));
    if (P.AfficherTotal())
        P.RepeindreLibelle();
    P.RepeindreCellules();
}

void TSXSkinMoisDomaine::mousePressEvent(QMouseEvent* AEvenement)
{
    if (TerminerSaisieDynamique(false))
        return;
    TSXSkinCustomDomaine& P = FDomainePere;
    if (P.ModeEdition() != TypeModeEditionCustomDomaine::meMois)
        return;
    TOzMPanel::mousePressEvent(AEvenement);
    if (AEvenement->button() != Qt::LeftButton)
        return;
    // The conversions below need a scale that matches the present layout, even if no paint has run
    // since it changed.
    CalculerEchelle();
    const Qt::KeyboardModifiers LModificateurs = AEvenement->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const bool LShift = AEvenement->modifiers() & Qt::ShiftModifier;
    const int32_t LMois = MoisEnX(int32_t(AEvenement->position().x()));
    // Shift alone keeps the earlier saved months and anchor, so the range is recomputed from that
    // anchor to the month pressed. Shift with Control starts afresh here, yet still counts as
    // Shift for the confinement below.
    if (LModificateurs != Qt::ShiftModifier) {
        FMoisSauve = P.Mois();
        FMois0 = LMois;
    }
    int32_t LDebut = 0, LFin = 0;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(TypeNombreMois(std::clamp(LMois, 1, 255)), P.PremierJour(),
                                                      LDebut, LFin, true);
    TypeDomaine LSemaines;
    LSemaines.AjouterIntervalle(uint32_t(std::max(1, LDebut)), uint32_t(std::max(1, LFin)));
    // One week in common with the mask is enough to make the month selectable; otherwise no
    // handler runs and no drag starts.
    if (!(LSemaines & P.MaskDomaine()).EstVide()) {
        if (P.OnClick)
            P.OnClick(P);
        if (P.SurPreModificationDomaine)
            P.SurPreModificationDomaine(P);
        FDragging = true;
        if (!P.WithDrag() || LShift) {
            const QRect LRect = RectMois(LMois);
            FConfinementGauche = LRect.left();
            FConfinementDroite = LRect.right() - 2;
        } else {
            // The whole row is allowed: cells of 14 pixels and 52 weeks give 1 to 727.
            FConfinementGauche = 1;
            FConfinementDroite = 1 + FLargeurRectangle * P.NombreSemaines() - 2;
        }
        // A plain click is thus a drag of one month, toggling the one pressed.
        ModifierSelection(LMois);
    }
    FAncienShift = LShift;
}

void TSXSkinMoisDomaine::mouseMoveEvent(QMouseEvent* AEvenement)
{
    TOzMPanel::mouseMoveEvent(AEvenement);
    if (!FDragging || !(AEvenement->buttons() & Qt::LeftButton))
        return;
    const int32_t LMois = MoisEnX(XConfine(int32_t(AEvenement->position().x())));
    // Moves within the same month would rebuild the same set, so they cost no repaint.
    if (LMois != FMoisDrag)
        ModifierSelection(LMois);
}

void TSXSkinMoisDomaine::mouseReleaseEvent(QMouseEvent* AEvenement)
{
    TSXSkinCustomDomaine& P = FDomainePere;
    FMoisMove = -1;
    if (FDragging) {
        P.FDomaineSaisi = TypeDomaine();
        P.FMoisSaisi = FMoisSauve;
        // Must run while FDragging is still true, since XConfine only holds the pointer inside the
        // span during a drag.
        ModifierSelection(MoisEnX(XConfine(int32_t(AEvenement->position().x()))));
        FDragging = false;
        // Read before the handler and set again after it, so a change the handler makes to it does
        // not last.
        const bool LCellHint = P.CellHint();
        if (P.SurPostModificationDomaine)
            P.SurPostModificationDomaine(P);
        P.SetCellHint(LCellHint);
    }
    TOzMPanel::mouseReleaseEvent(AEvenement);
}

// Qt's default handler forwards a double-click to mousePressEvent; not calling the base keeps the
// second click from toggling the month again.
void TSXSkinMoisDomaine::mouseDoubleClickEvent(QMouseEvent*)
{
    // A double-click on the months does nothing of its own.
}

} // namespace orv
