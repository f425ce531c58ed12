#pragma once
// TMondeRechercheSallesLibresSurRecherche: the part of the free-room screen's world that the
// free-room search answers: it owns the search over the course operations' record of the search
// sheet, hands the screen its two tables, the chosen place, the room scope and the cumulated
// weeks, and places the course at the chosen place. The program's world derives from it for the
// open base, the current list's selection, the connected user and the settings.
//
//   class TMondeProgramme : public TMondeRechercheSallesLibresSurRecherche { … };
//   TMondeProgramme monde(operationsDeLaFicheDeRecherche, environnement);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/libres/MondeRechercheSallesLibres.h"

#include <memory>

namespace orv {

class TRechercheSallesLibres;
struct IMondeSallesLibres;
struct TContexteOperationsCours;

class TMondeRechercheSallesLibresSurRecherche : public IMondeRechercheSallesLibres
{
public:
    // AOperations carries the search sheet; both outlive the world.
    TMondeRechercheSallesLibresSurRecherche(TContexteOperationsCours& AOperations,
                                            IMondeSallesLibres& AEnvironnement);
    ~TMondeRechercheSallesLibresSurRecherche() override;

    TRechercheSallesLibres& Recherche() { return *FRecherche; }

    uint8_t PerimetreSalles() const override;
    void DefinirPerimetreSalles(uint8_t APerimetre) override;
    void DefinirDureeFiche(uint32_t ADuree) override;
    void ChangerDomaineRecherche(TypeRechercheSalle AMode, const TypeDomaine& ASemaines) override;
    void InitialiserRechercheSalles() override;
    void LibererRechercheSalles() override;
    bool RechercherPlacesLibres(TypeRechercheSalle AMode, const std::vector<uint32_t>& ASousFamilles,
                                uint32_t AEffectif, bool AToutesRubriques, bool ASemaineParSemaine,
                                uint32_t ASite) override;
    uint32_t NombreSallesLibres(uint32_t APlace, bool ASemaineParSemaine, bool& ACouvert) const override;
    TXiPlaceLibre* TablePlace(uint32_t APlace) const override;
    TXiSalleLibre* SallesLibres() const override;
    // Over the search sheet's potential weeks.
    bool DiagnosticIncompatible(uint32_t APlace) const override;
    void DefinirPlaceChoisie(uint32_t APlace) override;
    void CumulerSallesChoisies() override;
    TypeDomaine DomaineSallesExistantes() const override;
    QString TexteCumulSallesExistantes() const override;
    TypeDomaine DomaineSallesChoisies() const override;
    QString TexteCumulSalles() const override;
    TStatutOu<uint32_t> DeplacerCoursALaPlaceChoisie(TypeRechercheSalle AMode, uint32_t AModele) override;

protected:
    TContexteOperationsCours& Operations() { return FOperations; }

private:
    TContexteOperationsCours& FOperations;
    IMondeSallesLibres& FEnvironnement;
    Possede<TRechercheSallesLibres> FRecherche;
};

} // namespace orv
