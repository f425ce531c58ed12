#include "screens/impression/listecours/BlocsCours.h"

#include "core/objet/ObjetInterfacable.h"
#include "values/types/ArrayOfBooleen.h"

#include <algorithm>

namespace orv {

namespace {

TypeDomaine Sauf(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

// The runs of consecutive weeks of ADomaine, appended in week order.
void AjouterIntervalles(std::vector<TypeDomaine>& AIntervalles, const TypeDomaine& ADomaine)
{
    TypeDomaine courant;
    uint32_t precedente = 0;
    for (uint32_t s : ADomaine.EnTableau()) {
        if (!courant.EstVide() && s != precedente + 1) {
            AIntervalles.push_back(courant);
            courant = TypeDomaine();
        }
        courant.Ajouter(s);
        precedente = s;
    }
    if (!courant.EstVide())
        AIntervalles.push_back(courant);
}

} // namespace

std::vector<TypeDomaine> BlocsParPeriode(const TypeDomaine& ATraitement, const TypeDomaine& ASemainesCours,
                                         const std::vector<TypeDomaine>& APresences)
{
    std::vector<TypeDomaine> blocs;
    AjouterIntervalles(blocs, ATraitement);
    for (const TypeDomaine& presence : APresences) {
        if (presence.EstVide())
            continue;
        std::vector<TypeDomaine> nouveaux;
        TypeDomaine couverts;
        for (const TypeDomaine& bloc : blocs) {
            couverts = TypeDomaine(couverts.Masquee() | bloc.Masquee());
            const TypeDomaine dedans = bloc & presence;
            if (dedans.EstVide() || dedans == bloc) {
                nouveaux.push_back(bloc);
                continue;
            }
            // The run's weeks are consecutive: its stretches inside and outside alternate.
            AjouterIntervalles(nouveaux, dedans);
            AjouterIntervalles(nouveaux, Sauf(bloc, presence));
        }
        AjouterIntervalles(nouveaux, Sauf(presence & ASemainesCours, couverts));
        std::sort(nouveaux.begin(), nouveaux.end(), [](const TypeDomaine& A, const TypeDomaine& B) {
            return A.PremiereSemaine() < B.PremiereSemaine();
        });
        blocs = std::move(nouveaux);
    }
    return blocs;
}

std::vector<TypeDomaine> BlocsParSeance(const TypeDomaine& ATraitement, const std::vector<TypeDomaine>& APresences)
{
    std::vector<TypeDomaine> blocs;
    if (ATraitement.EstVide())
        return blocs;
    Possede<TArrayOfBooleen> precedent(Creer<TArrayOfBooleen>());
    precedent->SetIncrementTaille(100);
    Possede<TArrayOfBooleen> courant(Creer<TArrayOfBooleen>());
    courant->SetIncrementTaille(100);
    TypeDomaine bloc;
    for (uint32_t s = ATraitement.PremiereSemaine(); s <= ATraitement.DerniereSemaine(); ++s) {
        TypeDomaine semaine;
        semaine.Ajouter(s);
        if ((ATraitement & semaine).EstVide())
            continue;
        courant->Vider();
        for (const TypeDomaine& presence : APresences)
            courant->AjouterElement(!(presence & semaine).EstVide());
        bool change = bloc.EstVide() ? false : courant->GetNombreElements() != precedent->GetNombreElements();
        for (int32_t i = 0; !change && !bloc.EstVide() && i < courant->GetNombreElements(); ++i)
            change = courant->ElementOuValeurNulle(i) != precedent->ElementOuValeurNulle(i);
        if (change) {
            blocs.push_back(bloc);
            bloc = TypeDomaine();
        }
        bloc.Ajouter(s);
        std::swap(precedent, courant);
    }
    if (!bloc.EstVide())
        blocs.push_back(bloc);
    return blocs;
}

uint8_t CodeCadreBloc(int32_t AIndice, int32_t ANombreBlocs)
{
    if (ANombreBlocs <= 1)
        return 15;
    if (AIndice == 0)
        return 13;
    return AIndice == ANombreBlocs - 1 ? 7 : 5;
}

int32_t NombreLignesBloc(int32_t ANbProfs, int32_t ANbClasses, int32_t ANbSalles, int32_t ANbSemainesSeances)
{
    return std::max({1, ANbProfs, ANbClasses, ANbSalles, ANbSemainesSeances});
}

std::vector<TypeRessourceComptee> GrouperRessourcesRepetees(const std::vector<uint32_t>& ARessources)
{
    std::vector<TypeRessourceComptee> r;
    for (uint32_t n : ARessources) {
        if (!r.empty() && r.back().Numero == n)
            ++r.back().Nombre;
        else
            r.push_back({n, 1});
    }
    return r;
}

QString LibelleSalleComptee(const QString& ANom, int32_t ANombre)
{
    return ANombre > 1 ? ANom + QStringLiteral(" (") + QString::number(ANombre) + QStringLiteral(")") : ANom;
}

} // namespace orv
