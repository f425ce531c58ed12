/*
 * Draws the rooms list one cell at a time, for titles and for rows. Init must come before the run,
 * since the drawing reads the texts and the family title it stores. IndiceColonne turns a column's
 * name into its enumeration value, which the title and row methods cast back to the column. A
 * room's row goes to ImprimerTexteCelluleSalle: it asks the list's columns for the text, hands the
 * site and access cells to their own methods, and sends what has no special drawing to the common
 * text cell. EstNoirEtBlanc is asked along the way to choose between pictures or colour boxes and
 * plain text.
 */
#include "screens/impression/listes/ImprimableSalleListe.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/salles/AffichageListeSalle.h"

#include <QImage>

namespace orv {

namespace {

using ColSa = TypeColonneSalle;
using MSa = TypeMarqueurSalle;

// A column added to the enumeration is printed unless it is named here, since IndiceColonne relies
// on this test alone to leave one out.
bool SansDessinSalle(ColSa AColonne)
{
    return AColonne == ColSa::ColSalleBidon || AColonne == ColSa::ColSalleAccessibleALaReservation ||
           AColonne == ColSa::ColSalleDocumentJoint;
}

} // namespace

// Only the table's address is kept, so it must stay alive through the run; the family title and
// the texts are copied.
void TImprimableSalleListe::Init(const TTableImpressionSalle& ATable, const QString& ANomFamille,
                                 const TTextesColonnesListeEcran<TypeAffichageListeSalle>& ATextes)
{
    FTable = &ATable;
    FNomFamille = ANomFamille;
    FTextes = ATextes;
}

std::optional<uint32_t> TImprimableSalleListe::IndiceColonne(const QString& ANom) const
{
    const ColSa colonne = ColonneSalleImpressionDeNom(ANom);
    // The explicit optional gives both branches a common type; nullopt beside a bare uint32_t
    // would not compile.
    return SansDessinSalle(colonne) ? std::nullopt : std::optional<uint32_t>(uint32_t(colonne));
}

void TImprimableSalleListe::ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionSalle& ALigne, uint32_t AIndice)
{
    switch (ALigne.Marqueur) {
    case MSa::LigneRubrique: ImprimerRubrique(ACanvas, ARect, ALigne.StrRubrique, TColor(ALigne.Couleur)); return;
    case MSa::LigneRessource: ImprimerTexteCelluleSalle(ACanvas, ARect, ALigne, AIndice); return;
    // An empty row leaves its cells blank, without a frame.
    case MSa::Vide: return;
    }
}

void TImprimableSalleListe::ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const
{
    const ColSa colonne = ColSa(AIndice);
    // Only the visible column has a picture for its title, and only in colour; the publication
    // column keeps a title in words even though its cells may show a picture.
    if (colonne == ColSa::ColSalleVisible && !EstNoirEtBlanc()) {
        AffecterFond(ACanvas, ARect, KFondTitre, true);
        AffecterCadre(ACanvas, ARect, KCadre, clBlack);
        ImprimerImageSalle(ACanvas, ARect, QStringLiteral("Oeil"));
        return;
    }
    QString libelle;
    // The bold font is on the canvas before LibelleTitre is given it with the cell, so it matches
    // the font the title prints in.
    AffecterFont(ACanvas, clBlack, fsBold);
    if (colonne == ColSa::ColSalleFamille)
        libelle = !FNomFamille.isEmpty() ? FNomFamille : TxtOuDefaut(u"SupConstFamille1", QStringLiteral("Famille"));
    else
        libelle = LibelleTitre(ACanvas, ARect, TypeEnumereListe::ListeImpressionSalle, NomColonneSalle(colonne));
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentre, KCadre, KFondTitre, fsBold, clBlack, true);
}

// Grey levels are fixed to false because each caller tests for a colour target first; a new caller
// for black and white would have to pass the mode.
void TImprimableSalleListe::ImprimerImageSalle(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage) const
{
    const QImage& image = DonnerImageDepuisCache(AImage);
    TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImage), &image, false,
                                       KBlanc);
}

void TImprimableSalleListe::ImprimerSiteSalle(TCanevasImp& ACanvas, const TRect& ARect, const TypeAffichageListeSalle& S,
                                              const QString& ATexte) const
{
    // A room of a group shows no site of its own: it stays black and without box.
    const bool coherent = S.EstMembreDeGroupe() || S.PeindreCouleurSite;
    // The ground is painted first, over the whole cell; later it would cover the colour box.
    AffecterFond(ACanvas, ARect, KBlanc, true);
    TRect texte = ARect;
    const int32_t hauteur = ARect.Bottom - ARect.Top;
    // The box needs a coherent site, a text to go with it and a colour target. Failing one of
    // these, the text keeps the cell's full width.
    if (coherent && !ATexte.isEmpty() && !EstNoirEtBlanc()) {
        // Sized from the row's height in fifths. With a height of 50, the box runs from 10 to 30
        // across and from 10 to 40 down, and the text starts at 40, leaving 10 pixels between
        // them. Multiplying before dividing keeps the whole-number rounding small.
        const TRect boite{ARect.Left + hauteur / 5, ARect.Top + hauteur / 5, ARect.Left + hauteur * 3 / 5,
                          ARect.Bottom - hauteur / 5};
        AffecterFond(ACanvas, boite, TColor(S.NomEtCouleurSite.Couleur), false);
        texte.Left = ARect.Left + hauteur * 4 / 5;
    }
    AffecterFont(ACanvas, coherent ? clBlack : KRouge, 0);
    AffecterChaine(ACanvas, texte, ATexte, KGauche, true, QStringLiteral("."));
    AffecterCadre(ACanvas, ARect, KCadre, clBlack);
}

