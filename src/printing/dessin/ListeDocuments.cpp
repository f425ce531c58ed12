/*
 * Files each page of a print job twice, under its cleaned name in a list of documents and in one
 * document for the whole job, and keeps the page range to print. AjouterPage refuses a number
 * already filed under a name, which lets the named documents' counts be summed as the job's size.
 * The range setters clamp to that sum, so pages have to be added before a range is chosen.
 */
#include "printing/dessin/ListeDocuments.h"

#include "printing/dessin/Messages.h"

#include "core/outils/Chaines.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

namespace {

// Codes 0 to 32 match the first test; isSpace adds spaces such as U+00A0, and the category adds
// controls such as U+007F.
bool EstBlancOuControle(QChar ACaractere)
{
    return ACaractere.unicode() < 33 || ACaractere.isSpace() || ACaractere.category() == QChar::Other_Control;
}

QString SansBlancsAuxBouts(const QString& ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && EstBlancOuControle(ATexte.at(debut)))
        ++debut;
    // Stops at debut, so a text of blanks gives an empty range. For " Dupont\t", 8 characters,
    // debut is 1 and fin 7, and mid(1, 6) gives "Dupont".
    while (fin > debut && EstBlancOuControle(ATexte.at(fin - 1)))
        --fin;
    return ATexte.mid(debut, fin - debut);
}

} // namespace

bool TDocument::AjouterPage(int32_t ANumeroPage, TPrinterOrientation AOrientation)
{
    return FPages.Ajouter(TPage{ANumeroPage, AOrientation});
}

bool TDocument::Add(const TDocument* ADocument)
{
    if (!ADocument)
        return false;
    if (FNom.isEmpty())
        FNom = ADocument->FNom;
    FPages.Fusionner(ADocument->FPages);
    return true;
}

QString TDocument::NomEnAscii() const
{
    return NomDeFichierValide(FNom);
}

TListeDocuments::TListeDocuments() : FDocumentUnique(FairePossede<TDocument>()) {}

TListeDocuments::~TListeDocuments() = default;

void TListeDocuments::Clear()
{
    FListeDocuments.clear();
    FDocumentUnique->ViderPages();
    FNumeroPremierePage = 0;
    FNumeroDernierePage = 0;
}

bool TListeDocuments::AjouterPage(const QString& ANom, int32_t ANumeroPage, TPrinterOrientation AOrientation)
{
    if (FNumeroPremierePage == 0)
        FNumeroPremierePage = 1;
    QString nom = SansBlancsAuxBouts(ANom);
    if (nom.isEmpty())
        nom = LoadResString(ImpressionDocuments_RS_DocumentSansNom);
    const TPage page{ANumeroPage, AOrientation};
    // Searched before DonnerDocument, so that a refused page leaves no empty document behind; the
    // comparison ignores orientation.
    for (const auto& d : FListeDocuments)
        if (d->Pages().Contient(page))
            return false;
    const bool ajoutee = DonnerDocument(nom).AjouterPage(ANumeroPage, AOrientation);
    FDocumentUnique->AjouterPage(ANumeroPage, AOrientation);
    FNumeroDernierePage = std::max(FNumeroDernierePage, ANumeroPage);
    return ajoutee;
}

TDocument* TListeDocuments::GetDocument(int32_t AIndice) const
{
    if (AIndice < 0 || AIndice >= Count())
        return nullptr;
    return FListeDocuments[static_cast<size_t>(AIndice)].get();
}

// The list holds owning pointers, so the returned reference survives later additions, but not
// Clear.
TDocument& TListeDocuments::DonnerDocument(const QString& ANom)
{
    for (const auto& d : FListeDocuments)
        if (d->Nom() == ANom)
            return *d;
    auto document = FairePossede<TDocument>();
    document->SetNom(ANom);
    FListeDocuments.push_back(std::move(document));
    return *FListeDocuments.back();
}

int32_t TListeDocuments::NombrePagesTotal() const
{
    int32_t total = 0;
    for (const auto& d : FListeDocuments)
        total += d->Pages().Count();
    return total;
}

int32_t TListeDocuments::NombrePagesDocumentCourant() const
{
    // The last document made, not the last one added to: with page 1 in A, 2 in B and 3 in A, the
    // result is B's 1.
    return FListeDocuments.empty() ? 0 : FListeDocuments.back()->Pages().Count();
}

int32_t TListeDocuments::PageDansLesBornes(int32_t AValue) const
{
    // Raised to 1 first, then capped, so a job without pages gives 0. With 3 pages, 0 becomes 1
    // and 10 becomes 3.
    if (AValue <= 0)
        AValue = 1;
    return std::min(AValue, NombrePagesTotal());
}

void TListeDocuments::SetPremierePage(int32_t AValue)
{
    FNumeroPremierePage = PageDansLesBornes(AValue);
    FNumeroDernierePage = std::max(FNumeroDernierePage, FNumeroPremierePage);
}

void TListeDocuments::SetDernierePage(int32_t AValue)
{
    FNumeroDernierePage = PageDansLesBornes(AValue);
    FNumeroPremierePage = std::min(FNumeroPremierePage, FNumeroDernierePage);
}

} // namespace orv
