/*
 * Paints list cells by setting colours, font and margins on the caller's canvas, then passing the
 * text to the shared drawing helpers. The room access cell is the one that works in layers:
 * background, then dot, then name, with the font and text colour saved first and put back last.
 * The brush colour is not part of that saving, so after a filled cell or a creation cell the
 * canvas keeps the colour set here.
 */
#include "screens/listes/edition/PeintureCellulesListes.h"

#include "controls/images/GraphiqueRessource.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/DessinTexte.h"
#include "screens/listes/edition/LignesSelectionListes.h"

#include <QImage>
#include <QRect>

namespace orv {

namespace {

constexpr int32_t KBlanc = 0x00FFFFFF;
constexpr int32_t KNoir = 0x00000000;
constexpr int KMargeCreationNom = 2;
constexpr int KPoliceAccesSalle = 8;
// After the dot outside the search list, and the text's margins in and out of it.
constexpr int KEcartApresPoint = 3;
constexpr int KMargeAccesRecherche = 0;
constexpr int KMargeAccesAilleurs = 2;
constexpr int KMargeHautCellule = 2;

} // namespace

void DessinerCelluleCreationNom(TCanevas& ACanevas, const QRect& ARect, bool ALigneCreation, const QString& ANomEnSaisie)
{
    if (!ALigneCreation)
        return;
    ACanevas.CouleurPinceau = KBlanc;
    DessinerTexteCelluleAvecMarges(ACanevas, ARect, KMargeCreationNom, DT_LEFT | DT_SINGLELINE, ANomEnSaisie,
                                   KMargeHautCellule);
}

void DessinerCelluleAccesSalle(TCanevas& ACanevas, const QRect& ARect, const TypeCelluleAccesSalle& C)
{
    // Copies taken before any change; the last two lines of the function write them back, so an
    // early return added in between would leak the small font into the next cell.
    const QFont police = ACanevas.Police;
    const int32_t couleurPolice = ACanevas.CouleurPolice;
    if (C.ListeRecherche) {
        ACanevas.CouleurPolice = KNoir;
        // In consultation nothing is filled and whatever background is already on the canvas stays
        // under the text.
        if (!C.EnConsultation) {
            ACanevas.CouleurPinceau = C.CouleurNonEditable;
            ACanevas.RemplirRectangle(ARect);
        }
    }
    // Both images are loaded even for an unprotected room, because the red one's width also places
    // the text.
    const QImage rouge = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("PointRougeEnRelief"));
    const QImage vert = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("PointVertEnRelief"));
    if (C.Protegee) {
        const QImage& point = C.ProtegeePourConnecte ? rouge : vert;
        if (!point.isNull())
            ACanevas.DessinerImage(ARect.left(), ARect.top(), point);
    }
    // The start does not depend on a dot being drawn, so names line up down the column. With a dot
    // 12 wide, the rectangle starts 12 + 3 = 15 from the cell's left and the margin of 2 puts the
    // text at 17; in the search list both extras are 0 and the text is at 12.
    const int debut = rouge.width() + (C.ListeRecherche ? 0 : KEcartApresPoint);
    QFont petite = police;
    petite.setPointSize(KPoliceAccesSalle);
    ACanevas.Police = petite;
    DessinerTexteAvecMarges(ACanevas, ARect.adjusted(debut, 0, 0, 0),
                            C.ListeRecherche ? KMargeAccesRecherche : KMargeAccesAilleurs, KMargeHautCellule,
                            C.Proprietaire, DT_LEFT | DT_SINGLELINE);
    ACanevas.Police = police;
    ACanevas.CouleurPolice = couleurPolice;
}

void DessinerLigneCivilite(TBaseXiOV& ABase, TCanevas& ACanevas, const QRect& ARect, int32_t ALigne)
{
    DessinerTexteCelluleAvecMarges(ACanevas, ARect, MargeLigneCivilite, DT_LEFT | DT_SINGLELINE,
                                   TexteLigneCivilite(ABase, ALigne), KMargeHautCellule);
}

void DessinerLigneCalendrier(TBaseXiOV& ABase, TCanevas& ACanevas, const QRect& ARect, int32_t ALigne)
{
    DessinerTexteCelluleAvecMarges(ACanevas, ARect, MargeLigneCalendrier, DT_LEFT | DT_SINGLELINE,
                                   TexteLigneCalendrier(ABase, ALigne), KMargeHautCellule);
}

} // namespace orv
