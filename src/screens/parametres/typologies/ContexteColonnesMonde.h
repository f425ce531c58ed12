#pragma once
// The context of the course types' columns over the course types' world: its base, its colour
// and duration choosers, the presence dialog and the program's dialogues. The screen gives its
// rows, its refresh and its information box.
//
//   FContexteColonnes = ContexteColonnesDuMonde(FMonde, *this, [this](int32_t R) { return TypologieDeLigne(R); },
//                                               [this] { RafraichirListe(true); }, &InformerTypologies);
//
// Threads: the user-interface thread only.

#include "screens/parametres/typologies/ColonnesTypologieCours.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace orv {

class IMondeTypologies;

// AMonde and AFenetre (the control the duration chooser opens by) outlive the context.
TContexteColonnesTypologies ContexteColonnesDuMonde(IMondeTypologies& AMonde, QWidget& AFenetre,
                                                    std::function<uint32_t(int32_t ARow)> ATypologieDeLigne,
                                                    std::function<void()> ARafraichir,
                                                    std::function<void(const QString& ATexte)> AInformer);

} // namespace orv
