#pragma once
// What the menu form reads and calls outside itself. Every empty entry takes the program's own
// (the command line, the application's run event, the registered display engines, the developer
// menu's setting, the in-place inputs of the lists, the settings store); tests hand fakes.

#include "core/objet/Delegue.h"
#include "core/objet/IPtr.h"
#include "core/objet/MulticastEvent.h"
#include "display/menus/SXReouvertureBases.h"

#include <QString>

#include <functional>

namespace orv {

class TSingletonMenuContextuelOV;
struct IMoteurAffichage;
struct IMoteurAffichageParametre;
struct IMoteurAffichageParametresPref;

struct TContexteFicheMenus
{
    // Closes the main window, which ends the program (after the command-line tests).
    std::function<void()> FermerFenetrePrincipale;
    // The command line: whether the option is there, and the parameter that follows it.
    std::function<bool(const QString& AOption, QString& AValeur)> ValeurParametre;
    // Prepares the built-in service tests for a run without user (base-writing verification
    // and in-memory base comparison on); none: nothing to prepare.
    std::function<void()> InitialiserTestsServices;
    // The run event of the application, fired once after the first pass of the main loop;
    // none: the application object's when one is registered.
    TMulticastEvent<TNotifyEvent>* EvenementRun = nullptr;
    std::function<IPtr<IMoteurAffichage>()> Moteur;
    std::function<IPtr<IMoteurAffichageParametre>()> MoteurParametre;
    std::function<IPtr<IMoteurAffichageParametresPref>()> MoteurPreference;
    // Refreshes the current display (F5); by default the main engine's composition does.
    std::function<void()> ActualiserAffichage;
    // Whether the maker's internal menus are shown.
    std::function<bool()> MenuSarvexVisible;
    // Ends the in-place input of a list when one is open; true when there was one.
    std::function<bool()> TerminerSaisie;
    // Where the context menus of the lists take their general items; none: the program's.
    TSingletonMenuContextuelOV* MenuContextuel = nullptr;
    // The stored list of recent bases.
    TSourceBasesRecentes BasesRecentes;
};

} // namespace orv
