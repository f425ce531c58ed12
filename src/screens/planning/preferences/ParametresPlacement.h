#pragma once
// IParametresPlacement: what the placement preferences read and write of the connected user's
// settings: the state given to courses placed by hand, the course states in which the lock
// applies (one selected course, several), the automatic placement's switches and the solver's
// weightings. Every writer stores at once and says whether the value was taken, so that a page
// can show the stored value again after a refusal. TParametresPlacementUtilisateur answers it
// over the settings of the open base, whose setters publish their notifications; the tests
// answer it with a fake that can refuse.
//
//   TParametresPlacementUtilisateur parametres(*ParametresUtilisateurDeLaBase(&base));
//   parametres.SetArretSur1erEchec(true);
//
// Threads: the user-interface thread only.

#include "business/evaluation/PonderationsCalculateur.h"
#include "domain/enums/EnsembleEnum.h"
#include "domain/enums/Enumerations.h"

namespace orv {

class TParametresUtilisateur;

using TypeEnsembleEtatCours = TEnsembleEnum<TypeEtatCours, 1>;

// The solver's weightings a new user starts with, and that "Valeurs par Défaut" puts back.
TypePonderationsCalculateur PonderationsCalculateurParDefaut();

struct IParametresPlacement
{
    virtual ~IParametresPlacement() = default;

    // Impose or Pose.
    virtual TypeEtatCours EtatPourCoursPoseManuellement() const = 0;
    virtual bool SetEtatPourCoursPoseManuellement(TypeEtatCours AValeur) = 0;
    virtual TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActif(bool AMonoSelection) const = 0;
    virtual bool SetEtatsOuLeVerrouillageEstActifEnMono(const TypeEnsembleEtatCours& AValeur) = 0;
    virtual bool SetEtatsOuLeVerrouillageEstActifEnMutli(const TypeEnsembleEtatCours& AValeur) = 0;

    virtual bool ArretSur1erEchec() const = 0;
    virtual bool SetArretSur1erEchec(bool AValeur) = 0;
    virtual bool FractionnerCoursFixes() const = 0;
    virtual bool SetFractionnerCoursFixes(bool AValeur) = 0;
    virtual bool PlacementAutoAvecResoluteur() const = 0;
    virtual bool SetPlacementAutoAvecResoluteur(bool AValeur) = 0;
    virtual bool PlacementSurJourFerie() const = 0;
    virtual bool SetPlacementSurJourFerie(bool AValeur) = 0;

    virtual TypePonderationsCalculateur PonderationsCalculateur() const = 0;
    virtual bool SetPonderationsCalculateur(const TypePonderationsCalculateur& AValeur) = 0;
};

class TParametresPlacementUtilisateur final : public IParametresPlacement
{
public:
    // AParametres outlives this object.
    explicit TParametresPlacementUtilisateur(TParametresUtilisateur& AParametres) : FParametres(AParametres) {}

    TypeEtatCours EtatPourCoursPoseManuellement() const override;
    bool SetEtatPourCoursPoseManuellement(TypeEtatCours AValeur) override;
    TypeEnsembleEtatCours EtatsOuLeVerrouillageEstActif(bool AMonoSelection) const override;
    bool SetEtatsOuLeVerrouillageEstActifEnMono(const TypeEnsembleEtatCours& AValeur) override;
    bool SetEtatsOuLeVerrouillageEstActifEnMutli(const TypeEnsembleEtatCours& AValeur) override;
    bool ArretSur1erEchec() const override;
    bool SetArretSur1erEchec(bool AValeur) override;
    bool FractionnerCoursFixes() const override;
    bool SetFractionnerCoursFixes(bool AValeur) override;
    bool PlacementAutoAvecResoluteur() const override;
    bool SetPlacementAutoAvecResoluteur(bool AValeur) override;
    bool PlacementSurJourFerie() const override;
    bool SetPlacementSurJourFerie(bool AValeur) override;
    TypePonderationsCalculateur PonderationsCalculateur() const override;
    bool SetPonderationsCalculateur(const TypePonderationsCalculateur& AValeur) override;

private:
    TParametresUtilisateur& FParametres;
};

} // namespace orv
