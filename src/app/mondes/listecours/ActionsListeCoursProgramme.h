#pragma once
// TActionsListeCoursProgramme: the dialogs of the course list that belong to program parts made
// later than the course list's world; the start-up hands them in.
//
//   TActionsListeCoursProgramme{.ChoisirFamilles = [](TBaseXiOV& B) { return ChoisirFamillesListeCourante(B); },
//                               .AfficherDetailPlace = [&](TBaseXiOV& B, TContexteOperationsCours& C, uint32_t n) {
//                                   AfficherDetailPlaceCoursProgramme(B, dialogue, C, n); },
//                               .CreerCadreDetailExport = [&](TBaseXiOV& b, uint32_t c, bool& a) {
//                                   return CreerCadreDetailExportProgramme(b, c, a, &operations); }};
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace orv {

class TBaseXiOV;
struct TContexteOperationsCours;
class TypeFicheCours;

// An empty action: the cell opens nothing.
struct TActionsListeCoursProgramme
{
    // The family chooser over the current list's selection in the base handed in; true when
    // validated.
    std::function<bool(TBaseXiOV& ABase)> ChoisirFamilles;
    // The detail of a course's occurrences over the year, in the base handed in.
    std::function<void(TBaseXiOV& ABase, TContexteOperationsCours& AContexte, uint32_t ACours)> AfficherDetailPlace;
    // The export detail frame of a course of the base handed in, shown in the long click's info box; AAfficher false
    // (or no frame) when it has nothing to show.
    std::function<Possede<QWidget>(TBaseXiOV& ABase, uint32_t ACours, bool& AAfficher)> CreerCadreDetailExport;
    // The main window's week panel takes a calendar of the sheet's classes and parts.
    std::function<void(const TypeFicheCours& AFiche)> SynchroniserCalendrier;
    // The session's processing weeks (the unplaced-courses window empties them when it loads a
    // course into the sheet).
    std::function<void(const TypeDomaine& ASemaines)> DefinirSemainesTraitement;
};

} // namespace orv
