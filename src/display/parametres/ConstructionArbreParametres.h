#pragma once
// How the settings and preferences trees are built from their tables: a work group with its
// name and grey colour set, then its tabs, each with one page naming its frame class, a name
// read in the current language at every update and an optional visibility rule.

#include <QString>

#include <functional>
#include <vector>

namespace orv {

class TGroupesDeTravail;
class TSXGroupeDeTravail;
struct TResourceString;

// A name: a translation key with its French text for a language module that lacks it, or a
// resource string.
struct TNomArbreParametres
{
    const char* Cle = nullptr;
    const char* Defaut = nullptr;
    const TResourceString* Ressource = nullptr;
    QString Lire() const;
};

struct TOngletArbreParametres
{
    const char* ID;
    TNomArbreParametres Nom;
    const char* ClasseCadre;
    bool ActiverALaCreation = false;
    // Visible and active as it answers; nil keeps the tab as it is.
    std::function<bool()> Regle = {};
    TNomArbreParametres NomCourt = {};
};

struct TGroupeArbreParametres
{
    const char* ID;
    TNomArbreParametres Nom;
    std::vector<TOngletArbreParametres> Onglets;
};

// Creates the work group in ARacine, then its tabs in order; the last tab activated at creation
// is the work group's current tab.
TSXGroupeDeTravail* CreerGroupeArbreParametres(TGroupesDeTravail& ARacine, const TGroupeArbreParametres& AGroupe);

} // namespace orv
