#pragma once
// The editing procedure of the name column of the resource lists (the apprenticeship teacher
// lists, the teachers' T3 gap list, the room, promotion and group lists): the checks before the
// input (a group's member row, a room protected against the user, the rights of a part or a
// class), the input itself, and the renaming through the resource service. In creation the text
// only stays in the shared NomEnSaisie; the screen's creation handler creates the resource.
//
//   TypeLigneEditionNom ligne{.Creation = false, .Ressource = salle};
//   EditerNomRessourceCFA(contexte, ligne, continuer, touche);
// When the editing ends on an existing row, or on the last row, the list is sorted again.
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

struct TContexteEditionListes;
enum class TypeToucheDeValidation : uint8_t;

struct TypeLigneEditionNom
{
    // The creation row of the list.
    bool Creation = false;
    // The resource of the row (0 on the creation row).
    uint32_t Ressource = 0;
    // The row's relation joins two resources of different kinds (a member row of a group).
    bool RelationMembre = false;
    // The row is the last of the list.
    bool DerniereLigne = false;
};

// The typed text without its leading and trailing characters below 33 (blanks and controls).
QString NomSaisiNettoye(const QString& ATexte);

void EditerNomRessourceCFA(const TContexteEditionListes& AContexte, const TypeLigneEditionNom& ALigne,
                           bool& AContinuerEdition, TypeToucheDeValidation& AToucheFinale);

} // namespace orv
