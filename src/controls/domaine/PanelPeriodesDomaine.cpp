/*
 * Builds the strip of period markers and turns mouse gestures on it into changes of the owner's
 * period set. Reconstruire makes a marker and a label together through AjouterPeriode, so period k
 * sits at index k - 1 in both vectors. Disposer must run afterwards, because labels take their
 * bounds from markers already placed. Press, move and release share FNumeroPeriodeDragging: press
 * picks the marker and its limits, move shifts it, release converts its position to a week and
 * consults the owner's handlers. A double-click adds or removes a period without a drag.
 */
#include "controls/domaine/PanelPeriodesDomaine.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/domaine/SXSkinPeriodeDomaine.h"
#include "controls/domaine/SelectionDomaine.h"
#include "platform/rtl/Possede.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace orv {

TPanelPeriodesDomaine::TPanelPeriodesDomaine(TSXSkinCustomDomaine& ADomainePere)
    : TGraphicPanel(&ADomainePere), FDomainePere(ADomainePere)
{
    SetBevelOuter(TBevelCut::bvNone);
}

// Defined here because the header only declares TSXSkinPeriodeDomaine, while destroying the
// markers needs the complete type.
TPanelPeriodesDomaine::~TPanelPeriodesDomaine() = default;

// Weeks outside 1..NombreSemaines are ignored. The number comes from the current size, so calls
// must come in ascending week order for numbers to follow the calendar.
void TPanelPeriodesDomaine::AjouterPeriode(int32_t ASemaine)
{
    if (ASemaine < 1 || ASemaine > FDomainePere.NombreSemaines())
        return;
    const int32_t LNumero = int32_t(FMarqueurs.size()) + 1;
    auto LMarqueur = FairePossede<TSXSkinPeriodeDomaine>(FDomainePere, this, LNumero);
    LMarqueur->SetColor(palette().color(QPalette::Window));
    LMarqueur->SetNumeroSemaine(ASemaine);
    FMarqueurs.push_back(std::move(LMarqueur));

    auto LEtiquette = FairePossede<TGraphicPanel>(this);
    LEtiquette->SetBevelOuter(TBevelCut::bvNone);
    LEtiquette->SetAlignment(TAlignementTexte::taCenter);
    // Clicks pass through the label to the strip, whose handlers work in strip coordinates.
    LEtiquette->setAttribute(Qt::WA_TransparentForMouseEvents);
    LEtiquette->setEnabled(false);
    LEtiquette->setGeometry(0, 0, 0, 0);
    TGraphicPanel* LPanneau = LEtiquette.get();
    // The text is computed at each paint, since it depends on the label's width at that moment.
    // The raw pointer stays valid because the callback belongs to the label it points to.
    LEtiquette->OnPaint = [this, LNumero, LPanneau](TGraphicPanel&, QPainter& APeintre) {
        APeintre.setFont(font());
        APeintre.setPen(Qt::black);
        APeintre.drawText(LPanneau->rect(), Qt::AlignCenter | Qt::TextSingleLine, TexteEtiquette(LNumero));
    };
    LEtiquette->show();
    FEtiquettes.push_back(std::move(LEtiquette));
}

void TPanelPeriodesDomaine::Reconstruire()
{
    // Labels go first, as a label's text is read from the marker of the same number.
    FEtiquettes.clear();
    FMarqueurs.clear();
    // The first period always starts at week 1.
    AjouterPeriode(1);
    const TypeDomaine& LPeriodes = FDomainePere.DomainePeriodes();
    for (int32_t LSemaine = 1; LSemaine <= 55; ++LSemaine)
        if (SemaineDans(LPeriodes, LSemaine))
            AjouterPeriode(LSemaine);
}

