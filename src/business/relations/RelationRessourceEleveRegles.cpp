#include "business/relations/RelationRessourceEleveRegles.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

using G = TypeGenreRessource;

uint32_t EleveCourantRelation(TBaseXiOV& ABase)
{
    return ABase.XiEleve()->_Courant()->Numero();
}

// The first record (student, genre, resource), 0 when none.
uint32_t RelationEleveGenreRessource(TBaseXiOV& ABase, uint32_t ANumeroEleve, G AGenre, uint32_t ANumeroRessource)
{
    TypeRelationRessourceEleve masque;
    masque.NumeroEleve = ANumeroEleve;
    masque.GenreRessource = AGenre;
    masque.NumeroRessource = ANumeroRessource;
    const std::vector<uint32_t> n = ABase.XiRelationRessourceEleve()->IndexParEleveGenreEtRessource()->TrouverNumeros(masque, 3);
    return n.empty() ? 0 : n.front();
}

// Keeps the first record of each run of records whose key (read by AClef) repeats.
template <class F>
std::vector<uint32_t> PremiersParClef(TXiRelationRessourceEleve& ATable, const std::vector<uint32_t>& ARelations,
                                      F AClef)
{
    std::vector<uint32_t> r;
    uint32_t precedente = 0;
    for (uint32_t n : ARelations) {
        const uint32_t clef = AClef(ATable.Get(n));
        if (!r.empty() && clef == precedente)
            continue;
        r.push_back(n);
        precedente = clef;
    }
    return r;
}

// The student's records of the genre, one per resource, in order of resource number.
std::vector<uint32_t> RelationsEleveDeGenre(TBaseXiOV& ABase, uint32_t ANumeroEleve, G AGenre)
{
    TXiRelationRessourceEleve* table = ABase.XiRelationRessourceEleve();
    TypeRelationRessourceEleve masque;
    masque.NumeroEleve = ANumeroEleve;
    masque.GenreRessource = AGenre;
    return PremiersParClef(*table, table->IndexParEleveGenreEtRessource()->TrouverNumeros(masque, 2),
                           [](const TypeRelationRessourceEleve& r) { return r.NumeroRessource; });
}

// Walks the records, the relation cursor on each and the resource cursor on its resource.
bool ParcourirRessourcesDeRelationsEleve(TBaseXiOV& ABase, const std::vector<uint32_t>& ARelations,
                                         const TMethodeParcours& AMethode, void* AParametre)
{
    TXiRelationRessourceEleve* table = ABase.XiRelationRessourceEleve();
    TGestionCourant_* curseurRelation = table->_Courant();
    TGestionCourant_* curseurRessource = ABase.XiRessource()->_Courant();
    TGardeCurseur garde{curseurRessource, curseurRelation};
    for (uint32_t n : ARelations) {
        TypeRelationRessourceEleve r;
        if (!table->TryGet(n, r))
            continue;
        curseurRelation->Acceder(n);
        curseurRessource->Acceder(r.NumeroRessource);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

bool ParcourirGenreDeLEleve(uint32_t ANumeroEleve, G AGenre, const TMethodeParcours& AMethode, void* AParametre)
{
    TBaseXiOV& base = BaseOVCourante();
    return ParcourirRessourcesDeRelationsEleve(base, RelationsEleveDeGenre(base, ANumeroEleve, AGenre), AMethode,
                                               AParametre);
}

bool AccederRelationEleve(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    return ANumeroRelation != 0 && ABase.XiRelationRessourceEleve()->_Courant()->Acceder(ANumeroRelation);
}

} // namespace

bool AccederRelationEleveRessource(uint32_t ANumeroEleve, TypeGenreRessource AGenre, uint32_t ANumeroRessource)
{
    TBaseXiOV& base = BaseOVCourante();
    return AccederRelationEleve(base, RelationEleveGenreRessource(base, ANumeroEleve, AGenre, ANumeroRessource));
}

bool AccederRelationEleveDeGenre(TypeGenreRessource AGenre, uint32_t ANumeroEleve)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeRelationRessourceEleve masque;
    masque.GenreRessource = AGenre;
    masque.NumeroEleve = ANumeroEleve;
    const std::vector<uint32_t> n =
        base.XiRelationRessourceEleve()->IndexParGenreEtEleve()->TrouverNumeros(masque, 2);
    return !n.empty() && AccederRelationEleve(base, n.front());
}

uint32_t NumeroRelationEleveRessource(uint32_t ANumeroRessource, uint32_t ANumeroEleve)
{
    TBaseXiOV& base = BaseOVCourante();
    if (!base.XiRessource()->Existe(ANumeroRessource))
        return 0;
    return RelationEleveGenreRessource(base, ANumeroEleve, base.XiRessource()->GenreRessourceNumero(ANumeroRessource),
                                       ANumeroRessource);
}

bool EleveDansClasse(uint32_t ANumeroEleve, uint32_t ANumeroClasse)
{
    return RelationEleveGenreRessource(BaseOVCourante(), ANumeroEleve, G::Classe, ANumeroClasse) != 0;
}

bool EleveDansPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie)
{
    TBaseXiOV& base = BaseOVCourante();
    return RelationEleveGenreRessource(base, ANumeroEleve, G::TD, ANumeroPartie) != 0 ||
           RelationEleveGenreRessource(base, ANumeroEleve, G::Option, ANumeroPartie) != 0;
}

bool EleveCourantAUneClasse()
{
    TBaseXiOV& base = BaseOVCourante();
    return !RelationsEleveDeGenre(base, EleveCourantRelation(base), G::Classe).empty();
}

