/*
 * Turns a printed report into the documents attached to each resource's mail: page pictures, PDF
 * files and calendars. AttacherDocuments reads the mail options and runs the needed producers one
 * after another, each filing its results in the TGestionnaireEmailRessource under a resource
 * number. The picture and PDF producers borrow the report: they install a target, generate the
 * pages again, then put back the target that was there. RessourceDePage, supplied by a derived
 * class, links a page to its resource, whereas the calendars start from the pairs of
 * EntreesEtRessources and need no page.
 */
#include "printing/rapport/CibleMailImprimanteOV.h"

#include "business/parcours/GardeCurseur.h"
#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/rapport/GestionnaireEmailRessource.h"
#include "printing/rapport/OptionsEmailOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QBuffer>
#include <QScopeGuard>

#include <set>

namespace orv {

TCibleMailImprimanteOV::TCibleMailImprimanteOV(TRapport& ARapport, IImprimanteCourante& AImprimante, TBaseXiOV& ABase,
                                               IEnvoiCourrielsImp* AEnvoi, const IImprimantes& AImprimantes,
                                               IDialoguesCible& ADialogues)
    : TCibleRapportMailImprimante(ARapport, AImprimante, FairePossede<TOptionsEmailOV>(AImprimante)), FBase(ABase),
      FEnvoi(AEnvoi), FImprimantes(AImprimantes), FDialogues(ADialogues)
{
}

TOptionsEmailOV& TCibleMailImprimanteOV::OptionsEmailOV() const
{
    // The unchecked cast holds because the constructor gives the base class a TOptionsEmailOV.
    // Options of another type there would make this cast undefined.
    return static_cast<TOptionsEmailOV&>(Options());
}

QString TCibleMailImprimanteOV::MsgEnvoiIndisponible()
{
    return QStringLiteral("L'envoi d'e-mails n'est pas encore disponible dans cette version d'Orvanel.");
}

QString TCibleMailImprimanteOV::MsgAucunCourrier()
{
    return QStringLiteral("Aucun courrier n'a été envoyé.");
}

QString TCibleMailImprimanteOV::RenvoisHTMLPage(int32_t, uint32_t, bool)
{
    return {};
}

void TCibleMailImprimanteOV::GenererImagesPages(TGestionnaireEmailRessource& AGestionnaire, bool AVersionImprimable)
{
    TRapport& rapport = Rapport();
    TCibleRapport* cible = rapport.CibleRapport();
    const TypeCibleRapport type = rapport.GetTypeCibleRapport();
    // Set up before the target changes, so an exception during generation also restores the
    // report. The pages go first, so that none made for this target is left when the previous one
    // returns.
    const auto restaurer = qScopeGuard([&] {
        rapport.LibererPages();
        rapport.SetCibleRapport(cible, type);
    });
    rapport.SetCibleRapport(this, TypeCibleRapport::impCibleMail);
    rapport.LibererPages();
    rapport.GenererPages();
    rapport.ValiderGenerationPage();
    std::set<uint32_t> vues;
    // Page numbers start at 1 and the last one is included. A page without a resource is skipped
    // and leaves no picture.
    for (int32_t page = 1; page <= rapport.NumeroDernierePage(); ++page) {
        uint32_t ressource = 0;
        TypeGenreRessourceGrilleImp genre{};
        if (!RessourceDePage(page, ressource, genre))
            continue;
        // True on the first page met for a resource: if pages 1 and 2 belong to resource 12 and
        // page 3 to 15, the values are true, false, true.
        const bool premiere = vues.insert(ressource).second;
        QBuffer flux;
        flux.open(QIODevice::WriteOnly);
        rapport.AffecterPageDansStreamImage(uint32_t(page), flux, AVersionImprimable);
        // The last field is DansLeCorps: the printable version is attached as a file, the other is
        // shown inside the mail body.
        AGestionnaire.AjouterPiece(ressource, {QStringLiteral("Page%1.png").arg(page), QStringLiteral("image/png"),
                                               flux.data(), !AVersionImprimable});
        const QString renvois = RenvoisHTMLPage(page, ressource, premiere);
        if (!renvois.isEmpty())
            AGestionnaire.AjouterCorps(ressource, renvois);
    }
}

void TCibleMailImprimanteOV::AttacherPDF(TGestionnaireEmailRessource& AGestionnaire)
{
    TRapport& rapport = Rapport();
    TCibleRapport* cible = rapport.CibleRapport();
    const TypeCibleRapport type = rapport.GetTypeCibleRapport();
    // The plain PDF target, not TCibleRapportPDFOV, so no folder is written back to the common
    // print options.
    TCibleRapportPDF pdf(rapport, FImprimantes, FDialogues);
    const TOptionsEmailOV& options = OptionsEmailOV();
    pdf.OptionsPDF().RenduImage.Assign(options.RenduImage);
    pdf.OptionsPDF().PDFModifiable = options.PDFModifiable;
    pdf.OptionsPDF().PDFImprimable = options.PDFImprimable;
    // The loop below relies on this: it files a whole document under the resource of its first
    // page.
    pdf.OptionsPDF().UnDocumentParRessource = true;
    // Declared after pdf and therefore run before pdf is destroyed, so the report does not keep a
    // pointer to a dead target.
    const auto restaurer = qScopeGuard([&] {
        pdf.LibererPDF();
        rapport.LibererPages();
        rapport.SetCibleRapport(cible, type);
    });
    rapport.SetCibleRapport(&pdf, TypeCibleRapport::impCiblePDF);
    rapport.LibererPages();
    rapport.GenererPages();
    rapport.ValiderGenerationPage();
    pdf.InitPDF(false);
    const TListeDocuments& documents = pdf.ListeDocuments();
    for (int32_t d = 0; d < documents.Count(); ++d) {
        const TDocument& document = *documents.GetDocument(d);
        // Must precede the read of Pages()[0], which needs at least one page.
        if (document.Pages().Count() == 0)
            continue;
        uint32_t ressource = 0;
        TypeGenreRessourceGrilleImp genre{};
        if (!RessourceDePage(document.Pages()[0].FNumeroPage, ressource, genre))
            continue;
        QBuffer flux;
        flux.open(QIODevice::WriteOnly);
        if (pdf.GenererUnDocumentPDF(document, &flux))
            AGestionnaire.AjouterPiece(ressource, {document.NomEnAscii() + QStringLiteral(".pdf"),
                                                   QStringLiteral("application/pdf"), flux.data(), false});
    }
}

void TCibleMailImprimanteOV::AttacherDocuments(TGestionnaireEmailRessource& AGestionnaire)
{
    const TOptionsEmailOV& options = OptionsEmailOV();
    // The preview wins when both are asked for: a single pass runs with AVersionImprimable false,
    // and the pictures go in the body. With impTypeMHTML alone the printable version is attached.
    if (options.ApercuDansEditeur || (options.Documents & impTypeMHTML))
        GenererImagesPages(AGestionnaire, !options.ApercuDansEditeur);
    if (options.Documents & impTypePDF)
        AttacherPDF(AGestionnaire);
    if (options.Documents & impTypeICAL)
        AttacherICAL(AGestionnaire);
}

void TCibleMailImprimanteOV::AttacherICAL(TGestionnaireEmailRessource& AGestionnaire)
{
    const std::vector<std::pair<uint32_t, uint32_t>> entrees = EntreesEtRessources();
    if (entrees.empty())
        return;
    // The calendar target writes its folder back into these options, which are the mail's own.
    TOptionsImpressionCommunOV communes;
    // Sets no target on the report, so CreerExportIcal sees the report's current target type when
    // it decides whether to skip empty calendars.
    TCibleRapportICALOV ical(Rapport(), FDialogues, communes, TypeLibellesAffichage{});
    // Must come before InitIcal: CreerExportIcal passes this choice to the writer when it makes
    // it.
    ical.OptionsICAL().GestionFuseauHoraire = OptionsEmailOV().GestionFuseauHoraire;
    // The calendars read the printed ranks in the relation table's current order: the order the
    // print ranks its rows in.
    TXiRelationRessources& relations = *FBase.XiRelationRessources();
    const TGardeCurseur garde{relations._Courant()};
    relations._Courant()->AccederAuPremier(relations.FIndexParGenre1TrisNom1Genre2EtNom2);
    ical.InitIcal();
    const auto liberer = qScopeGuard([&] { ical.LibererIcal(); });
    for (const auto& [entree, ressource] : entrees) {
        QStringList flux;
        // Each call exports a single entry, so each resource gets its own file. An empty calendar
        // adds no attachment.
        if (!ical.GenererUnDocumentICAL({entree}, flux) || flux.isEmpty())
            continue;
        AGestionnaire.AjouterPiece(ressource, {QStringLiteral("Calendrier%1.ics").arg(ressource), QStringLiteral("text/calendar"),
                                               flux.join(QString()).toUtf8(), false});
    }
}

} // namespace orv
