#pragma once
// For tests: a report target that records. Its paper is A4 at the tests' reference resolution
// (600 pixels per inch) unless told otherwise, turned as the report asks; its printable area is
// the paper less the non-printable margins of its options. Lancer generates the report's pages,
// keeps a copy of each with the documents they were split into, and releases the report's, so
// that a test reads what was drawn where. Helpers read a page's texts and replay pages into a
// PDF file.
//
//   TRapport rapport;
//   test::TCibleEnregistreuse cible(rapport);
//   rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
//   cible.Lancer();
//   test::TextesPage(cible.Pages[0]);     // {"Page 1", "Dupont", ...}

#include "platform/rtl/Possede.h"
#include "platform/testing/TexteDuPdf.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/plateforme/PageEnregistree.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv::test {

class TCibleEnregistreuse : public TCibleRapport
{
public:
    explicit TCibleEnregistreuse(TRapport& ARapport, QSize APapierPortrait = QSize(4960, 7016),
                                 int32_t AResolution = 600);

    QSize PapierPortrait;
    int32_t Resolution;
    // The orientation the report last asked for, and how many times it asked.
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    int32_t NombreOrientations = 0;

    // What Lancer kept: the pages, and each named document with its page numbers.
    struct TDocumentEnregistre
    {
        QString Nom;
        std::vector<int32_t> Pages;
    };
    std::vector<TPageEnregistree> Pages;
    std::vector<TDocumentEnregistre> Documents;

    QSize DonnerTaillePapier() override;
    QSize DonnerTaillePage() override;
    Possede<TConvertisseurUnitesImp> CreerConvertisseur() override;
    TPageEtCanevas CreerMetafileEtCanvas() override;
    void ConfigurerCible() override;
    void OrienterCible(TPrinterOrientation AOrientation) override;
    bool Lancer() override;

private:
    QSize Papier() const;
};

// The texts drawn on a page, in drawing order.
QStringList TextesPage(const TPageEnregistree& APage);
// How many texts of the page are exactly ATexte.
int32_t CompterTexte(const TPageEnregistree& APage, const QString& ATexte);
// The text operations of the page that are exactly ATexte.
std::vector<TOpTexte> OperationsTexte(const TPageEnregistree& APage, const QString& ATexte);
// Where the texts that are exactly ATexte stand on the page (their cell's top-left corner),
// through the page's transformations (copies stamped on a sheet, say).
std::vector<QPoint> PositionsTexte(const TPageEnregistree& APage, const QString& ATexte);
// The pages replayed into a PDF file, one PDF page each, at their own resolution; false when the
// file could not be written.
bool EcrirePdf(const std::vector<TPageEnregistree>& APages, const QString& AChemin);
// The text pdftotext reads from a PDF file: TexteDuPdf (platform/testing/TexteDuPdf.h).
// The number of pages pdfinfo reads in a PDF file (-1 when it cannot).
int32_t NombrePagesPdf(const QString& AChemin);
// A page recorded at 600 pixels per inch on paper of APapier600 pixels, replayed as a person sees
// it, at 100 pixels per inch on white (for reference pictures).
QImage ImagePage(const TPageEnregistree& APage, QSize APapier600);

} // namespace orv::test