void TPanelPeriodesDomaine::Disposer(int32_t ALargeurCellule)
{
    // The first marker is neither sized nor placed here: its period cannot be moved.
    for (auto& LMarqueur : FMarqueurs) {
        if (LMarqueur->Numero() < 2)
            continue;
        LMarqueur->LargeurImage = ALargeurCellule - 2;
        LMarqueur->HauteurImage = ALargeurCellule;
        LMarqueur->Placer();
        LMarqueur->update();
        LMarqueur->raise();
    }
    // A single period shows no name, so its label is collapsed.
    if (FEtiquettes.size() == 1) {
        FEtiquettes.front()->setGeometry(0, 0, 0, 0);
        return;
    }
    const int32_t LFin = ALargeurCellule * FDomainePere.NombreSemaines() + 1;
    for (size_t k = 0; k < FEtiquettes.size(); ++k) {
        // Example: marker 2 at x 100, 18 wide, and marker 3 at 240 give label 2 a left of 118 and
        // a width of 122. Touching or overlapping markers give width 0.
        const QRect LMarqueur = FMarqueurs[k]->geometry();
        const int32_t LGauche = LMarqueur.left() + LMarqueur.width();
        const int32_t LDroite = k + 1 < FMarqueurs.size() ? FMarqueurs[k + 1]->x() : LFin;
        FEtiquettes[k]->setGeometry(LGauche, 0, std::max(0, LDroite - LGauche), height());
        FEtiquettes[k]->show();
        FEtiquettes[k]->update();
        FEtiquettes[k]->lower();
    }
}

QString TPanelPeriodesDomaine::TexteEtiquette(int32_t AK) const
{
    TSXSkinCustomDomaine& P = FDomainePere;
    const TGraphicPanel& LEtiquette = Etiquette(AK);
    if (P.SurAccederNomPeriode && LEtiquette.width() > P.LargeurCellule()) {
        const int32_t LSemaine = Marqueur(AK).NumeroSemaine();
        QString LTexte = P.SurAccederNomPeriode(P, LSemaine);
        // A name exactly as wide as the label already counts as too long. An empty abbreviation is
        // ignored and the full name stays.
        if (QFontMetrics(font()).horizontalAdvance(LTexte) >= LEtiquette.width() && P.SurAccederAbreviationPeriode) {
            const QString LCourt = P.SurAccederAbreviationPeriode(P, LSemaine);
            if (!LCourt.isEmpty())
                LTexte = LCourt;
        }
        return LTexte;
    }
    return QStringLiteral(" ");
}

// With starts at 1, 14 and 27, week 20 gives 2. If several markers share a week, the last of them
// is returned.
int32_t TPanelPeriodesDomaine::PeriodeDeSemaine(int32_t ASemaine) const
{
    for (size_t k = 0; k < FMarqueurs.size(); ++k)
        if (FMarqueurs[k]->NumeroSemaine() <= ASemaine &&
            (k + 1 == FMarqueurs.size() || FMarqueurs[k + 1]->NumeroSemaine() > ASemaine))
            return int32_t(k + 1);
    return 0;
}

int32_t TPanelPeriodesDomaine::PeriodeEnX(int32_t AX) const
{
    for (size_t k = 0; k < FMarqueurs.size(); ++k) {
        const QRect LRect = FMarqueurs[k]->geometry();
        // Both edges are excluded: a marker at 100, 18 wide, answers for 101 to 117, and one of
        // zero width never answers.
        if (LRect.left() < AX && AX < LRect.left() + LRect.width())
            return int32_t(k + 1);
    }
    return 0;
}

