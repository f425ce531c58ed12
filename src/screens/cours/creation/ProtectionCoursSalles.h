#pragma once
// The access-rights dialog "Droits d'accès" of courses and rooms: the menu commands that protect
// the selected courses or rooms, set their owner and authorise users and groups, and the
// borrowed use by the course creation form, which keeps the authorisations itself.
//
//   ModifierProtectionSelection(true, fiche.Cours, source, modifications, [] { ...refresh... });
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class IModificationsProtection;
class ISourceProtection;
class TXiPointeurAffichageUtilisateurOuGroupe;

// The menu command on the courses (APourCours) or rooms given: a non-administrator owning only
// some of them is told and gets his own; one owning none may only look. AApresValidation runs
// when the dialog was validated (the re-sort and refresh of the displays). True when validated.
bool ModifierProtectionSelection(bool APourCours, const std::vector<uint32_t>& AArticles, ISourceProtection& ASource,
                                 IModificationsProtection& AModifications, const std::function<void()>& AApresValidation);

// The creation form's personalised access: the dialog on the form's lines (ALignes, replaced on
// validation) with the owner imposed (users file); true when validated, and then ANomProprietaire
// holds the owner's name chosen.
bool EditerAccesCreationCours(ISourceProtection& ASource, uint32_t ANoProprietaire,
                              Possede<TXiPointeurAffichageUtilisateurOuGroupe>& ALignes,
                              QString& ANomProprietaire);

} // namespace orv
