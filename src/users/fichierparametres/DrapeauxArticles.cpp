// The article flags of the user's settings file.

#include "users/fichierparametres/DrapeauxArticles.h"

#include "core/serialisation/Formatter.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Programme.h"
#include "domain/eleves/Eleve.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Partition.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "users/fichierparametres/EncodageParametres.h"

namespace orv {

namespace {

// Writes one list: the count, then ident and flag (and, with AFamilles, the families' byte).
template <class Table, class Drapeau, class Familles>
void EcrireListe(const Table* ATable, TEcrivainParametres& w, Drapeau ADrapeau, Familles AFamilles, bool AAvecFamilles)
{
    const std::vector<uint32_t> numeros = ATable->NumerosArticles();
    w.C(uint32_t(numeros.size()));
    for (uint32_t n : numeros) {
        const auto article = ATable->Get(n);
        w.C(article.Ident);
        w.B(ADrapeau(article));
        if (AAvecFamilles)
            w.S(AFamilles(article));
    }
}

template <class T>
bool Changer(T& AChamp, T AValeur)
{
    if (AChamp == AValeur)
        return false;
    AChamp = AValeur;
    return true;
}

TDrapeauxLus LireListe(TLecteurParametres& r, bool AAvecFamilles)
{
    TDrapeauxLus lus;
    const uint32_t nombre = r.C();
    for (uint32_t i = 0; i < nombre; ++i) {
        const uint32_t ident = r.C();
        TypeDrapeauArticle d;
        d.Drapeau = r.B();
        if (AAvecFamilles)
            d.Familles = r.S();
        lus[ident] = d; // a later entry for the same ident replaces the earlier one
    }
    return lus;
}

// Gives every article of the table what was read for it (nullptr when the file does not name
// it); AAffecter answers whether the article changed, and only those are written back.
template <class Table, class F>
void Appliquer(Table* ATable, const TDrapeauxLus& ALus, F AAffecter)
{
    for (uint32_t n : ATable->NumerosArticles()) {
        auto article = ATable->Get(n);
        const auto it = ALus.find(article.Ident);
        if (AAffecter(article, it == ALus.end() ? nullptr : &it->second))
            ATable->ModifierArticle(n, article);
    }
}

} // namespace

void EcrireDrapeauxArticles(const TBaseXiOV& ABase, IFormatter* AFormatter)
{
    TEcrivainParametres w(AFormatter);
    auto sansFamilles = [](const auto&) { return uint8_t(0); };
    EcrireListe(ABase.XiRelationRessources(), w, [](const TypeRelationRessources& a) { return a.EstExtrait; },
                sansFamilles, false);
    EcrireListe(
        ABase.XiCours(), w,
        [](const TypeCours& a) { return a.EstExtrait && a.ParenteCours != TypeParenteCours::CoursFils; },
        [](const TypeCours& a) { return a.Familles.Octets[0]; }, true);
    EcrireListe(ABase.XiEleve(), w, [](const TypeEleve& a) { return a.EstExtrait; }, sansFamilles, false);
    EcrireListe(ABase.XiDemandeReservation(), w, [](const TypeDemandeReservation& a) { return a.EstExtrait; },
                sansFamilles, false);
    EcrireListe(ABase.XiProgramme(), w, [](const TypeProgramme& a) { return a.EstDeploye; }, sansFamilles, false);
}

void LireDrapeauxArticles(TBaseXiOV& ABase, IFormatter* AFormatter)
{
    TLecteurParametres r(AFormatter);
    const TDrapeauxLus relations = LireListe(r, false);
    const TDrapeauxLus cours = LireListe(r, true);
    const TDrapeauxLus eleves = LireListe(r, false);
    const TDrapeauxLus demandes = LireListe(r, false);
    const TDrapeauxLus programmes = LireListe(r, false);
    AppliquerDrapeaux(ABase, TypeListeDrapeaux::Relations, relations);
    AppliquerDrapeauxPartitions(ABase);
    AppliquerDrapeaux(ABase, TypeListeDrapeaux::Cours, cours);
    AppliquerDrapeaux(ABase, TypeListeDrapeaux::Eleves, eleves);
    AppliquerDrapeaux(ABase, TypeListeDrapeaux::Demandes, demandes);
    AppliquerDrapeaux(ABase, TypeListeDrapeaux::Programmes, programmes);
}

void AppliquerDrapeaux(TBaseXiOV& ABase, TypeListeDrapeaux AListe, const TDrapeauxLus& ALus)
{
    switch (AListe) {
    case TypeListeDrapeaux::Relations:
        Appliquer(ABase.XiRelationRessources(), ALus, [](TypeRelationRessources& a, const TypeDrapeauArticle* d) {
            return d != nullptr && Changer(a.EstExtrait, d->Drapeau);
        });
        break;
    case TypeListeDrapeaux::Cours:
        Appliquer(ABase.XiCours(), ALus, [](TypeCours& a, const TypeDrapeauArticle* d) {
            if (d == nullptr)
                return Changer(a.EstExtrait, true) | Changer(a.Familles.Octets[0], uint8_t(0));
            const bool extrait =
                a.ParenteCours != TypeParenteCours::CoursFils && Changer(a.EstExtrait, d->Drapeau);
            return extrait | Changer(a.Familles.Octets[0], d->Familles);
        });
        break;
    case TypeListeDrapeaux::Eleves:
        Appliquer(ABase.XiEleve(), ALus,
                  [](TypeEleve& a, const TypeDrapeauArticle* d) { return Changer(a.EstExtrait, d == nullptr || d->Drapeau); });
        break;
    case TypeListeDrapeaux::Demandes:
        Appliquer(ABase.XiDemandeReservation(), ALus, [](TypeDemandeReservation& a, const TypeDrapeauArticle* d) {
            return Changer(a.EstExtrait, d == nullptr || d->Drapeau);
        });
        break;
    case TypeListeDrapeaux::Programmes:
        Appliquer(ABase.XiProgramme(), ALus,
                  [](TypeProgramme& a, const TypeDrapeauArticle* d) { return Changer(a.EstDeploye, d == nullptr || d->Drapeau); });
        break;
    }
}

void AppliquerDrapeauxPartitions(TBaseXiOV& ABase)
{
    TXiPartition* partitions = ABase.XiPartition();
    for (uint32_t n : partitions->NumerosArticles()) {
        TypePartition p = partitions->Get(n);
        const bool deployee = ABase.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(p.NumeroClasse, false);
        if (p.EstExtrait != deployee || p.EstDeployee != deployee) {
            p.EstExtrait = deployee;
            p.EstDeployee = deployee;
            partitions->ModifierArticle(n, p);
        }
    }
}

} // namespace orv
