#pragma once
// TCibleMailImprimanteOV: the program's e-mail target, in the least form the timetable mailing
// needs: its e-mail options (TOptionsEmailOV), the resource a printed page belongs to (each kind
// of printout says), the footnotes shown beside a page picture, and the documents attached to
// each resource's mail (body pictures, PDF); the mails are built per resource and recipient
// (TGestionnaireEmailRessource) and sent by the mail floor's sender, handed in. Without a sender
// (this edition) nothing is sent and the user is told that mailing is not in this version.
//
//   TCibleMailImprimanteOVEmploi mail(rapport, imprimante, base, &envoi, imprimantes, dialogues);
//   mail.SetOptionsImprimante(cibleImprimante.OptionsImprimante());
//
// Threads: the user-interface thread only.

#include "printing/cibles/CibleRapportMailImprimante.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

class IDialoguesCible;
class IEnvoiCourrielsImp;
class IImprimantes;
class TBaseXiOV;
class TGestionnaireEmailRessource;
class TOptionsEmailOV;

class TCibleMailImprimanteOV : public TCibleRapportMailImprimante
{
public:
    // The base, the sender (null: mailing is not in this version), the printers and the file
    // dialogs outlive the target.
    TCibleMailImprimanteOV(TRapport& ARapport, IImprimanteCourante& AImprimante, TBaseXiOV& ABase,
                           IEnvoiCourrielsImp* AEnvoi, const IImprimantes& AImprimantes, IDialoguesCible& ADialogues);

    TOptionsEmailOV& OptionsEmailOV() const;

    // The footnotes shown with a page's picture in the mail body; none here.
    virtual QString RenvoisHTMLPage(int32_t ANumeroPage, uint32_t ARessource, bool APremierePageRessource);
    // The resource a printed page belongs to and its genre; false when the page has none.
    virtual bool RessourceDePage(int32_t ANumeroPage, uint32_t& ARessource, TypeGenreRessourceGrilleImp& AGenre) = 0;
    // Generates the pages on this target and gives each resource the pictures of its pages, with
    // their footnotes, for the mail body.
    virtual void GenererImagesPages(TGestionnaireEmailRessource& AGestionnaire, bool AVersionImprimable);
    // The entries of the printed resources about to be mailed (ranks, student numbers) with their
    // resource numbers; none here.
    virtual std::vector<std::pair<uint32_t, uint32_t>> EntreesEtRessources() const { return {}; }
    // Every document the options ask for: body pictures, PDF, iCalendar.
    void AttacherDocuments(TGestionnaireEmailRessource& AGestionnaire);

    // "L'envoi d'e-mails n'est pas encore disponible dans cette version d'Orvanel."
    static QString MsgEnvoiIndisponible();
    static QString MsgAucunCourrier();

protected:
    TBaseXiOV& Base() const { return FBase; }
    IEnvoiCourrielsImp* Envoi() const { return FEnvoi; }
    // One PDF per resource, written through a PDF target with the mail's page format and
    // protection.
    void AttacherPDF(TGestionnaireEmailRessource& AGestionnaire);
    // One calendar per resource, written through an iCalendar target with the mail's time zone
    // choice.
    void AttacherICAL(TGestionnaireEmailRessource& AGestionnaire);

private:
    TBaseXiOV& FBase;
    IEnvoiCourrielsImp* FEnvoi;
    const IImprimantes& FImprimantes;
    IDialoguesCible& FDialogues;
};

} // namespace orv
