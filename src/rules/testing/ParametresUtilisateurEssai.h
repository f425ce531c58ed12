/*
 * Answers every settings query from a public field, so a test assigns the field and the next call
 * returns the new value, with no cache or notification between them. The setters write the same
 * fields: what goes in through MarquerExtrait or DefinirExtraits is what EstExtrait and Extraits
 * read back. Enumerators serve as array indices for the family ranks and the extracted sets, so
 * their values must stay within those arrays.
 */
#pragma once
// Test helper of the resource rules: user settings whose every value a test sets, with a new
// user's values to start from.
//
//   test::TParametresUtilisateurEssai p;
//   p.Filtrage = true;
//   TVisibiliteElements v(base, TypeElementVisible::Eleve, preferences, [&] { return p.FiltrageDonneesActif(); });
//
// Threads: one thread, the test's.

#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/visu/LibellesAffichage.h"
#include "users/parametres/ChampsTri.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <array>
#include <set>

namespace orv::test {

class TParametresUtilisateurEssai : public IParametresUtilisateurClient
{
public:
    // Raises the zeros left by the field's initializer, so each family genre starts at rank 1
    // until a test sets another.
    TParametresUtilisateurEssai() { RangsFamilles.fill(1); }

    bool FiltrageDonneesActif() const override { return Filtrage; }
    const TypeLibellesAffichage& LibellesAffichage() const override { return Libelles; }
    const TypeChampsTri& ChampsTri() const override { return Tri; }
    const TParametresUtilisateurAffichageTri& TriAffichage() const override { return Colonnes; }
    // The index is not checked: an enumerator of 8 or more would read past the array, so a new
    // genre means widening RangsFamilles.
    uint32_t RangFamilleCourante(TypeGenreFamilles AGenre) const override { return RangsFamilles[size_t(AGenre)]; }
    bool AfficherValeursActualisees() const override { return ValeursActualisees; }
    TypeAffichageRealiseSemaineConcernee AffichageRealiseSemaineConcernee() const override { return Realise; }
    TypeGenreAffichageVolumeRestant GenreAffichageVolumeRestant() const override { return Restant; }
    TypeDomaine DomaineAffichage() const override { return Semaines; }
    bool AfficherPartitionDansListe() const override { return AvecPartitions; }
    bool EstExtrait(TypeEnsembleExtraits AEnsemble, uint32_t ANumero) const override
    {
        return Ensembles[size_t(AEnsemble)].count(ANumero) != 0;
    }
    void MarquerExtrait(TypeEnsembleExtraits AEnsemble, uint32_t ANumero, bool AValeur) override
    {
        // Marking twice keeps one entry, and unmarking a number that is absent changes nothing.
        if (AValeur)
            Ensembles[size_t(AEnsemble)].insert(ANumero);
        else
            Ensembles[size_t(AEnsemble)].erase(ANumero);
    }
    std::vector<uint32_t> Extraits(TypeEnsembleExtraits AEnsemble) const override
    {
        // The set gives the numbers back ascending and without duplicates, not in the order given:
        // {7, 3, 7} passed to DefinirExtraits comes back as {3, 7}.
        return {Ensembles[size_t(AEnsemble)].begin(), Ensembles[size_t(AEnsemble)].end()};
    }
    void DefinirExtraits(TypeEnsembleExtraits AEnsemble, const std::vector<uint32_t>& ANumeros) override
    {
        // Replaces the whole set, so numbers marked earlier are dropped and an empty vector clears
        // it.
        Ensembles[size_t(AEnsemble)] = {ANumeros.begin(), ANumeros.end()};
    }
    bool AvecComposantes(TypeGenreRessource AGenre) const override { return Composantes.count(AGenre) != 0; }
    // Kept for a test to read from the field; no query of this class returns it.
    void DefinirRangRessourceEleve(int32_t ARang) override { RangRessourceEleve = ARang; }

    bool Filtrage = false;
    TypeLibellesAffichage Libelles = LibellesAffichageParDefaut();
    TypeChampsTri Tri;
    TParametresUtilisateurAffichageTri Colonnes;
    std::array<uint32_t, 8> RangsFamilles{};
    bool ValeursActualisees = false;
    TypeAffichageRealiseSemaineConcernee Realise = TypeAffichageRealiseSemaineConcernee::SemaineCourante;
    TypeGenreAffichageVolumeRestant Restant = TypeGenreAffichageVolumeRestant::VolumeRestantProgramme;
    TypeDomaine Semaines = DomainePlein;
    bool AvecPartitions = false;
    // One set for each TypeEnsembleExtraits, indexed by its value, which must be below 4.
    std::array<std::set<uint32_t>, 4> Ensembles;
    std::set<TypeGenreRessource> Composantes;
    int32_t RangRessourceEleve = 0;
};

} // namespace orv::test
