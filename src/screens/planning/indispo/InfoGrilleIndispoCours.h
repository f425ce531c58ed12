#pragma once
// TInfoGrilleIndispoCours: the unavailability grid of courses. For one or several courses it
// shows the week's places by days and hours, on which the user paints unavailabilities or wishes
// of the courses themselves; those hold for the whole year, whatever weeks the grid shows. With
// a single course, the cells where its resources are unavailable show too (the course's code
// plus 10: 9 to 13), and the course's own position shows as a presence block.
//
// A finished gesture is stored through the course service for every course shown, then the
// tables are read again from the base; a refusal for protected courses, or a failed call, is
// told in an information box.
//
//   TInfoGrilleIndispoCours g(&commune);                 // a TInfoCommuneGrilleCoursIndispoJour
//   g.Dimensionner({0}, {0}, {1, 2, 3, 4, 5}, commune.FNbHorairesMaster, 0);
//   g.SetCoursGrille({cours}, semaines);
//
// Threads: the user-interface thread only.

#include "screens/planning/indispo/InfoGrilleImplementIndispo.h"

#include "grid/cours/InfoGrilleCours.h"
#include "grid/zones/ContexteGrilleZone.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TInfoCommuneGrilleCoursIndispoJour;
class TVoeuxEtIndispoCouleur;

// The code a cell takes where the resources of the single course shown are unavailable.
inline constexpr int32_t cDecalageIndispoRessourcesCours = 10;

class TInfoGrilleIndispoCours : public TInfoGrilleCours, public virtual IContexteGrilleZone
{
public:
    ORV_INTERFACES(TInfoGrilleCours, IContexteGrilleZone)

    explicit TInfoGrilleIndispoCours(TInfoCommuneGrilleCoursIndispoJour* AInfoCommune);
    ~TInfoGrilleIndispoCours() override;

    TInfoCommuneGrilleCoursIndispoJour* InfoCommuneGrilleCours() const;

    void SetCoursGrille(const std::vector<uint32_t>& ANumerosCours, const TypeDomaine& ADomaine);
    const std::vector<uint32_t>& GetCours() const { return FNumerosCours; }

    void RecalculerCaches(int32_t ARaison) override;
    bool EstVide() const override;
    int32_t GetIndispo(const TypeCelluleMaster& ACellule) const override;
    void DeclarerBlocs() override;
    Possede<TInfoCours> CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition) override;
    // The half-day line always; the lunch lines over every slice when the lunch break is active.
    void GetLignesDJ(std::vector<int32_t>& ATranchesDP, std::vector<TypeHoraire>& AHorairesDP,
                     std::vector<TypeHoraire>& AHorairesDJ) const override;
    // No resource: the grid stands for courses.
    Possede<TRessourceGrilleStd> CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine) override;
    virtual TypeDomaine GetDomaineTrancheCours(int32_t ATranche) const;

    // ---- IContexteGrilleCoursStd: the single course shown, none with several.
    void DeterminerCours(const TypeDomaine& ADomaine, const TInfoCours* AInfoCoursEnDiag,
                         TypeNumerosEtDomaines& ANumerosEtDomaines) const override;
    bool DeterminerPosition(uint32_t ANumero, const TypeDomaine& ADomaine, TypePosition& APosition) const override;
    // ---- IContexteGrilleDomaineStd: the courses' weeks for every slice.
    TypeDomaine GetDomaineGrille() const override;
    TypeDomaine GetDomaineTranche(int32_t ATranche) const override;

    // ---- IContexteGrilleZone
    int32_t GetCodeZone(const TypeCelluleMaster& ACellule) const override;
    TypeBasculeZone PeutCommencerZone(const TypeCelluleMaster& ACellule, int32_t ACodeActif, TInfoBloc* ABlocDepart,
                                      TypeCurseur& ACurseur) const override;
    TypeModeModifZone ModeZone(int32_t ACodeCellule, int32_t ACodeActif) const override;
    void ModifierZone(const TypeCelluleMaster& APremiere, const TypeCelluleMaster& ADerniere, bool AFinal, bool AEffacer,
                      int32_t ACodeActif) override;
    void NotifierCommit() override;

    const TVoeuxEtIndispoCouleur* Indispos() const { return FIndispos.get(); }
    const TVoeuxEtIndispoCouleur* IndisposRessource() const { return FIndisposRessource.get(); }

private:
    TypeDomaine FDomaine;
    std::vector<uint32_t> FNumerosCours;
    Possede<TVoeuxEtIndispoCouleur> FIndispos;
    Possede<TVoeuxEtIndispoCouleur> FIndisposRef;
    Possede<TVoeuxEtIndispoCouleur> FIndisposRessource;
    Possede<TInfoGrilleImplementIndispo> FInfoGrilleImplementIndispo;
};

} // namespace orv
