#pragma once
// The functional right a change needs, by kind of article and action, and the refusal that
// follows its absence. A resource's right depends on its genre: a teacher needs the teachers'
// right, a class the diplomas', a TD or an option the TDs', a room the rooms'; a group needs
// none. Every service call checks it (after the checks of the article itself, before changing
// anything):
//
//   VerifierDroit(droits, DroitRessource(genre, TypeActionArticle::Modification));

#include "domain/enums/Enumerations.h"
#include "users/base/DroitsFonctionnels.h"

namespace orv {

enum class TypeActionArticle : uint8_t
{
    Creation,
    Modification,
    Suppression,
};

// The field of the right; none for a group (no right needed).
using TypeChampDroitFonctionnel = bool TypeDroitsFonctionnels::*;
TypeChampDroitFonctionnel DroitRessource(TypeGenreRessource AGenre, TypeActionArticle AAction);

// Raises TResultatBaseDroitsInsuffisants ("Droits insuffisants", a cancellation too) when the
// right is asked for and not held; no right asked (none): nothing.
void VerifierDroit(const TypeDroitsFonctionnels& ADroits, TypeChampDroitFonctionnel AChamp);
void DeclencherDroitsInsuffisants();

} // namespace orv
