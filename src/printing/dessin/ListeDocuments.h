#pragma once
// The documents of a print job: the pages of a job split by the names the printables give them
// (one document per resource, say a teacher's timetable), plus one single document holding
// every page, and the page range the user chose. A target that delivers one document per
// resource walks the named documents; the others use the single document.
//
//   TListeDocuments l;
//   l.AjouterPage("Dupont", 1, TPrinterOrientation::poPortrait);
//   l.AjouterPage("", 2, TPrinterOrientation::poPortrait);    // "DocumentSansNom"
//   l.Count();                                                // 2

#include "platform/rtl/Possede.h"
#include "printing/plateforme/Imprimantes.h"
#include "values/conteneurs/Ensemble.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

// A page of a job: its number from 1 and its orientation.
struct TPage
{
    int32_t FNumeroPage = 0;
    TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
};

// Pages are ordered and told apart by their number only.
struct OrdrePage
{
    static int32_t Comparer(const TPage& a, const TPage& b)
    {
        return a.FNumeroPage < b.FNumeroPage ? -1 : (a.FNumeroPage > b.FNumeroPage ? 1 : 0);
    }
    static bool Egal(const TPage& a, const TPage& b) { return a.FNumeroPage == b.FNumeroPage; }
};

using TEnsemblePages = TEMPLATE_ENSEMBLE<TPage, OrdrePage>;

class TDocument
{
public:
    const QString& Nom() const { return FNom; }
    void SetNom(const QString& ANom) { FNom = ANom; }
    const TEnsemblePages& Pages() const { return FPages; }

    // Adds the page when its number is not there yet; false, changing nothing, otherwise.
    bool AjouterPage(int32_t ANumeroPage, TPrinterOrientation AOrientation);
    // Merges the other document's pages, taking its name when this one has none; false for none.
    bool Add(const TDocument* ADocument);
    // The name fit for a file name or a print job's title.
    QString NomEnAscii() const;
    // Removes every page; the name stays.
    void ViderPages() { FPages.Vider(); }

private:
    QString FNom;
    TEnsemblePages FPages;
};

class TListeDocuments
{
public:
    TListeDocuments();
    ~TListeDocuments();
    TListeDocuments(const TListeDocuments&) = delete;
    TListeDocuments& operator=(const TListeDocuments&) = delete;

    // Frees the named documents, empties the single document's pages (its name stays) and puts
    // the range at 0 to 0.
    void Clear();
    // Adds the page to the document of that name (without blanks and control characters at its
    // ends; "DocumentSansNom" when nothing is left) and to the single document. False, changing
    // nothing, when a named document already holds the page number.
    bool AjouterPage(const QString& ANom, int32_t ANumeroPage, TPrinterOrientation AOrientation);

    int32_t Count() const { return static_cast<int32_t>(FListeDocuments.size()); }
    // The named document at a position from 0, null outside the list.
    TDocument* GetDocument(int32_t AIndice) const;
    // The first named document of exactly that name, made and appended when there is none.
    TDocument& DonnerDocument(const QString& ANom);
    TDocument& DocumentUnique() const { return *FDocumentUnique; }

    // The pages of the named documents.
    int32_t NombrePagesTotal() const;
    // The pages of the last named document, 0 when there is none.
    int32_t NombrePagesDocumentCourant() const;

    int32_t NumeroPremierePage() const { return FNumeroPremierePage; }
    int32_t NumeroDernierePage() const { return FNumeroDernierePage; }
    // The range, each end brought into 1 to NombrePagesTotal; the other end follows so that the
    // first page is never after the last.
    void SetPremierePage(int32_t AValue);
    void SetDernierePage(int32_t AValue);

private:
    int32_t PageDansLesBornes(int32_t AValue) const;

    std::vector<Possede<TDocument>> FListeDocuments;
    Possede<TDocument> FDocumentUnique;
    int32_t FNumeroPremierePage = 0;
    int32_t FNumeroDernierePage = 0;
};

} // namespace orv
