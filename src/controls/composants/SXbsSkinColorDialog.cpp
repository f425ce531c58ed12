/*
 * Opens the colour window on the stored colour and custom colours, and copies its choices back
 * only when it is confirmed.
 */
#include "controls/composants/SXbsSkinColorDialog.h"

#include "controls/composants/FenetreCouleur.h"
#include "controls/composants/GrilleCouleurs.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

TSXbsSkinColorDialog::TSXbsSkinColorDialog() : FCustomColorValues(KNombrePersonnalisees, 0xFFFFFF) {}

bool TSXbsSkinColorDialog::Execute(TSXbsSkinData* ASXbsSkinData)
{
    FSD = ASXbsSkinData;
    const auto fenetre =
        FairePossede<TFenetreCouleur>(FSD, FColor, FCustomColorValues, FCustomColorValuesCount);
    // Leaving here keeps FColor and the custom colours unchanged, though FSD already holds the new
    // skin.
    if (!fenetre->Executer())
        return false;
    FColor = fenetre->Couleur();
    FCustomColorValues = fenetre->GrillePersonnalisee()->Couleurs();
    FCustomColorValuesCount = fenetre->GrillePersonnalisee()->Nombre();
    return true;
}

} // namespace orv
