/*
 * Sorts a course's export findings by priority: a blocking finding gives a message, otherwise a
 * finding to detail gives the detail, and the service finding gives its own message only when it
 * stands alone.
 */
#include "screens/cours/liste/BoiteInfosExportLumerel.h"

#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/lignes/ExportLumerelCours.h"

#include <QStringList>

namespace orv {

using TICL = TypeInfoComplementaireLumerel;

TBoiteInfosExportLumerel BoiteInfosExportLumerel(TypeInfosComplementairesLumerel AInfos,
                                                 TypeStatusExportationLumerel AStatus)
{
    TBoiteInfosExportLumerel r;
    if (AStatus == TypeStatusExportationLumerel::SLM_NonExporte)
        return r;
    const bool bloquant = !(AInfos & KInfosLumerelBloquantes).EstVide();
    const bool detail = !(AInfos & KInfosLumerelADetailler).EstVide();
    const bool service = AInfos.Contient(TICL::TICL_NonExportable_NonPlaceExportService);
    if (!bloquant && !detail && !service)
        return r;
    // At least one flag is set by now, so this passes exactly when detail is set without a
    // blocking finding; detail with service still gives Detail, service alone goes on to the
    // message.
    if (!bloquant && (!service || detail)) {
        r.Genre = TBoiteInfosExportLumerel::TGenre::Detail;
        r.Titre = Txt_(u"EcrListeCoursDetaildesCours");
        return r;
    }
    r.Genre = TBoiteInfosExportLumerel::TGenre::Message;
    if (!bloquant) {
        r.Titre = Txt_(u"EcrListeCoursCoursSeulementService");
        r.Texte = Txt_(u"EcrListeCoursCoursNonPlacePasOZM");
        return r;
    }
    r.Titre = Txt_(u"EcrListeCoursCoursNonExporteLUMEREL");
    QStringList lignes;
    if (AInfos.Contient(TICL::TICL_NonExportable_NonPlaceNonExporte))
        lignes << Txt_(u"EcrListeCoursCoursNonPlacePasOZM");
    if (AInfos.Contient(TICL::TICL_NonExportable_SansEleves))
        lignes << Txt_(u"EcrListeCoursIlNeContientAucunEleve");
    if (AInfos.Contient(TICL::TICL_NonExportable_SansProfesseur))
        lignes << Txt_(u"EcrListeCoursIlNeContientAucunProfesseur");
    // Lines keep the fixed order of the tests above; two matches give two lines with one CR LF
    // between them and none at the end.
    r.Texte = lignes.join(QStringLiteral("\r\n"));
    return r;
}

} // namespace orv
