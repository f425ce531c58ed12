#pragma once
// The compulsory presence of course types as the screens change it: the presence dialog handed
// in opens on the value, the course-type rules store the choice and answer what is left to tell
// and to ask; here the screen's side tells the information once, asks once whether the value is
// carried over to the courses of the changed types and, on Yes, has it set, telling once the
// courses the service refused with its reason. A type the service refused is told once with its
// reason (several: the count of those left unchanged, then the distinct reasons). The rules below the screens open no dialog.
//
//   (void)ChoisirAppelObligatoireTypologiesCours(monde.Base(), DonnerDialoguesApplication(), selection, saisie);
//
// Threads: the user-interface thread only.

#include "presentation/typologies/TypologiesCours.h"

#include <cstdint>
#include <functional>

namespace orv {

class IDialoguesApplication;
class TBaseXiOV;

// The presence dialog: opens on the value, true when validated with the new value in it.
using TSaisieAppelObligatoire = std::function<bool(TypeAppelObligTypologieCours& AValeur)>;

// The presence of one type: the default type (or an unknown one) is refused with an information
// ("EcrEtatModifImpossibleDefaut") and the dialog does not open; otherwise the dialog opens on
// its value and, on OK, the value is stored and carried over to its courses when the user agrees.
// True when the value was stored.
bool EditerAppelObligatoireTypologieCours(TBaseXiOV& ABase, IDialoguesApplication& ADialogues, uint32_t ATypologie,
                                          const TSaisieAppelObligatoire& ASaisir);
// The presence of several types: the dialog opens on the first type's value; the types that
// could not be changed are counted in an information, and the value is carried over to the
// courses of the others when the user agrees. True when the dialog was validated.
bool ChoisirAppelObligatoireTypologiesCours(TBaseXiOV& ABase, IDialoguesApplication& ADialogues,
                                            const TNumerosTypologie& ATypologies, const TSaisieAppelObligatoire& ASaisir);

} // namespace orv
