#pragma once
// For tests only: the text of a PDF file as pdftotext (poppler-utils, installed by scripts/setup)
// reads it, for a test to check what a print wrote.
//
//   const QString texte = test::TexteDuPdf(chemin);                                  // -layout
//   const QString flux = test::TexteDuPdf(chemin, test::TypeTextePdf::Flux, &erreur);
//
// A missing tool, a file it cannot read or a read that does not end in 30 s answer an empty text
// and the reason, so that the test's checks of the text fail.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace orv::test {

enum class TypeTextePdf : uint8_t {
    // The page's layout kept: the columns of a line stay on that line (pdftotext -layout).
    MiseEnPage,
    // The text in reading order, the columns one after another (pdftotext's default).
    Flux,
};

QString TexteDuPdf(const QString& AChemin, TypeTextePdf AType = TypeTextePdf::MiseEnPage, QString* AErreur = nullptr);
// The same for a PDF held in memory (a mail's attachment): written to a temporary file first.
QString TexteDuPdfEnMemoire(const QByteArray& APdf, TypeTextePdf AType = TypeTextePdf::MiseEnPage,
                            QString* AErreur = nullptr);

} // namespace orv::test
