#pragma once
// The apprenticeship recap under a teacher's printed timetable: the teacher's contribution,
// T1, conventional, programmed and realised T2, T3, A1 and A2 hours over the printed weeks
// (and, when asked, from week 1 to the last printed week), from the apprenticeship-centre
// follow-up of the teacher. The print dialog hands the figures in through the grids' context
// (they depend on the user's settings and today's date); a context without them prints no
// recap.
//
//   contexte.FiguresCFA = [&](uint32_t AProf) { return FiguresRecapitulatifCFA(base, AProf, parametres, Maintenant()); };
//   const std::array<QString, 8> textes = TextesRecapitulatifCFA(*contexte.FiguresCFA(prof), semaines);
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "rules/ressources/ControleCFA.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace orv {

class TBaseXiOV;

struct IParametresUtilisateurClient;

struct TFiguresRecapitulatifCFA
{
    TFiguresControleCFA Figures;
    // The weekly contributions (centi-hours), week 1 at 0.
    std::array<int32_t, 52> Apports{};
};

// The eight cells of a period row, in the recap's column order; an empty text for a total of
// 0 or less.
std::array<QString, 8> TextesRecapitulatifCFA(const TFiguresRecapitulatifCFA& AFigures, const TypeDomaine& ASemaines);

// The figures of a teacher of the open base; nothing when the apprenticeship-centre mode is off
// or the resource is not a teacher.
std::optional<TFiguresRecapitulatifCFA> FiguresRecapitulatifCFA(TBaseXiOV& ABase, uint32_t AProfesseur,
                                                                const IParametresUtilisateurClient& AParametres,
                                                                TDateTime AAujourdhui);

} // namespace orv
