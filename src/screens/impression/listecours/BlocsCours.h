#pragma once
// How a course of the printed course list is detailed into blocks of weeks: by period (the runs
// of consecutive processing weeks, cut wherever a resource comes or goes) or by session (a new
// block wherever the pattern of present resources changes from one processing week to the
// next), the frame code of each block, the number of lines of a block and the rooms a course
// lists several times gathered into one line.
//
//   auto blocs = BlocsParSeance(semainesTraitement, {presenceProf, presenceSalle});
//   for (size_t i = 0; i < blocs.size(); ++i) CodeCadreBloc(int32_t(i), int32_t(blocs.size()));
//
// Threads: any.

#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// The runs of ATraitement, each then cut by every presence in turn: a run wholly inside or
// wholly outside a presence stays, another is cut into its stretches alternately inside and
// outside; the presence weeks of the course (ASemainesCours) outside every run become runs of
// their own. The runs are in week order; an empty presence changes nothing.
std::vector<TypeDomaine> BlocsParPeriode(const TypeDomaine& ATraitement, const TypeDomaine& ASemainesCours,
                                         const std::vector<TypeDomaine>& APresences);
// The processing weeks visited in order, a new block wherever the presence pattern of the
// resources differs from the previous processing week's; weeks outside ATraitement are skipped
// and end no block.
std::vector<TypeDomaine> BlocsParSeance(const TypeDomaine& ATraitement, const std::vector<TypeDomaine>& APresences);

// 15 for a course in one block, else 13 for the first, 7 for the last, 5 in between.
uint8_t CodeCadreBloc(int32_t AIndice, int32_t ANombreBlocs);

// The lines of a block: the most of its teachers, classes and rooms, at least 1; with one line a
// session, at least the block's weeks.
int32_t NombreLignesBloc(int32_t ANbProfs, int32_t ANbClasses, int32_t ANbSalles, int32_t ANbSemainesSeances);

struct TypeRessourceComptee
{
    uint32_t Numero = 0;
    int32_t Nombre = 1;
    bool operator==(const TypeRessourceComptee&) const = default;
};
// The neighbouring repeats of an ordered list gathered, with how many times each occurs.
std::vector<TypeRessourceComptee> GrouperRessourcesRepetees(const std::vector<uint32_t>& ARessources);
// The room's name, followed by " (n)" when the course uses it n > 1 times.
QString LibelleSalleComptee(const QString& ANom, int32_t ANombre);

} // namespace orv
