/*
 * Builds the hint of one week by adding at most one suffix to the week's text, returning at the
 * first test that settles the answer.
 */
#include "screens/cours/fiche/InfoSemaineLigneFicheCours.h"

#include "business/rubriques/Rubrique.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "values/temps/Domaine.h"

namespace orv {

QString InfoSemaineLigneFicheCours(TypeGenreRubrique AGenre, uint32_t ARessource, int32_t ASemaine, bool AFicheVisible,
                                   const TSourcesInfoSemaineLigne& ASources)
{
    // Tested while still signed: -1 converted to uint32_t would become a huge week number.
    if (ASemaine < 1 || ASemaine > int32_t(TypeDomaine::NombreSemainesAnnee))
        return QString();
    const uint32_t semaine = uint32_t(ASemaine);
    QString texte = ASources.TexteSemaine ? ASources.TexteSemaine(semaine) : QString::number(semaine);
    // The subject line stands for the courses' weeks: its week alone.
    if (AGenre == TypeGenreRubrique::RubMatiere || !AFicheVisible)
        return texte;
    // The holiday is tested before the load and hides it: with no week text source, week 12 gives
    // "12 - Férié" in the default wording, whatever the resource's load.
    if (ASources.SemaineFeriee && ASources.SemaineFeriee(semaine))
        return texte + QStringLiteral(" - ") + TxtOuDefaut(u"SupConstFerie", QStringLiteral("Férié"));
    if (AGenre == TypeGenreRubrique::RubSalleDemande || ARessource == 0 || !ASources.ChargeRessource)
        return texte;
    const QString charge = ASources.ChargeRessource(semaine, ARessource);
    return charge.isEmpty() ? texte : texte + QStringLiteral(" - ") + charge;
}

} // namespace orv
