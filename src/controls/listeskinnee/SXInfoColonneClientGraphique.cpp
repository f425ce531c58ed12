/*
 * Packs the arguments of cell drawing and editing into records and paints cell contents on the
 * list's canvas. The coloured text variants set the font or colours on the canvas and then go
 * through AfficherChaine, which applies the read-only grey and draws with the common margins.
 * Those canvas settings are not restored here, so a later drawing that relies on other ones has to
 * set them itself.
 */
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/DessinTexte.h"

#include <QFontMetrics>

namespace orv {

namespace {

// AfficherChaineMultiLigne takes 4 off the column width, twice this margin, so the two must change
// together.
constexpr int KMarge = 2;

} // namespace

void TSXInfoColonneClientGraphique::InitialiserParametresCellule(TypeInfosCelluleListe& ACellule, int32_t ACol, int32_t ARow,
                                                                 const QRect& ARect, TListOzMDrawState AState)
{
    ACellule = {ACol, ARow, ARect, AState};
}

void TSXInfoColonneClientGraphique::RestituerParametresCellule(QRect& ARect, const TypeInfosCelluleListe& ACellule)
{
    ARect = ACellule.Rect;
}

TCanevas* TSXInfoColonneClientGraphique::CanevasDeLaListe() const
{
    // A column that belongs to no list has no canvas, and DessinerDansCellule then draws nothing.
    return OzmStringList ? OzmStringList->Canevas() : nullptr;
}

void TSXInfoColonneClientGraphique::InitialiserParametresEdition(TypeInfosEdition& AEdition, int32_t ACol, int32_t ARow,
                                                                 TypeToucheDeValidation AToucheFinale, bool AContinuer,
                                                                 bool ATrier)
{
    AEdition = {ACol, ARow, AToucheFinale, AContinuer, ATrier};
}

void TSXInfoColonneClientGraphique::RestituerParametresEdition(TypeToucheDeValidation& AToucheFinale, bool& AContinuer,
                                                               const TypeInfosEdition& AEdition)
{
    // Just the final key and the continue flag go back to the caller; the cell position and Trier
    // stay in the record.
    AToucheFinale = AEdition.ToucheFinale;
    AContinuer = AEdition.ContinuerEdition;
}

void TSXInfoColonneClientGraphique::AfficherTitre(TCanevas& ACanevas, const QRect& ARect, const QString& ATexte) const
{
    // The canvas's own colours are passed back in, so the only setting that changes is the bold
    // font.
    AfficherTitreEnCouleurSurFondEnCouleur(ACanevas, ARect, ATexte, ACanevas.CouleurPolice, ACanevas.CouleurPinceau);
}

void TSXInfoColonneClientGraphique::AfficherTitreEnCouleurSurFondEnCouleur(TCanevas& ACanevas, const QRect& ARect,
                                                                           const QString& ATexte, int32_t ACouleurTexte,
                                                                           int32_t ACouleurFond) const
{
    ACanevas.Police.setBold(true);
    ACanevas.CouleurPolice = ACouleurTexte;
    ACanevas.CouleurPinceau = ACouleurFond;
    // A column without a list counts as enabled.
    DessinerTexteCentreMultiligne(ACanevas, ARect, ATexte, !OzmStringList || OzmStringList->isEnabled());
}

void TSXInfoColonneClientGraphique::GriserSiLectureSeule(TCanevas& ACanevas, const TypeInfosCelluleListe& ACellule,
                                                          bool ALectureSeule) const
{
    // A selected cell keeps its brush, so the selection stays visible on read-only cells too.
    if (ALectureSeule && !(ACellule.State & EtatCelluleSelectionnee))
        ACanevas.CouleurPinceau = CouleurCelluleNonEditable();
}

void TSXInfoColonneClientGraphique::AfficherChaine(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ALectureSeule,
                                                   const QString& ATexte, uint32_t AFormat) const
{
    GriserSiLectureSeule(ACanevas, ACellule, ALectureSeule);
    DessinerTexteCelluleAvecMarges(ACanevas, ACellule.Rect, KMarge, AFormat, ATexte, KMarge);
}

void TSXInfoColonneClientGraphique::AfficherChaineEnCouleur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                            bool ALectureSeule, int32_t ACouleurTexte, bool ACondition,
                                                            const QString& ATexte, uint32_t AFormat) const
{
    if (ACondition)
        ACanevas.CouleurPolice = ACouleurTexte;
    AfficherChaine(ACanevas, ACellule, ALectureSeule, ATexte, AFormat);
}

