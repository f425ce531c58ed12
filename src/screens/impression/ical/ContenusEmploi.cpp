/*
 * Fills the contents tree of a timetable print or export according to the kind of resource
 * printed. AjouterContenusEmploi registers the contents one after the other, and asks
 * AutresRessources for a caption where the content is of the printed kind itself.
 */
#include "screens/impression/ical/ContenusEmploi.h"

#include "printing/communs/ImpChoixRenduClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/parametres/ParametresParametresTaches.h"

namespace orv {

// Joins two texts translated separately: "Autres", a blank, then the text of ACle, as in "Autres
// salles". ACle must end with a null character, since its length is found by scanning.
QString AutresRessources(const char16_t* ACle, const QString& ADefaut)
{
    return TxtOuDefaut(u"EcrImpressionEmploiAutres", QStringLiteral("Autres")) + QLatin1Char(' ') +
           TxtOuDefaut(QStringView(ACle), ADefaut);
}

void AjouterContenusEmploi(TImpChoixRenduClient& AChoix, TypeGenreRessourceGrilleImp AGenre, bool AAutresDiplomes,
                           bool AAvecSites)
{
    using G = TypeGenreRessourceGrilleImp;
    AChoix.AjouterContenuMatiere();
    AChoix.AjouterContenuTD();
    AChoix.AjouterContenuOption();
    AChoix.AjouterContenuTypologie();
    AChoix.AjouterContenuPonderation();
    AChoix.AjouterContenuMemo();
    AChoix.AjouterContenuEffectif();
    // In a teacher's timetable this content means the other teachers, hence its own caption; other
    // kinds pass an empty one.
    AChoix.AjouterContenuEnseignant(AGenre == G::ProfesseurImp ? AutresRessources(u"SupConstEnseignants", QStringLiteral("enseignants"))
                                                               : QString());
    if (AGenre != G::GroupeImp)
        AChoix.AjouterContenuRegroupement();
    // Needs both the flag and the ClasseImp kind: AAutresDiplomes has no effect for a room or a
    // teacher.
    AChoix.AjouterContenuDiplome(AAutresDiplomes && AGenre == G::ClasseImp
                                     ? AutresRessources(u"SupConstDiplomes1", QStringLiteral("diplômes"))
                                     : QString());
    AChoix.AjouterContenuSalle(AGenre == G::SalleImp ? AutresRessources(u"SupConstSalles", QStringLiteral("salles")) : QString());
    if (AAvecSites)
        AChoix.AjouterContenuSite();
}

} // namespace orv
