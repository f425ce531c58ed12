/*
 * Works out in the constructor which table rows one printed list covers and keeps their ranks, so
 * that printing only walks FListeRang with the base class's IndiceParcoursVertical. With a single
 * group rank, the rows and the heading come from that group; otherwise the visible rows are taken
 * and FStrRessource stays empty. That empty text then selects the general document name and leaves
 * the heading empty.
 */
#include "screens/impression/absences/ListeAppelsNonFaits.h"

#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/absences/TableAppelsNonFaits.h"

#include <utility>

namespace orv {

namespace {

std::vector<int32_t> RangsImprimes(const std::vector<int32_t>& ARangsCumul, const ITableAppelsNonFaits& ATable)
{
    if (ARangsCumul.size() == 1)
        return ATable.RangsArticlesDuCumul(ARangsCumul.front());
    std::vector<int32_t> rangs;
    // Table ranks start at 1, so the last one equals the count.
    for (int32_t r = 1; r <= ATable.NombreArticlesVisibles(); ++r)
        rangs.push_back(r);
    return rangs;
}

QString TexteCumul(const std::vector<int32_t>& ARangsCumul, ITableAppelsNonFaits& ATable)
{
    if (ARangsCumul.size() != 1)
        return QString();
    TypeAffichageAppelsNonFaits ligne;
    if (!ATable.GetElementDeRang(ARangsCumul.front(), ligne))
        return QString();
    return ligne.StrCumul;
}

} // namespace

TListeAppelsNonFaits::TListeAppelsNonFaits(std::vector<int32_t> ARangsCumul, bool ASautPage,
                                           ITableAppelsNonFaits& ATable)
    : TListe(0), FListeRessources(std::move(ARangsCumul))
{
    // Reads the member, not ARangsCumul, which was moved from. The rows come first, as the count
    // and the foot below depend on them.
    FListeRang = RangsImprimes(FListeRessources, ATable);
    FStrRessource = TexteCumul(FListeRessources, ATable);
    NombreElementsVertical = int32_t(FListeRang.size());
    // A group without rows (folded on the display) still prints its heading and column titles:
    // its foot stands in for a row, so the list is not passed over as empty.
    AvecPiedDeListe = FListeRessources.size() == 1 && FListeRang.empty();
    PositionnementBloc = ASautPage ? TypePositionnementBloc(impActionForcerUtilisationTotalBloc)
                                   : TypePositionnementBloc(impActionForcerAGauche);
}

bool TListeAppelsNonFaits::AccederLigneCourante(int32_t& ARang) const
{
    // Checked as signed numbers, before the cast to size_t would turn a negative index into a huge
    // one. ARang is left alone on failure.
    if (IndiceParcoursVertical < 0 || IndiceParcoursVertical >= int32_t(FListeRang.size()))
        return false;
    ARang = FListeRang[size_t(IndiceParcoursVertical)];
    return true;
}

QString TListeAppelsNonFaits::StrRessourcesEnChaine() const
{
    // A list without a heading gets no lone "(suite)" on its later pages.
    if (FStrRessource.isEmpty() || !ParcoursEnCours())
        return FStrRessource;
    return FStrRessource + QLatin1Char(' ') +
           TxtOuDefaut(u"SupConstSuiteEntreParentheses", QStringLiteral("(suite)"));
}

bool TListeAppelsNonFaits::ListeDeDocumentIdentique(const TListe& AListe) const
{
    const auto* autre = dynamic_cast<const TListeAppelsNonFaits*>(&AListe);
    return autre && autre->FListeRessources == FListeRessources;
}

QString TListeAppelsNonFaits::GetNomDocument() const
{
    return FStrRessource.isEmpty() ? QStringLiteral("AppelsNonFaits") : FStrRessource;
}

} // namespace orv
