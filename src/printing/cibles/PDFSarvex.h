#pragma once
// The PDF writer of the PDF target: recorded pages drawn through QPdfWriter into memory (fonts
// embedded), then a second pass (libqpdf) that names Sarvex as the document's author and
// producer and, when the document may not be modified, protects it with the standard security
// handler: a random owner password of its own, no user password, printing allowed or not,
// changing, copying and assembling refused. The result goes to a file (an existing one of the
// name is deleted first, the new one is put in place only once complete), to a stream, or stays
// in memory. A failure raises and leaves no file behind.
//
//   TPDFSarvex pdf;
//   pdf.NomFichier = dossier + "/Emplois 6e A.pdf";    // written as "Emplois_6e_A.pdf"
//   pdf.BeginDoc();
//   pdf.DessinerPage(page);
//   pdf.EndDoc();

#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

namespace orv {

class TPageEnregistree;

class TPDFSarvex
{
public:
    TPDFSarvex();
    ~TPDFSarvex();
    TPDFSarvex(const TPDFSarvex&) = delete;
    TPDFSarvex& operator=(const TPDFSarvex&) = delete;

    // The file written; BeginDoc makes its last part fit for a file name.
    QString NomFichier;

    bool SortieFichier() const { return FSortieFichier; }
    // To a file (true) or to memory or a stream (false: the file name is emptied).
    void SetSortieFichier(bool AValeur);
    // Into the stream (not owned) from now on; the file name is emptied.
    void SetStreamSortie(QIODevice* AStream);
    void SetPDFImprimable(bool AValeur) { FPDFImprimable = AValeur; }
    void SetPDFModifiable(bool AValeur) { FPDFModifiable = AValeur; }

    // A new document; the name is cleaned, nothing is written yet.
    void BeginDoc();
    // The page as the document's next page, at its own size and resolution.
    void DessinerPage(const TPageEnregistree& APage);
    // Finishes the document and writes it where it goes; raises when it could not be written.
    void EndDoc();
    // Drops the document being made.
    void Abandonner();
    // The last document written to memory.
    const QByteArray& Contenu() const { return FContenu; }

    // The name of the maker written as author and producer.
    static QString NomAuteur();

private:
    struct TDocumentEnCours;

    QByteArray PasseFinale(const QByteArray& APdf) const;
    void Ecrire(const QByteArray& APdf);

    bool FSortieFichier = true;
    bool FPDFImprimable = true;
    bool FPDFModifiable = false;
    QIODevice* FStreamSortie = nullptr;
    QByteArray FContenu;
    Possede<TDocumentEnCours> FDocument;
};

} // namespace orv
