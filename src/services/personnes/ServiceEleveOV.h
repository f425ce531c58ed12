#pragma once
// TServiceEleve: the students of the timetable base and their memberships. The screens and the
// importers create, change and delete students through it, and put them into classes, TD,
// options, groups and other resources by periods of the school year.
//
//   IPtr<IServiceEleve> s = DonnerServiceEleve(base->ListeProxies());
//   uint32_t e = 0, p = 0;
//   s->Creer("Martin", "Léa", date, true, e);       // login "MARTIN"-like: the surname without blanks
//   s->InsererDansLaRessource(e, classe6A, 0, p);    // a period from the year's start, open
//
// Record operations (ServiceEleveOV.cpp): every setter checks the right first; the unique keys
// (national number, identifiers, connection login) are looked up among the other students; a
// password is never logged. Deletion runs in one transaction, all or nothing.
//
// Memberships (AppartenancesEleve.cpp, DatesAppartenance.cpp): the periods of one student in
// one resource never overlap and two touching periods are merged; the links between parts that
// follow the students are asked of the resource service. Whether two resources' courses clash
// is a test handed in (DefinirTestConflitCours); none clash without it.
// Threads: the user-interface thread, one call at a time.
//
// The data services of the timetable base:
// **The student and parent services** (`services/personnes`): `TServiceEleve` writes the student
// records (`ServiceEleveOV.cpp`) and the memberships (`AppartenancesEleve.cpp`, the date changes in
// `DatesAppartenance.cpp`, the arithmetic of periods in `PeriodesAppartenance.h`: 0 is an open
// bound, both dates are included). `TServiceResponsable` and `TServiceRelationEleveResponsable`
// keep the parents and their ties; `CreerServicesPersonnes` creates the three after the resource
// services. **Decisions:** a new entry or exit date that would make a period share a day with
// another period of the same student in that resource is refused
// (`TResultatBaseModificationImpossible`) before anything changes; `ANumeroCree` of an insertion is
// 0 when an existing period was extended or moved back; the array operations follow the shape of
// `services/base` (one enclosing transaction under `OOT_AnnulerSiErreur`). Whether two resources'
// courses clash is a test handed in (`DefinirTestConflitCours`) until course editing hands its own,
// none clash without it; whether two resources share another student is read from the memberships.
// Passwords are drawn by `TCustomCodage::GetRandomString` at the publication's length (8 when it
// sets none) and never logged. The deletion of a student or a parent calls the family, letter, SMS,
// absence and tie services it finds in the list; a service the list does not hold is a step left
// out. `IServiceEleve`, `IServiceResponsable`, the sent letters' and SMS' and the templates'
// interfaces gained their remaining operations with bodies that report them absent, so the
// stand-ins of other tests keep compiling; the absence service's interface is the one of
// `data/acces/ServicesAbsences.h` (the dated grid includes it from there).

#include "data/acces/ServicesEleves.h"
#include "services/base/ServiceOV.h"

#include <functional>
#include <vector>

