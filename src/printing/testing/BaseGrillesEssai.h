#pragma once
// For tests and benches of the printed grids: a small open base of two teachers, a class with
// three TD parts, a room and a room standing for three rooms, three subjects (one not printed)
// and courses that try the rules of a printed grid (a long Monday morning, a fortnightly
// course, a failed, a to-place and a not-placeable course, a course of a subject not printed, a
// Saturday course, a part course shared by the three TDs, two courses in the three-room room);
// and the ranks by which a print dialog names the resources.
//
//   test::TBaseGrillesEssai f;
//   table.AjouterUnIndiceNonTrie(f.Rang(f.Durand));
//
// Grid of the test bases: Monday to Saturday × 20 places (2 a hour), 52 weeks from Monday
// 31 August 2026. Threads: one thread, the test's.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/enums/Enumerations.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <initializer_list>

namespace orv::test {

class TBaseGrillesEssai : public TBaseEssaiVide
{
public:
    TBaseGrillesEssai();

    // A course of the subject, state, place, duration and weeks, with a relation to each
    // resource over those weeks.
    uint32_t CoursDe(uint32_t AMatiere, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                     const TypeDomaine& ASemaines, std::initializer_list<uint32_t> ARessources);
    // A resource of the genre with its own row in the resource lists.
    uint32_t RessourceListee(TypeGenreRessource AGenre, const QString& ANom);
    // The rank of the resource's own row, as the print dialogs hand it; of the row under its
    // container for a part (AConteneur → ARessource).
    uint32_t Rang(uint32_t ARessource, uint32_t AConteneur = 0) const;

    uint32_t Durand = 0, Martin = 0;
    uint32_t Classe6A = 0, TD1 = 0, TD2 = 0, TD3 = 0;
    uint32_t Salle101 = 0, Labo = 0;
    uint32_t Maths = 0, Anglais = 0, Cachee = 0;

    uint32_t CoursLong = 0;        // Durand, 6A, 101; Monday places 0 to 7, weeks 1 to 30
    uint32_t CoursQuinzaine = 0;   // Durand, 6A; Tuesday places 4 and 5, weeks 1, 3 … 29
    uint32_t CoursEchec = 0;       // Durand, failed
    uint32_t CoursAPoser = 0;      // Durand, to place
    uint32_t CoursNonPlacable = 0; // Durand, not placeable
    uint32_t CoursCache = 0;       // Durand, Wednesday, subject not printed
    uint32_t CoursSamedi = 0;      // Durand, Saturday places 10 and 11, weeks 1 to 30
    uint32_t CoursTD = 0;          // Martin, TD1, TD2, TD3; Thursday places 2 and 3, weeks 1 to 10
    uint32_t CoursLabo1 = 0;       // Martin, Labo; Friday places 0 and 1, weeks 1 to 10
    uint32_t CoursLabo2 = 0;       // Durand, Labo; Friday places 0 and 1, weeks 1 to 10
};

} // namespace orv::test
