// The texts of the occupancy display: a resource's week cells and its value over the period,
// and the weekly totals, with the settings of the last computation.
#include "screens/occupation/calcul/ModeleOccupation.h"

#include "business/cumuls/ParametresOccupation.h"
#include "business/cumuls/TauxOccupation.h"
#include "business/parcours/GardeCurseur.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Format.h"
#include "screens/occupation/calcul/TraiterCalculTotal.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/CustomTime.h"

namespace orv {

namespace {

// The width of three keeps percentages aligned: 7 gives "  7 %" and 100 gives "100 %".
QString TexteTaux(int64_t AValeur)
{
    return Format(QStringLiteral("%3d"), {int32_t(AValeur)}) + QStringLiteral(" %");
}

TypeDomaine UneSemaineTexte(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

} // namespace

QString TModeleOccupation::TexteDuree(int64_t ASecondes) const
{
    QString t;
    TCustomTime::TempsEnChaine(ASecondes, QStringLiteral(" "), false, false, t);
    return t;
}

int64_t TModeleOccupation::SecondesDePlaces(int64_t APlaces) const
{
    const TParametresTemps& temps = *FBase.ParametresTemps();
    if (!temps.PlacesParHeureValides())
        return 0;
    // Multiplying before dividing keeps part hours: at 4 places an hour, 3 places give 10800 / 4 =
    // 2700 seconds, where 3 / 4 first would give 0.
    return APlaces * 3600 / int64_t(temps.PlacesParHeure());
}

uint32_t TModeleOccupation::SemaineDeColonne(uint32_t AColonne) const
{
    // Columns follow the displayed period, not the calendar: over weeks 7 to 10, column 2 is week
    // 8. The cell text treats a result of 0 as no week.
    return FReglages.Domaine.NiemeSemaine(AColonne);
}

QString TModeleOccupation::TexteOccupationSemaine(uint32_t ANumeroRessource, uint32_t AColonne,
                                                  bool& ASurOccupe) const
{
    // Cleared before the early returns, so a caller that reuses its variable does not keep the
    // mark of the previous cell.
    ASurOccupe = false;
    const TypeAffOccupation* l = FAffichage ? FAffichage->GetArticleDeNumeroRessource(ANumeroRessource) : nullptr;
    const uint32_t semaine = SemaineDeColonne(AColonne);
    if (!l || semaine == 0)
        return QStringLiteral("?");
    // Tested before the unavailability, so a holiday week reads "F" even where the resource is
    // also unavailable.
    if (SemaineFerieeNonComptee(semaine))
        return QStringLiteral("F");
    TGardeCurseur garde{FBase.XiRessource()->_Courant()};
    if (!ParametresOccupation(FBase).FOccupationTotale && PlacesSemaine(ANumeroRessource, semaine).Indisponible())
        return QStringLiteral("I");
    const int32_t valeur = l->TauxOccupation[semaine];
    if (valeur <= 0)
        return QString();
    // A group's value is a number of rooms, so it leaves before the percentage and duration tests
    // and is not marked over capacity.
    if (EstGroupeDeSallesDeLaListe(ANumeroRessource))
        return Format(QStringLiteral("%2d"), {valeur});
    if (FReglages.EnTaux) {
        ASurOccupe = valeur > 100;
        return TexteTaux(valeur);
    }
    // Both sides are compared in seconds: 90 minutes become 5400, which is not over a capacity of
    // 2 places at 1 place an hour, 7200. Equality is not over capacity, as 100 is not in rate
    // mode.
    const int64_t capacite = SecondesDePlaces(Capacite(ANumeroRessource, UneSemaineTexte(semaine)));
    ASurOccupe = int64_t(valeur) * 60 > capacite;
    QString t = TexteDuree(int64_t(valeur) * 60);
    if (!FReglages.DureeBrute)
        t += QStringLiteral(" / ") + TexteDuree(capacite);
    return t;
}

QString TModeleOccupation::TexteOccupationPeriode(uint32_t ANumeroRessource) const
{
    const TypeAffOccupation* l = FAffichage ? FAffichage->GetArticleDeNumeroRessource(ANumeroRessource) : nullptr;
    if (!l)
        return QStringLiteral("?");
    // TTraiterCalculTotal stores -1 when no week counts or the rates add up to 0; the cell is then
    // blank.
    if (l->Total < 0)
        return QString();
    if (EstGroupeDeSallesDeLaListe(ANumeroRessource)) {
        const TypeRessource& r = FBase.XiRessource()->Get(ANumeroRessource);
        return Format(QStringLiteral("%2d/%2d"), {l->Total, int32_t(r.NombreSalles)});
    }
    if (FReglages.EnTaux)
        return TexteTaux(l->Total);
    QString t = TexteDuree(int64_t(l->Total) * 60);
    if (!FReglages.DureeBrute)
        t += QStringLiteral(" / ") + TexteDuree(SecondesDePlaces(Capacite(ANumeroRessource, FReglages.Domaine)));
    return t;
}

QString TModeleOccupation::StrTotalOccupationHebdomadaire(uint32_t ASemaine) const
{
    if (ASemaine < 1 || ASemaine > 52)
        return QStringLiteral("?");
    if (SemaineFerieeNonComptee(ASemaine))
        return QStringLiteral("F");
    const int64_t disponibilite = FTotalHebdoDisponibilite[ASemaine];
    const int64_t duree = FTotalHebdoDureeCours[ASemaine];
    // Leaving here on zero availability also protects the division below.
    if (disponibilite == 0)
        return QStringLiteral("-");
    if (duree == 0)
        return QString();
    // The quotient is rounded with no factor of 100, so the two totals must already be in a ratio
    // that reads as a percentage: 150 over 2 shows 75 %.
    if (FReglages.EnTaux)
        return TexteTaux(ArrondirOccupation(double(duree) / double(disponibilite)));
    QString t = TexteDuree(duree * 60);
    if (!FReglages.DureeBrute)
        t += QStringLiteral(" / ") + TexteDuree(SecondesDePlaces(disponibilite));
    return t;
}

} // namespace orv
