/*
 * Paints the cells of the subjects' list on the list's own canvas: a subject with its names and
 * colours, a plain text, or a title. Each routine does nothing without a list or a canvas, fills
 * the background first, then draws the content with a small margin. Font changes are undone before
 * returning, because the canvas serves the following cells too.
 */
#include "screens/matieres/DessinMatieres.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "timetable/visu/LibellesAffichage.h"

#include <QPainter>

namespace orv {

namespace {

constexpr int32_t KCouleurGriseMatieres = 0x00808080;
constexpr int32_t KMargeCelluleMatieres = 2;

void PreparerFondMatieres(TOzMStringList* AListe, TCanevas& ACanevas, const QRect& ARect,
                          const TypeStyleCelluleMatiere& AStyle)
{
    // A negative Fond means that no colour is imposed. The non-editable colour is then used if
    // asked for; failing that, the brush the canvas already has fills the cell.
    if (AStyle.Fond >= 0)
        ACanevas.CouleurPinceau = AStyle.Fond;
    else if (AStyle.FondNonEditable)
        ACanevas.CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(AListe);
    ACanevas.RemplirRectangle(ARect);
}

} // namespace

void DessinerMatiereCellule(TBaseXiOV& ABase, TOzMStringList* AListe, const QRect& ARect, uint32_t AMatiere,
                            const TypeParametresAffichage& AChamps, const TypeStyleCelluleMatiere& AStyle)
{
    TCanevas* canevas = AListe ? AListe->Canevas() : nullptr;
    if (!canevas)
        return;
    // The background comes before the test on the number, so a row without subject is still
    // filled.
    PreparerFondMatieres(AListe, *canevas, ARect, AStyle);
    if (AMatiere == 0)
        return;
    QPainter& peintre = canevas->Peintre();
    peintre.save();
    // The font is changed on a copy and given to the painter alone, so the canvas keeps its own;
    // the save and restore around the drawing undo the painter's font and pen.
    QFont police = canevas->Police;
    police.setBold(AStyle.Gras);
    police.setStrikeOut(AStyle.Barre);
    peintre.setFont(police);
    // A struck-out subject turns grey unless it is selected, in which case it keeps the canvas's
    // text colour.
    peintre.setPen(QColorDeCouleur(AStyle.Barre && !AStyle.Selectionnee ? KCouleurGriseMatieres : canevas->CouleurPolice));
    DessinerNomsEtCouleursRessource(ABase, peintre,
                                    ARect.adjusted(KMargeCelluleMatieres, 0, -KMargeCelluleMatieres, 0), AChamps, 0,
                                    TypeGenreAffichage::GA_Liste, AMatiere, TypeCategorieRessource::CR_Matieres);
    peintre.restore();
}

void DessinerTexteCelluleMatieres(TOzMStringList* AListe, const QRect& ARect, const QString& ATexte, uint32_t AAlignement,
                                  const TypeStyleCelluleMatiere& AStyle)
{
    TCanevas* canevas = AListe ? AListe->Canevas() : nullptr;
    if (!canevas)
        return;
    PreparerFondMatieres(AListe, *canevas, ARect, AStyle);
    // Here the text is drawn with the canvas's own font, so that font is changed and must be put
    // back, or the next cells would inherit the bold.
    const QFont avant = canevas->Police;
    canevas->Police.setBold(AStyle.Gras);
    canevas->DessinerTexte(ARect.adjusted(KMargeCelluleMatieres, 0, -KMargeCelluleMatieres, 0),
                           AAlignement | DT_VCENTER | DT_SINGLELINE, ATexte);
    canevas->Police = avant;
}

void DessinerTitreCelluleMatieres(TOzMStringList* AListe, const QRect& ARect, const QString& ATexte)
{
    TCanevas* canevas = AListe ? AListe->Canevas() : nullptr;
    if (!canevas)
        return;
    // A title takes no style: it is filled with the canvas's current brush.
    canevas->RemplirRectangle(ARect);
    const QFont avant = canevas->Police;
    canevas->Police.setBold(true);
    // Unlike the text cells, a title may wrap over several lines.
    canevas->DessinerTexte(ARect.adjusted(3, 2, -3, 0), DT_CENTER | DT_VCENTER | DT_WORDBREAK, ATexte);
    canevas->Police = avant;
}

} // namespace orv
