/*
 * Copies the differing parts of a skin font and its colour into the caller's variables, then
 * compares them with the values saved at the start to tell whether anything changed.
 */
#include "controls/mobilier/internal/FusionPolice.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

namespace orv {

bool FusionnerPoliceSkin(QFont& APolice, int32_t& ACouleur, const TPoliceSkin& AModele)
{
    const QFont avant = APolice;
    const int32_t couleurAvant = ACouleur;
    if (APolice.family() != AModele.Police.family())
        APolice.setFamily(AModele.Police.family());
    // Qt answers -1 for the point size of a font sized in pixels; such a model leaves the
    // control's size alone.
    if (AModele.Police.pointSize() > 0 && APolice.pointSize() != AModele.Police.pointSize())
        APolice.setPointSize(AModele.Police.pointSize());
    if (APolice.bold() != AModele.Police.bold())
        APolice.setBold(AModele.Police.bold());
    if (APolice.italic() != AModele.Police.italic())
        APolice.setItalic(AModele.Police.italic());
    if (APolice.underline() != AModele.Police.underline())
        APolice.setUnderline(AModele.Police.underline());
    if (APolice.strikeOut() != AModele.Police.strikeOut())
        APolice.setStrikeOut(AModele.Police.strikeOut());
    // The model's colour is converted first, so the comparison and the stored value both use the
    // converted form.
    const int32_t couleur = CouleurVersRGB(AModele.Couleur);
    if (couleur != ACouleur)
        ACouleur = couleur;
    return APolice != avant || ACouleur != couleurAvant;
}

} // namespace orv
