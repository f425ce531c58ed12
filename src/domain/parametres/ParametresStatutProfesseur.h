#pragma once
// TParametresStatutProfesseur: the thresholds that apply to every teacher status of the
// apprenticeship-centre mode (in centihours, 100 to the hour): extra-hour thresholds and caps,
// the full-time minimum T3, the length of a T1 cycle and the default number of working months.
// The two "Ancien..." values are read from older bases and have neither command nor column.

#include "core/objet/MetaClasseHorsLigne.h"
#include "domain/parametres/ParametresBaseOV.h"

namespace orv {

class TParametresStatutProfesseur : public TParametresBaseOV
{
public:
    ORV_META_CLASSE_DECLAREE(TParametresStatutProfesseur, TParametresBaseOV)

    enum : int32_t {
        cModifNbMoisParDefaut = 2,
        cModifT3MinParDefaut = 3,
        cModifCycleT1 = 4,
        cModifSeuilHSS = 5,
        cModifMaxHSS = 6,
        cModifSeuilHSA = 7,
        cModifMaxHSA = 8,
    };

    void Initialiser() override;
    // Reads the unnamed integer and calls the setter of the identifier; others are ignored.
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override;
    void Assign(const TParametresBase& ASource) override;

    // Table "ORV_PARAM_BASES_STATUTENS", seven integer columns.
    bool GetInfosStructure(TAssociationStringObject& AStructuresTable, TStructureTable* AInfos) override;
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override;

    void SetNbMoisParDefaut(int32_t AValeur) { ModifierChamp(FNbMoisParDefaut, AValeur, cModifNbMoisParDefaut); }
    void SetT3MinParDefaut(int32_t AValeur) { ModifierChamp(FT3Min, AValeur, cModifT3MinParDefaut); }
    void SetCycleT1(int32_t AValeur) { ModifierChamp(FCycleT1, AValeur, cModifCycleT1); }
    void SetSeuilHSS(int32_t AValeur) { ModifierChamp(FSeuilHSS, AValeur, cModifSeuilHSS); }
    void SetMaxHSS(int32_t AValeur) { ModifierChamp(FMaxHSS, AValeur, cModifMaxHSS); }
    void SetSeuilHSA(int32_t AValeur) { ModifierChamp(FSeuilHSA, AValeur, cModifSeuilHSA); }
    void SetMaxHSA(int32_t AValeur) { ModifierChamp(FMaxHSA, AValeur, cModifMaxHSA); }

    int32_t NbMoisParDefaut() const { return FNbMoisParDefaut; }
    int32_t T3MinParDefaut() const { return FT3Min; }
    int32_t CycleT1() const { return FCycleT1; }
    int32_t SeuilHSS() const { return FSeuilHSS; }
    int32_t MaxHSS() const { return FMaxHSS; }
    int32_t SeuilHSA() const { return FSeuilHSA; }
    int32_t MaxHSA() const { return FMaxHSA; }
    bool AncienApportEnAnnuel() const { return FAncienApportEnAnnuel; }
    int32_t AncienApportParDefautProfesseur() const { return FAncienApportParDefautProfesseur; }

    int32_t FNbMoisParDefaut = 12;
    int32_t FT3Min = 18450;
    int32_t FCycleT1 = 3;
    int32_t FSeuilHSS = 3500;
    int32_t FMaxHSS = 300;
    int32_t FSeuilHSA = 143500;
    int32_t FMaxHSA = 13000;
    bool FAncienApportEnAnnuel = true;
    int32_t FAncienApportParDefautProfesseur = 0;
};

} // namespace orv
