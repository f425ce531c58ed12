#include "printing/rapport/CibleMailImprimanteOV.h"

#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/moteur/Rapport.h"
#include "printing/rapport/GestionnaireEmailRessource.h"
#include "printing/rapport/OptionsEmailOV.h"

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
    const auto restaurer = qScopeGuard([&] {
        rapport.LibererPages();
        rapport.SetCibleRapport(cible, type);
    });
    rapport.SetCibleRapport(this, TypeCibleRapport::impCibleMail);
    rapport.LibererPages();
    rapport.GenererPages();
    rapport.ValiderGenerationPage();
    std::set<uint32_t> vues;
    for (int32_t page = 1; page <= rapport.NumeroDernierePage(); ++page) {
        uint32_t ressource = 0;
        TypeGenreRessourceGrilleImp genre{};
        if (!RessourceDePage(page, ressource, genre))
            continue;
        const bool premiere = vues.insert(ressource).second;
        QBuffer flux;
        flux.open(QIODevice::WriteOnly);
        rapport.AffecterPageDansStreamImage(uint32_t(page), flux, AVersionImprimable);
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
    TCibleRapportPDF pdf(rapport, FImprimantes, FDialogues);
    const TOptionsEmailOV& options = OptionsEmailOV();
    pdf.OptionsPDF().RenduImage.Assign(options.RenduImage);
    pdf.OptionsPDF().PDFModifiable = options.PDFModifiable;
    pdf.OptionsPDF().PDFImprimable = options.PDFImprimable;
    pdf.OptionsPDF().UnDocumentParRessource = true;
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
    if (options.ApercuDansEditeur || (options.Documents & impTypeMHTML))
        GenererImagesPages(AGestionnaire, !options.ApercuDansEditeur);
    if (options.Documents & impTypePDF)
        AttacherPDF(AGestionnaire);
}

} // namespace orv
