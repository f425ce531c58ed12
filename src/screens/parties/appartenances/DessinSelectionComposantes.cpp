/*
 * Paints one line of a component selection list in one of four forms: a section heading, a
 * partition, a TD or option with its colour square, or a promotion with an optional "+". The flags
 * of the line are tested in that order, so a heading wins over the rest and a promotion is what
 * remains. Texts and colours come from the caller, sizes and margins from the layout. The canvas
 * is shared, so its font and colours are saved on entry and put back at the end.
 */
#include "screens/parties/appartenances/DessinSelectionComposantes.h"

#include "controls/socle/Canevas.h"
#include "rules/selection/TypesSelection.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QRect>

namespace orv {

namespace {

// Sets both styles each time, so that neither carries over from the text drawn before.
void Police(TCanevas& AC, bool AGras, bool AItalique)
{
    AC.Police.setBold(AGras);
    AC.Police.setItalic(AItalique);
}

} // namespace

void DessinerLigneSelectionComposante(TCanevas& ACanevas, const QRect& ARect, const TypeSelection& ALigne,
                                      const TInfosLigneSelectionComposante& AInfos, bool ASelectionnee,
                                      const TDispositionSelectionComposante& D)
{
    // The branches must not return early, or the restoring at the end would be skipped.
    const QFont avant = ACanevas.Police;
    const int32_t couleurPolice = ACanevas.CouleurPolice;
    const int32_t couleurPinceau = ACanevas.CouleurPinceau;
    const int32_t normale = ASelectionnee ? D.CouleurSelection : D.CouleurTexte;
    ACanevas.CouleurPolice = normale;
    if (ALigne.EstInfo) {
        // A selected heading is not filled, which leaves the background already there visible.
        if (!ASelectionnee) {
            ACanevas.CouleurPinceau = AInfos.CouleurRubrique;
            ACanevas.RemplirRectangle(ARect);
        }
        Police(ACanevas, false, false);
        ACanevas.DessinerTexte(ARect, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               AInfos.Nom.isEmpty() ? Txt_(u"SupConstSans_rubrique2") : AInfos.Nom);
    } else if (ALigne.EstPartition) {
        Police(ACanevas, true, true);
        ACanevas.DessinerTexte(ARect.adjusted(D.MargePartition, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                               QStringLiteral("    ") + (AInfos.Nom.isEmpty() ? Txt_(u"SupConstOptions_...5") : AInfos.Nom));
    } else if (ALigne.GenrePointeur == TypeGenreRessource::TD || ALigne.GenrePointeur == TypeGenreRessource::Option) {
        const QRect carre(ARect.left() + D.GaucheCarre, ARect.top() + D.HautCarre, D.LargeurCarre, D.HauteurCarre);
        ACanevas.CouleurPinceau = AInfos.CouleurPartition;
        ACanevas.RemplirRectangle(carre);
        Police(ACanevas, true, true);
        ACanevas.CouleurPolice =
            ASelectionnee ? D.CouleurSelection : (ALigne.EstDispo ? D.CouleurDisponible : D.CouleurIndisponible);
        // QRect::right() is the last pixel inside. With the square ending at 13 and the line at
        // 99, the zone starts at 14, is 86 wide and ends at 99.
        const QRect zone(carre.right() + 1, ARect.top(), ARect.right() - carre.right(), ARect.height());
        ACanevas.DessinerTexte(zone, DT_LEFT | DT_VCENTER | DT_SINGLELINE, QStringLiteral(" ") + AInfos.Nom);
    } else {
        // A promotion: its name, then the "+" of its partitions at the right.
        const bool plus = ALigne.AvecPartition && AInfos.AvecPlus;
        QRect zone = ARect.adjusted(D.MargeTexte, 0, 0, 0);
        if (plus)
            zone.setRight(ARect.right() - D.LargeurPlus);
        Police(ACanevas, true, !ALigne.EstDispo);
        if (!ALigne.EstDispo && !ASelectionnee)
            ACanevas.CouleurPolice = D.CouleurIndisponible;
        ACanevas.DessinerTexte(zone, DT_LEFT | DT_VCENTER | DT_SINGLELINE, AInfos.Nom);
        if (plus) {
            QRect boite(0, 0, D.LargeurPlus, D.HauteurPlus);
            // With right at 99 and a width of 12, the centre is 93 and the box covers 88 to 99,
            // just after the name zone, which ends at 87.
            boite.moveCenter(QPoint(ARect.right() - D.LargeurPlus / 2, ARect.center().y()));
            Police(ACanevas, true, false);
            // The name may have been drawn in the unavailable colour; the "+" keeps the normal
            // one.
            ACanevas.CouleurPolice = normale;
            ACanevas.DessinerTexte(boite, DT_CENTER | DT_VCENTER | DT_SINGLELINE, QStringLiteral("+"));
        }
    }
    ACanevas.Police = avant;
    ACanevas.CouleurPolice = couleurPolice;
    ACanevas.CouleurPinceau = couleurPinceau;
}

} // namespace orv
