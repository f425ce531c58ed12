#pragma once
// The personal subject labels of the selected promotions, TDs and options: one line per subject
// with the personal subject every selected resource shows it under (0 none, -1 when they differ),
// and the tests that say whether a subject may be personalised or depersonalised.
//
//   TTableMatierePerso table(source);
//   table.Remplir(ressources, parametres);     // lines in the subjects' sort order
//   table.MatiereEstPersoDeToutes(matiere);     // used as a personal subject by every resource
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;

class ISourceEquipePedagogique;

struct TypeAffichageMatierePerso
{
    uint32_t NoMatiere = 0;
    // 0: no personal subject; -1: the resources do not all use the same.
    int64_t NoMatierePerso = 0;
    int32_t ValeurTri = 0;
};

// What the fill follows of the user's settings.
struct TypeParametresMatierePerso
{
    // Only the subjects taught to the selection, and only the resources taught each.
    bool UniquementMatieresDesDiplomes = false;
    bool FiltrageDonneesActif = false;
    std::function<bool(uint32_t AMatiere)> MatiereVisible;
    std::function<int32_t(uint32_t AMatiere)> ValeurTri;
};

class TTableMatierePerso
{
public:
    // ABase and ASource outlive the table.
    TTableMatierePerso(TBaseXiOV& ABase, ISourceEquipePedagogique& ASource) : FBase(ABase), FSource(ASource) {}

    // ARessources: the selected resources, sorted.
    void Remplir(const std::vector<uint32_t>& ARessources, const TypeParametresMatierePerso& AParametres);
    const std::vector<TypeAffichageMatierePerso>& Lignes() const { return FLignes; }
    // The line of a rank from 1; nullptr outside the table.
    const TypeAffichageMatierePerso* Ligne(int32_t ARang) const;
    const std::vector<uint32_t>& Ressources() const { return FRessources; }

    // Some subject of AMatieres has a personal subject for some selected resource.
    bool AuMoinsUneMatierePersonnalisee(const std::vector<uint32_t>& AMatieres) const;
    // For at least one selected resource the subject is not the personal subject of another
    // subject; false without resources.
    bool IlNYAPasUneMatierePersonnaliseeParLaMatiere(uint32_t AMatiere) const;
    // The same for at least one subject of AMatieres.
    bool IlNYAPasUneMatierePersonnaliseeParLesMatieres(const std::vector<uint32_t>& AMatieres) const;

private:
    TBaseXiOV& FBase;
    ISourceEquipePedagogique& FSource;
    std::vector<TypeAffichageMatierePerso> FLignes;
    std::vector<uint32_t> FRessources;
};

} // namespace orv
