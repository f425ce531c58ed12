#pragma once
// A name of a node of the main tree: a translation key, or a resource string, read in the
// current language each time it is asked for.

#include "controls/objetsaffichage/ObjetAffichage.h"

#include <QString>

#include <functional>
#include <utility>

namespace orv {

struct TResourceString;

struct TTexteNoeud
{
    QString Cle;                               // translation key
    const TResourceString* Ressource = nullptr; // or resource string

    TTexteNoeud() = default;
    TTexteNoeud(const char* ACle) : Cle(QString::fromUtf8(ACle)) {}
    TTexteNoeud(const TResourceString& ARessource) : Ressource(&ARessource) {}

    bool EstVide() const { return Cle.isEmpty() && !Ressource; }
    QString Lire() const;
};

struct TTextesNoeud
{
    TTextesNoeud(TTexteNoeud ANom = {}, TTexteNoeud ANomCourt = {}, TTexteNoeud ADescription = {})
        : Nom(std::move(ANom)), NomCourt(std::move(ANomCourt)), Description(std::move(ADescription))
    {
    }

    TTexteNoeud Nom;
    TTexteNoeud NomCourt;
    TTexteNoeud Description;
};

// The update handler of a node: its names read again; with a condition, the node visible and
// active as it says and the change of visibility reported; without one, flags left alone.
TObjetAffichage::TSurUpdate MiseAJourTextes(TTextesNoeud ATextes, std::function<bool()> ACondition = {});

} // namespace orv
