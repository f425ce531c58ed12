#pragma once
// The rows of a whole course list print: the visible elements of the course list's display
// model walked in rank order, a family cumul heading giving one heading line, a course its
// blocks of lines; the row table emptied first, the progress told once a course.
//
//   TLignesListeCours::Construire(table, reglages, elements, source, [&] { return !rapport.Interrompu(); });
//
// Threads: the user-interface thread only.

#include "screens/impression/listecours/ConstructeurLignesCours.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

// A visible element of the display model: a cumul heading (its text) or a course.
struct TypeElementListeCours
{
    bool Cumul = false;
    QString Intitule;
    uint32_t Cours = 0;
};

// What the print reads of a course: its lines' data and the details only it fills.
class ISourceLignesCours
{
public:
    virtual ~ISourceLignesCours() = default;
    virtual TypeCoursLignesImpression Cours(uint32_t ANumero) = 0;
    virtual IDetailsLignesCours& Details(uint32_t ANumero) = 0;
};

class TLignesListeCours
{
public:
    // AAvancer is called once a course; false stops the building (the user interrupted), and
    // Construire answers false.
    static bool Construire(TTableImpressionCours& ATable, const TypeReglagesLignesCours& AReglages,
                           const std::vector<TypeElementListeCours>& AElements, ISourceLignesCours& ASource,
                           const std::function<bool()>& AAvancer = {});
};

} // namespace orv
