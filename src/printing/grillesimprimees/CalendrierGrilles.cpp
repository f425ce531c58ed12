#include "printing/grillesimprimees/CalendrierGrilles.h"

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesCalendrier.h"

#include <algorithm>

namespace orv {

TypeDomaine DomaineDeSemaine(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

bool BornesDuMois(TBaseXiOV& ABase, uint8_t AMois, TDateTime& APremier, TDateTime& ADernier)
{
    if (AMois < 1 || AMois > 13)
        return false;
    uint16_t annee = 0, mois = 0, premier = 0, dernier = 0;
    TMethodesCalendrier::AnalyserMois(AMois, ABase.ParametresTemps()->PremiereDate(), annee, mois, premier, dernier);
    if (dernier < premier)
        return false;
    APremier = EncodeDate(annee, mois, premier);
    ADernier = EncodeDate(annee, mois, dernier);
    return true;
}

bool DateDuJourDuMois(TBaseXiOV& ABase, uint8_t AMois, int32_t AJour, TDateTime& ADate)
{
    if (AMois < 1 || AMois > 13 || AJour < 1)
        return false;
    uint16_t annee = 0, mois = 0;
    TMethodesCalendrier::AnalyserMois(AMois, ABase.ParametresTemps()->PremiereDate(), annee, mois);
    return TryEncodeDate(annee, mois, AJour, ADate);
}

TypeArrayTranchesImp JoursDuMoisImprimes(TBaseXiOV& ABase, uint8_t AMois, const std::vector<uint32_t>& AJoursUtiles)
{
    TypeArrayTranchesImp jours;
    TDateTime premier, dernier;
    if (AJoursUtiles.empty() || !BornesDuMois(ABase, AMois, premier, dernier))
        return jours;
    const TJoursOuvres& ouvres = ABase.ParametresTemps()->JoursOuvres();
    const auto [minJour, maxJour] = std::minmax_element(AJoursUtiles.begin(), AJoursUtiles.end());
    const TypeJourOV jourDebut = ouvres.IJourDansLaGrilleEnIJourOV(int32_t(*minJour));
    const TypeJourOV jourFin = ouvres.IJourDansLaGrilleEnIJourOV(int32_t(*maxJour));
    for (double d = premier.Valeur(); d <= dernier.Valeur(); d += 1.0) {
        const TDateTime date(d);
        const TypeJourOV jour = TJourOV::JourOVDuJourDeDate(date);
        if (jour >= jourDebut && jour <= jourFin && ouvres.EstUnJourOuvre(jour)) {
            int a = 0, m = 0, j = 0;
            DecodeDate(date, a, m, j);
            jours.push_back(j);
        }
    }
    return jours;
}

int32_t SemaineScolaire(TBaseXiOV& ABase, const TDateTime& ADate)
{
    return TMethodesCalendrier::NumeroSemaine(ADate, ABase.ParametresTemps()->PremiereDate(), false);
}

TypeJourOV JourOVDuJourGrille(TBaseXiOV& ABase, int32_t AJourGrille)
{
    return ABase.ParametresTemps()->JoursOuvres().IJourDansLaGrilleEnIJourOV(AJourGrille);
}

int32_t JourGrilleDuJourOV(TBaseXiOV& ABase, TypeJourOV AJour)
{
    return ABase.ParametresTemps()->JoursOuvres().IJourOVEnIJourDansLaGrille(AJour, JourLundi);
}

TDateTime DateDuJourGrille(TBaseXiOV& ABase, int32_t AJourGrille, int32_t ASemaine)
{
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(JourOVDuJourGrille(ABase, AJourGrille), ASemaine,
                                                    ABase.ParametresTemps()->PremiereDate());
}

} // namespace orv
