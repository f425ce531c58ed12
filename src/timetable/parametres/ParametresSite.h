#pragma once
// TParametresSite: whether the base manages several sites and how people may move between them:
// at any time or only on three breaks of the day (each active or not, at a place), and the
// maximum number of site changes a day for teachers and for students.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/parametres/ParametresBaseOV.h"

#include <cstdint>

namespace orv {

class TParametresTemps;

enum class TypeGenreActivation : uint8_t { Aucune, ToutMoment, SurPauses };

// "Aucune", "ToutMoment", "SurPauses"; empty for another value.
QString GenreActivationEnChaine(TypeGenreActivation AValeur);

class TParametresSite : public TParametresBaseOV
{
public:
    ORV_META_CLASSE_DECLAREE(TParametresSite, TParametresBaseOV)

    enum : int32_t {
        cModifGenreActivation = 0,
        cModifPauseActivation = 1,
        cModifPausePosition = 2,
        cModifMaxChangements = 3,
    };
    static constexpr int32_t NombrePauses = 3;

    explicit TParametresSite(TParametresTemps* AParametresTemps = nullptr);

    // No site management; breaks inactive at place 1, at max(3, PJ div 2) and at
    // max(break 2 + 3, PJ) - 1; three changes a day at most.
    void Initialiser() override;
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
    void Assign(const TParametresBase& ASource) override;

    // Table "ORV_PARAM_BASES_SITE", one record.
    bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) override;
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override;

    bool SitesActifs() const { return FActivation != TypeGenreActivation::Aucune; }
    bool SitesActifsSurPause() const { return FActivation == TypeGenreActivation::SurPauses; }

    TypeGenreActivation GenreActivation() const { return FActivation; }
    bool Pause1Activation() const { return FPauseActivation[0]; }
    uint32_t Pause1Position() const { return FPausePosition[0]; }
    bool Pause2Activation() const { return FPauseActivation[1]; }
    uint32_t Pause2Position() const { return FPausePosition[1]; }
    bool Pause3Activation() const { return FPauseActivation[2]; }
    uint32_t Pause3Position() const { return FPausePosition[2]; }
    uint32_t MaxChangementsProf() const { return FMaxChangementProf; }
    uint32_t MaxChangementsEleves() const { return FMaxChangementEleves; }

    void SetGenreActivation(TypeGenreActivation AValeur);
    void SetPause1Activation(bool AValeur) { SetPauseActivation(1, AValeur); }
    void SetPause2Activation(bool AValeur) { SetPauseActivation(2, AValeur); }
    void SetPause3Activation(bool AValeur) { SetPauseActivation(3, AValeur); }
    void SetPause1Position(uint32_t AValeur) { SetPausePosition(1, AValeur); }
    void SetPause2Position(uint32_t AValeur) { SetPausePosition(2, AValeur); }
    void SetPause3Position(uint32_t AValeur) { SetPausePosition(3, AValeur); }
    void SetMaxChangementsProf(uint32_t AValeur) { SetMaxChangements(0, AValeur); }
    void SetMaxChangementsEleves(uint32_t AValeur) { SetMaxChangements(1, AValeur); }

    void SetParametresTemps(TParametresTemps* A) { FParametresTemps = A; }

    // Stored fields; breaks 1..3 at indexes 0..2.
    TypeGenreActivation FActivation = TypeGenreActivation::Aucune;
    bool FPauseActivation[NombrePauses] = {};
    uint32_t FPausePosition[NombrePauses] = {};
    uint32_t FMaxChangementProf = 3;
    uint32_t FMaxChangementEleves = 3;

private:
    void SetPauseActivation(int32_t APause, bool AValeur);
    void SetPausePosition(int32_t APause, uint32_t AValeur);
    // AGenre 0: teachers, 1: students.
    void SetMaxChangements(uint32_t AGenre, uint32_t AValeur);

    TParametresTemps* FParametresTemps;
};

} // namespace orv
