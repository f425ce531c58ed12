#pragma once
// The sections the course grids keep in the user's settings file of each base, made here so that
// start-up registers them without including a screen's header: the planning display fields,
// which the grids' block source reads back through InfosAfficheesPlanning.
//
//   net->SectionsParametres().Enregistrer(TypeSectionExterne::ChoixPlanning,
//                                         CreerSectionInfosAfficheesPlanning());
//
// Threads: the user-interface thread only.

#include <memory>

namespace orv {

struct ISectionParametresUtilisateur;

// A new section of the planning display fields, holding the defaults until the file is read.
std::shared_ptr<ISectionParametresUtilisateur> CreerSectionInfosAfficheesPlanning();

} // namespace orv
