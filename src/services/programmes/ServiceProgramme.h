#pragma once
// TServiceProgramme and TServiceProgrammeContenu: teaching programmes and their ordered contents.
// A programme belongs to a resource; its contents are numbered from 1 (NoOrdre), renumbered when
// one is deleted; a programme may be associated with teaching services, each association being
// the rows (one per class or part, one per teacher) that share one ident, the lowest one free.
//
//   std::vector<uint32_t> crees;
//   DonnerServiceProgrammeContenu(liste)->CreerXNouveaux(programme, 3, "Séance", crees);
//   // "Séance (1)", "Séance (2)", "Séance (3)", orders following the programme's last one
//
// No functional right is checked. A content whose name is in use is skipped by CreerXNouveaux
// for the next number; any other refusal ends the call with it, the contents created before it
// kept and returned.
// Threads: the user-interface thread, one call at a time.
//
// The data services of the timetable base:
// **The programme services** (`services/programmes`): `TServiceProgramme`,
// `TServiceProgrammeContenu` and `TServiceDocumentJoint` are created by `CreerServicesProgrammes`
// beside the resource services, which reach them by GUID. Their refusals raise; the document
// operations that answer a result answer none on success. A document's file goes through the base's
// external-files service (kind 1, "<teacher's ident>\<name>"); a teacher protected against the
// connected user is refused. **Decisions:** `CreerXNouveaux` checks the programme first, skips only
// the names in use (the next number is tried) and ends on any other refusal, the contents made so
// far returned in ascending order; every change runs in a transaction of its own even where none is
// required, so that it is undone whole when it fails.

#include "business/programmes/ServicesProgrammes.h"
#include "services/base/ServiceOV.h"

namespace orv {

class TServiceProgrammeContenu : public TServiceOV, public virtual IServiceProgrammeContenu
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceProgrammeContenu)

    void Creer(uint32_t ANumeroProgramme, const QString& ANom, uint32_t& ANumeroCree) override;
    void CreerXNouveaux(uint32_t ANumeroProgramme, int32_t ANombre, const QString& ATexte,
                        std::vector<uint32_t>& ANumerosCrees) override;
    void ModifierNom(uint32_t ANumeroProgrammeContenu, const QString& ANomProgrammeContenu) override;
    void ModifierDescription(uint32_t ANumeroProgrammeContenu, const QString& ADescriptionProgrammeContenu) override;
    void ModifierNoOrdre(uint32_t ANumeroProgrammeContenu, int32_t ANoOrdreProgrammeContenu,
                         bool AAvecInversion) override;
    void ModifierNbSeance(uint32_t ANumeroProgrammeContenu, int32_t ANbSeanceProgrammeContenu) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammeContenus,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override { EnregistrerServiceLocal(IServiceProgrammeContenu::IID); }

private:
    void Supprimer(uint32_t ANumeroProgrammeContenu);
};

class TServiceProgramme : public TServiceOV, public virtual IServiceProgramme
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceProgramme)

    void Creer(uint32_t ANumeroRessource, const QString& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroProgramme, const QString& ANomProgramme) override;
    void ModifierDeploiement(uint32_t ANumeroProgramme, bool AEstDeploye) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammes,
                                     TypeOptionOperationTableau AOption) override;
    void AssocierUnService(uint32_t ANumeroProgramme, const std::vector<uint32_t>& ATableauRessource,
                           const std::vector<uint32_t>& ATableauProf, uint32_t ANumeroMatiere) override;
    void EnleverLeServiceAssocie(uint32_t ANumeroProgramme) override;
    void EnleverLeServiceAssocieI(uint32_t AIdentRPR) override;

    // The lowest association ident no row carries, from 1.
    uint32_t IdentAssociationLibre() const;

protected:
    void DefinirProxies() override { EnregistrerServiceLocal(IServiceProgramme::IID); }

private:
    void Supprimer(uint32_t ANumeroProgramme);
};

} // namespace orv
