#pragma once
// The report target that writes PDF files: the screen target's pages written through
// TPDFSarvex, one file for the job or one per document (per resource), in the options' folder
// or where the user chose. A name met twice in one job (two resources whose names clean to the
// same file name) gets "_2", "_3"..., so that no document overwrites another. A document that
// could not be written leaves no file; the files that failed are named in one message at the
// end and Lancer answers false. A job without a name names its files after their documents.
// A page range does not limit PDF output. No printer is needed.
//
//   TCibleRapportPDF pdf(rapport, ImprimantesSysteme(), DialoguesCibleSysteme());
//   rapport.SetCibleRapport(&pdf, TypeCibleRapport::impCiblePDF);
//   pdf.Lancer();

#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportEcran.h"

#include <QSet>
#include <QStringList>

#include <memory>

class QIODevice;

namespace orv {

class IDialoguesCible;
class TDocument;
class TOptionsCiblePDF;
class TPDFSarvex;

class TCibleRapportPDF : public TCibleRapportEcran
{
public:
    TCibleRapportPDF(TRapport& ARapport, const IImprimantes& AImprimantes, IDialoguesCible& ADialogues);
    ~TCibleRapportPDF() override;

    TOptionsCiblePDF& OptionsPDF() const;

    // A new writer to a file (true) or to memory or a stream (false), with the options'
    // protection.
    void InitPDF(bool ASortieFichier);
    void LibererPDF();
    TPDFSarvex* PDF() const { return FPDFPrinter.get(); }

    // The document into the writer's file (its name gets ".pdf") or into the stream when one is
    // given; false for a document without pages and for a document that could not be written
    // (its file is then named in FichiersEnEchec, with its reason in RaisonsEchec). A user's
    // interruption goes on.
    bool GenererUnDocumentPDF(const TDocument& ADocument, QIODevice* AStreamSortie);
    // The files of the last job that could not be written.
    const QStringList& FichiersEnEchec() const { return FFichiersEnEchec; }
    const QStringList& RaisonsEchec() const { return FRaisonsEchec; }

    bool Lancer() override;

private:
    // ANom made unique within the job: "_2", "_3"... before the extension.
    QString NomUniqueDansLeTravail(const QString& ANom);

    IDialoguesCible& FDialogues;
    Possede<TPDFSarvex> FPDFPrinter;
    QStringList FFichiersEnEchec;
    QStringList FRaisonsEchec;
    QSet<QString> FNomsDuTravail;
};

} // namespace orv