void TImprimableSalleListe::ImprimerAccesSalle(TCanevasImp& ACanvas, const TRect& ARect, const TypeAffichageListeSalle& S,
                                               const QString& ATexte) const
{
    AffecterFond(ACanvas, ARect, KBlanc, true);
    // Kept on each row, marked or not, so that the owners line up down the column.
    const int32_t reserve = MMEnPixels(ACanvas, 5);
    // The mark in the 5 mm reserved at the cell's left, the owner after them.
    if (S.Salle.Protection == TypeProtectionAcces::AccesProtege) {
        // As wide as the reserve and as high as the cell, so the mark cannot run under the owner's
        // text, which starts where this rectangle ends.
        const TRect marque{ARect.Left, ARect.Top, ARect.Left + reserve, ARect.Bottom};
        // Two tests work together: Protection decides whether there is a mark at all, then
        // EstProtegee picks which of the two, "(R)" or the red point when true, "(V)" or the green
        // one when false.
        if (EstNoirEtBlanc()) {
            AffecterFont(ACanvas, clBlack, 0);
            ACanvas.DessinerTexteFormate(marque, S.EstProtegee ? QStringLiteral("(R)") : QStringLiteral("(V)"),
                                         KCentre);
        } else {
            ImprimerImageSalle(ACanvas, marque,
                               S.EstProtegee ? QStringLiteral("PointRougeEnRelief") : QStringLiteral("PointVertEnRelief"));
        }
    }
    TRect texte = ARect;
    texte.Left += reserve;
    // Also replaces the font that the black-and-white mark may have set, so the owner's style
    // depends on the room alone.
    AffecterFont(ACanvas, clBlack, S.EstMembreDeGroupe() ? fsItalic : 0);
    AffecterChaine(ACanvas, texte, ATexte, KGauche, true, QStringLiteral("."));
    AffecterCadre(ACanvas, ARect, KCadre, clBlack);
}

void TImprimableSalleListe::ImprimerTexteCelluleSalle(TCanevasImp& ACanvas, const TRect& ARect,
                                                      const TypeImpressionSalle& ALigne, uint32_t AIndice) const
{
    const ColSa colonne = ColSa(AIndice);
    const TypeAffichageListeSalle& S = ALigne.Ligne;
    // The same name asks for the text here and for the alignment at the end, so both come from the
    // same column of the list.
    const QString nom = NomColonneSalle(colonne);
    const QString texte = FTextes.Texte(nom, S);
    const bool noirEtBlanc = EstNoirEtBlanc();
    switch (colonne) {
    case ColSa::ColSalleNom:
        // Only a group's member is drawn here and leaves; any other room goes on to the common
        // cell, in the regular style.
        if (S.EstMembreDeGroupe()) {
            // A room of a room group: in italics after 5 mm.
            AffecterFond(ACanvas, ARect, KBlanc, true);
            TRect decale = ARect;
            decale.Left += MMEnPixels(ACanvas, 5);
            AffecterFont(ACanvas, clBlack, fsItalic);
            AffecterChaine(ACanvas, decale, texte, KGauche, true, QStringLiteral("."));
            AffecterCadre(ACanvas, ARect, KCadre, clBlack);
            return;
        }
        break;
    case ColSa::ColSalleSite: ImprimerSiteSalle(ACanvas, ARect, S, texte); return;
    case ColSa::ColSalleAcces: ImprimerAccesSalle(ACanvas, ARect, S, texte); return;
    case ColSa::ColSalleVisible:
    case ColSa::ColSallePubliable:
        // In colour, the list's picture instead of its word.
        if (!noirEtBlanc && (colonne == ColSa::ColSalleVisible ? S.Visible : S.Salle.EstPublie)) {
            AffecterFond(ACanvas, ARect, KBlanc, true);
            AffecterCadre(ACanvas, ARect, KCadre, clBlack);
            ImprimerImageSalle(ACanvas, ARect,
                               colonne == ColSa::ColSalleVisible ? QStringLiteral("Oeil") : QStringLiteral("Publiable"));
            return;
        }
        break;
    // The remaining columns need no drawing of their own. They share the cell below with the cases
    // that broke out above, so a change there touches them all.
    default: break;
    }
    (void)ImprimerCellule(ACanvas, ARect, texte, FTextes.Format(nom) | DT_VCENTER, KCadre, KBlanc, 0, clBlack,
                          true);
}

} // namespace orv
