#pragma once
// For tests: the small curriculum base of the tests with the user's labels the course-creation
// lines read, and the lines' context over it for the base's promotion (AIdentModele: the course
// template, none by default).
//
//   test::TBaseCreationCoursDuCursusEssai f;
//   TLignesCreationCoursDuCursus lignes(f.Contexte());
//
// Threads: one thread, the test's.

#include "business/testing/BaseEssaiCursus.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/creation/LignesCreationCoursDuCursus.h"

#include <cstdint>

namespace orv::test {

struct TBaseCreationCoursDuCursusEssai : TBaseEssaiCursus
{
    TContexteCreationCoursDuCursus Contexte(uint32_t AIdentModele = 0) { return {C, Promo, AIdentModele}; }

    TParametresUtilisateurEssai P;
    TContexteCursus C{*Base, P, {}};
};

} // namespace orv::test
