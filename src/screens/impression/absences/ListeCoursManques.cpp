/*
 * Builds the ranks of one printed list of missed courses at construction, then hands out the rank
 * under the base class's running index. With one group the list is never empty, because the
 * group's own row is put first; with none or several it covers the visible rows from rank 1 and
 * has no group text, so the document takes the general name.
 */
#include "screens/impression/absences/ListeCoursManques.h"

#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"

#include <utility>

namespace orv {

TListeCoursManques::TListeCoursManques(std::vector<uint32_t> ARangsCumul, bool ASautPage,
                                       TAffichageListeCoursManques& ATable)
    : TListe(0), FListeRessources(std::move(ARangsCumul))
{
    if (FListeRessources.size() == 1) {
        const uint32_t rang = FListeRessources.front();
        TypeAffichageListeCoursManques ligne;
        // When the lookup fails, only the text stays empty; the rank is still listed.
        if (ATable.GetElementDeRang(rang, true, ligne))
            FStrRessource = TAffichageListeCoursManques::StrCumulDeTypeNiveau(ligne, ligne.NiveauCumul);
        // The group's own row, then those under it.
        FListeRang.push_back(rang);
        // The group's own rank is already in the list, so it is skipped if the table returns it
        // too; otherwise that row would print twice.
        for (const uint32_t r : ATable.GetRangArticlesPourRangCumul(rang))
            if (r != rang)
                FListeRang.push_back(r);
    } else {
        for (uint32_t r = 1; r <= ATable.NombreArticlesVisibles(); ++r)
            FListeRang.push_back(r);
    }
    NombreElementsVertical = int32_t(FListeRang.size());
    PositionnementBloc = ASautPage ? TypePositionnementBloc(impActionForcerUtilisationTotalBloc)
                                   : TypePositionnementBloc(impActionForcerAGauche);
}

bool TListeCoursManques::AccederLigneCourante(uint32_t& ARang) const
{
    if (IndiceParcoursVertical < 0 || IndiceParcoursVertical >= int32_t(FListeRang.size()))
        return false;
    ARang = FListeRang[size_t(IndiceParcoursVertical)];
    return true;
}

bool TListeCoursManques::ListeDeDocumentIdentique(const TListe& AListe) const
{
    const auto* autre = dynamic_cast<const TListeCoursManques*>(&AListe);
    return autre && autre->FListeRessources == FListeRessources;
}

QString TListeCoursManques::GetNomDocument() const
{
    return FStrRessource.isEmpty() ? QStringLiteral("CoursManques") : FStrRessource;
}

} // namespace orv
