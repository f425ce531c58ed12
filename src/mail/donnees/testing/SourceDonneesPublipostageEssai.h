#pragma once
// For tests only: what the mail-merge data read of the program, held in memory: the lists' rows
// (the printing's fake lists), the displays beside them, the resources' kinds, parts and
// students, the display orders, the teaching teams over the year or the working weeks and the
// addresses; the teams and addresses asked are recorded.
//
//   test::TSourceEssai s;
//   s.L.Lignes[TypeListeImp::Professeurs] = {{101, 1}, {102, 2}};
//   s.Adresses[{TypeAdressePublipostage::Professeur, 101}] = "p@ecole.fr";
//
// Threads: one thread, the test's.

#include "mail/donnees/SourceDonneesPublipostage.h"
#include "printing/communs/ListesImpressionEssai.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace orv::test {

class TSourceEssai : public ISourceDonneesPublipostage
{
public:
    IListesImpression& Listes() override { return L; }
    TBornesAbsencesPublipostage BornesAbsences() override { return Bornes; }
    std::optional<std::vector<uint32_t>> SelectionEtudiantsAffichee() override { return SelectionEtudiants; }
    std::optional<TEquipeAffichee> EquipeAffichee() override { return Equipe; }
    std::optional<TypeGenreRessource> GenreRessource(uint32_t ARessource) override
    {
        const auto it = Genres.find(ARessource);
        return it == Genres.end() ? std::nullopt : std::optional<TypeGenreRessource>(it->second);
    }
    std::vector<uint32_t> PartiesDuGroupe(uint32_t AGroupe) override { return Parties[AGroupe]; }
    std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource) override { return Eleves[ARessource]; }
    uint32_t RangEleve(uint32_t AEleve) override { return Rang(RangsEleves, AEleve); }
    uint32_t RangRessource(uint32_t ARessource) override { return Rang(RangsRessources, ARessource); }
    std::vector<uint32_t> Intervenants(uint32_t ARessource, bool AAvecComposantes, bool APourAnnee) override
    {
        DemandesEquipe.push_back({AAvecComposantes, APourAnnee});
        return (APourAnnee ? EquipesAnnee : EquipesTravail)[ARessource];
    }
    QString Adresse(TypeAdressePublipostage AGenre, uint32_t ANumero) override
    {
        GenresAdresses.push_back(AGenre);
        return Adresses[{AGenre, ANumero}];
    }

    TListesEssai L;
    TBornesAbsencesPublipostage Bornes;
    std::optional<std::vector<uint32_t>> SelectionEtudiants;
    std::optional<TEquipeAffichee> Equipe;
    std::map<uint32_t, TypeGenreRessource> Genres;
    std::map<uint32_t, std::vector<uint32_t>> Parties, Eleves, EquipesAnnee, EquipesTravail;
    std::vector<uint32_t> RangsEleves, RangsRessources; // the display orders
    std::map<std::pair<TypeAdressePublipostage, uint32_t>, QString> Adresses;
    std::vector<std::pair<bool, bool>> DemandesEquipe;
    std::vector<TypeAdressePublipostage> GenresAdresses;

private:
    static uint32_t Rang(const std::vector<uint32_t>& AOrdre, uint32_t ANumero)
    {
        for (uint32_t r = 0; r < AOrdre.size(); ++r) {
            if (AOrdre[r] == ANumero) {
                return r;
            }
        }
        return uint32_t(AOrdre.size());
    }
};

} // namespace orv::test
