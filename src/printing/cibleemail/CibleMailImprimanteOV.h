#pragma once
// TCibleMailImprimanteOV: the program's e-mail target: its e-mail options (TOptionsEmailOV), the
// resource a printed page belongs to (each kind of printout says), the caption under a page's
// image, and the documents of each resource's mails: the pages as PNG images for the body and for
// the printable MHTML version, one PDF document per resource, one iCalendar file per resource.
// The mails are built per resource and kind of recipient (TGestionnaireEmailRessource) and sent
// by the mail floor's sender, handed in. Without a sender nothing is sent and the user is told
// that mailing is not available. The report's target is switched for each preparation step and
// always set back to this one.
//
//   TCibleMailImprimanteOVEmploi mail(rapport, imprimante, base, &envoi, imprimantes, dialogues);
//   mail.SetCarnetAdresses(carnet);
//   mail.SetOptionsImprimante(cibleImprimante.OptionsImprimante());
//
// Threads: the user-interface thread; the page pictures alone are drawn and encoded on the
// threads of a TFabriqueImagesPages, from copies of the pages.

#include "printing/cibleemail/FabriqueImagesPages.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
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
    // The base, the sender (null: mailing is not available), the printers and the file dialogs
    // outlive the target.
    TCibleMailImprimanteOV(TRapport& ARapport, IImprimanteCourante& AImprimante, TBaseXiOV& ABase,
                           IEnvoiCourrielsImp* AEnvoi, const IImprimantes& AImprimantes, IDialoguesCible& ADialogues);

    TOptionsEmailOV& OptionsEmailOV() const;
    // The address book the other addresses are looked up in (address → name); empty until set.
    void SetCarnetAdresses(std::map<QString, QString> ACarnet) { FCarnet = std::move(ACarnet); }
    const std::map<QString, QString>& CarnetAdresses() const { return FCarnet; }
    // The threads the page pictures are made on, and how many pages ahead; one per core until set.
    void SetLimitesImagesPages(const TypeLimitesImagesPages& ALimites) { FLimitesImages = ALimites; }
    const TypeLimitesImagesPages& LimitesImagesPages() const { return FLimitesImages; }

    // The name the documents of a resource are made from: its display name (a student's name),
    // without characters beyond ASCII nor ?*,"~/\<>:|, spaces made "_"; empty for other kinds.
    virtual QString NomFichierRessource(uint32_t ANumeroRessource, TypeGenreRessourceGrilleImp AGenre) const;
    // The caption under a page's image in the mail body; none here.
    virtual QString LegendePage(int32_t ANumeroPage, uint32_t ARessource, bool APremierePageRessource);
    // The resource a printed page belongs to and its genre; false when the page has none.
    virtual bool RessourceDePage(int32_t ANumeroPage, uint32_t& ARessource, TypeGenreRessourceGrilleImp& AGenre) = 0;
    // The genre of the printed resources (a student's for the students' timetables).
    virtual TypeGenreRessourceGrilleImp GenreImp() const = 0;
    // Whether a preparation step may run (0 body images, 1 printable images, 2 PDF); all here.
    virtual bool EtapeAutorisee(int32_t AEtape) const;
    // One PDF document per resource, handed to the manager through the fabric, behind the page
    // pictures given to it before; true when one was made.
    virtual bool AjouterPiecesJointesPDF(TGestionnaireEmailRessource& AGestionnaire, TFabriqueImagesPages& AFabrique);
    // Generates the pages on the screen target and gives each resource the images of its pages,
    // for the body or for the printable version, in page order. The pictures are drawn and
    // encoded by the fabric's threads, and handed to the manager as the fabric hands them back:
    // the report's pages may be freed and the next ones laid out meanwhile. Everything else (the
    // base, the report, the captions) is read on the calling thread. The user's interruption is
    // looked at between two pages.
    virtual void AjouterImagesPages(TGestionnaireEmailRessource& AGestionnaire, bool AVersionImprimable,
                                    TFabriqueImagesPages& AFabrique);
    // The same on a fabric of the target's limits, every picture handed over on return.
    void AjouterImagesPages(TGestionnaireEmailRessource& AGestionnaire, bool AVersionImprimable);
    // The entries of the printed resources about to be mailed (ranks, student numbers) with their
    // resource numbers and genres; none here.
    virtual std::vector<std::pair<uint32_t, uint32_t>> EntreesEtRessources() const { return {}; }
    // Every document the options ask for, on one fabric: the pictures of a step are still being
    // encoded while the next step is laid out. True when something was prepared.
    bool PreparerDocuments(TGestionnaireEmailRessource& AGestionnaire);

    // "L'envoi d'e-mails n'est pas encore disponible dans cette version d'Orvanel."
    static QString MsgEnvoiIndisponible();
    static QString MsgAucunCourrier();

protected:
    // The numbering of a mailing laid out a group at a time (one resource's pages): the pages the
    // groups before took in each step, so that the pages' names run on as over the whole
    // printout; whether the group is the printout's last; whether its pages are only counted (a
    // resource without a mail of the kind being sent).
    struct TNumerotationGroupes
    {
        int32_t PagesCorps = 0;
        int32_t PagesImprimables = 0;
        bool DernierGroupe = false;
        bool PagesSeulementComptees = false;
    };
    // Set while a mailing is laid out group by group; unset: the whole printout at once.
    std::optional<TNumerotationGroupes> FGroupes;
    // Every document the options ask for of the resources the report prints now (one group), on
    // the fabric, the calendars behind the pictures: handed to the manager in order.
    void PreparerDocumentsGroupe(TGestionnaireEmailRessource& AGestionnaire, TFabriqueImagesPages& AFabrique);
    // The page is the last of the whole printout.
    bool EstDernierePageDuTout(int32_t ANumeroPage) const;

    TBaseXiOV& Base() const { return FBase; }
    IEnvoiCourrielsImp* Envoi() const { return FEnvoi; }
    // One calendar per resource, written through an iCalendar target with the mail's time zone
    // choice; true when one was added.
    // Through the fabric when one is given, behind what was given to it.
    bool AjouterPiecesJointesICal(TGestionnaireEmailRessource& AGestionnaire, TFabriqueImagesPages* AFabrique = nullptr);

private:
    TBaseXiOV& FBase;
    IEnvoiCourrielsImp* FEnvoi;
    const IImprimantes& FImprimantes;
    IDialoguesCible& FDialogues;
    std::map<QString, QString> FCarnet;
    TypeLimitesImagesPages FLimitesImages;
};

} // namespace orv
