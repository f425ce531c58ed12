#pragma once
// TitreFermetureSeule: a skinned window whose caption keeps its close button alone (no help, no
// maximise), the close button hiding the window, as the small mail and print choice windows do;
// a window shown modally then answers as the caption's close leaves it.
//
//   TFicheApercuEmail::TFicheApercuEmail(QWidget* AParent) : TSXSkinFormArrondie(AParent)
//   {
//       TitreFermetureSeule(*this);
//       ...
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

namespace orv {

inline void TitreFermetureSeule(TSXSkinFormArrondie& AFiche)
{
    AFiche.SetAide(false);
    AFiche.SetMaximiser(false);
    AFiche.SetFermer(true);
    AFiche.OnBoutonFermerTitreClick = [&AFiche] { AFiche.hide(); };
}

} // namespace orv
