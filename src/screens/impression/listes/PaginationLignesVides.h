#pragma once
// TPaginationLignesVides: the pagination of the older-style list prints that print one block
// per resource (the students of each promotion or group, the links of each part) and lay their
// pages out with blank rows, the report printing L rows a page. A started page is completed with
// blank rows; a block that fits on a page is moved whole to the next page rather than cut; the
// heading of a block is written again, marked continued, on each page that starts inside it;
// page n belongs to the resource of its first row, which names the document when one document
// per resource is printed. The screens keep their rows; the pagination counts them through
// ANombreLignes and adds its blank rows through AAjouterLigneVide.
//
//   TPaginationLignesVides pages(L, [&] { return table.Nombre(); }, [&] { AjouterVide(); });
//   pages.EcrireBloc(3, n, [&](bool ASuite) { AjouterEntete(ASuite); }, [&](int32_t i) { AjouterEleve(i); }, true);
//   pages.Separer(unParPage, dernier);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

class TPaginationLignesVides
{
public:
    // A page of fewer than one row is taken as one row.
    TPaginationLignesVides(int32_t ALignesParPage, std::function<int32_t()> ANombreLignes,
                           std::function<void()> AAjouterLigneVide);

    int32_t LignesParPage() const { return FLignesParPage; }
    // Rows already on the current page (0 when the next row starts a page).
    int32_t LignesSurPage() const;
    bool DebutDePage() const { return LignesSurPage() == 0; }

    void AjouterLignesVides(int32_t ANombre);
    // Blank rows up to the end of a started page.
    void CompleterPage();
    // Before a block of ANombre rows: the page completed when the block fits on a page but not
    // in what is left of the started one. True when the block starts a page.
    bool PasserPageSiNecessaire(int32_t ANombre);
    // One of the next ANombre + 1 rows ends a page (ANombre below the page).
    bool FinDePageProche(int32_t ANombre) const;

    // A block: its heading (AEntete(false), AHauteurEntete rows) then ANombre rows (ALigne(0) to
    // ALigne(ANombre - 1)). With ADeplacer the block goes to the next page when it fits on a page
    // but not on the started one. With ARepeterEntete each row that starts a page is preceded by
    // the heading again (AEntete(true)), when the heading and one row fit on a page. Nothing at
    // all for a block of no row.
    void EcrireBloc(int32_t AHauteurEntete, int32_t ANombre, const std::function<void(bool)>& AEntete,
                    const std::function<void(int32_t)>& ALigne, bool ARepeterEntete, bool ADeplacer = true);
    // After the block of a resource: with one list per page the page completed, else one blank
    // row unless it was the last block.
    void Separer(bool AUneListeParPage, bool ADernier);

    // The rank (from 1) of the first row of page APage (from 1), ALignesParPage rows a page (at
    // least one).
    static int32_t RangPremiereLigne(int32_t APage, int32_t ALignesParPage);
    // Whether page APage opens a document of its own: its resource (ARessourceDeLaPage, none past
    // the rows) exists and is not that of the previous page. ARessource gets the page's resource.
    static bool NouveauDocument(int32_t APage, const std::function<std::optional<uint32_t>(int32_t APage)>& ARessourceDeLaPage,
                                std::optional<uint32_t>* ARessource = nullptr);
    // A printable's document opening for page APage: ANomDocument the name of the page's
    // resource as ANommer (the screen's world) gives it, empty without a namer or a resource; whether the page
    // opens a document of its own.
    static bool OuvrirDocument(int32_t APage, const std::function<std::optional<uint32_t>(int32_t APage)>& ARessourceDeLaPage,
                               const std::function<QString(uint32_t ARessource)>& ANommer, QString& ANomDocument);

private:
    int32_t FLignesParPage;
    std::function<int32_t()> FNombreLignes;
    std::function<void()> FAjouterLigneVide;
};

// The resource of the first row of page APage (from 1), ALignesParPage rows a page, in a table
// whose rows carry the resource they belong to (NumeroRessource, 0 for none); none past the rows.
template <class TTable>
std::optional<uint32_t> RessourceDeLaPage(const TTable& ATable, int32_t APage, int32_t ALignesParPage)
{
    const int32_t rang = TPaginationLignesVides::RangPremiereLigne(APage, ALignesParPage);
    if (APage < 1 || rang > ATable.Nombre())
        return std::nullopt;
    const uint32_t ressource = ATable.Ligne(rang).NumeroRessource;
    return ressource != 0 ? std::optional<uint32_t>(ressource) : std::nullopt;
}

} // namespace orv
