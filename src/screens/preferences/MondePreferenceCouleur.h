#pragma once
// IMondePreferenceCouleur: what the colour page asks of the program: the main window's work
// groups (their colour sets, grey mode and window set are changed on them directly), the skin
// manager's colour sets and its skin data 1 (the windows) and 3 (the course sheet), the window
// set of the settings and preferences engines, the repaints once the page goes, and the
// active-period colour of the user's settings.
//
// Threads: the user-interface thread only.

#include "controls/skin/JeuxCouleurs.h"

#include <QStringList>

#include <cstdint>

namespace orv {

class TSXGroupesDeTravail;

class IMondePreferenceCouleur
{
public:
    virtual ~IMondePreferenceCouleur() = default;

    // The main display engine's work groups; none: the page shows no row.
    virtual TSXGroupesDeTravail* GroupesPrincipaux() = 0;
    // The names of the colour sets, in the order the combo boxes offer them.
    virtual QStringList NomsJeux() = 0;
    virtual bool ChercherJeu(const QString& ANom, TJeuxCouleurs& AJeu) = 0;
    // Skin data N's set, its default set, and a set given to it.
    virtual TJeuxCouleurs JeuSkinData(int32_t ANumero) = 0;
    virtual TJeuxCouleurs JeuParDefautSkinData(int32_t ANumero) = 0;
    virtual void SetJeuSkinData(int32_t ANumero, const TJeuxCouleurs& AJeu) = 0;
    // The settings and preferences engines' window set given AJeu where it has another name;
    // true when one of them changed.
    virtual bool SetJeuFenetreMoteursParametres(const TJeuxCouleurs& AJeu) = 0;
    // Their work-group bars repainted in their new window set.
    virtual void RafraichirMoteursParametres() = 0;
    // Skin data 0 takes the current work group's colours and the main work-group bar is
    // repainted.
    virtual void RafraichirGroupesPrincipaux() = 0;
    // The colour choices kept with the user's settings: the sets of the windows, the course
    // sheet and each work group.
    virtual void EnregistrerChoixCouleurs() = 0;
    // The colour of the active period on week rulers (0x00BBGGRR).
    virtual int32_t CouleurPeriode() = 0;
    virtual void SetCouleurPeriode(int32_t ACouleur) = 0;
};

} // namespace orv
