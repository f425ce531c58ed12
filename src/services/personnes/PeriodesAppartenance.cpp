#include "services/personnes/PeriodesAppartenance.h"

#include "domain/temps/ParametresTemps.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <limits>

namespace orv {

namespace {

constexpr double Infini = std::numeric_limits<double>::infinity();

double Debut(TDateTime AEntree)
{
    return AEntree == 0 ? -Infini : AEntree.Valeur();
}

double Fin(TDateTime ASortie)
{
    return ASortie == 0 ? Infini : ASortie.Valeur();
}

} // namespace

TPeriodesAppartenance::TPeriodesAppartenance(const TParametresTemps* AParametresTemps)
    : FPremiere(AParametresTemps ? AParametresTemps->PremiereDate() : TDateTime()),
      FDerniere(AParametresTemps ? AParametresTemps->DerniereDateCorrecte() : TDateTime())
{
}

bool TPeriodesAppartenance::DansAnnee(TDateTime ADate) const
{
    return FPremiere.Valeur() <= ADate.Valeur() && ADate.Valeur() <= FDerniere.Valeur();
}

bool TPeriodesAppartenance::Contient(const TypeRelationRessourceEleve& APeriode, TDateTime ADate)
{
    const double d = ADate == 0 ? -Infini : ADate.Valeur();
    return Debut(APeriode.DateEntree) <= d && d <= Fin(APeriode.DateSortie);
}

bool TPeriodesAppartenance::Chevauchent(TDateTime AEntree1, TDateTime ASortie1, TDateTime AEntree2,
                                        TDateTime ASortie2)
{
    return Debut(AEntree1) <= Fin(ASortie2) && Debut(AEntree2) <= Fin(ASortie1);
}

uint32_t TPeriodesAppartenance::Suivante(TXiRelationRessourceEleve& APeriodes, const std::vector<uint32_t>& ANumeros,
                                         TDateTime ADate)
{
    uint32_t suivante = 0;
    double entree = Infini;
    const double d = ADate == 0 ? -Infini : ADate.Valeur();
    for (uint32_t n : ANumeros) {
        const double e = Debut(APeriodes.Get(n).DateEntree);
        if (e > d && e < entree) {
            entree = e;
            suivante = n;
        }
    }
    return suivante;
}

} // namespace orv
