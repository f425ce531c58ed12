#pragma once
// Counters shared by the families that count what the cousins of a resource put on each place,
// week by week: TCumul (one count per week for one place, with the contributions that fed it),
// TCumuls (counters numbered from 0) and TCumulParPlace (one counter per coordinate of a grid).
// A counter exists only where something was added; counters and contributions come from pools
// sized to the table and are freed with it.
//
//   TCumulParPlace c(grille, ressource);
//   c.IncrementerCumul(coord, cousinage, semaines, 2);
//   TypeDomaine trop = c.GetCumul(coord)->DomaineDepassantSeuil(4, semaines);

#include "platform/rtl/Possede.h"
#include "solver/contexte/AllocateurObjets.h"
#include "solver/contexte/RessourcesEvaluees.h"
#include "solver/grille/Grille.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

// One contribution; the list is newest first.
struct TDetailCumul
{
    TDetailCumul* DetailSuivant = nullptr;
    TCousinage* Cousinage = nullptr;
    TypeDomaine Domaine;
    int32_t Contrib = 0;
};

class TCumul
{
public:
    void AjouterDetail(TDetailCumul* ADetail);
    // No contribution, or every contribution came from cousins covering the resource.
    bool Homogene() const { return NbElems == 0 || FRessource != nullptr; }
    // The weeks of ADomaine that received something and whose count is above ASeuil.
    TypeDomaine DomaineDepassantSeuil(int32_t ASeuil, const TypeDomaine& ADomaine) const;
    void Incrementer(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AContribution);
    // Merges the mask bit by bit into the weeks' counts; CumulMax becomes the largest integer.
    void Disjonction(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AMasque);
    // Adds the weekly values that are not 0.
    void Cumuler(TRessourceCousine* ACousine, const TypeIntegerParSemaine& ACumul, const TypeDomaine& ADomaine);
    // The model's counts, weeks, resource and number of contributions; no contribution list.
    void SetCumul(const TCumul& AModele);

    int32_t Semaine(uint32_t ASemaine) const { return CumulParSemaine[size_t(ASemaine - 1)]; }

    TDetailCumul* RefPremierDetail = nullptr;
    TRessourceEvaluee* FRessource = nullptr;
    TRessourceCousine* FRessourcePartielle = nullptr;
    int32_t CumulMax = 0;
    TypeDomaine Domaine;
    TypeIntegerParSemaine CumulParSemaine{};
    int32_t NbElems = 0;

private:
    void NoterCousine(TRessourceCousine* ACousine);
};

class TCumuls
{
public:
    // ATaille empty places, contributions kept.
    TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource);
    static Possede<TCumuls> CreateSansDetails(int32_t ATaille, TRessourceEvaluee* ARessource);
    virtual ~TCumuls();
    TCumuls(const TCumuls&) = delete;
    TCumuls& operator=(const TCumuls&) = delete;

    TCumul* GetCumul(int32_t ANumero) const;
    TCumul* GetOrCreateCumul(int32_t ANumero);
    void IncrementerCumul(int32_t ANumero, TCousinage& ACousinage, const TypeDomaine& ADomaine, int32_t AContribution);
    void DisjonctionCumul(int32_t ANumero, TCousinage& ACousinage, const TypeDomaine& ADomaine, int32_t AMasque);

    bool EstVide() const { return FEstVide; }
    bool AvecDetails() const { return FAvecDetails; }
    int32_t Taille() const { return int32_t(FCumuls.size()); }

protected:
    TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource, bool AAvecDetails);

private:
    TDetailCumul* NouveauDetail(TCousinage& ACousinage, const TypeDomaine& ADomaine, int32_t AContrib);

    bool FAvecDetails;
    TAllocateurObjets<TCumul> FAllocateurCumul;
    TAllocateurObjets<TDetailCumul> FAllocateurDetails;
    std::vector<TCumul*> FCumuls;
    bool FEstVide = true;
    TRessourceEvaluee* FRessource;
};

class TCumulParPlace : public TCumuls
{
public:
    TCumulParPlace(const TypeGrille& AGrille, TRessourceEvaluee* ARessource);
    static Possede<TCumulParPlace> CreateSansDetails(const TypeGrille& AGrille, TRessourceEvaluee* ARessource);

    using TCumuls::GetCumul;
    using TCumuls::GetOrCreateCumul;
    // None outside the grid, where the updates do nothing.
    TCumul* GetCumul(const TypeCoordGrille& ACoord) const;
    TCumul* GetOrCreateCumul(const TypeCoordGrille& ACoord);
    void IncrementerCumul(const TypeCoordGrille& ACoord, TCousinage& ACousinage, const TypeDomaine& ADomaine,
                          int32_t AContribution);
    void DisjonctionCumul(const TypeCoordGrille& ACoord, TCousinage& ACousinage, const TypeDomaine& ADomaine,
                          int32_t AMasque);

    const TypeGrille& Grille() const { return FGrille; }

private:
    TCumulParPlace(const TypeGrille& AGrille, TRessourceEvaluee* ARessource, bool AAvecDetails);
    int32_t Numero(const TypeCoordGrille& ACoord) const;

    TypeGrille FGrille;
};

} // namespace orv
