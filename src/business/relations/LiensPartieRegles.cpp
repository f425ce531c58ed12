#include "business/relations/LiensPartieRegles.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"

#include <algorithm>

namespace orv {

namespace {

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

uint32_t LienDansUnSensOuLAutre(TBaseXiOV& ABase, uint32_t A, uint32_t B)
{
    TXiLiensPartie* liens = ABase.XiLiensPartie();
    const uint32_t n = liens->NumeroArticleDeRessource1EtRessource2(A, B);
    return n != 0 ? n : liens->NumeroArticleDeRessource1EtRessource2(B, A);
}

void Trier(std::vector<uint32_t>& AListe)
{
    std::sort(AListe.begin(), AListe.end());
    AListe.erase(std::unique(AListe.begin(), AListe.end()), AListe.end());
}

} // namespace

std::vector<uint32_t> TLiensPartie::ListeLiensPartieDeRessourceNumero(uint32_t ANumero)
{
    TXiLiensPartie* liens = BaseOVCourante().XiLiensPartie();
    std::vector<uint32_t> r = liens->NumerosArticlesDeRessource1Numero(ANumero);
    const std::vector<uint32_t> r2 = liens->NumerosArticlesDeRessource2Numero(ANumero);
    r.insert(r.end(), r2.begin(), r2.end());
    Trier(r);
    return r;
}

bool TLiensPartie::AccederLienPartie(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                     bool AUniquementClassesEtParties)
{
    TBaseXiOV& base = BaseOVCourante();
    if (AUniquementClassesEtParties &&
        (!EstClasseOuPartieLien(base, ANumeroRessource1) || !EstClasseOuPartieLien(base, ANumeroRessource2)))
        return false;
    const uint32_t lien = LienDansUnSensOuLAutre(base, ANumeroRessource1, ANumeroRessource2);
    return lien != 0 && base.XiLiensPartie()->_Courant()->Acceder(lien);
}

bool TLiensPartie::SontRessourcesLieesParPartie(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2)
{
    TypeLiensPartie lien;
    return ChercherLienPartie(ANumeroRessource1, ANumeroRessource2, false, lien) != 0;
}

bool TLiensPartie::LienPartieExiste(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool& AObligatoire)
{
    TBaseXiOV& base = BaseOVCourante();
    TGestionCourant<TypeLiensPartie>* curseur = base.XiLiensPartie()->_Courant();
    TGardeCurseur garde{curseur};
    AObligatoire = false;
    if (!AccederLienPartie(ANumeroRessource1, ANumeroRessource2, true))
        return false;
    AObligatoire = curseur->Contenu.Obligatoire;
    return true;
}

uint32_t TLiensPartie::ChercherLienPartie(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                          bool AUniquementClassesEtParties, TypeLiensPartie& ALien)
{
    TBaseXiOV& base = BaseOVCourante();
    if (AUniquementClassesEtParties &&
        (!EstClasseOuPartieLien(base, ANumeroRessource1) || !EstClasseOuPartieLien(base, ANumeroRessource2)))
        return 0;
    const uint32_t lien = LienDansUnSensOuLAutre(base, ANumeroRessource1, ANumeroRessource2);
    if (lien != 0)
        base.XiLiensPartie()->TryGet(lien, ALien);
    return lien;
}

bool TLiensPartie::LienPartieInterneAClasse(uint32_t ANumeroLien, uint32_t ANumeroClasse)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeLiensPartie l;
    if (!base.XiLiensPartie()->TryGet(ANumeroLien, l))
        return false;
    TRequetesRessources* requetes = base.RequetesRessources();
    return requetes->NumeroMere(l.NumeroRessource1) == ANumeroClasse &&
           requetes->NumeroMere(l.NumeroRessource2) == ANumeroClasse;
}

bool TLiensPartie::LienPartieEntreClasses(uint32_t ANumeroLien)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeLiensPartie l;
    if (!base.XiLiensPartie()->TryGet(ANumeroLien, l))
        return false;
    TRequetesRessources* requetes = base.RequetesRessources();
    return requetes->NumeroMere(l.NumeroRessource1) != requetes->NumeroMere(l.NumeroRessource2);
}

int32_t TLiensPartie::ListeLiensPartieDeRessource(uint32_t ANumeroRessource, bool AAutresClassesSeulement,
                                                  std::vector<uint32_t>& AListe)
{
    TBaseXiOV& base = BaseOVCourante();
    TXiLiensPartie* liens = base.XiLiensPartie();
    TRequetesRessources* requetes = base.RequetesRessources();
    AListe.clear();
    const uint32_t mere = requetes->NumeroMere(ANumeroRessource);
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

int32_t TLiensPartie::ListeLiensPartieInternesAClasse(uint32_t ANumeroClasse, std::vector<uint32_t>& AListe)
{
    TBaseXiOV& base = BaseOVCourante();
    TXiLiensPartie* liens = base.XiLiensPartie();
    AListe.clear();
    for (uint32_t n : liens->FIndexParRessource1EtRessource2->NumerosArticles())
        if (LienPartieInterneAClasse(n, ANumeroClasse))
            AListe.push_back(n);
    return int32_t(AListe.size());
}

int32_t TLiensPartie::ListeLiensPartieEntreClasses(std::vector<uint32_t>& AListe)
{
    TBaseXiOV& base = BaseOVCourante();
    AListe.clear();
    for (uint32_t n : base.XiLiensPartie()->FIndexParRessource1EtRessource2->NumerosArticles())
        if (LienPartieEntreClasses(n))
            AListe.push_back(n);
    return int32_t(AListe.size());
}

int32_t TLiensPartie::ListeRessourcesLieesParLienPartie(uint32_t ANumeroRessource, bool AMemeMere, bool AAutreMere,
                                                        std::vector<uint32_t>& AListe)
{
    TBaseXiOV& base = BaseOVCourante();
    TXiLiensPartie* liens = base.XiLiensPartie();
    TRequetesRessources* requetes = base.RequetesRessources();
    AListe.clear();
    const uint32_t mere = requetes->NumeroMere(ANumeroRessource);
    const auto ajouter = [&](const std::vector<uint32_t>& AAutres) {
        for (uint32_t autre : AAutres) {
            const bool memeMere = requetes->NumeroMere(autre) == mere;
            if ((AMemeMere && !memeMere) || (AAutreMere && memeMere))
                continue;
            AListe.push_back(autre);
        }
    };
    ajouter(liens->NumerosRessource2sDeRessource1Numero(ANumeroRessource));
    ajouter(liens->NumerosRessource1sDeRessource2Numero(ANumeroRessource));
    return int32_t(AListe.size());
}

std::vector<uint32_t> TLiensPartie::PartiesLieesDeRessource(uint32_t ANumeroRessource)
{
    TBaseXiOV& base = BaseOVCourante();
    TRequetesRessources* requetes = base.RequetesRessources();
    std::vector<uint32_t> r;
    for (uint32_t autre : base.XiLiensPartie()->NumerosRessourcesLiees1ou2(ANumeroRessource))
        if (autre != ANumeroRessource && requetes->NumeroMere(autre) != ANumeroRessource)
            r.push_back(autre);
    return r;
}

} // namespace orv
