#pragma once
// What the print catalogue asks outside itself, handed to its constructor; an empty member takes
// the program's own: the machine's printers, the program's message box, the registry of print
// dialogs, the main display engine's current display, the active window as the dialogs' owner.
// The connected user's choice of entering unavailabilities has no default of the program's: the
// catalogue outlives the bases, and the program hands it over its open base. Tests hand their own.
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace orv {

class IImprimantes;
class TRegistreFichesImpression;

struct TContexteDefinitionImpression
{
    // The machine's printers (ImprimantesSysteme when null).
    const IImprimantes* Imprimantes = nullptr;
    // An information message with its title (the program's message box, OK only, when empty).
    std::function<void(const QString& AMessage, const QString& ATitre)> Informer;
    // The developer option "ReinitialisationParametres": while it answers true every settings
    // tree asked for starts empty, so that each dialog opens with its defaults (off when empty).
    std::function<bool()> ReinitialisationParametres;
    // The print dialogs by class name (TRegistreFichesImpression::Programme when null).
    TRegistreFichesImpression* Fiches = nullptr;
    // The identifier of the current display at that level of the main engine (1 the tab, 2 the
    // display); the registered main engine's when empty.
    std::function<QString(int32_t ANiveau)> IdentifiantAffichage;
    // Whether the connected user enters unavailabilities on plannings rather than on grids (never
    // when empty; the program answers it from the settings of its open base).
    std::function<bool()> SaisieIndispoEnPlanning;
    // The window that owns the dialogs (the active window when empty).
    std::function<QWidget*()> Fenetre;
    // The web pages supervision window, opened after a publication that went through (none yet:
    // nothing opens).
    std::function<void()> OuvrirSupervisionPagesWeb;
    // The resources the current course grid shows (the grid of a course or of a booking request),
    // the printed one first: such a grid showing none, or answering none (empty), has nothing to
    // print, and its print is not offered.
    std::function<std::vector<uint32_t>()> RessourcesGrilleCours;
};

} // namespace orv
