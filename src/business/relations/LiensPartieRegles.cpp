/*
 * Answers which resources are linked to one another and whether a link stays inside one class or
 * joins two. A link is stored as an ordered pair but read here as undirected: pair lookups try
 * both orders, and lists gather the links from both sides. Class membership is judged by comparing
 * the NumeroMere of the ends. AccederLienPartie moves the link table's current record, whereas the
 * other lookups read records into local or caller variables.
 */
#include "business/relations/LiensPartieRegles.h"

#include "business/parcours/GardeCurseur.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"

#include <algorithm>

namespace orv {

namespace {

// Existence is tested first, so the kind is asked only of a number that has a record; an unknown
// number simply counts as neither class nor part.
bool EstClasseOuPartieLien(TBaseXiOV& ABase, uint32_t ANumero)
{
    if (!ABase.XiRessource()->Existe(ANumero))
        return false;
    switch (ABase.XiRessource()->GenreRessourceNumero(ANumero)) {
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        return true;
    default:
        return false;
    }
}

// A link stored as (12, 7) is still found when asked as (7, 12): the first lookup gives 0 and the
// second finds it. If both orders are stored, the one from A to B wins; 0 means no link.
uint32_t LienDansUnSensOuLAutre(TBaseXiOV& ABase, uint32_t A, uint32_t B)
{
    TXiLiensPartie* liens = ABase.XiLiensPartie();
    const uint32_t n = liens->NumeroArticleDeRessource1EtRessource2(A, B);
    return n != 0 ? n : liens->NumeroArticleDeRessource1EtRessource2(B, A);
}

// The sort must come first because std::unique drops only adjacent duplicates: {5, 3, 5} becomes
// {3, 5, 5}, then {3, 5}.
void Trier(std::vector<uint32_t>& AListe)
{
    std::sort(AListe.begin(), AListe.end());
    AListe.erase(std::unique(AListe.begin(), AListe.end()), AListe.end());
}

} // namespace

// Ascending and without duplicates, so a link having ANumero at both ends appears once.
std::vector<uint32_t> TLiensPartie::ListeLiensPartieDeRessourceNumero(TBaseXiOV& ABase, uint32_t ANumero)
{
    TXiLiensPartie* liens = ABase.XiLiensPartie();
    std::vector<uint32_t> r = liens->NumerosArticlesDeRessource1Numero(ANumero);
    const std::vector<uint32_t> r2 = liens->NumerosArticlesDeRessource2Numero(ANumero);
    r.insert(r.end(), r2.begin(), r2.end());
    Trier(r);
    return r;
}

// On success the table's current record is left on the link, so a caller that relies on the
// earlier position must guard the cursor itself. Without a link, Acceder is not called.
bool TLiensPartie::AccederLienPartie(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                     bool AUniquementClassesEtParties)
{
    if (AUniquementClassesEtParties &&
        (!EstClasseOuPartieLien(ABase, ANumeroRessource1) || !EstClasseOuPartieLien(ABase, ANumeroRessource2)))
        return false;
    const uint32_t lien = LienDansUnSensOuLAutre(ABase, ANumeroRessource1, ANumeroRessource2);
    return lien != 0 && ABase.XiLiensPartie()->_Courant()->Acceder(lien);
}

bool TLiensPartie::SontRessourcesLieesParPartie(TBaseXiOV& ABase, uint32_t ANumeroRessource1,
                                                uint32_t ANumeroRessource2)
{
    TypeLiensPartie lien;
    return ChercherLienPartie(ABase, ANumeroRessource1, ANumeroRessource2, false, lien) != 0;
}

// The guard is taken before AccederLienPartie moves the cursor, and Obligatoire is read while the
// guard still lives. AObligatoire is false whenever no link is found.
bool TLiensPartie::LienPartieExiste(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                    bool& AObligatoire)
{
    TGestionCourant<TypeLiensPartie>* curseur = ABase.XiLiensPartie()->_Courant();
    TGardeCurseur garde{curseur};
    AObligatoire = false;
    if (!AccederLienPartie(ABase, ANumeroRessource1, ANumeroRessource2, true))
        return false;
    AObligatoire = curseur->Contenu.Obligatoire;
    return true;
}

// ALien is left as the caller passed it when the result is 0, so test the returned number before
// using the record.
uint32_t TLiensPartie::ChercherLienPartie(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                          bool AUniquementClassesEtParties, TypeLiensPartie& ALien)
{
    if (AUniquementClassesEtParties &&
        (!EstClasseOuPartieLien(ABase, ANumeroRessource1) || !EstClasseOuPartieLien(ABase, ANumeroRessource2)))
        return 0;
    const uint32_t lien = LienDansUnSensOuLAutre(ABase, ANumeroRessource1, ANumeroRessource2);
    if (lien != 0)
        ABase.XiLiensPartie()->TryGet(lien, ALien);
    return lien;
}

bool TLiensPartie::LienPartieInterneAClasse(TBaseXiOV& ABase, uint32_t ANumeroLien, uint32_t ANumeroClasse)
{
    TypeLiensPartie l;
    if (!ABase.XiLiensPartie()->TryGet(ANumeroLien, l))
        return false;
    TRequetesRessources* requetes = ABase.RequetesRessources();
    return requetes->NumeroMere(l.NumeroRessource1) == ANumeroClasse &&
           requetes->NumeroMere(l.NumeroRessource2) == ANumeroClasse;
}

// Not the exact opposite of LienPartieInterneAClasse: a link number that cannot be read gives
// false in both.
bool TLiensPartie::LienPartieEntreClasses(TBaseXiOV& ABase, uint32_t ANumeroLien)
{
    TypeLiensPartie l;
    if (!ABase.XiLiensPartie()->TryGet(ANumeroLien, l))
        return false;
    TRequetesRessources* requetes = ABase.RequetesRessources();
    return requetes->NumeroMere(l.NumeroRessource1) != requetes->NumeroMere(l.NumeroRessource2);
}

int32_t TLiensPartie::ListeLiensPartieDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                  bool AAutresClassesSeulement,
                                                  std::vector<uint32_t>& AListe)
{
    TXiLiensPartie* liens = ABase.XiLiensPartie();
    TRequetesRessources* requetes = ABase.RequetesRessources();
    AListe.clear();
    const uint32_t mere = requetes->NumeroMere(ANumeroRessource);
    // APremierCote says which end ANumeroRessource holds, so that the mother compared is that of
    // the opposite end. With resource 11 of mother 10, a link to 12 of mother 10 is skipped when
    // only other classes are wanted, while one to 21 of mother 20 is kept.
    const auto ajouter = [&](const std::vector<uint32_t>& ALiens, bool APremierCote) {
        for (uint32_t n : ALiens) {
            const TypeLiensPartie l = liens->Get(n);
            const uint32_t autre = APremierCote ? l.NumeroRessource2 : l.NumeroRessource1;
            if (AAutresClassesSeulement && requetes->NumeroMere(autre) == mere)
                continue;
            AListe.push_back(n);
        }
    };
    ajouter(liens->NumerosArticlesDeRessource1Numero(ANumeroRessource), true);
    ajouter(liens->NumerosArticlesDeRessource2Numero(ANumeroRessource), false);
    return int32_t(AListe.size());
}

