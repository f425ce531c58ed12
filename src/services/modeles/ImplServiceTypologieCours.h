#pragma once
// TServiceTypologieCours: the course-type service. It names no user operation and checks no
// functional right. The type named "Aucun" stands for no type: a type of that name in any case
// keeps its name and call rule, and the type named exactly "Aucun" is never deleted; a type
// still in use is refused as a cancellation. A name another type holds (case ignored) is refused
// as a duplicate (TResultatBaseCleDejaTenue), at creation and at renaming.
//
//   (void)CreerPartage<TServiceTypologieCours>(liste, netBase, base);
//
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesOV.h"
#include "services/base/ServiceOV.h"

namespace orv {

class TXiTypologieCours;

class TServiceTypologieCours : public TServiceOV, public virtual IServiceTypologieCours
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceTypologieCours)

    void Creer(const QString& ANom, uint32_t& ANumero) override;
    void ModifierNom(uint32_t ANumeroTypologieCours, const QString& ANom) override;
    void ModifierDuree(uint32_t ANumeroTypologieCours, int32_t ADuree) override;
    void ModifierCouleur(uint32_t ANumeroTypologieCours, int32_t ACouleur) override;
    void ModifierAppelObligatoire(uint32_t ANumeroTypologieCours,
                                  TypeAppelObligTypologieCours AAppelObligatoire) override;
    IPtr<IResultat> ModifierAppelObligatoireTableau(const std::vector<uint32_t>& ATableauTypologieCours,
                                                    TypeAppelObligTypologieCours AAppelObligatoire,
                                                    TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroTypologieCours) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauTypologieCours,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    TXiTypologieCours* Types() const;
};

} // namespace orv