void TSXInfoColonneClientGraphique::AfficherChaineSurFondDeCouleur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                                   bool ALectureSeule, int32_t ACouleurFond, bool ACondition,
                                                                   const QString& ATexte, uint32_t AFormat, bool AGras,
                                                                   bool AItalique) const
{
    // AfficherChaine runs after this and may replace the colour: in a read-only cell that is not
    // selected, the grey wins over ACouleurFond.
    if (ACondition)
        ACanevas.CouleurPinceau = ACouleurFond;
    // Both are written whatever ACondition says, so the default false also removes a bold or
    // italic left on the canvas.
    ACanevas.Police.setBold(AGras);
    ACanevas.Police.setItalic(AItalique);
    AfficherChaine(ACanevas, ACellule, ALectureSeule, ATexte, AFormat);
}

// Fills each line word by word. With a width of 60, words of 30, 20 and 10 and spaces of 5, the
// first two make 55 and share a line; the third would make 70 and starts the next one. Spaces at
// the start of a paragraph are dropped.
QStringList TSXInfoColonneClientGraphique::DecomposerTexteAvecRetourChariot(const QString& ATexte, int ALargeur,
                                                                            const QFontMetrics& AMetriques)
{
    QStringList lignes;
    if (ATexte.isEmpty())
        return lignes;
    // The replacement works in place, hence the copy; it keeps a carriage return from staying at
    // the end of each line.
    const QStringList paragraphes = QString(ATexte).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (const QString& paragraphe : paragraphes) {
        QString ligne;
        for (const QString& mot : paragraphe.split(QLatin1Char(' '))) {
            const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
            // An empty line is not flushed, so a word wider than the column is taken as it is,
            // without a blank line before it.
            if (!ligne.isEmpty() && AMetriques.horizontalAdvance(essai) > ALargeur) {
                lignes << ligne;
                ligne = mot;
            } else {
                ligne = essai;
            }
        }
        // This also runs for an empty paragraph, so a blank line in the text keeps its row.
        lignes << ligne;
    }
    return lignes;
}

void TSXInfoColonneClientGraphique::AfficherChaineMultiLigne(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                             bool ALectureSeule, const QString& ATexte, uint32_t AFormat) const
{
    const QStringList lignes = DecomposerTexteAvecRetourChariot(ATexte, Largeur - 4, ACanevas.Metriques());
    ACanevas.Police.setBold(false);
    ACanevas.Police.setItalic(false);
    ACanevas.Police.setUnderline(false);
    GriserSiLectureSeule(ACanevas, ACellule, ALectureSeule);
    // An empty text gives no lines, but one drawing is still needed to fill the background.
    if (lignes.isEmpty()) {
        DessinerTexteCelluleAvecMarges(ACanevas, ACellule.Rect, KMarge, AFormat, QString(), KMarge);
        return;
    }
    const int hauteur = OzmStringList ? OzmStringList->DefaultRowHeight() : ACellule.Rect.height();
    for (int n = 0; n < lignes.size(); ++n) {
        QRect rc = ACellule.Rect;
        rc.setTop(ACellule.Rect.top() + n * hauteur);
        DessinerTexteCelluleAvecMarges(ACanevas, rc, KMarge, AFormat, lignes[n], KMarge);
    }
}

void TSXInfoColonneClientGraphique::AfficherCouleur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, int32_t ACouleur) const
{
    // The read-only grey is not applied here: the swatch must show its colour in any cell.
    ACanevas.CouleurPinceau = ACouleur;
    ACanevas.RemplirRectangle(ACellule.Rect);
}

void TSXInfoColonneClientGraphique::AfficherImage(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ALectureSeule,
                                                  const QImage& AImage) const
{
    GriserSiLectureSeule(ACanevas, ACellule, ALectureSeule);
    ACanevas.RemplirRectangle(ACellule.Rect);
    if (AImage.isNull())
        return;
    const QRect& rc = ACellule.Rect;
    // A picture larger than the cell gives a negative offset: 30 pixels in a cell of 20 start 5
    // pixels to its left.
    ACanevas.DessinerImage(rc.left() + (rc.width() - AImage.width()) / 2, rc.top() + (rc.height() - AImage.height()) / 2, AImage);
}

} // namespace orv
