#pragma once
// A family service for the tests of the consistency runs: it answers the relations it is told to
// delete with the behaviour it is given (success, a refusal, an account), and notes the call.

#include "business/testing/ServicesEssai.h"
#include "domain/matieres/ServiceFamille.h"

namespace orv::test {

class TServiceFamilleEssai : public TComportementServiceEssai, public virtual IServiceFamille
{
public:
    ORV_INTERFACES(TComportementServiceEssai, IServiceFamille)
    void Creer(const TypeGenresFamilles&, const QString&, uint32_t&) override {}
    void ModifierNom(uint32_t, const QString&) override {}
    void AjouterGenre(uint32_t, TypeGenreFamilles) override {}
    IPtr<IResultat> SupprimerTableauRelationsFamille(const TNumeros& ARelations, TOption AOption) override
    {
        return Repondre(Appel("SupprimerTableauRelationsFamille", ARelations, AOption));
    }
};

} // namespace orv::test
