#pragma once
// The numbering of many lessons at once: TIndexSeances gathers, once, every lesson of the placed
// courses of the publication weeks by what makes lessons belong together (subject, public and
// teachers, as the ordering asks), each gathering sorted by (week, place, identifier). A lesson
// then gets its number, the count and the first and last dates of its gathering by a search
// instead of a walk of the subject's courses: printing or exporting every lesson of a base
// costs n log n instead of n².
//
//   TIndexSeances index(base, TypeNumeroOrdreSeance::TNOS_FonctionDuService, DomainePlein);
//   uint32_t n = index.GetDatesEtNbrSeances(cours, semaine, debut, fin, numero);
//
// It answers as TCours::GetDatesEtNbrSeances does on the base as it stood when it was built;
// build it again after a change. Reads the base handed to it, which must outlive it.
// Threads: the user-interface thread only.

#include "business/textes/SeancesCours.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orv {

class TBaseXiOV;

class TIndexSeances
{
public:
    TIndexSeances(TBaseXiOV& ABase, TypeNumeroOrdreSeance ANumeroOrdreSeance, const TypeDomaine& ADomainePublication);

    uint32_t GetDatesEtNbrSeances(uint32_t ANumeroCours, uint32_t ANumeroSemaine, TDateTime& ADateDeb,
                                  TDateTime& ADateFin, uint32_t& ANumSeance) const;
    // The number of gatherings (for the benches and the tests).
    size_t NombreGroupes() const { return FGroupes.size(); }

private:
    struct TypeCle
    {
        uint32_t Matiere = 0;
        std::vector<uint32_t> Public;
        std::vector<uint32_t> Professeurs;
        bool operator<(const TypeCle& AAutre) const;
    };
    struct TypeSeance
    {
        uint32_t Semaine = 0;
        uint32_t Place = 0;
        uint32_t Ident = 0;
        bool operator<(const TypeSeance& AAutre) const;
    };
    struct TypeGroupe
    {
        std::vector<TypeSeance> Seances;
        double Debut = DateDebutSansSeance;
        double Fin = 0.0;
    };

    // The key of the lesson; false when the ordering gathers nothing.
    bool Cle(uint32_t ANumeroCours, uint32_t AMatiere, uint32_t ASemaine, TypeCle& ACle) const;
    // With the public and teachers ordering, a lesson belongs to a gathering only when its course
    // is linked straight to the first of the public (or, without public, of the teachers).
    bool CoursDansGroupe(uint32_t ANumeroCours, const TypeCle& ACle) const;

    TBaseXiOV& FBase;
    TypeNumeroOrdreSeance FOrdre;
    std::map<TypeCle, TypeGroupe> FGroupes;
};

} // namespace orv
