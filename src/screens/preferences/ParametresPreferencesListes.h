#pragma once
// IParametresPreferencesListes: what the list preference pages read and write of the connected
// user's settings besides the resource labels (which go through IParametresAffichagePlanning):
// the defaults of new data and how occupancy rates are counted. Every setter stores at once.
// TParametresPreferencesListesUtilisateur answers it over the user's settings of the open base;
// the tests answer it with a record in memory.
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TParametresUtilisateur;

struct IParametresPreferencesListes
{
    virtual ~IParametresPreferencesListes() = default;

    virtual int32_t EffectifSallesParDefaut() const = 0;
    virtual void SetEffectifSallesParDefaut(int32_t AValeur) = 0;
    virtual uint32_t EffectifClasseParDefaut() const = 0;
    virtual void SetEffectifClasseParDefaut(uint32_t AValeur) = 0;
    // In centi-hours.
    virtual int32_t ApportParDefautProfesseur() const = 0;
    virtual void SetApportParDefautProfesseur(int32_t AValeur) = 0;
    virtual bool SaisieCodeMatiereFacultative() const = 0;
    virtual void SetSaisieCodeMatiereFacultative(bool AValeur) = 0;
    virtual bool OccupationTotale() const = 0;
    virtual void SetOccupationTotale(bool AValeur) = 0;
    virtual bool OccupationCompterJoursFeries() const = 0;
    virtual void SetOccupationCompterJoursFeries(bool AValeur) = 0;
    virtual bool OccupationCompterCoursNonPlaces() const = 0;
    virtual void SetOccupationCompterCoursNonPlaces(bool AValeur) = 0;
    // FormatPonderationFractionSimplifiee or FormatPonderationReelAvecIndicateurApprox.
    virtual uint8_t FormatPonderations() const = 0;
    virtual void SetFormatPonderations(uint8_t AValeur) = 0;
    virtual bool AfficherTousLesFils() const = 0;
    virtual void SetAfficherTousLesFils(bool AValeur) = 0;
};

class TParametresPreferencesListesUtilisateur final : public IParametresPreferencesListes
{
public:
    // AParametres outlives this object.
    explicit TParametresPreferencesListesUtilisateur(TParametresUtilisateur& AParametres) : F(AParametres) {}

    int32_t EffectifSallesParDefaut() const override;
    void SetEffectifSallesParDefaut(int32_t AValeur) override;
    uint32_t EffectifClasseParDefaut() const override;
    void SetEffectifClasseParDefaut(uint32_t AValeur) override;
    int32_t ApportParDefautProfesseur() const override;
    void SetApportParDefautProfesseur(int32_t AValeur) override;
    bool SaisieCodeMatiereFacultative() const override;
    void SetSaisieCodeMatiereFacultative(bool AValeur) override;
    bool OccupationTotale() const override;
    void SetOccupationTotale(bool AValeur) override;
    bool OccupationCompterJoursFeries() const override;
    void SetOccupationCompterJoursFeries(bool AValeur) override;
    bool OccupationCompterCoursNonPlaces() const override;
    void SetOccupationCompterCoursNonPlaces(bool AValeur) override;
    uint8_t FormatPonderations() const override;
    void SetFormatPonderations(uint8_t AValeur) override;
    bool AfficherTousLesFils() const override;
    void SetAfficherTousLesFils(bool AValeur) override;

private:
    TParametresUtilisateur& F;
};

} // namespace orv
