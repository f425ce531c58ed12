/*
 * Turns a report's pages into PDF files. Lancer settles the folder and base name, generates the
 * pages if there are none, then passes each document to GenererUnDocumentPDF, which takes the
 * writer through BeginDoc, DessinerPage and EndDoc. One writer serves the whole job, from InitPDF
 * to LibererPDF, so its file name is set again before each document. A document that cannot be
 * written is noted and the job goes on, whereas an interruption releases the writer and the pages
 * and is rethrown. Names taken and failures noted belong to one job and are cleared when the next
 * starts.
 */
#include "printing/cibles/CibleRapportPDF.h"

#include "printing/cibles/DialoguesCible.h"
#include "printing/cibles/Messages.h"
#include "printing/cibles/PDFSarvex.h"

#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/ListeDocuments.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/PageEnregistree.h"

#include "controls/composants/DialogueFichiers.h"
#include "core/outils/Chaines.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace orv {

namespace {

const QString TypePdf = QStringLiteral("pdf");

} // namespace

// The base class receives a TOptionsCiblePDF, which is what makes the unchecked cast in OptionsPDF
// valid. The dialogs are kept by reference and must outlive the target.
TCibleRapportPDF::TCibleRapportPDF(TRapport& ARapport, const IImprimantes& AImprimantes, IDialoguesCible& ADialogues)
    : TCibleRapportEcran(ARapport, AImprimantes, FairePossede<TOptionsCiblePDF>()), FDialogues(ADialogues)
{
}

// Defined here because the header only declares TPDFSarvex, and destroying the owned writer needs
// the complete type.
TCibleRapportPDF::~TCibleRapportPDF() = default;

TOptionsCiblePDF& TCibleRapportPDF::OptionsPDF() const
{
    return static_cast<TOptionsCiblePDF&>(Options());
}

void TCibleRapportPDF::InitPDF(bool ASortieFichier)
{
    // Replaces any earlier writer. The protection options are read at this moment, so changing
    // them afterwards has no effect on this writer.
    FPDFPrinter = FairePossede<TPDFSarvex>();
    FPDFPrinter->SetSortieFichier(ASortieFichier);
    FPDFPrinter->SetPDFImprimable(OptionsPDF().PDFImprimable);
    FPDFPrinter->SetPDFModifiable(OptionsPDF().PDFModifiable);
}

void TCibleRapportPDF::LibererPDF()
{
    FPDFPrinter.reset();
}

// Cleans the last part of the path and adds a number when the job has already used the result.
// "Emplois 6e A" gives "Emplois_6e_A"; "Emplois 6e_A" then cleans to the same name and gets
// "Emplois_6e_A_2". Names are compared in lower case, so two that differ only by case also get
// separate files.
QString TCibleRapportPDF::NomUniqueDansLeTravail(const QString& ANom)
{
    const QFileInfo info(ANom);
    // What precedes the file name, with its final separator, so the folder is put back untouched
    // by the cleaning.
    const QString dossier = ANom.left(ANom.size() - info.fileName().size());
    const QString base = NomDeFichierValide(info.fileName());
    QString nom = base;
    for (int32_t n = 2; FNomsDuTravail.contains(nom.toLower()); ++n)
        nom = base + QLatin1Char('_') + QString::number(n);
    FNomsDuTravail.insert(nom.toLower());
    return dossier + nom;
}

bool TCibleRapportPDF::GenererUnDocumentPDF(const TDocument& ADocument, QIODevice* AStreamSortie)
{
    // Answers false without noting a failure: a document without pages is skipped, not reported.
    if (ADocument.Pages().Count() == 0 || !FPDFPrinter)
        return false;
    TPDFSarvex& pdf = *FPDFPrinter;
    if (pdf.SortieFichier() && !AStreamSortie) {
        // A file of an earlier job under that name is replaced only by a whole new one; a failure
        // names it with its reason, so that it is not taken for this job's.
        pdf.NomFichier = NomUniqueDansLeTravail(pdf.NomFichier) + QStringLiteral(".pdf");
    } else {
        pdf.NomFichier += QStringLiteral(".pdf");
    }
    // Messages name the file without its folder. It is worked out before the try block because the
    // handler needs it.
    const QString nomAffiche = QFileInfo(pdf.NomFichier).fileName();
    if (AStreamSortie)
        pdf.SetStreamSortie(AStreamSortie);
    try {
        pdf.BeginDoc();
        for (const TPage& page : ADocument.Pages()) {
            if (const TPageEnregistree* enregistree = Rapport().GetPage(page.FNumeroPage))
                pdf.DessinerPage(*enregistree);
            // Progress advances even for a page number the report does not know, so the count
            // still reaches the total announced. This call can raise the user's interruption,
            // which is why it stands inside the try block.
            Rapport().Progresser(1);
        }
        pdf.EndDoc();
        return true;
    } catch (const EExceptionImpressionInterruption&) {
        // Handled ahead of the general case, so that an interruption stops the job instead of
        // being noted as one more failed file.
        pdf.Abandonner();
        throw;
    } catch (const std::exception&) {
        pdf.Abandonner();
        FFichiersEnEchec << nomAffiche;
        // Added together with the file name, so that both lists keep the same length and Lancer
        // can pair them by index.
        FRaisonsEchec << MessageOuSansRaison(StatutDeException(std::current_exception(), QString()));
        return false;
    }
}

