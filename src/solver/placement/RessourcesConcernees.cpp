#include "solver/placement/RessourcesConcernees.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/relations/RelationRessources.h"
#include "core/objet/ObjetInterfacable.h"

#include <algorithm>
#include <memory>

namespace orv {

namespace {

using TRC = TypeRessourceConcernee;

int32_t ComparerCardinauxConcernes(uint32_t A, uint32_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// Mothers first, then the key (decreasing when ADecroissant), then the resource number.
template <uint32_t TRC::*Cle>
int32_t ComparerRessourcesConcernees(const TRC& A, const TRC& B, int32_t)
{
    if (A.EstMere != B.EstMere)
        return A.EstMere ? -1 : 1;
    if (const int32_t c = ComparerCardinauxConcernes(B.*Cle, A.*Cle))
        return c;
    return ComparerCardinauxConcernes(A.NumeroRessource, B.NumeroRessource);
}

int32_t ComparerNumerosConcernes(const TRC& A, const TRC& B, int32_t)
{
    if (A.EstMere != B.EstMere)
        return A.EstMere ? -1 : 1;
    return ComparerCardinauxConcernes(A.NumeroRessource, B.NumeroRessource);
}

std::unique_ptr<TXiRessourceConcernee>& TableConcerneeCourante()
{
    static std::unique_ptr<TXiRessourceConcernee> t;
    return t;
}

void AjouterSemaines(TypeTableauAnnuelDuree& ADestination, const TypeTableauAnnuelDuree& ASource)
{
    for (size_t i = 0; i < ADestination.size(); ++i)
        ADestination[i] += ASource[i];
}

void AjouterChargesRessource(TRC& AG, const TRC& A)
{
    AG.ChargeFixe += A.ChargeFixe;
    AG.ChargeMobile += A.ChargeMobile;
    AjouterSemaines(AG.CumulCousinsFixes, A.CumulCousinsFixes);
    AjouterSemaines(AG.CumulCousinsMobiles, A.CumulCousinsMobiles);
}

void AjouterChargesMatiere(TRC& AG, const TRC& A)
{
    AG.ChargeMatiereFixe += A.ChargeMatiereFixe;
    AG.ChargeMatiereMobile += A.ChargeMatiereMobile;
    AjouterSemaines(AG.CumulMemeMatiereFixes, A.CumulMemeMatiereFixes);
    AjouterSemaines(AG.CumulMemeMatiereMobiles, A.CumulMemeMatiereMobiles);
}

void AjouterComptesMatieresLiees(TRC& AG, const TRC& A)
{
    AG.CardinalMatiereFixe += A.CardinalMatiereFixe;
    AG.CardinalMatiereMobile += A.CardinalMatiereMobile;
    AjouterSemaines(AG.NombreMemeMatiereFixes, A.NombreMemeMatiereFixes);
    AjouterSemaines(AG.NombreMemeMatiereMobiles, A.NombreMemeMatiereMobiles);
}

bool LieeATousCombinaison(const TypeOptionsCombinaison& AOptions, uint32_t ARessource,
                          const std::vector<uint32_t>& APrises)
{
    return std::all_of(APrises.begin(), APrises.end(), [&](uint32_t p) {
        return AOptions.Liees ? AOptions.Liees(ARessource, p) : TRelationRessources::RessourcesLiees(ARessource, p);
    });
}

// The parts in the index's order, each added to G when related to every part already taken.
void AjouterPartiesLiees(const TypeOptionsCombinaison& AOptions, const std::vector<TRC>& AOrdre,
                         const std::vector<uint32_t>& ADejaPrises, TRC& AG, void (*AAjouter)(TRC&, const TRC&))
{
    std::vector<uint32_t> prises = ADejaPrises;
    for (const TRC& a : AOrdre) {
        if (a.EstMere || LieeATousCombinaison(AOptions, a.NumeroRessource, prises) == false)
            continue;
        AAjouter(AG, a);
        prises.push_back(a.NumeroRessource);
    }
}

} // namespace

TXiRessourceConcernee::TXiRessourceConcernee()
    : FIndexParRessource(CreerIndex(true, &ComparerNumerosConcernes)),
      FIndexParChargeFixe(CreerIndex(false, &ComparerRessourcesConcernees<&TRC::ChargeFixe>)),
      FIndexParChargeMatiereFixe(CreerIndex(false, &ComparerRessourcesConcernees<&TRC::ChargeMatiereFixe>)),
      FIndexParCardinalMatiereFixe(CreerIndex(false, &ComparerRessourcesConcernees<&TRC::CardinalMatiereFixe>))
{
}

uint32_t TXiRessourceConcernee::NumeroArticleDeRessource(uint32_t ANumeroRessource)
{
    TRC masque;
    masque.NumeroRessource = ANumeroRessource;
    for (bool mere : {true, false}) {
        masque.EstMere = mere;
        if (const uint32_t n = FIndexParRessource->TrouverNumero(masque))
            return n;
    }
    return 0;
}

uint32_t TXiRessourceConcernee::AjouterRessource(uint32_t ANumeroRessource, bool AEstMere)
{
    if (const uint32_t n = NumeroArticleDeRessource(ANumeroRessource))
        return n;
    TRC a;
    a.EstMere = AEstMere;
    a.NumeroRessource = ANumeroRessource;
    return CreerArticle(a);
}

std::vector<TypeRessourceConcernee> TXiRessourceConcernee::Contenus(TIndexComparaison<TypeRessourceConcernee>* AIndex)
{
    std::vector<TRC> r;
    r.reserve(NombreArticles());
    TRC a;
    for (TypeIter<TRC> it = AIndex->FromStart(); it.LireSuivant(a);)
        r.push_back(a);
    return r;
}

TypeRessourceConcernee TXiRessourceConcernee::Premier()
{
    TRC a;
    FIndexParRessource->ArticleDuRang(1, a);
    return a;
}

void CreerTableRessourcesConcernees()
{
    LibererTableRessourcesConcernees();
    TableConcerneeCourante() = Creer<TXiRessourceConcernee>();
}

void LibererTableRessourcesConcernees()
{
    TableConcerneeCourante().reset();
}

TXiRessourceConcernee* TableRessourcesConcernees()
{
    return TableConcerneeCourante().get();
}

void CombinerRessourcesConcernees(const TypeOptionsCombinaison& AOptions)
{
    TXiRessourceConcernee* t = TableRessourcesConcernees();
    if (t == nullptr || t->NombreArticles() <= 1)
        return;
    // G starts from the mother of the analysed resource. A class's walk may also reach rooms
    // linked to it, mothers as well: whichever has the lowest number, G is the class's.
    TRC g = t->Premier();
    if (const uint32_t n = AOptions.Mere != 0 ? t->NumeroArticleDeRessource(AOptions.Mere) : 0)
        g = t->Get(n);
    // The parts already in G: the analysed part, whose public is the one examined.
    std::vector<uint32_t> prises;
    if (AOptions.EstPartie && g.NumeroRessource != AOptions.Ressource) {
        if (const uint32_t n = t->NumeroArticleDeRessource(AOptions.Ressource)) {
            const TRC q = t->Get(n);
            AjouterSemaines(g.CumulFixesHorsIndisp, q.CumulFixesHorsIndisp);
            if (AOptions.ChargesRessource)
                AjouterChargesRessource(g, q);
            if (AOptions.ChargesMatiere)
                AjouterChargesMatiere(g, q);
            if (AOptions.ComptesMatieresLiees)
                AjouterComptesMatieresLiees(g, q);
            (void)t->DetruireArticle(n);
        }
    }
    // The mother is not among them: every part of a class shares the class's public, and a part
    // of another class reached through a part link counts when related to the parts taken.
    if (AOptions.EstPartie)
        prises.push_back(AOptions.Ressource);
    if (!g.EstMere && std::find(prises.begin(), prises.end(), g.NumeroRessource) == prises.end())
        prises.push_back(g.NumeroRessource);
    const uint32_t numeroG = t->NumeroArticleDeRessource(g.NumeroRessource);
    if (numeroG != 0)
        (void)t->DetruireArticle(numeroG);
    // What is left: the other resources, G's own first resource taken out.
    if (AOptions.ChargesRessource)
        AjouterPartiesLiees(AOptions, t->Contenus(t->FIndexParChargeFixe), prises, g, &AjouterChargesRessource);
    if (AOptions.ChargesMatiere)
        AjouterPartiesLiees(AOptions, t->Contenus(t->FIndexParChargeMatiereFixe), prises, g, &AjouterChargesMatiere);
    if (AOptions.ComptesMatieresLiees)
        AjouterPartiesLiees(AOptions, t->Contenus(t->FIndexParCardinalMatiereFixe), prises, g,
                            &AjouterComptesMatieresLiees);

    // Per week, the largest place count of a part related to all those taken, again and again.
    const std::vector<TRC> parties = t->Contenus(t->FIndexParRessource);
    PourChaqueSemaineDe(AOptions.Semaines, [&](uint32_t i) {
        if (i >= g.CumulFixesHorsIndisp.size())
            return;
        std::vector<uint32_t> prisesSemaine = prises;
        std::vector<bool> restantes(parties.size(), true);
        for (;;) {
            size_t meilleure = parties.size();
            for (size_t k = 0; k < parties.size(); ++k) {
                const TRC& a = parties[k];
                if (!restantes[k] || a.EstMere || !LieeATousCombinaison(AOptions, a.NumeroRessource, prisesSemaine))
                    continue;
                if (meilleure == parties.size()
                    || a.CumulFixesHorsIndisp[i] > parties[meilleure].CumulFixesHorsIndisp[i])
                    meilleure = k;
            }
            if (meilleure == parties.size())
                break;
            restantes[meilleure] = false;
            g.CumulFixesHorsIndisp[i] += parties[meilleure].CumulFixesHorsIndisp[i];
            prisesSemaine.push_back(parties[meilleure].NumeroRessource);
        }
    });

    t->Vider();
    (void)t->CreerArticle(g);
}

} // namespace orv
