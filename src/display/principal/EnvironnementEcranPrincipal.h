#pragma once
// What the main window reads and calls outside itself. The program's start-up hands the
// collaborators that live above the display floor (the menu form, the quit question, the closing
// of the base with its save question, the course sheet, the print catalogue and the letters);
// CompleterEnvironnementEcranPrincipal fills every empty one with
// the program's own reading (the list of open bases, the connected user's rights and access
// mode, the application information, the command line) and the user's settings of the base
// handed in. Tests hand fakes.

#include "core/objet/IPtr.h"

#include <QString>

#include <cstdint>

#include <functional>

namespace orv {

class IMondeArbrePrincipal;
class IFicheMenus;
class TBaseXiOV;
class TFicheGlobales;
struct IMoteurAffichage;

// The connected user's functional rights the quick buttons follow.
enum class TypeDroitRapide : uint8_t { Impressions, GenerationPDF, EnvoiMails, EmissionSMS };

// What the current display allows (print catalogue, e-mailing, letters and SMS).
enum class TypeDisponibiliteAffichage : uint8_t { Impression, ImpressionParMail, EnvoiEmail, Courrier, SMS };

struct TEnvironnementEcranPrincipal
{
    // The main engine; the registered one when empty.
    IPtr<IMoteurAffichage> Moteur;
    // The menu form; none: no main menu, the quick buttons do nothing.
    IFicheMenus* Menus = nullptr;
    // The global data module (the session and the two notifications); none: never modified.
    TFicheGlobales* Globales = nullptr;
    // What the work groups and tabs show; the program's (over Base) when none. Must outlive the
    // window.
    const IMondeArbrePrincipal* MondeArbre = nullptr;
    // The base the program has open, read at each use (the user's settings of that base: his
    // current display, the separator positions, his calendar); empty or null: no base.
    std::function<TBaseXiOV*()> Base;

    std::function<bool()> BaseEnregistree;
    std::function<bool()> BaseChargee;
    std::function<bool()> BaseModifiee;
    // The current base file's full name; empty when none is named.
    std::function<QString()> NomFichierBase;
    // The window caption and the version string (first level, with the network detail).
    std::function<QString()> TitreFenetre;
    std::function<QString()> Version;
    std::function<bool()> ModeConsultation;
    // The command-line option "UnitTests": quitting asks nothing.
    std::function<bool()> TestsUnitaires;
    // Asks the user whether he really quits the saved base ("Voulez-vous vraiment quitter ?", Yes
    // and No); true on Yes. The program asks through its message box; none: nothing is asked.
    std::function<bool()> ConfirmerQuitter;
    // Closes the current base with the save question and the at-closing tasks; false when the
    // user cancelled or the save failed (the base then stays open).
    std::function<bool()> QuitterBaseCourante;
    std::function<bool(TypeDroitRapide)> Droit;
    std::function<bool(TypeDisponibiliteAffichage)> Disponible;
    // The calendars visible under the user's data filter, and the rank of his current one
    // among them (0 when he has none).
    std::function<void(int32_t& ANombre, int32_t& ARang)> Calendriers;
    // Back to the user's display domain, once the base is closed.
    std::function<void()> ReinitialiserFicheCours;
};

void CompleterEnvironnementEcranPrincipal(TEnvironnementEcranPrincipal& AEnvironnement);

} // namespace orv
