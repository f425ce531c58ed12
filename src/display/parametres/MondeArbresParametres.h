#pragma once
// What the settings and preferences trees read to decide which tabs the user sees: the switches
// of the loaded base, whether the connected user administers the current server profile, and
// whether the shared selection dialog is on screen. The program hands its own; tests a fake.
// It must outlive the trees.

namespace orv {

class IMondeArbresParametres
{
public:
    virtual ~IMondeArbresParametres() = default;
    // Switches of the loaded base's configuration; false without a base or without its block.
    virtual bool ModulesEtCursusActives() const = 0;
    virtual bool GestionParEleves() const = 0;
    virtual bool AdministrateurDuProfilCourant() const = 0;
    virtual bool FicheSelectionVisible() const = 0;
};

// The program's context: the current base, the connected user and the users base.
const IMondeArbresParametres& MondeArbresParametresProgramme();

} // namespace orv