bool TCibleRapportPDF::Lancer()
{
    TOptionsCiblePDF& options = OptionsPDF();
    // Hidden while the user may be asked for a folder, and shown again once the names are settled.
    Rapport().MasquerProgression();
    QString dossier = options.Repertoire;
    QString dossierFichiers;
    QString nomFichiers = Rapport().Options().NomDuJob;
    if (options.ConfirmationRepertoire) {
        QString chemin = nomFichiers;
        // On cancel, pages generated earlier are released too, and the options keep their folder
        // since it is stored further down.
        if (!FDialogues.EnregistrerLeFichierSous(dossier, chemin, !options.UnDocumentParRessource, TypePdf, TypePdf)) {
            Rapport().LibererPages();
            return false;
        }
        dossierFichiers = QFileInfo(chemin).path();
        nomFichiers = QFileInfo(chemin).fileName();
    } else {
        // Without the question the files go into the options' folder, never the process's
        // current one.
        if (dossier.isEmpty())
            dossier = TSXDialogueFichiers::RepertoireFichierLocalParDefaut(TypePdf);
        QDir().mkpath(dossier);
        dossierFichiers = dossier;
    }
    // A job without a name names its files after their documents alone.
    const auto cheminDocument = [&](const QString& ADocument) {
        // Job "Emplois" and document "6e A" give "Emplois 6e A", cleaned later in
        // NomUniqueDansLeTravail. With neither name, or with one that cleans to nothing, the
        // fallback below keeps the file from being called just ".pdf".
        QString nom = nomFichiers;
        if (nomFichiers.trimmed().isEmpty())
            nom = ADocument;
        else if (!ADocument.isEmpty())
            nom = nomFichiers + QLatin1Char(' ') + ADocument;
        if (NomDeFichierValide(nom).isEmpty())
            nom = QStringLiteral("DocumentSansNom");
        return QDir(dossierFichiers).filePath(nom);
    };
    Rapport().AfficherProgression();
    options.Repertoire = dossier;
    FFichiersEnEchec.clear();
    FRaisonsEchec.clear();
    FNomsDuTravail.clear();
    try {
        // Pages already generated, for a preview for instance, are written as they are.
        if (Rapport().NumeroDernierePage() == 0) {
            Rapport().TitreInfoProgression(LoadResString(CiblesImpression_RS_GenerationEnCours));
            Rapport().GenererPages();
        }
        Rapport().ValiderGenerationPage();
        InitPDF(true);
        const TListeDocuments& documents = ListeDocuments();
        Rapport().InitProgression(documents.NombrePagesTotal());
        Rapport().TitreInfoProgression(LoadResString(CiblesImpression_RS_CreationFichiersPDF) +
                                       QStringLiteral(" ..."));
        if (options.UnDocumentParRessource) {
            for (int32_t d = 0; d < documents.Count(); ++d) {
                const TDocument& document = *documents.GetDocument(d);
                FPDFPrinter->NomFichier = cheminDocument(document.NomEnAscii());
                // The result is not needed here: failures gather in the two lists, and the next
                // document is still written.
                GenererUnDocumentPDF(document, nullptr);
            }
        } else {
            FPDFPrinter->NomFichier = cheminDocument(QString());
            GenererUnDocumentPDF(documents.DocumentUnique(), nullptr);
        }
    } catch (...) {
        // The writer goes before the pages, and both go before the exception leaves, so the report
        // can be launched again.
        LibererPDF();
        Rapport().LibererPages();
        throw;
    }
    // Released before the message, so that nothing is held while the user reads it.
    LibererPDF();
    Rapport().LibererPages();
    if (!FFichiersEnEchec.isEmpty()) {
        const QString titre =
            FFichiersEnEchec.size() == 1
                ? LoadResString(CiblesImpression_RS_CreationDe) + QStringLiteral("\"") + FFichiersEnEchec.first() +
                      QStringLiteral("\" ") + LoadResString(CiblesImpression_RS_Impossible) + QStringLiteral("!")
                : LoadResString(CiblesImpression_RS_Attention);
        // Each file with the system's reason (a full disk, a folder at its name, no right to write).
        QStringList lignes;
        for (qsizetype i = 0; i < FFichiersEnEchec.size(); ++i)
            lignes << FFichiersEnEchec.at(i) + QStringLiteral(" : ") + FRaisonsEchec.value(i);
        const QString message = LoadResString(CiblesImpression_RS_FichiersPDFNonCrees) + QLatin1Char('\n') +
                                lignes.join(QLatin1Char('\n'));
        TExceptionImpression::AfficherMessage(message, titre);
    }
    if (options.OuvertureDossier)
        FDialogues.OuvrirDossier(dossier);
    // A document without pages is in neither list, so it does not turn the answer to false.
    return FFichiersEnEchec.isEmpty();
}

} // namespace orv
