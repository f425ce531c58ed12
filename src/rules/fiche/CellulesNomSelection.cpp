/*
 * Draws the name cell of one dialog row. The kinds are tried in a fixed order, title, partition,
 * no resource, then the genre, and each branch writes its text and returns, so the first match
 * decides. Font and colours are state of the canvas, set just before the text or fill that uses
 * them; texts on one row are chained through the x that Ecrire answers.
 */
#include "rules/fiche/CellulesNomSelection.h"

#include "controls/socle/Canevas.h"
#include "rules/selection/TypesSelection.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QFontMetrics>
#include <QRect>

namespace orv {

namespace {

// Cells keep this margin on each side; the part's square and the protection dot their sizes.
constexpr int32_t MargeCellule = 5;
constexpr int32_t LargeurCarrePartie = 5;
constexpr int32_t HauteurCarrePartie = 7;
constexpr int32_t TaillePointProtection = 6;
constexpr int32_t TaillePoliceProprietaire = 8;
constexpr int32_t CouleurTexteSelectionne = 0x00FFFFFF;
constexpr int32_t CouleurTexteNormal = 0x00000000;

// Writes ATexte from AGauche and answers where the next text goes.
int32_t Ecrire(TCanevas& AC, const QRect& ARect, int32_t AGauche, const QString& ATexte)
{
    AC.DessinerTexte(QRect(AGauche, ARect.top(), ARect.right() - AGauche, ARect.height()),
                     DT_LEFT | DT_VCENTER | DT_SINGLELINE, ATexte);
    // The advance is measured with the font set at the time of the call, so a change of weight or
    // size must wait until this has returned.
    return AGauche + AC.Metriques().horizontalAdvance(ATexte);
}

void Police(TCanevas& AC, bool AGrasItalique)
{
    AC.Police.setBold(AGrasItalique);
    AC.Police.setItalic(AGrasItalique);
}

} // namespace

void DessinerCelluleNomSelection(TCanevas& ACanevas, const QRect& ARect, const TypeSelection& ALigne,
                                 const TInfosCelluleNom& AInfos, bool ASelectionnee)
{
    using R = TypeGenreRessource;
    const int32_t couleurBase = ASelectionnee ? CouleurTexteSelectionne : CouleurTexteNormal;
    int32_t x = ARect.left() + MargeCellule;
    // The canvas may still carry the bold italic or the colour of the cell drawn before, so both
    // are set again first.
    Police(ACanevas, false);
    ACanevas.CouleurPolice = couleurBase;

    if (ALigne.EstInfo) {
        ACanevas.CouleurPolice = ASelectionnee ? couleurBase : CouleurTitreSelection;
        Ecrire(ACanevas, ARect, x, AInfos.Nom.isEmpty() ? Txt_(u"SupConstSans_rubrique2") : AInfos.Nom);
        return;
    }
    if (ALigne.EstPartition) {
        Police(ACanevas, true);
        Ecrire(ACanevas, ARect, x,
               QStringLiteral("    ") + (AInfos.Nom.isEmpty() ? Txt_(u"SupConstOptions_...5") : AInfos.Nom));
        return;
    }
    // Titles and partitions have already returned, so a title whose pointer is 0 still shows its
    // title and not this text.
    if (AInfos.Aucune || ALigne.NumeroPointeur == 0) {
        const bool feminin = AInfos.Genre == R::Salle || AInfos.Genre == R::Option;
        Ecrire(ACanevas, ARect, x, Txt_(feminin ? u"SupConstAucune1" : u"SupConstAucun1"));
        return;
    }
    switch (AInfos.Genre) {
    case R::TD:
    case R::Option: {
        // The part after a small square of its partition's colour, bold italic, blue.
        ACanevas.CouleurPinceau = AInfos.CouleurPartition;
        // Centred on the row: for a rectangle of top 0 and height 17 the centre is 8, so the
        // square starts at 8 - 3 = 5 and covers 5 to 11. With x at 5, the name then starts at 5 +
        // 5 + 3 = 13.
        ACanevas.RemplirRectangle(QRect(x, ARect.center().y() - HauteurCarrePartie / 2, LargeurCarrePartie,
                                        HauteurCarrePartie));
        x += LargeurCarrePartie + 3;
        Police(ACanevas, true);
        ACanevas.CouleurPolice = ASelectionnee ? CouleurTexteSelectionne : CouleurPartieSelection;
        Ecrire(ACanevas, ARect, x, AInfos.Nom);
        return;
    }
    case R::Groupe:
        // The alert colour wins over the selection's white.
        ACanevas.CouleurPolice = AInfos.SansComposante ? CouleurAlerteSelection : couleurBase;
        Ecrire(ACanevas, ARect, x, AInfos.Nom);
        return;
    case R::Salle: {
        Police(ACanevas, AInfos.SalleUniqueDeGroupe);
        if (ALigne.ProprietaireAcces != 0)
            ACanevas.CouleurPolice = CouleurAccesRefuse;
        x = Ecrire(ACanevas, ARect, x, AInfos.Nom);
        // Back to plain after the name has been written and measured, so the marks and the owner's
        // name are not bold.
        Police(ACanevas, false);
        // A ChampInteger of 0 or more gives no mark, nor does a negative one without an entered
        // head count.
        if (AInfos.AvecEffectifSaisi && ALigne.ChampInteger < 0) {
            ACanevas.CouleurPolice = CouleurAlerteSelection;
            x = Ecrire(ACanevas, ARect, x + 2, QStringLiteral("<"));
        }
        if (AInfos.Protegee) {
            const int32_t couleur = AInfos.ProtegeeContreUtilisateur ? CouleurAlerteSelection : CouleurProtectionAutre;
            ACanevas.CouleurPinceau = couleur;
            ACanevas.RemplirRectangle(QRect(x + 4, ARect.center().y() - TaillePointProtection / 2,
                                            TaillePointProtection, TaillePointProtection));
            // Silver or the alert red may still be set from the name or the "<".
            ACanevas.CouleurPolice = couleurBase;
            ACanevas.Police.setPointSize(TaillePoliceProprietaire);
            Ecrire(ACanevas, ARect, x + 4 + TaillePointProtection + 3, AInfos.NomProprietaire);
        }
        return;
    }
    default:
        Ecrire(ACanevas, ARect, x, AInfos.Nom);
        return;
    }
}

} // namespace orv
