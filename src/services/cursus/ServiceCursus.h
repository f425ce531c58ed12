#pragma once
// TServiceCursus: cursus (a named, coded set of subjects that classes follow) and the modules
// put into them.
//
//   IPtr<IServiceCursus> s = DonnerServiceCursus(base->ListeProxies());
//   uint32_t licence = 0, relation = 0;
//   s->Creer("Licence 1", "L1", licence);
//   s->AjouterModule(licence, tronc, relation);   // refused when a subject or a label text clashes
//
// A module goes into a cursus only when none of its subjects is already brought by the cursus
// (directly or by another of its modules) and none of its elective label texts is already used
// there; the checks come before anything is written. A duplicate takes the first free copy name
// with the same code, the modules, the subjects and the families. A cursus that a resource
// follows or a course is linked to is not deleted. The subject-in-cursus and family services are
// looked up at each call; without a family service the families are left out. Rights are
// checked at every call.
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesCursus.h"
#include "services/base/ServiceOV.h"

namespace orv {

class TServiceCursus : public TServiceOV, public virtual IServiceCursus
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceCursus)

    void Creer(const QString& ALibelle, const QString& ACode, uint32_t& ANumeroCree) override;
    void AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) override;
    IPtr<IResultat> AjouterModules(uint32_t ANumeroCursus, const TTableauNumeros& ATableauModules,
                                   TOption AOption) override;
    IPtr<IResultat> AjouterModulesPourTableau(const TTableauNumeros& ATableauCursus,
                                              const TTableauNumeros& ATableauModules, TOption AOption) override;
    void Dupliquer(uint32_t ANumeroCursusADupliquer, uint32_t& ANumeroCree) override;
    IPtr<IResultat> DupliquerTableau(const TTableauNumeros& ATableauCursus, TTableauNumeros& ACursusCrees,
                                     TOption AOption) override;
    void ModifierLibelle(uint32_t ANumeroCursus, const QString& ALibelle) override;
    void ModifierCode(uint32_t ANumeroCursus, const QString& ACode) override;
    void ModifierProprio(uint32_t ANumeroCursus, uint32_t ANumeroCopieUtilisateur) override;
    IPtr<IResultat> ModifierProprioTableau(const TTableauNumeros& ATableauCursus, uint32_t ANumeroCopieUtilisateur,
                                           TOption AOption) override;
    void Supprimer(uint32_t ANumeroCursus) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauCursus, TOption AOption) override;
    void EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) override;
    IPtr<IResultat> EnleverTableauModules(uint32_t ANumeroCursus, const TTableauNumeros& ATableauModules,
                                          TOption AOption) override;
    IPtr<IResultat> Enlever(const TTableauNumeros& ATableauCursus, const TTableauNumeros& ATableauModules,
                            const TTableauNumeros& ATableauMatieresCursus, const TTableauNumeros& ATableauLibelles,
                            TOption AOption) override;

protected:
    void DefinirProxies() override;

private:
    // Refuses the module when it brings a subject the cursus already has (directly or by
    // another module) or an elective label text the cursus already uses.
    void VerifierModuleSansConflit(uint32_t ANumeroCursus, uint32_t ANumeroModule) const;
};

} // namespace orv