int32_t TLiensPartie::ListeLiensPartieInternesAClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse,
                                                      std::vector<uint32_t>& AListe)
{
    TXiLiensPartie* liens = ABase.XiLiensPartie();
    AListe.clear();
    // Goes through the links of the whole table, so the cost follows the total number of links,
    // not the size of the class.
    for (uint32_t n : liens->FIndexParRessource1EtRessource2->NumerosArticles())
        if (LienPartieInterneAClasse(ABase, n, ANumeroClasse))
            AListe.push_back(n);
    return int32_t(AListe.size());
}

int32_t TLiensPartie::ListeLiensPartieEntreClasses(TBaseXiOV& ABase, std::vector<uint32_t>& AListe)
{
    AListe.clear();
    for (uint32_t n : ABase.XiLiensPartie()->FIndexParRessource1EtRessource2->NumerosArticles())
        if (LienPartieEntreClasses(ABase, n))
            AListe.push_back(n);
    return int32_t(AListe.size());
}

int32_t TLiensPartie::ListeRessourcesLieesParLienPartie(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AMemeMere,
                                                        bool AAutreMere,
                                                        std::vector<uint32_t>& AListe)
{
    TXiLiensPartie* liens = ABase.XiLiensPartie();
    TRequetesRessources* requetes = ABase.RequetesRessources();
    AListe.clear();
    const uint32_t mere = requetes->NumeroMere(ANumeroRessource);
    const auto ajouter = [&](const std::vector<uint32_t>& AAutres) {
        for (uint32_t autre : AAutres) {
            const bool memeMere = requetes->NumeroMere(autre) == mere;
            // The two flags are separate filters: both false keeps every linked resource, both
            // true keeps none, since a resource cannot both share the mother and differ from it. A
            // resource linked in both orders is listed twice.
            if ((AMemeMere && !memeMere) || (AAutreMere && memeMere))
                continue;
            AListe.push_back(autre);
        }
    };
    ajouter(liens->NumerosRessource2sDeRessource1Numero(ANumeroRessource));
    ajouter(liens->NumerosRessource1sDeRessource2Numero(ANumeroRessource));
    return int32_t(AListe.size());
}

std::vector<uint32_t> TLiensPartie::PartiesLieesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    TRequetesRessources* requetes = ABase.RequetesRessources();
    std::vector<uint32_t> r;
    for (uint32_t autre : ABase.XiLiensPartie()->NumerosRessourcesLiees1ou2(ANumeroRessource))
        if (autre != ANumeroRessource && requetes->NumeroMere(autre) != ANumeroRessource)
            r.push_back(autre);
    return r;
}

} // namespace orv
