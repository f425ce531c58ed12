#pragma once
// TServiceMatiere: the subjects of the base, field by field or over an array, their creation
// with their incompatibility with themselves, and their deletion with what hangs on them.
//
//   IPtr<IServiceMatiere> s = DonnerServiceMatiere(base->ListeProxies());
//   uint32_t m = 0;
//   s->Creer("MAT", "Mathématiques", m);   // and Maths incompatible with itself
//   s->Supprimer(m);                       // programme associations, incompatibilities,
//                                          // sub-families and resource links go with it
//
// Every operation checks its right first (creation, modification or deletion of subjects). The
// setters open no transaction of their own; the code, label and long name write nothing when the
// value is already there. The array operations open no enclosing transaction. The programme,
// incompatibility, family and resource services are taken from the base's service list at each
// call; a step whose records exist and whose service the list does not hold refuses the deletion.
// Threads: the user-interface thread, one call at a time.

#include "services/base/ServiceOV.h"
#include "storage/cursus/ServiceMatiere.h"

namespace orv {

class TServiceMatiere : public TServiceOV, public virtual IServiceMatiere
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceMatiere)

    // Creation in one transaction; the subjects of room booking and of a subject to be given
    // later get no incompatibility with themselves.
    void Creer(const QString& ACode, const QString& ALibelle, uint32_t& ANumeroCree);
    uint32_t Creer(const QString& ALibelle, const QString& ACodeMatiere) override;

    void ModifierChampsImportation(uint32_t ANumeroMatiere, const QString& ACode, const QString& ALibelle,
                                   const QString& ALibelleLong, uint32_t AMaxHeuresJour, uint32_t AMaxHeuresHebdo,
                                   const QString& AIdentifiant) override;
    void ModifierCode(uint32_t ANumeroMatiere, const QString& ACode) override;
    void ModifierLibelle(uint32_t ANumeroMatiere, const QString& ALibelle) override;
    void ModifierNomComplet(uint32_t ANumeroMatiere, const QString& ANomComplet) override;
    void ModifierIdentifiant(uint32_t ANumeroMatiere, const QString& AIdentifiant) override;
    void ModifierCoeff(uint32_t ANumeroMatiere, uint32_t ACoeff) override;
    IPtr<IResultat> ModifierMHJDuTableau(const TNumeros& ATableauMatieres, uint32_t AMaxHeuresJour, TOption AOption) override;
    IPtr<IResultat> ModifierMHHDuTableau(const TNumeros& ATableauMatieres, uint32_t AMaxHeuresHebdo, TOption AOption) override;
    void ModifierMaxHeuresJour(uint32_t ANumeroMatiere, uint32_t AMaxHeuresJour) override;
    void ModifierMaxHeuresHebdo(uint32_t ANumeroMatiere, uint32_t AMaxHeuresHebdo) override;
    void ModifierCouleur(uint32_t ANumeroMatiere, int32_t ACouleur) override;
    IPtr<IResultat> ModifierCouleurTableau(const TNumeros& ATableauMatieres, int32_t ACouleur, TOption AOption) override;
    void ModifierPublication(uint32_t ANumeroMatiere, bool AEstPublie) override;
    IPtr<IResultat> ModifierPublicationTableau(const TNumeros& ATableauMatieres, bool AEstPublie, TOption AOption) override;
    void ModifierNonImprimable(uint32_t ANumeroMatiere, bool ANonImprimable) override;
    void ModifierProprio(uint32_t ANumeroMatiere, uint32_t ANumeroCopieUtilisateur) override;
    IPtr<IResultat> ModifierProprioTableau(const TNumeros& ATableauMatieres, uint32_t ANumeroCopieUtilisateur,
                                           TOption AOption) override;
    IPtr<IResultat> EffacerIdentifiantTableau(const TNumeros& ATableauMatieres, TOption AOption) override;
    IPtr<IResultat> Supprimer(uint32_t ANumeroMatiere) override;
    IPtr<IResultat> SupprimerTableau(const TNumeros& ATableauMatieres, TOption AOption) override;

protected:
    void DefinirProxies() override;
};

} // namespace orv
