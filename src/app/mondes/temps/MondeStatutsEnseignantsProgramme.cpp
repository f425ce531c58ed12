/*
 * Serves the page of teacher statuses and the apprenticeship option with one world that asks for
 * the open base at each call. Two ways of meeting a missing base coexist: simple reads test the
 * pointer and give an empty list, null or false, while the rules on statuses go through
 * BaseDuMonde, which raises. The rules themselves are free functions of the namespace orv; the
 * methods here supply the base and the dialogs, then pass on the outcome.
 */
#include "app/mondes/temps/MondesParametresTempsProgramme.h"

#include "business/calendriers/Calendriers.h"
#include "business/parcours/BaseCourante.h"
#include "business/parcours/Messages.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/securite/MondeStatutsEnseignants.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "services/referentiel/InterfacesParametres.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

class TMondeStatutsEnseignantsProgramme final : public IMondeStatutsEnseignants
{
public:
    explicit TMondeStatutsEnseignantsProgramme(std::function<TBaseXiOV*()> ABase) : FBase(std::move(ABase)) {}
    bool AdministrateurProfil() const override
    {
        const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
        // No rights service means no administrator, so the answer needs no open base to be given.
        return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    }
    bool ModificationAutorisee() const override { return ModeAcces() == ModeAccesModification; }
    bool ActivationCFA() const override
    {
        const TBaseXiOV* base = FBase();
        // False stands both for an option switched off and for a configuration that cannot be
        // read.
        return base && base->ParametresConfiguration() && base->ParametresConfiguration()->FActivationCFA;
    }
    TStatut ModifierActivationCFA(bool AActive) override
    {
        // The base is fetched inside the lambda, so the lookup of the service and the change both
        // run under StatutDeAppel. Success is reported after the service call has returned, not
        // before.
        return StatutDeAppel(MsgEchecSansRaison(), [&] {
            const TBaseXiOV* base = FBase();
            IPtr<IServiceParametresConfiguration> service =
                base ? DonnerServiceOV<IServiceParametresConfiguration>(base->ListeProxies()) : IPtr<IServiceParametresConfiguration>();
            // This one test covers a missing base and a missing service, which give the same
            // message.
            if (!service)
                return TStatut::Echec(QStringLiteral("Aucune base n'est ouverte."));
            service->ModifierActivationCFA(AActive);
            return TStatut::Succes();
        });
    }

    std::vector<TypeStatutProfesseur> Statuts() const override
    {
        // The statuses follow the order of the table's numbers; no sort is made here. Without a
        // base or a table the list is empty.
        std::vector<TypeStatutProfesseur> statuts;
        const TBaseXiOV* base = FBase();
        TXiStatutProfesseur* table = base ? base->XiStatutProfesseur() : nullptr;
        if (!table)
            return statuts;
        for (uint32_t n : table->NumerosArticles()) {
            // A fresh record for each number, so that nothing of the previous status remains in
            // it; a number that cannot be read is left out.
            TypeStatutProfesseur s;
            if (table->TryGet(n, s))
                statuts.push_back(s);
        }
        return statuts;
    }
    bool NomModifiable(uint32_t AStatut) const override
    {
        const TBaseXiOV* base = FBase();
        // Answers no when the table is absent, so the name is not offered for editing without a
        // status behind it.
        return base && base->XiStatutProfesseur() && base->XiStatutProfesseur()->EstModifiable(AStatut);
    }
    // Raises without an open base, through BaseDuMonde, instead of giving an empty text that could
    // pass for a status without coefficient.
    QString TexteCoefficient(uint32_t AStatut) const override { return TexteCoefficientStatut(BaseDuMonde(), AStatut); }
    uint32_t StatutDeNom(const QString& ANom) const override { return NumeroStatutDeNom(BaseDuMonde(), ANom); }
    TStatut CreerStatut(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3) override
    {
        // The screen lists the statuses again: it needs the outcome, not the new number.
        return orv::CreerStatut(BaseDuMonde(), ANom, AQuotite, AT1, AT3).Statut();
    }
    // The orv:: prefix reaches the free function. The bare name would find this method, which
    // takes no base, and the call would not compile.
    TStatut ModifierNomStatut(uint32_t AStatut, const QString& ANom) override { return orv::ModifierNomStatut(BaseDuMonde(), AStatut, ANom); }
    TStatut ModifierChampStatut(uint32_t AStatut, TypeChampStatut AChamp, int32_t AValeur) override
    {
        // AChamp chooses which number of the status AValeur replaces, so one method serves several
        // columns of the page.
        return orv::ModifierChampStatut(BaseDuMonde(), AStatut, AChamp, AValeur);
    }
    TStatut ModifierDomainesStatuts(const std::vector<uint32_t>& AStatuts, const TypeDomaine& AAjouter,
                                    const TypeDomaine& AEnlever) override
    {
        // The domain to add comes before the one to remove. Both have the same type, so the
        // compiler would not notice if they were swapped.
        return ModifierDomaineApplicationStatuts(BaseDuMonde(), AStatuts, AAjouter, AEnlever);
    }
    TStatut DefinirStatutParDefaut(uint32_t AStatut) override { return orv::DefinirStatutParDefaut(BaseDuMonde(), AStatut); }
    bool SupprimerStatutsAvecConfirmation(const std::vector<uint32_t>& AStatuts) override
    {
        // The confirmation is asked through the application's dialogs inside the rule, so the page
        // need not ask first.
        return orv::SupprimerStatutsAvecConfirmation(BaseDuMonde(), DonnerDialoguesApplication(), AStatuts);
    }

