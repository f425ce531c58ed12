#pragma once
// What the settings and preferences trees read to decide which tabs the user sees: the switches
// of the loaded base, whether the connected user administers the current server profile, and
// whether the shared selection dialog is on screen. The program hands its own; tests a fake.
// It must outlive the trees (or be shared with them).

#include <functional>
#include <memory>

namespace orv {

class TBaseXiOV;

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

// The program's context over the base ABase answers at each question (the one the program has
// open; empty or null: none, every switch off and no administrator): its configuration, its
// connected user and the server profile of the users base.
std::shared_ptr<const IMondeArbresParametres> MondeArbresParametresProgramme(std::function<TBaseXiOV*()> ABase);

} // namespace orv
