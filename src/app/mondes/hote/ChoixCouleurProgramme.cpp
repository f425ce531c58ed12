/*
 * Runs the shared colour dialog, or the fallback, starting from the caller's colour. ACouleur is
 * written only once the dialog is accepted, so a false return leaves it untouched.
 */
#include "app/mondes/hote/ChoixCouleurProgramme.h"

#include "controls/composants/SXbsSkinColorDialog.h"
#include "controls/skin/IGestionSkin.h"
#include "display/principal/FicheGlobales.h"

namespace orv {

bool ChoisirCouleurProgramme(TColor& ACouleur, TSXbsSkinColorDialog* ARepli)
{
    TFicheGlobales* globales = FicheGlobales();
    TSXbsSkinColorDialog* choix = globales ? &globales->ColorDialog() : ARepli;
    if (!choix)
        return false;
    // A system colour constant is resolved to its RGB value before the dialog receives it.
    choix->SetColor(ColorToRGB(ACouleur));
    const IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    if (!choix->Execute(gestion ? gestion->GetSkinData(1) : nullptr))
        return false;
    ACouleur = TColor(choix->Color());
    return true;
}

} // namespace orv