bool EleveCourantSansClasse()
{
    return !EleveCourantAUneClasse();
}

bool UneRessourceDeLEleveCouranteEstDansUnGroupe()
{
    return ParcourirRessourcesDeLEleveCourant(
        [](void* AParametre) { return TRelationRessources::RessourceCouranteDansUnGroupe(AParametre); }, nullptr);
}

bool AucuneRessourceDeLEleveCouranteDansUnGroupe()
{
    return !UneRessourceDeLEleveCouranteEstDansUnGroupe();
}

uint32_t NombreTDsDeLEleveCourant()
{
    TBaseXiOV& base = BaseOVCourante();
    return base.XiRelationRessourceEleve()->NombreTDsDeLEleve(EleveCourantRelation(base));
}

uint32_t NumeroClasseDeLEleve(uint32_t ANumeroEleve)
{
    TBaseXiOV& base = BaseOVCourante();
    const std::vector<uint32_t> classes = RelationsEleveDeGenre(base, ANumeroEleve, G::Classe);
    return classes.empty() ? 0 : base.XiRelationRessourceEleve()->Get(classes.front()).NumeroRessource;
}

bool ParcourirClassesDeLEleve(uint32_t ANumeroEleve, const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirGenreDeLEleve(ANumeroEleve, G::Classe, AMethode, AParametre);
}

bool ParcourirTDDeLEleve(uint32_t ANumeroEleve, const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirGenreDeLEleve(ANumeroEleve, G::TD, AMethode, AParametre);
}

bool ParcourirOptionsDeLEleve(uint32_t ANumeroEleve, const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirGenreDeLEleve(ANumeroEleve, G::Option, AMethode, AParametre);
}

bool ParcourirClassesDeLEleveCourant(const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirClassesDeLEleve(EleveCourantRelation(BaseOVCourante()), AMethode, AParametre);
}

bool ParcourirTDDeLEleveCourant(const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirTDDeLEleve(EleveCourantRelation(BaseOVCourante()), AMethode, AParametre);
}

bool ParcourirOptionsDeLEleveCourant(const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirOptionsDeLEleve(EleveCourantRelation(BaseOVCourante()), AMethode, AParametre);
}

bool ParcourirClassesPuisPartiesDeLEleveCourant(const TMethodeParcours& AMethode, void* AParametre)
{
    // The student is read once: a callback may move the student cursor.
    const uint32_t eleve = EleveCourantRelation(BaseOVCourante());
    return ParcourirClassesDeLEleve(eleve, AMethode, AParametre) || ParcourirTDDeLEleve(eleve, AMethode, AParametre) ||
           ParcourirOptionsDeLEleve(eleve, AMethode, AParametre);
}

bool ParcourirClassesPuisPartiesDeLEleve(uint32_t ANumeroEleve, const TMethodeParcours& AMethode, void* AParametre)
{
    TGestionCourant_* curseur = BaseOVCourante().XiEleve()->_Courant();
    TGardeCurseur garde{curseur};
    return curseur->Acceder(ANumeroEleve) && ParcourirClassesPuisPartiesDeLEleveCourant(AMethode, AParametre);
}

bool ParcourirToutesRessourcesDeLEleve(uint32_t ANumeroEleve, const TMethodeParcours& AMethode, void* AParametre)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeRelationRessourceEleve masque;
    masque.NumeroEleve = ANumeroEleve;
    std::vector<uint32_t> relations =
        base.XiRelationRessourceEleve()->IndexParEleveEtRessource()->TrouverNumeros(masque, 1);
    std::sort(relations.begin(), relations.end());
    return ParcourirRessourcesDeRelationsEleve(base, relations, AMethode, AParametre);
}

bool ParcourirRessourcesDeLEleveCourant(const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirToutesRessourcesDeLEleve(EleveCourantRelation(BaseOVCourante()), AMethode, AParametre);
}

bool ParcourirElevesDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource, const TMethodeParcours& AMethode,
                                void* AParametre)
{
    if (AGenre != G::Classe && AGenre != G::TD && AGenre != G::Option)
        return false;
    TBaseXiOV& base = BaseOVCourante();
    TXiRelationRessourceEleve* table = base.XiRelationRessourceEleve();
    TypeRelationRessourceEleve masque;
    masque.GenreRessource = AGenre;
    masque.NumeroRessource = ANumeroRessource;
    const std::vector<uint32_t> relations =
        PremiersParClef(*table, table->IndexParGenreRessourceEtEleve()->TrouverNumeros(masque, 2),
                        [](const TypeRelationRessourceEleve& r) { return r.NumeroEleve; });
    TGestionCourant_* curseurRelation = table->_Courant();
    TGestionCourant_* curseurEleve = base.XiEleve()->_Courant();
    TGardeCurseur garde{curseurEleve, curseurRelation};
    for (uint32_t n : relations) {
        TypeRelationRessourceEleve r;
        if (!table->TryGet(n, r))
            continue;
        curseurRelation->Acceder(n);
        curseurEleve->Acceder(r.NumeroEleve);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

bool ParcourirElevesDeRessourceCourante(TypeGenreRessource AGenre, const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirElevesDeRessource(AGenre, BaseOVCourante().XiRessource()->_Courant()->Numero(), AMethode,
                                      AParametre);
}

void AjouterGroupesDeLEleve(uint32_t ANumeroEleve, TypeTableauIndices& AGroupes)
{
    ParcourirToutesRessourcesDeLEleve(
        ANumeroEleve,
        [](void* AParametre) { return TRelationRessources::AjouterGroupesDeRessourceCourante(AParametre); },
        &AGroupes);
}

} // namespace orv
