#pragma once
// IMondeSMS: what the SMS writing and sending dialog asks of the program beside the host: the
// SMS templates and their service calls (IModelesSMS), the connected user's right to edit them,
// the context of the merge tags, the main establishment's national number, the identifiers of
// the current display, the sending of the merged SMS through the gateway, and the counter of SMS
// sent about an absence. The program answers it over the open base (app/mondes/sms); tests with
// TMondeSMSEssai (testing/).
//
// Threads: the user-interface thread only.

#include "mail/rubriques/RubriquesMessageOV.h"
#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"
#include "screens/messagerie/modeles/ModelesSMS.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class TDestinataire;
class TInfosPublipostage;

// One sending: the recipients with a valid number in the merge's order, the text (empty when
// each takes its own template's), and the category and label the records name.
struct TDemandeEnvoiSMS
{
    TInfosPublipostage* Publipostage = nullptr;
    std::vector<TDestinataire*> Destinataires;
    QString Texte;
    bool ModelesPropres = false;
    QString Categorie;
    QString Libelle;
};

struct TResultatEnvoiSMS
{
    bool Succes = false;
    // The SMS the gateway accepted.
    int32_t NombreEnvoyes = 0;
    // For each recipient of the request, in its order: the gateway accepted its SMS. A sending
    // that fails partway still carries those that left, which the absences they reached count.
    std::vector<bool> Acceptes;
};

struct IMondeSMS : IHoteEcran, IModelesSMS
{
    // The connected user may create, change and delete letter and SMS templates.
    virtual bool DroitModeles() = 0;
    virtual TContexteRubriques ContexteRubriques() = 0;
    // The main establishment's national number, as stored.
    virtual QString NumeroEtablissementPrincipal() = 0;
    // The identifier of the current display at a level (1 the tab, 2 the display).
    virtual QString IdentifiantAffichage(int32_t ANiveau) = 0;

    // Merges every recipient into SMS, sends them and records them; the refusals are told by the
    // sending itself, and the answer says which recipients' SMS the gateway accepted.
    virtual TResultatEnvoiSMS EnvoyerSMS(const TDemandeEnvoiSMS& ADemande) = 0;

    // The counter of SMS sent about an absence; none when the absence does not exist.
    virtual std::optional<uint32_t> CompteurSMSAbsence(uint32_t AAbsence) = 0;
    virtual TStatut ModifierCompteurSMSAbsence(uint32_t AAbsence, uint32_t ACompteur) = 0;
};

// The absence's counter of SMS sent raised by one when the absence exists.
TStatut IncrementerCompteurSMSAbsence(IMondeSMS& AMonde, uint32_t AAbsence);

} // namespace orv
