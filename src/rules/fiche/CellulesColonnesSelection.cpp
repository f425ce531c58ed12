/*
 * Draws the cells of a selection row, one function per kind of cell, on a canvas whose font and
 * colours are shared state. Each function that writes sets bold, italic and text colour itself
 * before its first text, so it does not depend on the cell drawn before it, and it leaves those
 * settings behind. The numeric cells go through one helper that applies the side margins, and the
 * text colour comes from one rule. None of them paints the row's background: the caller does that
 * first.
 */
#include "rules/fiche/CellulesColonnesSelection.h"

#include "controls/socle/Canevas.h"
#include "rules/fiche/CellulesNomSelection.h"
#include "rules/selection/TypesSelection.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QRect>

namespace orv {

namespace {

constexpr int32_t MargeNombre = 5;
constexpr int32_t TailleCarreSite = 9;
// Taken off the right edge, whereas DebutApport counts from the left one, so the gap between the
// two texts depends on the cell's width. For a cell at x 10 and 140 wide, the value ends at 149 -
// 70 - 5 = 74 and the addition starts at 10 + 75 = 85.
constexpr int32_t RetraitValeurAvecApport = 70;
constexpr int32_t DebutApport = 75;
constexpr int32_t CouleurTexteNormalCellule = 0x00000000;
constexpr int32_t CouleurTexteSelectionneCellule = 0x00FFFFFF;

int32_t CouleurTexte(bool ASelectionnee, bool AAlerte)
{
    // Tested first, so an alert keeps its colour on a selected row too.
    if (AAlerte)
        return CouleurAlerteSelection;
    return ASelectionnee ? CouleurTexteSelectionneCellule : CouleurTexteNormalCellule;
}

void EcrireNombre(TCanevas& AC, const QRect& ARect, const QString& ATexte, uint32_t AAlignement)
{
    // The margin comes off both sides, so the same rectangle serves right-aligned and centred
    // numbers.
    AC.DessinerTexte(ARect.adjusted(MargeNombre, 0, -MargeNombre, 0), AAlignement | DT_VCENTER | DT_SINGLELINE,
                     ATexte);
}

QString EntierOuTiret(int32_t AValeur)
{
    return AValeur == 0 ? QStringLiteral(" - ") : QString::number(AValeur);
}

} // namespace

void DessinerCelluleSiteSelection(TCanevas& ACanevas, const QRect& ARect, const TInfosCelluleSite& AInfos,
                                  bool ASelectionnee)
{
    int32_t x = ARect.left() + MargeNombre;
    if (!AInfos.Nom.isEmpty()) {
        ACanevas.CouleurPinceau = AInfos.Couleur;
        // In a cell 17 high starting at 0, the centre is 8 and the square begins at 8 - 4 = 4,
        // covering rows 4 to 12.
        ACanevas.RemplirRectangle(
            QRect(x, ARect.center().y() - TailleCarreSite / 2, TailleCarreSite, TailleCarreSite));
        // Past the square and a gap of 3: the name starts 17 pixels from the cell's left edge,
        // against 5 when there is no square.
        x += TailleCarreSite + 3;
    }
    ACanevas.Police.setBold(false);
    ACanevas.Police.setItalic(false);
    ACanevas.CouleurPolice = CouleurTexte(ASelectionnee, AInfos.Alerte);
    // A room without a site on the course's weeks still says so, in red.
    ACanevas.DessinerTexte(QRect(x, ARect.top(), ARect.right() - x, ARect.height()),
                           DT_LEFT | DT_VCENTER | DT_SINGLELINE, AInfos.Nom.isEmpty() ? QStringLiteral(" - ") : AInfos.Nom);
}

void DessinerCelluleCapaciteSelection(TCanevas& ACanevas, const QRect& ARect, bool AUneSalle, int32_t AEffectifSaisi,
                                      int32_t ANombreSalles, bool ASelectionnee)
{
    ACanevas.Police.setBold(false);
    ACanevas.Police.setItalic(false);
    ACanevas.CouleurPolice = CouleurTexte(ASelectionnee, false);
    // With AUneSalle the number of rooms is ignored; without it the head count is, so 30 entered
    // for 3 rooms shows " (3)" after the label.
    const QString texte = AUneSalle ? EntierOuTiret(AEffectifSaisi)
                                    : Txt_(u"SupConstGr.2") + QStringLiteral(" (") + QString::number(ANombreSalles)
                                          + QStringLiteral(")");
    EcrireNombre(ACanevas, ARect, texte, DT_RIGHT);
}

void DessinerCelluleNombreSelection(TCanevas& ACanevas, const QRect& ARect, const TypeSelection& ALigne,
                                    int32_t ANombreSalles, int32_t ADisponibles, bool ASelectionnee)
{
    // Leaves before touching the canvas, so a skipped cell changes neither the font nor the
    // colours.
    if (ANombreSalles <= 1 || ALigne.EstInfo || ALigne.EstPartition)
        return;
    ACanevas.Police.setBold(false);
    ACanevas.Police.setItalic(false);
    ACanevas.CouleurPolice = CouleurTexte(ASelectionnee, false);
    EcrireNombre(ACanevas, ARect, QString::number(ALigne.NbOccurence) + QStringLiteral("/") + QString::number(ADisponibles),
                 DT_CENTER);
}

void DessinerCelluleOccupationSelection(TCanevas& ACanevas, const QRect& ARect, const QString& AOccupation,
                                        bool ASelectionnee)
{
    ACanevas.Police.setBold(false);
    ACanevas.Police.setItalic(false);
    ACanevas.CouleurPolice = CouleurTexte(ASelectionnee, false);
    EcrireNombre(ACanevas, ARect, AOccupation, DT_RIGHT);
}

void DessinerCelluleHeuresSelection(TCanevas& ACanevas, const QRect& ARect, const TInfosCelluleHeures& AInfos,
                                    bool ASelectionnee)
{
    ACanevas.Police.setBold(false);
    ACanevas.Police.setItalic(false);
    ACanevas.CouleurPolice = CouleurTexte(ASelectionnee, AInfos.ValeurEnAlerte);
    if (!AInfos.AvecApport) {
        EcrireNombre(ACanevas, ARect, AInfos.Valeur, DT_RIGHT);
        return;
    }
    // The value in the left part, what the course adds on the right.
    EcrireNombre(ACanevas, ARect.adjusted(0, 0, -RetraitValeurAvecApport, 0), AInfos.Valeur, DT_RIGHT);
    // Changed between the two texts because value and addition alert separately: 17h00 can stay in
    // the normal colour while " + 2h00" is in the alert one.
    ACanevas.CouleurPolice = CouleurTexte(ASelectionnee, AInfos.ApportEnAlerte);
    // The width loses what the left edge gained, which keeps the cell's right edge: 140 wide
    // leaves 65 for the addition.
    const QRect droite(ARect.left() + DebutApport, ARect.top(), ARect.width() - DebutApport, ARect.height());
    ACanevas.DessinerTexte(droite, DT_LEFT | DT_VCENTER | DT_SINGLELINE, QStringLiteral(" + ") + AInfos.Apport);
}

void DessinerCelluleEffectifSelection(TCanevas& ACanevas, const QRect& ARect, int32_t AEffectif, bool ASelectionnee)
{
    ACanevas.Police.setBold(false);
    ACanevas.Police.setItalic(false);
    ACanevas.CouleurPolice = CouleurTexte(ASelectionnee, false);
    EcrireNombre(ACanevas, ARect, EntierOuTiret(AEffectif), DT_RIGHT);
}

} // namespace orv
