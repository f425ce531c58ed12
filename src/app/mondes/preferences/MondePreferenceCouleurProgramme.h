#pragma once
// TMondePreferenceCouleurProgramme: the colour page's world in the program, read at each call:
// the main display engine's work groups, the skin manager's sets and skin data, the settings
// and preferences engines, the main window's work-group bar, and the colour choices of the
// connected user's settings ("Boite", "FicheCours", one entry per work group, "Domaine") of
// the base its source answers at that call (none between bases: the defaults, nothing kept).
//
//   TMondePreferenceCouleurProgramme monde([&] { return base; });
//
// Threads: the user-interface thread only.

#include "screens/preferences/MondePreferenceCouleur.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

class TMondePreferenceCouleurProgramme final : public IMondePreferenceCouleur
{
public:
    // ABase answers the open base (null between bases).
    explicit TMondePreferenceCouleurProgramme(std::function<TBaseXiOV*()> ABase) : FBase(std::move(ABase)) {}

    TSXGroupesDeTravail* GroupesPrincipaux() override;
    QStringList NomsJeux() override;
    bool ChercherJeu(const QString& ANom, TJeuxCouleurs& AJeu) override;
    TJeuxCouleurs JeuSkinData(int32_t ANumero) override;
    TJeuxCouleurs JeuParDefautSkinData(int32_t ANumero) override;
    void SetJeuSkinData(int32_t ANumero, const TJeuxCouleurs& AJeu) override;
    bool SetJeuFenetreMoteursParametres(const TJeuxCouleurs& AJeu) override;
    void RafraichirMoteursParametres() override;
    void RafraichirGroupesPrincipaux() override;
    void EnregistrerChoixCouleurs() override;
    int32_t CouleurPeriode() override;
    void SetCouleurPeriode(int32_t ACouleur) override;

private:
    // The connected user's settings of the base open now, or null.
    TParametresUtilisateur* Parametres() const;

    std::function<TBaseXiOV*()> FBase;
};

} // namespace orv
