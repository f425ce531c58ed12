#pragma once
// IServiceAbsenceEleve: the students' absence service of the open base, as its callers use it:
// the dated grid adds and removes periods, the student service deletes a student's absences, the
// template services clear the letter and SMS templates the absences name. The absence service
// registers it; an operation it does not write reports itself absent.
//
//   if (IPtr<IServiceAbsenceEleve> s = ServiceRecense<IServiceAbsenceEleve>(liste))
//       s->SupprimerTableau(absences, TypeOptionOperationTableau::OOT_AnnulerSiErreur);

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/ServicesOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <cstdint>
#include <vector>

namespace orv {

struct IServiceAbsenceEleve : virtual IInterface
{
    ORV_INTERFACE("{5B8E2F41-7C36-4D9A-A0E5-1F94C7B3D862}")
    virtual void AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                                uint32_t APlaceFin, bool AReglee) = 0;
    virtual void SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                                  uint32_t APlaceFin) = 0;

    using TNumeros = std::vector<uint32_t>;
    virtual IPtr<IResultat> SupprimerTableau(const TNumeros& /*ATableauAbsences*/, TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "SupprimerTableau");
    }
    // The template the absences name for the student (for his parents); 0 clears it.
    virtual IPtr<IResultat> ModifierLettreTypeEleveTableau(const TNumeros& /*ATableauAbsences*/, uint32_t /*ANumero*/,
                                                           TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierLettreTypeEleveTableau");
    }
    virtual IPtr<IResultat> ModifierLettreTypeResponsableTableau(const TNumeros& /*ATableauAbsences*/,
                                                                 uint32_t /*ANumero*/,
                                                                 TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierLettreTypeResponsableTableau");
    }
    virtual IPtr<IResultat> ModifierSMSTypeEleveTableau(const TNumeros& /*ATableauAbsences*/, uint32_t /*ANumero*/,
                                                        TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierSMSTypeEleveTableau");
    }
    virtual IPtr<IResultat> ModifierSMSTypeResponsableTableau(const TNumeros& /*ATableauAbsences*/, uint32_t /*ANumero*/,
                                                              TypeOptionOperationTableau /*AOption*/)
    {
        OperationServiceAbsente("IServiceAbsenceEleve", "ModifierSMSTypeResponsableTableau");
    }
};

} // namespace orv