void TPanelPeriodesDomaine::mousePressEvent(QMouseEvent* AEvenement)
{
    if (FNumeroPeriodeDragging == -1)
        return;
    TGraphicPanel::mousePressEvent(AEvenement);
    FNumeroPeriodeDragging = 0;
    if (FDomainePere.ModeEdition() != TypeModeEditionCustomDomaine::mePeriode ||
        AEvenement->button() != Qt::LeftButton)
        return;
    const int32_t LX = int32_t(AEvenement->position().x());
    const int32_t k = PeriodeEnX(LX);
    if (k < 2)
        return;
    TSXSkinPeriodeDomaine& LMarqueur = Marqueur(k);
    const int32_t LDemi = LMarqueur.LargeurImage / 2;
    // Distance from the mouse to the marker's centre, kept so the marker does not jump under the
    // pointer. Marker at 100, half width 9, mouse at 105: offset 4.
    LMarqueur.FOffset = LMarqueur.x() + LDemi - LX;
    LMarqueur.FSemaine0 = LMarqueur.NumeroSemaine();
    // The centre stays between the neighbours' centres.
    const int32_t LCentrePrecedent = k == 2 ? -LDemi : Marqueur(k - 1).x() + LDemi;
    // The last marker may go past the end of the row, which lets the release see it as dropped
    // there.
    const int32_t LCentreSuivant = k == NombrePeriodes()
                                       ? FDomainePere.LargeurCellule() * FDomainePere.NombreSemaines() + LDemi + 2
                                       : Marqueur(k + 1).x() + LDemi + 1;
    // Subtracting the offset turns limits on the centre into limits on the mouse abscissa, which
    // is what the move clamps.
    FConfinementGauche = LCentrePrecedent - LMarqueur.FOffset;
    FConfinementDroite = LCentreSuivant - LMarqueur.FOffset;
    LMarqueur.raise();
    setCursor(Qt::BlankCursor);
    FNumeroPeriodeDragging = k;
}

void TPanelPeriodesDomaine::mouseMoveEvent(QMouseEvent* AEvenement)
{
    TGraphicPanel::mouseMoveEvent(AEvenement);
    if (FNumeroPeriodeDragging < 2)
        return;
    TSXSkinPeriodeDomaine& LMarqueur = Marqueur(FNumeroPeriodeDragging);
    // std::clamp needs its low bound not above its high one, hence the max.
    const int32_t LX = std::clamp(int32_t(AEvenement->position().x()), FConfinementGauche,
                                  std::max(FConfinementGauche, FConfinementDroite));
    LMarqueur.move(LX + LMarqueur.FOffset - LMarqueur.LargeurImage / 2, LMarqueur.y());
}

void TPanelPeriodesDomaine::Terminer()
{
    FNumeroPeriodeDragging = 0;
}

void TPanelPeriodesDomaine::mouseReleaseEvent(QMouseEvent* AEvenement)
{
    if (FNumeroPeriodeDragging == -1)
        return;
    if (FNumeroPeriodeDragging < 2) {
        Terminer();
        TGraphicPanel::mouseReleaseEvent(AEvenement);
        return;
    }
    TSXSkinCustomDomaine& P = FDomainePere;
    const int32_t k = FNumeroPeriodeDragging;
    // Further strip events are ignored while the drop is handled (a handler may open a window).
    FNumeroPeriodeDragging = -1;
    unsetCursor();
    TSXSkinPeriodeDomaine& LMarqueur = Marqueur(k);
    const int32_t L = P.LargeurCellule();
    const int32_t N = P.NombreSemaines();
    const int32_t LDemi = LMarqueur.LargeurImage / 2;
    const int32_t LCentre = LMarqueur.x() + LDemi;
    // A zero cell width would divide by zero, so it falls back to week 1.
    int32_t v = L > 0 ? std::clamp(LCentre / L + 1, 1, N) : 1;
    // A marker whose left edge is past the cell's start goes to the next week. With cells of 20
    // and a half width of 9, x 45 gives centre 54, week 3, whose cell starts at 41, so week 4; x
    // 35 stays on week 3.
    if ((v - 1) * L + 1 < LMarqueur.x())
        ++v;
    const int32_t LSemaine0 = LMarqueur.FSemaine0;
    const int32_t LPrecedente = Marqueur(k - 1).NumeroSemaine();
    const bool LDerniere = k == NombrePeriodes();
    // With no next marker, -1 can never equal v, which is at least 1.
    const int32_t LSuivante = LDerniere ? -1 : Marqueur(k + 1).NumeroSemaine();
    const bool LSurPrecedente = v == LPrecedente;
    const bool LAbsorbee = v == LSuivante || LCentre >= L * N - LDemi;
    if (LSurPrecedente || LAbsorbee) {
        if (!P.SurRequeteSuppressionPeriode || P.SurRequeteSuppressionPeriode(P, LSemaine0)) {
            // The owner is told before the set changes. The flag is true when the period was not
            // dropped on its predecessor's week.
            if (P.SurSuppressionPeriode)
                P.SurSuppressionPeriode(P, LSemaine0, LAbsorbee && !LSurPrecedente);
            TypeDomaine LPeriodes = P.DomainePeriodes();
            // Bit n of FValeur stands for week n.
            LPeriodes.FValeur &= ~(uint64_t(1) << LSemaine0);
            P.SetDomainePeriodes(LPeriodes);
        }
    } else if (v != LSemaine0) {
        // The marker moves before the owner is asked, and a refusal puts it back on its old week
        // below.
        LMarqueur.SetNumeroSemaine(v);
        if (!P.SurRequeteModificationPeriode || P.SurRequeteModificationPeriode(P, LSemaine0)) {
            if (P.SurModificationPeriode)
                P.SurModificationPeriode(P, LSemaine0, v);
            // The marker already stands on its new week: the set changes without rebuilding them.
            if (LSemaine0 >= 1 && LSemaine0 <= 52)
                P.FDomainePeriodes.FValeur &= ~(uint64_t(1) << LSemaine0);
            if (v >= 1 && v <= 52)
                P.FDomainePeriodes.Ajouter(uint32_t(v));
            P.RepeindreCellules();
        } else {
            LMarqueur.SetNumeroSemaine(LSemaine0);
        }
    } else if (P.SurSelectionPeriode) {
        // Released on its own week, the gesture counts as a selection.
        P.SurSelectionPeriode(P, v);
    }
    if (P.SurPostModificationDomaine)
        P.SurPostModificationDomaine(P);
    // Snaps the marker from its free drag position to its week and resizes the labels around it.
    P.Disposer();
    Terminer();
    TGraphicPanel::mouseReleaseEvent(AEvenement);
}

