#pragma once
// TServiceProfesseur: the teacher service. Besides the shared resource operations it changes a
// teacher's identity and contact fields, password, service quota with its split into T1, T2 and
// T3 hours, weekly quotas, limits of working days, preferred classes and the reception of SMS
// and e-mail.
//
//   IPtr<IServiceProfesseur> p = DonnerServiceProfesseur(base->ListeProxies());
//   p->ModifierQuotiteService(prof, 180000);   // T1, T2, T3 and the weekly quotas follow
//
// The quota split and the weekly quotas are in ServiceProfesseurQuotites.cpp, the rest in
// ServiceProfesseurOV.cpp. Threads: the user-interface thread, one call at a time.

#include "business/services/ServicesRessources.h"
#include "services/ressources/ServiceRessourceOV.h"

namespace orv {

struct TypeRessource;
struct TypeStatutProfesseur;

// The split of a service quota into T1, T2 and T3 hours under a statute; pure, so that the
// formulas are tested on their own. A mulDiv that cannot be computed (zero divisor) gives 0.
struct TypeRepartitionQuotite
{
    int32_t T1 = 0;
    int32_t T2 = 0;
    int32_t T3 = 0;
};
// AValeurT2: ValeurT2 of the statute; AT2Theorique: ValeurT2Theorique of the statute for a T1.
TypeRepartitionQuotite RepartirSelonService(int32_t AService, int32_t AFT3Min, const TypeStatutProfesseur& AStatut,
                                            int32_t AValeurT2, const std::function<int32_t(int32_t)>& AT2Theorique);
TypeRepartitionQuotite RepartirSelonT3(int32_t AService, int32_t AT3, const TypeStatutProfesseur& AStatut,
                                       int32_t AValeurT2, const std::function<int32_t(int32_t)>& AT2Theorique);

class TServiceProfesseur : public TServiceRessource, public virtual IServiceProfesseur
{
public:
    using TServiceRessource::TServiceRessource;
    ORV_INTERFACES(TServiceRessource, IServiceProfesseur)

    // Quota values above it are refused.
    static constexpr int32_t QuotiteMaximum = 50000000;

    void Creer(const QString& ACode, const QString& ANom, const QString& APrenom, int32_t AApportAnnuel,
               uint32_t& ANumeroCree) override;
    void CreerHomonyme(const QString& ACode, const QString& ANom, const QString& APrenom, int32_t AApportAnnuel,
                       uint32_t& ANumeroCree) override;
    void AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
    IPtr<IResultat> AffecterMatieresEnseigneesPourTableau(const TTableauNumeros& ATableauProfesseurs,
                                                          TypeOptionOperationTableau AOption) override;
    void ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) override;
    IPtr<IResultat> ModifierCiviliteDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroCivilite,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierMotDePasse(uint32_t ANumeroRessource, const QString& AMotDePasse) override;
    IPtr<IResultat> ModifierMotDePasseDuTableau(const TTableauNumeros& ATableauRessources, const QString& AMotDePasse,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierPrenom(uint32_t ANumeroRessource, const QString& APrenom) override;
    void ModifierEmail(uint32_t ANumeroRessource, const QString& AEmail) override;
    void ModifierNomJF(uint32_t ANumeroRessource, const QString& ANom) override;
    void ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) override;
    void ModifierAdresse1(uint32_t ANumeroRessource, const QString& AAdresse) override;
    void ModifierAdresse2(uint32_t ANumeroRessource, const QString& AAdresse) override;
    void ModifierAdresse3(uint32_t ANumeroRessource, const QString& AAdresse) override;
    void ModifierAdresse4(uint32_t ANumeroRessource, const QString& AAdresse) override;
    void ModifierCodePostal(uint32_t ANumeroRessource, const QString& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) override;
    void ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays) override;
    void ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince) override;
    void ModifierTelephonePortable(uint32_t ANumeroRessource, const QString& ATelephonePortable) override;
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource, const QString& AIndicatifPortable) override;
    IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& ATableauRessources,
                                                              const QString& AIndicatif,
                                                              TypeOptionOperationTableau AOption) override;
    void ModifierTelephoneFixe(uint32_t ANumeroRessource, const QString& ATelephoneFixe) override;
    IPtr<IResultat> ModifierApportAnnuelDuTableau(const TTableauNumeros& ATableauRessources, int32_t AQuotite,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) override;
    void ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) override;
    void ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) override;
    void ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) override;
    void ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) override;
    void ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo) override;
    void ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) override;
    void ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) override;
    void ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) override;
    void ModifierQuotiteHebdomadaire(uint32_t ANumeroRessource, uint32_t AQuotite,
                                     const TypeDomaine& ADomaineFiltre) override;
    void AffecterQuotites(uint32_t ANumeroRessource, uint32_t AQuotiteService) override;
    void EnleverQuotites(uint32_t ANumeroRessource) override;
    void ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
    IPtr<IResultat> ModifierJoursParAnMaximumTableau(const TTableauNumeros& ATableau, int32_t AValeur,
                                                     TypeOptionOperationTableau AOption) override;
    void ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
    IPtr<IResultat> ModifierJoursParSemaineMaximumTableau(const TTableauNumeros& ATableau, int32_t AValeur,
                                                          TypeOptionOperationTableau AOption) override;
    void ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
    IPtr<IResultat> ModifierDemiJoursParSemaineMaximumTableau(const TTableauNumeros& ATableau, int32_t AValeur,
                                                              TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> AjouterDiplomePreferentielTableau(const TTableauNumeros& ATableau, uint32_t ANumeroDiplome,
                                                      TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> GenererAutomatiquementMotDePasseTableau(const TTableauNumeros& ATableau, uint32_t ANbCarcateres,
                                                            TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) override;
    IPtr<IResultat> ModifierReceptionSMSTableau(const TTableauNumeros& ATableauRessources, bool AAvecReceptionSMS,
                                                TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> ModifierReceptionEMAIL(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL) override;
    IPtr<IResultat> ModifierReceptionEMAILTableau(const TTableauNumeros& ATableauRessources, bool AAvecReceptionEMAIL,
                                                  TypeOptionOperationTableau AOption) override;
    IPtr<IResultat> SupprimerDiplomePreferentielTableau(const TTableauNumeros& ATableau, uint32_t ANumeroDiplome,
                                                        TypeOptionOperationTableau AOption) override;
    void SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome) override;

protected:
    void DefinirProxies() override;

private:
    // The shape of a teacher's field setter: the right to change teachers, the article may be
    // changed, it is a teacher; AChanger answers whether it changed something to write.
    void ModifierProfesseur(uint32_t ANumeroRessource, const std::function<bool(TypeRessource&)>& AChanger);
    // A quota value above QuotiteMaximum is refused.
    static void VerifierQuotite(int64_t AValeur);
    void ModifierPreference(uint32_t AProfesseur, uint32_t ADiplome, bool AAjout);
    // Nil, or the refusal (returned, not raised) of enabling a reception without its address.
    IPtr<IResultat> ModifierReception(uint32_t ANumeroRessource, bool AValeur, bool ASMS);
    // Runs the single operation per element; a returned refusal counts as the element's failure.
    IPtr<IResultat> TableauAvecResultat(const TTableauNumeros& ANumeros, TypeOptionOperationTableau AOption,
                                        const std::function<IPtr<IResultat>(uint32_t)>& AElement);
    bool ModeCFA() const;
    // The teacher's quota article, created when missing.
    uint32_t ArticleQuotites(uint32_t ANumeroProfesseur);
};

} // namespace orv
