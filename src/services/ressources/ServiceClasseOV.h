#pragma once
// TServiceClasse: the class service. Besides the shared resource operations it switches a
// class's links between parts according to students (making the links between parts that share
// students obligatory, or every link inside the class optional), does the same for the links
// between classes, and removes a teacher's preferred classes.
//
//   IPtr<IResultat> r = DonnerServiceClasse(liste)->ModifierLiensSelonEleves(classe, true);
//   // r: nil, or the refusal of a resource that is not a class (returned, not raised)

#include "business/services/ServicesRessources.h"
#include "services/ressources/ServiceRessourceOV.h"

namespace orv {

class TServiceClasse : public TServiceRessource, public virtual IServiceClasse
{
public:
    using TServiceRessource::TServiceRessource;
    ORV_INTERFACES(TServiceRessource, IServiceClasse)

    void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override;
    IPtr<IResultat> ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) override;
    IPtr<IResultat> ModifierLiensSelonElevesDuTableau(const TTableauNumeros& ATableauClasses, bool ALiensSelonEleves,
                                                      TypeOptionOperationTableau AOption) override;
    void ModifierLiensAutresClasses(bool ALiensSelonEleves) override;
    // ANumeroRessource: a teacher, who loses every preferred class.
    void SupprimerDiplomePreferentiel(uint32_t ANumeroRessource) override;

protected:
    void DefinirProxies() override;

private:
    // The link between the two parts (either way) turns obligatory when they share students.
    void RendreObligatoireSiElevesCommuns(uint32_t A, uint32_t B);
};

} // namespace orv