// The base handler is not called: QWidget's own would run mousePressEvent and could start a drag.
void TPanelPeriodesDomaine::mouseDoubleClickEvent(QMouseEvent* AEvenement)
{
    TSXSkinCustomDomaine& P = FDomainePere;
    const int32_t L = P.LargeurCellule();
    if (L <= 0 || P.ModeEdition() != TypeModeEditionCustomDomaine::mePeriode)
        return;
    P.PanelDomaine().CacherFantome();
    const int32_t LX = int32_t(AEvenement->position().x());
    const int32_t k = PeriodeEnX(LX);
    TypeDomaine LPeriodes = P.DomainePeriodes();
    if (k == 0) {
        // Picks the nearest cell start. With cells of 20, x 45 is 4 past the start of week 3 and
        // stays there; x 52 is 11 past it and gives week 4.
        int32_t w = std::max(1, LX / L + 1);
        if (LX - ((w - 1) * L + 1) >= L / 2)
            ++w;
        if (w > 1 && w <= P.NombreSemaines() && !SemaineDans(LPeriodes, w) &&
            (!P.SurRequeteCreationPeriode || P.SurRequeteCreationPeriode(P, w))) {
            LPeriodes.Ajouter(uint32_t(w));
            // Here the set changes before SurCreationPeriode, so that handler sees the new period;
            // a removal is announced before its change.
            P.SetDomainePeriodes(LPeriodes);
            if (P.SurCreationPeriode) {
                P.SurCreationPeriode(P, w);
                if (P.SurPostModificationDomaine)
                    P.SurPostModificationDomaine(P);
            }
        }
    } else if (k >= 2 && P.AvecSuppressionPeriodeSurDblClick()) {
        const int32_t LSemaine = Marqueur(k).NumeroSemaine();
        if (!P.SurRequeteSuppressionPeriode || P.SurRequeteSuppressionPeriode(P, LSemaine)) {
            if (P.SurSuppressionPeriode)
                P.SurSuppressionPeriode(P, LSemaine, true);
            LPeriodes.FValeur &= ~(uint64_t(1) << LSemaine);
            P.SetDomainePeriodes(LPeriodes);
        }
    }
    P.PanelDomaine().update();
}

} // namespace orv
