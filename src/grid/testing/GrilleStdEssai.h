#pragma once
// For tests and benches: a standard grid model whose courses (number, weeks, day, row, duration)
// and public holidays are given in code, and helpers for resources and week sets.
//
//   TInfoGrilleRessourceEssai g(&commune);
//   g.Dimensionner({0, 1}, {0}, {1, 2}, 8, 0);
//   g.Liste = {{5, Semaines({1}), 0, 2, 2}};
//   g.SetRessourceGrille({Prof(1)}, Semaines({1, 2}));

#include "grid/standard/InfoGrilleStd.h"
#include "grid/standard/RessourceGrilleStd.h"

#include "controls/testing/GrilleModeleEssai.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace orv::test {

inline TypeRessourceEx Prof(uint32_t n) { return CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, n); }
inline TypeRessourceEx Salle(uint32_t n) { return CreerRessourceEx(TypeGenreRessourceEx::SalleEx, n); }

inline TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

// How the test model turns the screen's resources into a resource object.
enum class GenreEssai { Unique, Planning, Multi };

// A standard model whose courses (number, weeks, day, row, duration, lanes: lane 0 unless told)
// are given in code; a course stands on every slice shown. The planning kind reads its table of slices.
class TInfoGrilleStdEssai : public TInfoGrilleStd
{
public:
    using TInfoGrilleStd::TInfoGrilleStd;

    Possede<TRessourceGrilleStd> CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine) override
    {
        switch (Genre) {
        case GenreEssai::Unique:
            return ARessources.empty() ? nullptr : FairePossede<TRessourceGrilleUnique>(ARessources.front(), ADomaine);
        case GenreEssai::Planning:
            return FairePossede<TRessourceGrillePlanning>(&ParTranche, ADomaine);
        case GenreEssai::Multi:
            return FairePossede<TRessourcesGrilleMulti>(ARessources, ADomaine);
        }
        return nullptr;
    }
    void DeterminerCours(const TypeDomaine& ADomaine, const TInfoCours* AEnDiag, TypeNumerosEtDomaines& AListe) const override
    {
        ++AppelsDeterminerCours;
        DiagVu = AEnDiag;
        AListe.clear();
        for (const Cours& c : Liste) {
            const TypeDomaine d = TypeDomaine::Intersection(c.Domaine, ADomaine);
            if (!d.EstVide())
                AListe.push_back({c.Numero, d, 1});
        }
    }
    bool DeterminerPosition(uint32_t ANumero, const TypeDomaine&, TypePosition& APosition) const override
    {
        for (const Cours& c : Liste)
            if (c.Numero == ANumero && c.Place) {
                ConstruirePosition(APosition, Tranches(), c.Duree, c.Horaire, c.Plage, c.Couloirs);
                return true;
            }
        return false;
    }
    Possede<TInfoCours> CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition) override
    {
        return FairePossede<TInfoCoursEssai>(ANumeroRef, APosition);
    }
    std::vector<TypeHoraire> GetRecreations(TypePlage) const override { return Recreations; }
    void GetLignesDJ(std::vector<int32_t>& ATranchesDP, std::vector<TypeHoraire>& AHorairesDP,
                     std::vector<TypeHoraire>& AHorairesDJ) const override
    {
        ATranchesDP = TranchesDP;
        AHorairesDP = HorairesDP;
        AHorairesDJ = HorairesDJ;
    }

    struct Cours
    {
        uint32_t Numero;
        TypeDomaine Domaine;
        TypePlage Plage = 0;
        TypeHoraire Horaire = 0;
        TypeHoraire Duree = 1;
        bool Place = true;
        TypeCouloirs Couloirs = Couloir(0);
    };
    GenreEssai Genre = GenreEssai::Unique;
    TypeRessourcesParTranche ParTranche;
    std::vector<Cours> Liste;
    std::vector<TypeHoraire> Recreations;
    std::vector<int32_t> TranchesDP;
    std::vector<TypeHoraire> HorairesDP, HorairesDJ;
    mutable int AppelsDeterminerCours = 0;
    mutable const TInfoCours* DiagVu = nullptr;
    // (day, slice) pairs that are public holidays: the whole cell.
    std::vector<std::pair<TypePlage, int32_t>> Feries;
    TypeCouloirs CouloirsFeries(TypePlage APlage, int32_t ATranche) const override
    {
        for (const auto& [p, t] : Feries)
            if (p == APlage && t == ATranche)
                return 0x80000000u;
        return 0;
    }
};

// The same model standing for resources: it answers IContexteGrilleRessourceStd.
class TInfoGrilleRessourceEssai : public TInfoGrilleStdEssai
{
public:
    ORV_INTERFACES(TInfoGrilleStdEssai, IContexteGrilleRessourceStd)
    using TInfoGrilleStdEssai::TInfoGrilleStdEssai;
};

} // namespace orv::test
