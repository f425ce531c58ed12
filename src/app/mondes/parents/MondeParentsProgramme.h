#pragma once
// TMondeParentsProgramme: what the parents of a student (identification, form, view, tab) ask,
// answered over the open base: the students list's selection, the parents and their ties, the
// candidates of a typed name and the names known, the reference lists and their pickers, the
// changes through the parents' and ties' services with the service's reason of a refusal, the
// user's extracted parents, his rights to send SMS and letters, and the modal form and
// identification dialog. The answers all identity screens share are the teachers' world's, the
// host's (access, refresh, beep, boxes) THoteEcranProgramme's.
//
//   TMondeParentsProgramme monde(*base);
//   TFicheAffichageInfosEleveResp onglet(parent, monde);
//
// Threads: the user-interface thread only.

#include "app/mondes/identite/MondeIdentiteCommuneProgramme.h"
#include "app/mondes/identite/MondeListeEditionProgramme.h"
#include "screens/personnes/parents/MondeParents.h"

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

class TMondeParentsProgramme : public TMondeIdentiteCommuneProgramme<IMondeParents>
{
public:
    // ABase and AParametres (the user's display weeks; none: no weeks) outlive the world.
    explicit TMondeParentsProgramme(TBaseXiOV& ABase, TParametresUtilisateur* AParametres = nullptr);

    void MettreAJourLignesSelection() override { FCommun.MettreAJourLignesSelection(); }

    bool DroitSMS() override;
    bool DroitCourrier() override;
    std::vector<uint32_t> ElevesSelectionnes() override;
    bool LireResponsable(uint32_t ANumero, TypeResponsable& AResponsable) override;
    bool LireRelation(uint32_t ANumero, TypeRelationEleveResponsable& ARelation) override;
    std::vector<uint32_t> RelationsEleve(uint32_t AEleve) override;
    std::vector<uint32_t> ElevesDeResponsable(uint32_t AResponsable) override;
    QString NomEleve(uint32_t AEleve) override;
    std::vector<uint32_t> CandidatsResponsables(const TypeResponsable& ATape, uint32_t AAutre) override;
    QStringList NomsConnus() override;
    TListeReferences ListeParent(TypeReferenceParent AListe) override;
    QString LibelleParent(TypeReferenceParent AListe, uint32_t ANumero) override;
    bool ChoisirReference(TypeReferenceParent AListe, uint32_t& ANumero) override;
    TStatutOu<uint32_t> CreerResponsable(TypeResponsable& AResponsable) override;
    TStatut ModifierResponsable(uint32_t ANumero, TypeResponsable& AResponsable) override;
    TStatutOu<uint32_t> CreerRelation(TypeRelationEleveResponsable& ARelation) override;
    TStatut ModifierRelation(uint32_t ANumero, TypeRelationEleveResponsable& ARelation) override;
    TStatut SupprimerRelation(uint32_t ANumero) override;
    TStatut SupprimerRelations(const std::vector<uint32_t>& ARelations) override;
    TStatut ModifierSMSResponsables(const std::vector<uint32_t>& AResponsables, bool AValeur) override;
    TStatut ModifierDestinataireResponsables(const std::vector<uint32_t>& AResponsables, bool AValeur) override;
    void ExtraireResponsable(uint32_t ANumero) override;
    // Yes without asking when the connected user chose not to confirm.
    bool Confirmer(const QString& AQuestion) override;
    void PublipostageResponsable(TypePublipostageIdentite AGenre, uint32_t AResponsable) override;
    void SaisirResponsable(const TypeDemandeSaisieResponsable& ADemande) override;
    uint32_t IdentifierResponsable(const TypeResponsable& ATape, uint32_t AAutre) override;

private:
    TBaseXiOV& FBase;
    TMondeListeEditionProgramme FListes;
};

} // namespace orv
