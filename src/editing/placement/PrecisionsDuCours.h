#pragma once
// The precisions a course block shows in the timetable of one resource or of one student: the
// other participants the viewer needs to know — the other teachers, the groups or parts
// concerned, the other audiences, the rooms, the sites. Only the relations whose weeks meet the
// reference weeks count. The answer is ascending, without repeats.
//
//   std::vector<uint32_t> profs;
//   TPrecisionsDuCours::ChercherPrecisionsDuCours(base, TypeGenrePrecision::PrecisionProf, cours, profs,
//                                                 semaines, prof);   // the other teachers
//
// Works on the base handed in; every cursor moved is put back.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

enum class TypeGenrePrecision : uint8_t
{
    PrecisionProf,
    PrecisionClasse,
    PrecisionAutrePublic,
    PrecisionSalle,
    PrecisionSite,
};

class TPrecisionsDuCours
{
public:
    TPrecisionsDuCours() = delete;

    // In the timetable of resource ANoRessource. Without one (0), the classes of a course are
    // its groups, or when it has none its classes, TDs and options; the other kinds read 0 as
    // no resource to leave out.
    static void ChercherPrecisionsDuCours(TBaseXiOV& ABase, TypeGenrePrecision AGenrePrecision, uint32_t ANumeroCours,
                                          std::vector<uint32_t>& APrecisions, const TypeDomaine& ADomaineDeRecherche,
                                          uint32_t ANoRessource);
    // In the timetable of a student.
    static void ChercherPrecisionsDuCoursPourLEleveNumero(TBaseXiOV& ABase, TypeGenrePrecision AGenrePrecision,
                                                          uint32_t ANumeroEleve,
                                                          std::vector<uint32_t>& APrecisions,
                                                          const TypeDomaine& ADomaineDeRecherche,
                                                          uint32_t ANumeroCours);
};

} // namespace orv
