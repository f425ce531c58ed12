#pragma once
// TParametresDemiPension: the lunch break of a base (the span of places in which the meal is
// taken, its length, the kinds of resources it concerns, the spacings and the place that splits
// the day) and up to four breaks of the day, each active or not at a place.
//
// Defaults follow the time grid: with 20 places a day and 2 an hour the span runs from place 8
// to place 12 with a meal of 2 places. ConvertirGrilleHoraire rescales the places to another
// number of places an hour (a grid outside 1 to 60 places an hour is refused).

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/enums/Enumerations.h"
#include "domain/parametres/ParametresBaseOV.h"

#include <cstdint>

namespace orv {

class TParametresLibelleHeure;
class TParametresTemps;

class TParametresDemiPension : public TParametresBaseOV
{
public:
    ORV_META_CLASSE_DECLAREE(TParametresDemiPension, TParametresBaseOV)

    enum : int32_t {
        cModifActivation = 0,
        cModifDebut = 1,
        cModifFin = 2,
        cModifDureeService = 3,
        cModifGenresRessources = 4,
        cModifRegroupementAutourDP = 5,
        cModifEspacementMinimumClasse = 6,
        cModifEspacementMinimumProfesseur = 7,
        cModifPlaceDemiJournee = 8,
        cModifPauseActive = 9,
        cModifPausePlace = 10,
    };
    static constexpr int32_t NombrePauses = 4;

    explicit TParametresDemiPension(TParametresTemps* AParametresTemps = nullptr,
                                    TParametresLibelleHeure* ALibelleHeure = nullptr);

    void Initialiser() override;
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
    void Assign(const TParametresBase& ASource) override;

    // Table "ORV_PARAM_BASES_DEMIPENS", one record.
    bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) override;
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override;

    // Every default when AUniquementSiIncoherent is false, else only the values that do not fit
    // the grid. No command.
    void InitialiserAvecCorrection(bool AUniquementSiIncoherent);
    // The first place of the day whose start label begins with "12", else the middle of the day.
    uint32_t CalculerPositionPlaceDemiJournee() const;
    // Start, end, meal length and half-day place become dest x value div src. No command.
    // EExceptionParametresTemps when either number lies outside 1 to 60.
    void ConvertirGrilleHoraire(uint32_t APlacesParHeureDest, uint32_t APlacesParHeureSrc);

    // Break 1 to 4 (ERangeError otherwise).
    bool GetPauseActive(int32_t APause) const;
    uint8_t GetPausePlace(int32_t APause) const;

    bool Activation() const { return FActivation; }
    uint32_t Debut() const { return FDebut; }
    uint32_t Fin() const { return FFin; }
    uint32_t DureeService() const { return FDuree; }
    TypeGenresRessourcesEx GenresRessources() const { return FGenresRessources; }
    bool RegroupementAutourDP() const { return FRegroupementAutourDP; }
    uint32_t EspacementMinimumClasse() const { return FEspacementMinimumClasse; }
    uint32_t EspacementMinimumProfesseur() const { return FEspacementMinimumProfesseur; }
    uint32_t PlaceDemiJournee() const { return FPlaceDemiJournee; }

    void SetActivation(bool AValeur);
    void SetDebut(uint32_t AValeur);
    void SetFin(uint32_t AValeur);
    void SetDureeService(uint32_t AValeur);
    void SetGenresRessources(TypeGenresRessourcesEx AValeur);
    void SetRegroupementAutourDP(bool AValeur);
    void SetEspacementMinimumClasse(uint32_t AValeur);
    void SetEspacementMinimumProfesseur(uint32_t AValeur);
    void SetPlaceDemiJournee(uint32_t AValeur);
    void SetPauseActive(int32_t APause, bool AValeur);
    // The place is kept in a byte.
    void SetPausePlace(int32_t APause, uint32_t AValeur);

    TParametresTemps* ParametresTemps() const { return FParametresTemps; }
    void SetParametresTemps(TParametresTemps* A) { FParametresTemps = A; }
    void SetLibelleHeure(TParametresLibelleHeure* A) { FLibelleHeure = A; }

    // Stored fields; breaks are indexed 0..3 for breaks 1..4.
    bool FActivation = false;
    uint32_t FDebut = 0;
    uint32_t FFin = 0;
    uint32_t FDuree = 0;
    TypeGenresRessourcesEx FGenresRessources;
    bool FRegroupementAutourDP = false;
    uint32_t FEspacementMinimumClasse = 0;
    uint32_t FEspacementMinimumProfesseur = 0;
    uint32_t FPlaceDemiJournee = 0;
    bool FPauseActive[NombrePauses] = {};
    uint8_t FPausePlace[NombrePauses] = {};

private:
    static int32_t IndicePause(int32_t APause);

    TParametresTemps* FParametresTemps;
    TParametresLibelleHeure* FLibelleHeure;
};

} // namespace orv
