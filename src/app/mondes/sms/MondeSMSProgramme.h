#pragma once
// TMondeSMSProgramme: the world of the SMS writing and sending dialog over the open base. The SMS
// templates, their service calls and the right to edit them are the template displays' world's
// (handed in); the merge tags' context, the main establishment's national number and the display
// engine's current display are read here; the merged SMS leave through the program's SMS job
// (TEnvoiSMS_OV over ContexteEnvoiSMSProgramme) and an absence's counter of SMS sent is changed
// through the absence service. It also carries the mail-merge dialog of SMS that opens the
// writing dialog on a run (DialogueSMS). Its family (CreerMondeSMS) makes it when a base has
// opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "app/mondes/sms/ModelesSMSRelayes.h"
#include "mail/publipostage/ActionPublipostage.h"
#include "screens/messagerie/sms/MondeSMS.h"

namespace orv {

struct IMondeModelesMessages;
class TParametresUtilisateur;

class TMondeSMSProgramme : public TModelesSMSRelayes<THoteEcranProgramme<IMondeSMS>>
{
public:
    // The three arguments outlive this object.
    TMondeSMSProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, IMondeModelesMessages& AModeles);
    ~TMondeSMSProgramme() override;
    TMondeSMSProgramme(const TMondeSMSProgramme&) = delete;
    TMondeSMSProgramme& operator=(const TMondeSMSProgramme&) = delete;

    // The dialog the SMS runs of the mail merges open (the writing dialog on the run).
    IDialoguePublipostage& DialogueSMS() { return FDialogue; }
    // The connected user may send SMS and the command applies to the current display over the
    // user's display weeks (EstEnvoiSMSDisponible).
    bool EnvoiSMSDisponible(bool AVerifierDonnees, bool AAvecParents);

    // ---- IMondeSMS
    bool DroitModeles() override;
    TContexteRubriques ContexteRubriques() override;
    QString NumeroEtablissementPrincipal() override;
    QString IdentifiantAffichage(int32_t ANiveau) override;
    TResultatEnvoiSMS EnvoyerSMS(const TDemandeEnvoiSMS& ADemande) override;
    std::optional<uint32_t> CompteurSMSAbsence(uint32_t AAbsence) override;
    TStatut ModifierCompteurSMSAbsence(uint32_t AAbsence, uint32_t ACompteur) override;

private:
    // Opens the writing dialog on the run (a run of the OV mail merge only).
    class TDialogue : public IDialoguePublipostage
    {
    public:
        explicit TDialogue(IMondeSMS& AMonde) : FMonde(AMonde) {}
        bool Ouvrir(TInfosPublipostage& AInfos) override;

    private:
        IMondeSMS& FMonde;
    };

    TParametresUtilisateur& FParametres;
    IMondeModelesMessages& FModeles;
    TDialogue FDialogue{*this};
};

} // namespace orv
