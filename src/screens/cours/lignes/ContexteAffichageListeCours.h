#pragma once
// What a course list's display table is handed: the open base, the connected user's settings
// as the rules read them, the user's set of unfolded rubrics of course families, and the few
// answers the screens give (is a user still in the users file, process the pending events of a
// long update, has the user interrupted it). Each answer has a default, so a print or a test
// gives only what it changes.
//
//   TContexteAffichageListeCours contexte(base, parametres, &parametresUtilisateur.RubriquesDeployeesDeFamilleCourante[
//       size_t(TypeGenreFamilles::GF_Cours)]);
//   contexte.TraiterMessages = [&] { progression.TraiterMessages(); };
//   TAffichageListeCours liste(contexte, ColCoursJourHeure, ColCoursProf, visibles);
//
// Threads: the user-interface thread only.

#include "users/parametres/ParametresUtilisateur.h"

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
struct IParametresUtilisateurClient;

struct TContexteAffichageListeCours
{
    // Without a set of unfolded rubrics, every heading starts unfolded and nothing is recorded.
    TContexteAffichageListeCours(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres,
                                 TEnsembleNumeros* ARubriquesDeployees = nullptr);

    TBaseXiOV& Base;
    const IParametresUtilisateurClient& Parametres;
    TEnsembleNumeros* RubriquesDeployees = nullptr;
    // Whether a user copy (a group copy) still has its original in the users file; by default
    // the base's administered parties.
    std::function<bool(uint32_t)> CopieUtilisateurExiste;
    std::function<bool(uint32_t)> CopieGroupeExiste;
    // Whether the connected user may not change the course; by default the base's protections.
    std::function<bool(uint32_t)> CoursProtege;
    // Called once per course during a long update when a progress box is shown (it processes
    // the pending window events); none by default.
    std::function<void()> TraiterMessages;
    // Polled with TraiterMessages: true stops the update (the rows made so far stay).
    std::function<bool()> Interrompre;
};

} // namespace orv
