/*
 * Turns a course's findings into the sentence shown for it, and keeps the table's rows sorted as
 * they are added. Sorting at insertion lets rows be read directly by rank.
 */
#include "exchange/lumerel/AffichageDetailExportLumerel.h"

#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/lignes/ExportLumerelCours.h"

#include <QStringList>

#include <algorithm>

namespace orv {

QString TexteInformationLumerel(const TypeInfosComplementairesLumerel& AInfos)
{
    using I = TypeInfoComplementaireLumerel;
    // A blocking finding wins over the service-only text, which is looked at only when nothing
    // blocks.
    if (!(AInfos & KInfosLumerelBloquantes).EstVide()) {
        QStringList raisons;
        if (AInfos.Contient(I::TICL_NonExportable_NonPlaceNonExporte))
            raisons << Txt_(u"EcrListeCoursCoursNonPlacePasOZM");
        if (AInfos.Contient(I::TICL_NonExportable_SansEleves))
            raisons << Txt_(u"EcrListeCoursIlNeContientAucunEleve");
        if (AInfos.Contient(I::TICL_NonExportable_SansProfesseur))
            raisons << Txt_(u"EcrListeCoursIlNeContientAucunProfesseur");
        return Txt_(u"EcrAffCoursDetailExportLUMERELNonExporteLUMEREL") + QLatin1Char(' ') +
               raisons.join(QStringLiteral(", "));
    }
    if (AInfos.Contient(I::TICL_NonExportable_NonPlaceExportService))
        return Txt_(u"EcrListeCoursCoursSeulementService") + QLatin1Char(' ') + Txt_(u"EcrListeCoursCoursNonPlacePasOZM");
    return {};
}

void TAffichageDetailExportLumerel::Ajouter(TypeAffichageDetailExportLumerel ALigne)
{
    const auto avant = [](const TypeAffichageDetailExportLumerel& a, const TypeAffichageDetailExportLumerel& b) {
        if (a.Date.Valeur() != b.Date.Valeur())
            return a.Date.Valeur() < b.Date.Valeur();
        return a.NumeroSemaine < b.NumeroSemaine;
    };
    // upper_bound puts a row after its equals, so ties keep their order of arrival. std::move is
    // only a cast here: the search still reads the whole row.
    FLignes.insert(std::upper_bound(FLignes.begin(), FLignes.end(), ALigne, avant), std::move(ALigne));
}

const TypeAffichageDetailExportLumerel& TAffichageDetailExportLumerel::Ligne(uint32_t ANoLigne) const
{
    // Static, so the reference returned for a rank out of range stays valid.
    static const TypeAffichageDetailExportLumerel vide;
    return ANoLigne < FLignes.size() ? FLignes[ANoLigne] : vide;
}

} // namespace orv
