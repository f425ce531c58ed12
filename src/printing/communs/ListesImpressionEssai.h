#pragma once
// For tests of the printing's list builders: lists of a program given in code. Each kind of list
// has its rows in display order (item and relation numbers, 0 for a heading); the selection
// picks the rows whose relation or item is selected; the whole list adds the rows not extracted;
// what was asked is recorded.
//
//   test::TListesEssai listes;
//   listes.Lignes[TypeListeImp::Professeurs] = {{12, 100}, {0, 0}, {10, 101}};
//   TListeImp(listes).ConstruireListeDeProfesseur(...);   // 12, 10
//
// Threads: one thread, the test's.

#include "printing/communs/ListesImpression.h"

#include <map>
#include <utility>
#include <optional>
#include <vector>

namespace orv::test {

using VN = std::vector<uint32_t>;

struct TLigneEssai
{
    uint32_t Numero = 0;
    uint32_t Relation = 0;
};

// A table of rows given in display order; the selection is found by relation or by number.
class TTableEssai : public ITableListeImp
{
public:
    TTableEssai(std::vector<TLigneEssai> ALignes, std::vector<int>& ADeploiements, ISelectionFamille*& AFamilles)
        : FLignes(std::move(ALignes)), FDeploiements(ADeploiements), FFamilles(AFamilles)
    {
    }
    void Selectionner(const VN& ASelection, ISelectionFamille* AFamilles) override
    {
        FSelection = ASelection;
        FFamilles = AFamilles;
    }
    VN RangsSelectionnes() override
    {
        VN rangs;
        for (uint32_t r = 1; r <= FLignes.size(); ++r)
            for (const uint32_t s : FSelection)
                if (FLignes[r - 1].Relation == s || FLignes[r - 1].Numero == s) {
                    rangs.push_back(r);
                    break;
                }
        return rangs;
    }
    void DeployerToutPourImpression(bool ADeployer) override { FDeploiements.push_back(ADeployer ? 1 : 0); }
    uint32_t NombreLignes() override { return uint32_t(FLignes.size()); }
    uint32_t NumeroDuRang(uint32_t ARang) override { return FLignes.at(ARang - 1).Numero; }
    uint32_t RelationDuRang(uint32_t ARang) override { return FLignes.at(ARang - 1).Relation; }

private:
    std::vector<TLigneEssai> FLignes;
    VN FSelection;
    std::vector<int>& FDeploiements;
    ISelectionFamille*& FFamilles;
};

class TListesEssai : public IListesImpression
{
public:
    Possede<ITableListeImp> CreerTable(const TDemandeTableImp& ADemande) override
    {
        Demandes.push_back(ADemande);
        std::vector<TLigneEssai> lignes = Lignes[ADemande.Liste];
        if (ADemande.AvecNonExtrait) {
            const std::vector<TLigneEssai>& autres = LignesNonExtraites[ADemande.Liste];
            lignes.insert(lignes.end(), autres.begin(), autres.end());
        }
        return FairePossede<TTableEssai>(std::move(lignes), Deploiements, FamillesRecues);
    }
    TSelectionListeImp Selection(TypeGenreListe AGenre) override
    {
        GenresSelection.push_back(AGenre);
        return {Selections[AGenre], Familles};
    }
    VN DemandesReservation(bool AExtrait) override { return AExtrait ? Extraites : NonExtraites; }
    TReglagesListesImp Reglages() override { return R; }
    std::optional<VN> RelationsPlanningGeneral() override { return Planning; }

    std::map<TypeListeImp, std::vector<TLigneEssai>> Lignes;
    // The rows a table shows only with the items not extracted (the whole list), after the others.
    std::map<TypeListeImp, std::vector<TLigneEssai>> LignesNonExtraites;
    std::map<TypeGenreListe, VN> Selections;
    ISelectionFamille* Familles = nullptr;
    VN Extraites, NonExtraites;
    TReglagesListesImp R;
    std::optional<VN> Planning;

    std::vector<TDemandeTableImp> Demandes;
    std::vector<TypeGenreListe> GenresSelection;
    std::vector<int> Deploiements;
    ISelectionFamille* FamillesRecues = nullptr;
};

} // namespace orv::test
