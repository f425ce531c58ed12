#pragma once
// What the base-file manager asks of the screens around it, handed in by whoever makes it (the
// application object). Each left empty is skipped: no dialog answers "cancelled", no export
// runs, no menu is refreshed.

#include <QString>

#include <functional>

namespace orv {

class TSupParametrageCreationBase;

// The automatic exports and imports of a base, run at each save (AFrequence 1) or at closing
// (AFrequence 0) in their fixed order: SQL, Lumerel, every kind of entity export, every kind of
// entity import, calendars (not forced).
struct IExportsAutomatiques
{
    virtual ~IExportsAutomatiques() = default;
    virtual void ExecuterExportsAutomatiques(int AFrequence) = 0;
};

struct TEnvironnementFichiers
{
    // A file to write: dialog title, filter, starting folder and proposed name; false when
    // cancelled.
    std::function<bool(const QString& ATitre, const QString& AFiltre, const QString& ADossier,
                       const QString& ANomPropose, QString& AChoisi)>
        ChoisirFichierPourSauvegarde;
    // An existing file to read: filter and proposed name; false when cancelled.
    std::function<bool(const QString& AFiltre, const QString& ANomPropose, QString& AChoisi)> ChoisirFichier;
    // The time grid of a new base or of a conversion; false when cancelled.
    std::function<bool(bool APourConversion, TSupParametrageCreationBase& AParametres)> ParametrerCreation;
    // Whether the command line asks to save a modified base without asking.
    std::function<bool()> SauvegardeSansQuestion;
    IExportsAutomatiques* Exports = nullptr;
    // Told after a base is read, created or saved under a new name (recent-bases menus).
    std::function<void()> ApresChargement;
    // Told before every save and save-as, before the file is written: the current screen writes
    // what it edits (a letter) to its file.
    std::function<void()> AvantSauvegarde;
};

} // namespace orv
