#pragma once
// The language switch in the program: what TChangementDeLangueOV works on. The module of a
// language is the one "Config.lng" names for its locale; it is loaded afresh through the label
// step (TEtapeLibelles), which writes the open base's words into it and has the menus,
// displays, column titles and quick buttons take their texts again; the general context menu,
// the week panel's row labels and the skinned pictures follow, and the user's settings keep the
// language now in use.
//
//   TContexteChangementDeLangue c = ContexteChangementDeLangueProgramme(*personnalisation, app.SourceObjetDomainePrincipal());

#include "presentation/panneaux/ObjetDomainePrincipal.h"
#include "screens/preferences/ChangementDeLangueOV.h"

#include <QLocale>

namespace orv {

class TEtapeLibelles;

// The locale of a language's module (France, Italy, United Kingdom).
QLocale LocaleDeLaLangue(TypeChoixLangue ALangue);

// APersonnalisation outlives the context; AObjetDomaine answers the main window's week panel
// object whose row labels follow (null: no main window).
TContexteChangementDeLangue ContexteChangementDeLangueProgramme(TEtapeLibelles& APersonnalisation,
                                                                TSourceObjetDomainePrincipal AObjetDomaine);

} // namespace orv
