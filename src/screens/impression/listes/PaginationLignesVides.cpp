/*
 * Lays out pages purely by arithmetic on the caller's row count: the count modulo the page length
 * gives the position on the page, and blank rows push it to the next boundary. No position is
 * stored, so each callback that adds a row must raise that count before the next call. The static
 * functions work the other way, from a page number to its first row and document.
 */
#include "screens/impression/listes/PaginationLignesVides.h"


#include <algorithm>
#include <utility>

namespace orv {

TPaginationLignesVides::TPaginationLignesVides(int32_t ALignesParPage, std::function<int32_t()> ANombreLignes,
                                               std::function<void()> AAjouterLigneVide)
    : FLignesParPage(std::max(ALignesParPage, 1)), FNombreLignes(std::move(ANombreLignes)),
      FAjouterLigneVide(std::move(AAjouterLigneVide))
{
}

int32_t TPaginationLignesVides::LignesSurPage() const
{
    return FNombreLignes() % FLignesParPage;
}

void TPaginationLignesVides::AjouterLignesVides(int32_t ANombre)
{
    for (int32_t i = 0; i < ANombre; ++i)
        FAjouterLigneVide();
}

void TPaginationLignesVides::CompleterPage()
{
    const int32_t surPage = LignesSurPage();
    // A full page leaves 0 and gets nothing; without this test a whole blank page would be added.
    if (surPage != 0)
        AjouterLignesVides(FLignesParPage - surPage);
}

bool TPaginationLignesVides::PasserPageSiNecessaire(int32_t ANombre)
{
    const int32_t surPage = LignesSurPage();
    // With 30 rows a page, a block of 21 stays after 9 rows (30 in all) but moves after 10 (31).
    // At a page top the code goes on, adds no row and returns true.
    if (ANombre > FLignesParPage || (surPage != 0 && ANombre + surPage <= FLignesParPage))
        return false;
    CompleterPage();
    return true;
}

bool TPaginationLignesVides::FinDePageProche(int32_t ANombre) const
{
    if (ANombre >= FLignesParPage)
        return false;
    const int32_t n = FNombreLignes();
    // Starting at k = 0 counts a page just filled, and an empty table too.
    for (int32_t k = 0; k <= ANombre; ++k)
        if ((n + k) % FLignesParPage == 0)
            return true;
    return false;
}

void TPaginationLignesVides::EcrireBloc(int32_t AHauteurEntete, int32_t ANombre, const std::function<void(bool)>& AEntete,
                                        const std::function<void(int32_t)>& ALigne, bool ARepeterEntete, bool ADeplacer)
{
    if (ANombre <= 0)
        return;
    if (ADeplacer)
        PasserPageSiNecessaire(AHauteurEntete + ANombre);
    AEntete(false);
    // A heading that leaves no room for a row would be repeated without end of page in sight.
    const bool repeter = ARepeterEntete && AHauteurEntete + 1 <= FLignesParPage;
    for (int32_t i = 0; i < ANombre; ++i)
    {
        // Tested before the first row as well, since the heading alone may have filled the page.
        // With 10 rows a page and a heading of 3, 25 rows split into 7, 7, 7 and 4.
        if (repeter && DebutDePage())
            AEntete(true);
        ALigne(i);
    }
}

void TPaginationLignesVides::Separer(bool AUneListeParPage, bool ADernier)
{
    if (AUneListeParPage)
        CompleterPage();
    else if (!ADernier)
        FAjouterLigneVide();
}

int32_t TPaginationLignesVides::RangPremiereLigne(int32_t APage, int32_t ALignesParPage)
{
    return (APage - 1) * std::max(ALignesParPage, 1) + 1;
}

bool TPaginationLignesVides::NouveauDocument(int32_t APage,
                                             const std::function<std::optional<uint32_t>(int32_t APage)>& ARessourceDeLaPage,
                                             std::optional<uint32_t>* ARessource)
{
    const std::optional<uint32_t> ressource = ARessourceDeLaPage(APage);
    if (ARessource != nullptr)
        *ARessource = ressource;
    if (!ressource)
        return false;
    // Page 1 is settled first, so page 0 is never looked up.
    return APage == 1 || ARessourceDeLaPage(APage - 1) != ressource;
}

bool TPaginationLignesVides::OuvrirDocument(int32_t APage,
                                            const std::function<std::optional<uint32_t>(int32_t APage)>& ARessourceDeLaPage,
                                            const std::function<QString(uint32_t ARessource)>& ANommer, QString& ANomDocument)
{
    ANomDocument.clear();
    std::optional<uint32_t> ressource;
    const bool nouveau = NouveauDocument(APage, ARessourceDeLaPage, &ressource);
    if (!ressource)
        return false;
    // The name is given on continuing pages too, although the result is then false.
    if (ANommer)
        ANomDocument = ANommer(*ressource);
    return nouveau;
}

} // namespace orv