    const TParametresStatutProfesseur* ParametresStatut() const override
    {
        const TBaseXiOV* base = FBase();
        // Null between bases; the object belongs to the base, so the page must not keep it after
        // the base closes.
        return base ? base->ParametresStatutProfesseur() : nullptr;
    }
    IPtr<IServiceParametresStatutProfesseur> ServiceParametresStatut() override
    {
        const TBaseXiOV* base = FBase();
        // An empty pointer between bases, to be tested before a change is sent.
        return base ? DonnerServiceOV<IServiceParametresStatutProfesseur>(base->ListeProxies())
                    : IPtr<IServiceParametresStatutProfesseur>();
    }

    TDateTime PremierLundi() const override
    {
        const TBaseXiOV* base = FBase();
        // Without time parameters this is a default-constructed TDateTime, not a real Monday.
        return base && base->ParametresTemps() ? base->ParametresTemps()->PremiereDate() : TDateTime();
    }
    bool SemainesCalendaires() const override
    {
        // The settings are looked up from the base at each call, because this world outlasts the
        // base and its user. Null settings count as no choice of calendar weeks.
        const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(FBase());
        return parametres && parametres->AfficherSemainesCalendaires();
    }
    QString TexteSemaineAvecDates(uint32_t ASemaine) const override
    {
        return orv::TexteSemaineAvecDates(BaseDuMonde(), ASemaine);
    }

    void Alerter(const QString& AMessage) override
    {
        (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
    QString Traduire(QStringView ACle) const override { return Txt_(ACle); }

private:
    // The base the world was opened over; without one the statuses' rules raise as they do when
    // no base is open.
    TBaseXiOV& BaseDuMonde() const
    {
        // The function itself is tested before its answer: calling an empty std::function would
        // throw std::bad_function_call instead of the exception that tells of a missing base.
        TBaseXiOV* base = FBase ? FBase() : nullptr;
        if (!base)
            throw EExceptionAucuneBaseOuverte(MsgAucuneBaseOuverte);
        // The reference is valid while this base stays open; use it within the call and do not
        // store it.
        return *base;
    }

    std::function<TBaseXiOV*()> FBase;
};

} // namespace

// ABase is stored, not called, so this can run before a base is open. It must stay callable for
// the world's whole life, along with what it captures.
Possede<IMondeStatutsEnseignants> CreerMondeStatutsEnseignantsProgramme(std::function<TBaseXiOV*()> ABase)
{
    return FairePossede<TMondeStatutsEnseignantsProgramme>(std::move(ABase));
}

} // namespace orv
