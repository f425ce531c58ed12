#pragma once
// What the special-states report reads of the open base: the courses it considers among those the
// user chose (imposed or placed, within the print period, ending before the week's last place),
// the teachers of those courses with their courses (the rows of the absent teachers' table), and
// each course's texts by kind (ITextesEtatsParticuliers), each resource named by the user's
// display labels of lists.
//
//   TTextesEtatsParticuliersBase textes(base, libelles, periode);
//   RemplirLignesEtatsParticuliers(table, reglages, CoursEtatsParticuliers(base, choisis, periode), {}, textes, n);
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/LignesEtatsParticuliers.h"
#include "timetable/visu/LibellesAffichage.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// The chosen courses that the report considers, in course-number order, each once: imposed or
// placed, within the period (a placed course that is not a parent by its weeks, another by its
// potential weeks), and whose place plus duration stays below the places of a week. Numbers the
// base no longer holds are left out.
std::vector<uint32_t> CoursEtatsParticuliers(const TBaseXiOV& ABase, std::vector<uint32_t> ACours,
                                             const TypeDomaine& APeriode);

// A teacher of the courses, with its courses ascending.
struct TEnseignantDesCours
{
    uint32_t Numero = 0;
    QString Nom;
    std::vector<uint32_t> Cours;
};

// Every teacher of the courses over their potential weeks, in the order they are met (course by
// course), named by the user's labels.
std::vector<TEnseignantDesCours> EnseignantsDesCours(const TBaseXiOV& ABase, const std::vector<uint32_t>& ACours,
                                                     const TypeLibellesAffichage& ALibelles);

// Whether the teacher teaches one of its courses during the period's weeks within the course's
// potential weeks (a teacher of none is not shown for that period).
bool EnseignantPresentSurPeriode(const TBaseXiOV& ABase, const TEnseignantDesCours& AEnseignant,
                                 const TypeDomaine& APeriode);

class TTextesEtatsParticuliersBase final : public ITextesEtatsParticuliers
{
public:
    // The base and labels outlive this object.
    TTextesEtatsParticuliersBase(const TBaseXiOV& ABase, const TypeLibellesAffichage& ALibelles, TypeDomaine APeriode);

    QStringList Textes(TypeGenreAImprimer AGenre, uint32_t ACours, bool AUnCoursParPage) override;
    TypeDomaine SemainesCours(uint32_t ACours) override;
    QStringList TextesDates(uint32_t ACours, const TypeDomaine& ASemaines, bool AUnCoursParPage) override;

private:
    QStringList Ressources(uint32_t ACours, TypeGenreAImprimer AGenre);

    const TBaseXiOV& FBase;
    const TypeLibellesAffichage& FLibelles;
    TypeDomaine FPeriode;
};

} // namespace orv
