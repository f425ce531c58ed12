#pragma once
// The look-ups of the rooms and room groups an imported line names. A room is found by its name
// and code as a promotion is (RechercheDiplomes.h), or by its UID-identifier first; a room group
// is a room of more than one room, linked to the rooms it holds. A room created is put into the
// user's extracted resources and counted "Salle"; a room group "GroupeSalle".
//
//   // "<Labs>L101": the room, then its group, created when missing and linked to it
//   const TypeReponseRecherche salle = TrouverOuCreerSalle(contexte, "L101", "");
//   const TypeReponseRecherche groupe = RattacherSalleAGroupeDeSalles(contexte, salle.Numero, "Labs", "");

#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "exchange/ov/recherche/ReponseRecherche.h"

#include <QString>

#include <cstdint>

namespace orv {

// A new room has the user's default capacity.
TypeReponseRecherche TrouverOuCreerSalle(const TContexteRechercheImport& AContexte, const QString& ANom,
                                         const QString& ACode);
// Without identifier, as TrouverOuCreerSalle. With one: the room of that identifier, unless the
// line contradicts it (a name given that differs from the room's while the code differs too: 0);
// none of that identifier: without name 0, else TrouverOuCreerSalle, and a room it created
// receives the identifier (a refusal of it kept in Statut, the room created).
TypeReponseRecherche TrouverOuCreerSalleParIdentifiant(const TContexteRechercheImport& AContexte,
                                                       const QString& ANom, const QString& ACode,
                                                       const QString& AIdentifiant);
// The room of that name and code; a room it creates is made a group (a room count of 2).
TypeReponseRecherche TrouverOuCreerGroupeDeSalles(const TContexteRechercheImport& AContexte, const QString& ANom,
                                                  const QString& ACode);
// The link of the group to the room, made when missing; then a group of more than one room counts
// its rooms. A refused count is kept in Statut, the link made.
TypeReponseRecherche TrouverOuCreerRelationGroupeDeSalles(const TContexteRechercheImport& AContexte,
                                                          uint32_t AGroupe, uint32_t ASalle);
// The room put into the group of that name and code, found or created: the answer is the group
// (created or not); the link's failure is kept in Statut.
TypeReponseRecherche RattacherSalleAGroupeDeSalles(const TContexteRechercheImport& AContexte, uint32_t ASalle,
                                                   const QString& ANomGroupe, const QString& ACodeGroupe);

} // namespace orv
