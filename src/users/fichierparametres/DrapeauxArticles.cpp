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
#include "users/fichierparametres/SuiteDrapeauxArticles.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// Writes one list: the count, then ident and flag (and, with AFamilles, the families' byte).
template <class Table, class Drapeau, class Familles>
void EcrireListe(const Table* ATable, TEcrivainParametres& w, Drapeau ADrapeau, Familles AFamilles, bool AAvecFamilles)
{
    const std::vector<uint32_t> numeros = ATable->NumerosArticles();
    // The count goes first because a list has no end mark: the reader takes exactly this many
    // entries. An empty table is written as the count 0 alone.
    w.C(uint32_t(numeros.size()));
    for (uint32_t n : numeros) {
        const auto article = ATable->Get(n);
        w.C(article.Ident);
        w.B(ADrapeau(article));
        // The reader must make the same choice for the same list, or every value after the first
        // entry is read out of step.
        if (AAvecFamilles)
            w.S(AFamilles(article));
    }
}

// Sets the field and answers whether its value changed, so that callers store a record only when
// it differs. Both arguments must deduce the same T, hence uint8_t(0) rather than 0 for the
// families.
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
    // The count is the file's: a damaged one must not reserve gigabytes.
    lus.reserve(std::min<uint32_t>(nombre, 1u << 20));
    // The loop follows the file's count, not the capped reservation: for 2000000 entries, room for
    // 1048576 is set aside and the map grows for the rest.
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
        // AAffecter changes the local copy, so nothing reaches the table unless it answers true.
        // The null pointer lets each table choose its own rule for an article the file does not
        // name.
        if (AAffecter(article, it == ALus.end() ? nullptr : &it->second))
            ATable->ModifierArticle(n, article);
    }
}

// Partitions have no list in the file: both their flags are derived from whether their class is
// unfolded. This pass must therefore run once the relations are settled.
void AppliquerDrapeauxPartitions(TBaseXiOV& ABase)
{
    TXiPartition* partitions = ABase.XiPartition();
    for (uint32_t n : partitions->NumerosArticles()) {
        TypePartition p = partitions->Get(n);
        const bool deployee = ABase.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(p.NumeroClasse, false);
        // One differing field is enough to store the record: extracted but not unfolded, under an
        // unfolded class, becomes true for both.
        if (p.EstExtrait != deployee || p.EstDeployee != deployee) {
            p.EstExtrait = deployee;
            p.EstDeployee = deployee;
            partitions->ModifierArticle(n, p);
        }
    }
}

// The courses the file names first, then the others. The rules' steps store the course
// themselves: the families are set on the record read after them.
void AppliquerDrapeauxCours(TParametresUtilisateur& AParametres, const TDrapeauxLus& ALus,
                            ISuiteDrapeauxArticles* ASuite)
{
    TXiCours* cours = AParametres.Base().XiCours();
    // The absent courses wait for a second pass, so a family marked through a named parent cannot
    // overwrite the flag they are given there.
    std::vector<uint32_t> absents;
    for (uint32_t n : cours->NumerosArticles()) {
        TypeCours c = cours->Get(n);
        const auto it = ALus.find(c.Ident);
        if (it == ALus.end()) {
            absents.push_back(n);
            continue;
        }
        const TypeDrapeauArticle& d = it->second;
        // A child's own entry is not used for its flag: EcrireDrapeauxArticles writes false for
        // every child, even an extracted one. Applying it would lose the child's state.
        if (c.ParenteCours != TypeParenteCours::CoursFils) {
            if (ASuite != nullptr)
                ASuite->MarquerCoursExtrait(AParametres, n, d.Drapeau);
            else if (Changer(c.EstExtrait, d.Drapeau))
                cours->ModifierArticle(n, c);
        }
        if (ASuite != nullptr)
            ASuite->MettreAJourDansDomaineCours(AParametres, n);
        // The copy taken at the top of the loop is stale once the steps have stored the course.
        // Writing it back would undo their flag and period state.
        c = cours->Get(n);
        // The file holds only the first byte of the families; the other bytes of the set stay as
        // they were.
        if (Changer(c.Familles.Octets[0], d.Familles))
            cours->ModifierArticle(n, c);
    }
    for (uint32_t n : absents) {
        TypeCours c = cours->Get(n);
        // Both fields are changed whatever the first answered.
        const bool extrait = Changer(c.EstExtrait, true);
        // Here the record is stored before the period step, so no second read is needed. The flag
        // is set course by course, children included, without going through the family rule.
        const bool familles = Changer(c.Familles.Octets[0], uint8_t(0));
        if (extrait || familles)
            cours->ModifierArticle(n, c);
        if (ASuite != nullptr)
            ASuite->MettreAJourDansDomaineCours(AParametres, n);
    }
}

} // namespace

void EcrireDrapeauxArticles(const TBaseXiOV& ABase, IFormatter* AFormatter)
{
    TEcrivainParametres w(AFormatter);
    // Fills the template's parameter for the lists without families; EcrireListe does not call it
    // when its last argument is false.
    auto sansFamilles = [](const auto&) { return uint8_t(0); };
    // The five lists carry no name or tag, so their order here and in LireDrapeauxArticles must
    // stay the same.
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

void LireDrapeauxArticles(TParametresUtilisateur& AParametres, IFormatter* AFormatter, ISuiteDrapeauxArticles* ASuite)
{
    TLecteurParametres r(AFormatter);
    TListesDrapeauxLus lus;
    // All five lists are read before the base is touched: if a read throws, no flag has been
    // applied. Only the courses' list carries families, as in the writer.
    lus.Relations = LireListe(r, false);
    lus.Cours = LireListe(r, true);
    lus.Eleves = LireListe(r, false);
    lus.Demandes = LireListe(r, false);
    lus.Programmes = LireListe(r, false);
    AppliquerDrapeauxLus(AParametres, lus, ASuite);
}

void AppliquerDrapeauxLus(TParametresUtilisateur& AParametres, const TListesDrapeauxLus& ALus,
                          ISuiteDrapeauxArticles* ASuite)
{
    TBaseXiOV& base = AParametres.Base();
    // A relation the file does not name answers false and keeps its flag, unlike the other tables,
    // where absence means true.
    Appliquer(base.XiRelationRessources(), ALus.Relations, [](TypeRelationRessources& a, const TypeDrapeauArticle* d) {
        return d != nullptr && Changer(a.EstExtrait, d->Drapeau);
    });
    // The unfolding starts from the relation flags just stored, and the partition pass then asks
    // which classes are unfolded. Swapping these steps would make one of them work on the old
    // state.
    if (ASuite != nullptr)
        ASuite->DeployerRelations(AParametres);
    AppliquerDrapeauxPartitions(base);
    AppliquerDrapeauxCours(AParametres, ALus.Cours, ASuite);
    // The null test comes first and settles the absent case: no entry gives true, an entry gives
    // its own flag.
    Appliquer(base.XiEleve(), ALus.Eleves,
              [](TypeEleve& a, const TypeDrapeauArticle* d) { return Changer(a.EstExtrait, d == nullptr || d->Drapeau); });
    Appliquer(base.XiDemandeReservation(), ALus.Demandes, [](TypeDemandeReservation& a, const TypeDrapeauArticle* d) {
        return Changer(a.EstExtrait, d == nullptr || d->Drapeau);
    });
    Appliquer(base.XiProgramme(), ALus.Programmes,
              [](TypeProgramme& a, const TypeDrapeauArticle* d) { return Changer(a.EstDeploye, d == nullptr || d->Drapeau); });
}

} // namespace orv
