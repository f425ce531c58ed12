#pragma once
// For tests: a students' absence service that writes the periods into the base as the real one
// does, records every call, and refuses (raises for) the students listed.
//
//   IPtr<test::TServiceAbsenceEssai> service = CreerPartage<test::TServiceAbsenceEssai>(base);
//   service->Refuses = {bruno};

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesAbsences.h"
#include "domain/eleves/AbsenceEleve.h"
#include "timetable/base/BaseXiOV.h"

#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

namespace orv::test {

class TServiceAbsenceEssai : public TObjetInterfacable, public virtual IServiceAbsenceEleve
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)
    explicit TServiceAbsenceEssai(TBaseXiOV* ABase) : FBase(ABase) {}

    // A period added, as asked.
    struct Periode
    {
        uint32_t Eleve, SemaineDebut, PlaceDebut, SemaineFin, PlaceFin;
        bool Reglee;
        friend bool operator==(const Periode&, const Periode&) = default;
    };

    void AjouterPeriode(uint32_t AEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin,
                        bool AReglee) override
    {
        Appels.push_back(AEleve);
        if (Refuses.count(AEleve) != 0)
            throw std::runtime_error("période refusée");
        Ajouts.push_back({AEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, AReglee});
        TypeAbsenceEleve a;
        a.NumeroEleve = AEleve;
        a.SemaineDebut = ASemaineDebut;
        a.PlaceDebut = APlaceDebut;
        a.SemaineFin = ASemaineFin;
        a.PlaceFin = APlaceFin;
        a.Reglee = AReglee;
        FBase->XiAbsenceEleve()->CreerCS(a);
    }
    // Removes every absence of the student.
    void SupprimerPeriode(uint32_t AEleve, uint32_t, uint32_t, uint32_t, uint32_t) override
    {
        Appels.push_back(AEleve);
        ++Suppressions;
        if (Refuses.count(AEleve) != 0)
            throw std::runtime_error("période refusée");
        for (uint32_t n : FBase->XiAbsenceEleve()->NumerosArticlesDEleveNumero(AEleve))
            FBase->XiAbsenceEleve()->DetruireCS(n);
    }

    std::set<uint32_t> Refuses;
    // The students of every call, in order; the periods added.
    std::vector<uint32_t> Appels;
    std::vector<Periode> Ajouts;
    int32_t Suppressions = 0;

private:
    TBaseXiOV* FBase;
};

} // namespace orv::test
