#pragma once
// IMondeStatutsEnseignants: what the apprenticeship-centre page (teacher statuses, their quotas
// and worked weeks, the T1 cycle and the overtime thresholds) needs of the session around it:
// the connected user's rights, the module's switch, the statuses with the teacher-quota rules
// that create, change and delete them, the statuses' block of the base and its service, the
// year's first Monday for the week editor and the message box. The page is handed one: the
// program's works on the open base; tests hand a fake (MondeStatutsEnseignantsEssai.h).
//
// The operations answer a TStatut carrying the service's reason; none raises.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"
#include "rules/ressources/StatutsProfesseur.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace orv {

class TParametresStatutProfesseur;
struct IServiceParametresStatutProfesseur;
struct TypeDomaine;
struct TypeStatutProfesseur;

class IMondeStatutsEnseignants
{
public:
    virtual ~IMondeStatutsEnseignants() = default;

    // ---- rights and the module
    virtual bool AdministrateurProfil() const = 0;
    virtual bool ModificationAutorisee() const = 0;
    virtual bool ActivationCFA() const = 0;
    virtual TStatut ModifierActivationCFA(bool AActive) = 0;

    // ---- the statuses, in the table's order
    virtual std::vector<TypeStatutProfesseur> Statuts() const = 0;
    // False for a built-in status (its name stays).
    virtual bool NomModifiable(uint32_t AStatut) const = 0;
    // The status coefficient × 100 with two decimals.
    virtual QString TexteCoefficient(uint32_t AStatut) const = 0;
    // The status of that name (case ignored), 0 when none.
    virtual uint32_t StatutDeNom(const QString& ANom) const = 0;
    virtual TStatut CreerStatut(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3) = 0;
    virtual TStatut ModifierNomStatut(uint32_t AStatut, const QString& ANom) = 0;
    virtual TStatut ModifierChampStatut(uint32_t AStatut, TypeChampStatut AChamp, int32_t AValeur) = 0;
    virtual TStatut ModifierDomainesStatuts(const std::vector<uint32_t>& AStatuts, const TypeDomaine& AAjouter,
                                            const TypeDomaine& AEnlever) = 0;
    virtual TStatut DefinirStatutParDefaut(uint32_t AStatut) = 0;
    // The rules' deletion with its question; true when something was deleted.
    virtual bool SupprimerStatutsAvecConfirmation(const std::vector<uint32_t>& AStatuts) = 0;

    // ---- the statuses' block (nil without an open base)
    virtual const TParametresStatutProfesseur* ParametresStatut() const = 0;
    virtual IPtr<IServiceParametresStatutProfesseur> ServiceParametresStatut() = 0;

    // ---- the year
    virtual TDateTime PremierLundi() const = 0;
    virtual bool SemainesCalendaires() const = 0;
    virtual QString TexteSemaineAvecDates(uint32_t ASemaine) const = 0;

    virtual void Alerter(const QString& AMessage) = 0;
    virtual QString Traduire(QStringView ACle) const = 0;
};

// The weekly contribution that the weeks worked and the flat-rate T2 do not add up to the
// quota (all in stored hundredths of an hour): shown in red.
bool ApportHebdomadaireIncoherent(const TypeStatutProfesseur& AStatut);

} // namespace orv