namespace orv {

struct TypeEleve;
struct TypeRelationRessourceEleve;

// Whether the placed courses of the two resources clash.
using TypeTestConflitCours = std::function<bool(uint32_t ARessource1, uint32_t ARessource2)>;

class TServiceEleve : public TServiceOV, public virtual IServiceEleve
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceEleve)

    void DefinirTestConflitCours(TypeTestConflitCours ATest) { FConflitCours = std::move(ATest); }

    // Creation and deletion.
    void Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroEleve) override;
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauEleves, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

    // Plain setters.
    void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) override;
    IPtr<IResultat> ModifierCiviliteTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroCivilite,
                                            TypeOptionOperationTableau AOption) override;
    void ModifierNom(uint32_t ANumeroEleve, const QString& ANom) override;
    void ModifierNomJF(uint32_t ANumeroEleve, const QString& ANom) override;
    void ModifierPrenom(uint32_t ANumeroEleve, const QString& APrenom) override;
    void ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) override;
    void ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) override;
    IPtr<IResultat> ModifierLieuTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroLieu,
                                        TypeOptionOperationTableau AOption) override;
    void ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
    IPtr<IResultat> ModifierPaysTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroPays,
                                        TypeOptionOperationTableau AOption) override;
    void ModifierSexe(uint32_t ANumeroEleve, bool ASexe) override;
    IPtr<IResultat> ModifierSexeTableau(const TTableauNumeros& ATableauEleves, bool ASexe,
                                        TypeOptionOperationTableau AOption) override;
    void ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus) override;
    void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) override;
    IPtr<IResultat> ModifierRedoublantTableau(const TTableauNumeros& ATableauEleves, bool ARedoublant,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) override;
    IPtr<IResultat> ModifierModaliteAdmissionTableau(const TTableauNumeros& ATableauEleves,
                                                     uint32_t ANumeroModaliteAdmission,
                                                     TypeOptionOperationTableau AOption) override;
    void ModifierEmail(uint32_t ANumeroEleve, const QString& AEmail) override;
    void ModifierAdresse1(uint32_t ANumeroEleve, const QString& AAdresse1) override;
    void ModifierAdresse2(uint32_t ANumeroEleve, const QString& AAdresse2) override;
    void ModifierAdresse3(uint32_t ANumeroEleve, const QString& AAdresse3) override;
    void ModifierAdresse4(uint32_t ANumeroEleve, const QString& AAdresse4) override;
    void ModifierCodePostal(uint32_t ANumeroEleve, const QString& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) override;
    IPtr<IResultat> ModifierVilleTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroVille,
                                         TypeOptionOperationTableau AOption) override;
    void ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
    void ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince) override;
    void ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& ATelephone) override;
    void ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& ATelephone) override;
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AIndicatif) override;
    IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& ATableauEleves,
                                                              const QString& AIndicatif,
                                                              TypeOptionOperationTableau AOption) override;
    void ModifierProprio(uint32_t ANumeroEleve, uint32_t ANumeroCopieUtilisateur) override;
    IPtr<IResultat> ModifierProprioTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroCopieUtilisateur,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) override;
    IPtr<IResultat> ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const TTableauNumeros& ATableauEleves,
                                                                       bool ADestinataireEnvoiInfo,
                                                                       TypeOptionOperationTableau AOption) override;
    void ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) override;
    IPtr<IResultat> ModifierPublicationTableau(const TTableauNumeros& ATableauEleves, bool AEstPublie,
                                               TypeOptionOperationTableau AOption) override;

    // Setters with a rule of their own.
    IPtr<IResultat> ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational) override;
    IPtr<IResultat> ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) override;
    IPtr<IResultat> ModifierReceptionSMSTableau(const TTableauNumeros& ATableauEleves, bool AAvecReceptionSMS,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AIdentifiant) override;
    IPtr<IResultat> EffacerIdentifiantTableau(const TTableauNumeros& ATableauEleves,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierIdentifiantCAS(uint32_t ANumeroEleve, const QString& AIdentifiantCAS) override;
    IPtr<IResultat> EffacerIdentifiantCASTableau(const TTableauNumeros& ATableauEleves,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const QString& AIdentifiant) override;
    IPtr<IResultat> EffacerIdentifiantConnexionTableau(const TTableauNumeros& ATableauEleves,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierMotDePasse(uint32_t ANumeroEleve, const QString& AMotDePasse) override;
    IPtr<IResultat> ModifierMotDePasseDuTableau(const TTableauNumeros& ATableauEleves, const QString& AMotDePasse,
                                                TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> GenererAutomatiquementMotDePasseTableau(const TTableauNumeros& ATableau, uint32_t ANbCaracteres,
                                                            TypeOptionOperationTableau AOption) override;

    // Memberships.
    void InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, TDateTime ADateEntree,
                                uint32_t& ANumeroCree) override;
    IPtr<IResultat> InsererTableauDansLaRessource(const TTableauNumeros& ATableauEleves, uint32_t ANumeroRessource,
                                                  TDateTime ADateEntree, TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> InsererTableauDansTableauRessource(const TTableauNumeros& ATableauEleves,
                                                       const TTableauNumeros& ATableauRessources, TDateTime ADateEntree,
                                                       TypeOptionOperationTableau AOption) override;
    void ModifierDateEntreeDansLaPromoEleve(uint32_t ANoRelationRessourceEleve, TDateTime ADate) override;
    IPtr<IResultat> ModifierDateEntreeDansTableauPromoEleve(const TTableauNumeros& ATableauRelRessourcesEleves,
                                                            TDateTime ADate, TypeOptionOperationTableau AOption) override;
    void ModifierDateSortieDansLaPromoEleve(uint32_t ANoRelationRessourceEleve, TDateTime ADate) override;
    IPtr<IResultat> ModifierDateSortieDansTableauPromoEleve(const TTableauNumeros& ATableauRelRessourcesEleves,
                                                            TDateTime ADate, TypeOptionOperationTableau AOption) override;
    void SupprimerPromotionsAffecteesHorsDate(TDateTime ADateDebut, TDateTime ADateFin) override;
    IPtr<IResultat> ModifierPromotionsTableau(const TTableauNumeros& ATableauEleves, TDateTime ADateChangement,
                                              const TTableauNumeros& ATabPromosAAjouterSurAnnee,
                                              const TTableauNumeros& ATabPromosASupprimerSurAnnee,
                                              const TTableauNumeros& ATabPromosEntree,
                                              const TTableauNumeros& ATabPromosSortie,
                                              TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool ASupprimerLiensAuto,
                                         TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> RetirerTableauDeLaRessource(const TTableauNumeros& ATableauEleves, uint32_t ANumeroRessource,
                                                TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> RetirerTableauDuTableauRessources(const TTableauNumeros& ATableauEleves,
                                                      const TTableauNumeros& ATableauRessources,
                                                      TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> SupprimerTableauRelationsRessourceEleve(const TTableauNumeros& ATableauRelationsRessourceEleve,
                                                            TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    // Record operations.
    // The right ModificationDeEleve, then the change on a copy of the record, written when it
    // answers true.
    void ModifierEleve(uint32_t ANumeroEleve, const std::function<bool(TypeEleve&)>& AChanger);
    // The same without a check of the right (the caller made it).
    void EcrireEleve(uint32_t ANumeroEleve, const std::function<bool(TypeEleve&)>& AChanger);
    IPtr<IResultat> TableauEleves(const TTableauNumeros& ANumeros, TypeOptionOperationTableau AOption,
                                  const std::function<void(uint32_t)>& AElement);
    // The shortest password accepted: the publication's length, 8 when it sets none.
    int32_t LongueurMotDePasse() const;

    // Memberships.
    // Whether the student may belong to the target over [AEntree, ASortie]; ANecessaires
    // receives the resources the target must be linked to.
    bool TesterConflit(uint32_t ANumeroEleve, uint32_t ACible, TDateTime AEntree, TDateTime ASortie,
                       std::vector<uint32_t>& ANecessaires);
    bool EnConflit(uint32_t ACible, uint32_t AAutre);
    void VerifierDansAnnee(TDateTime ADate, bool AModification) const;
    void LierNecessaires(uint32_t ARessource, const std::vector<uint32_t>& ANecessaires);
    // Withdraws one period: weakens or removes the links that only that student kept, then
    // deletes the period.
    void RetirerPeriode(uint32_t APeriode, bool ASupprimerLiensAuto);
    // Steps 1 and 2 of the withdrawal; AEleveExclu 0 counts every student.
    void AjusterLiens(const TypeRelationRessourceEleve& APeriode, uint32_t AEleveExclu, bool ASupprimerLiensAuto);
    void RecalculerLiens(uint32_t APeriode);
    bool AutresElevesEnCommun(uint32_t ARessource1, uint32_t ARessource2, uint32_t AEleveExclu);
    void ChangerBorne(uint32_t APeriode, TDateTime ADate, bool AEntree);
    // Step 2 of ModifierPromotionsTableau for one student.
    IPtr<IResultat> SortirALaDate(uint32_t ANumeroEleve, TDateTime ADate, const TTableauNumeros& ARessources,
                                  TypeOptionOperationTableau AOption);
    IPtr<IResultat> AjouterSurAnnee(uint32_t ANumeroEleve, const TTableauNumeros& ARessources,
                                    TypeOptionOperationTableau AOption);
    // The resources of the array in which the student has a period of their kind, ascending.
    std::vector<uint32_t> RessourcesDeLEleve(uint32_t ANumeroEleve, const TTableauNumeros& ARessources);

    TypeTestConflitCours FConflitCours;
};

} // namespace orv
