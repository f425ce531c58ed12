/*
 * Answers which classes, TDs and options a student has, and which students a resource has, from
 * the student-resource relation table. Each lookup fills a mask, queries the index whose key
 * begins with those fields and gets record numbers. The walks then put the relation cursor on each
 * record and the cursor of the other end on its resource or student before calling back. Walks by
 * genre or by resource drop repeated records, while the walk over all of a student's resources
 * keeps them. Walks restore the cursors they move; the Acceder functions leave the relation cursor
 * on the record found.
 */
#include "business/relations/RelationRessourceEleveRegles.h"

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
    // All three key fields are set, so several matches are repeats of the same link, and the first
    // stands for them.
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
        // Compares neighbours only, so the list must come sorted by the key: keys 4, 4, 7, 4 would
        // keep the last 4 as well. The test for an empty result keeps a first key of 0 from
        // passing for a repeat of the initial value.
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
    // With student and genre fixed, the index orders the records by resource, which puts repeats
    // side by side as PremiersParClef needs.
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
        // The numbers were gathered before the walk, so a record removed by an earlier callback is
        // skipped here.
        if (!table->TryGet(n, r))
            continue;
        curseurRelation->Acceder(n);
        curseurRessource->Acceder(r.NumeroRessource);
        // True from the callback stops the walk and is passed up; the guard restores both cursors
        // in either case.
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

bool ParcourirGenreDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, G AGenre, const TMethodeParcours& AMethode,
                            void* AParametre)
{
    return ParcourirRessourcesDeRelationsEleve(ABase, RelationsEleveDeGenre(ABase, ANumeroEleve, AGenre), AMethode,
                                               AParametre);
}

bool AccederRelationEleve(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    // 0 is the lookups' answer for no relation; it is refused before the cursor is touched.
    return ANumeroRelation != 0 && ABase.XiRelationRessourceEleve()->_Courant()->Acceder(ANumeroRelation);
}

} // namespace

// On success the relation cursor stays on the record so that the caller can read it. When no
// relation is found it does not move.
bool AccederRelationEleveRessource(TBaseXiOV& ABase, uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                   uint32_t ANumeroRessource)
{
    return AccederRelationEleve(ABase, RelationEleveGenreRessource(ABase, ANumeroEleve, AGenre, ANumeroRessource));
}

bool AccederRelationEleveDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroEleve)
{
    TypeRelationRessourceEleve masque;
    masque.GenreRessource = AGenre;
    masque.NumeroEleve = ANumeroEleve;
    // The mask follows the key order of this index, genre then student. A student with several
    // resources of the genre gets the first in index order.
    const std::vector<uint32_t> n =
        ABase.XiRelationRessourceEleve()->IndexParGenreEtEleve()->TrouverNumeros(masque, 2);
    return !n.empty() && AccederRelationEleve(ABase, n.front());
}

uint32_t NumeroRelationEleveRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroEleve)
{
    // The genre needed for the key is read from the resource record, so the resource must exist.
    // Once it is gone the answer is 0, even if relation records still name it.
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return 0;
    return RelationEleveGenreRessource(ABase, ANumeroEleve, ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource),
                                       ANumeroRessource);
}

bool EleveDansClasse(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ANumeroClasse)
{
    return RelationEleveGenreRessource(ABase, ANumeroEleve, G::Classe, ANumeroClasse) != 0;
}

// The caller need not know which kind of part the number denotes: it is tried as a TD, then as an
// option, the second lookup being made only when the first finds nothing.
bool EleveDansPartie(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ANumeroPartie)
{
    return RelationEleveGenreRessource(ABase, ANumeroEleve, G::TD, ANumeroPartie) != 0 ||
           RelationEleveGenreRessource(ABase, ANumeroEleve, G::Option, ANumeroPartie) != 0;
}

bool EleveCourantAUneClasse(TBaseXiOV& ABase)
{
    // Judged on the relation records alone; the class itself is not read.
    return !RelationsEleveDeGenre(ABase, EleveCourantRelation(ABase), G::Classe).empty();
}

bool EleveCourantSansClasse(TBaseXiOV& ABase)
{
    return !EleveCourantAUneClasse(ABase);
}

// The test on the current resource serves as the callback: its first true ends the walk and
// becomes the answer. It relies on the walk having put the resource cursor on each resource. A
// student without resources gives false, and hence true in the opposite function below.
bool UneRessourceDeLEleveCouranteEstDansUnGroupe(TBaseXiOV& ABase)
{
    return ParcourirRessourcesDeLEleveCourant(ABase,
        [&ABase](void* AParametre) { return TRelationRessources::RessourceCouranteDansUnGroupe(ABase,
                                                                                               AParametre); }, nullptr);
}

bool AucuneRessourceDeLEleveCouranteDansUnGroupe(TBaseXiOV& ABase)
{
    return !UneRessourceDeLEleveCouranteEstDansUnGroupe(ABase);
}

uint32_t NombreTDsDeLEleveCourant(TBaseXiOV& ABase)
{
    return ABase.XiRelationRessourceEleve()->NombreTDsDeLEleve(EleveCourantRelation(ABase));
}

uint32_t NumeroClasseDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve)
{
    const std::vector<uint32_t> classes = RelationsEleveDeGenre(ABase, ANumeroEleve, G::Classe);
    // The list is in resource order, so a student linked to classes 12 and 5 gets 5. 0 means no
    // class.
    return classes.empty() ? 0 : ABase.XiRelationRessourceEleve()->Get(classes.front()).NumeroRessource;
}

bool ParcourirClassesDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TMethodeParcours& AMethode,
                              void* AParametre)
{
    return ParcourirGenreDeLEleve(ABase, ANumeroEleve, G::Classe, AMethode, AParametre);
}

bool ParcourirTDDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirGenreDeLEleve(ABase, ANumeroEleve, G::TD, AMethode, AParametre);
}

bool ParcourirOptionsDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TMethodeParcours& AMethode,
                              void* AParametre)
{
    return ParcourirGenreDeLEleve(ABase, ANumeroEleve, G::Option, AMethode, AParametre);
}

bool ParcourirClassesDeLEleveCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirClassesDeLEleve(ABase, EleveCourantRelation(ABase), AMethode, AParametre);
}

bool ParcourirTDDeLEleveCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirTDDeLEleve(ABase, EleveCourantRelation(ABase), AMethode, AParametre);
}

bool ParcourirOptionsDeLEleveCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirOptionsDeLEleve(ABase, EleveCourantRelation(ABase), AMethode, AParametre);
}

bool ParcourirClassesPuisPartiesDeLEleveCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    // The student is read once: a callback may move the student cursor.
    const uint32_t eleve = EleveCourantRelation(ABase);
    // The order is classes, TDs, options, and a stop in one walk prevents the next. Each walk
    // builds its list when it starts, so a relation added by a callback during the classes can
    // still be met among the parts.
    return ParcourirClassesDeLEleve(ABase, eleve, AMethode, AParametre) || ParcourirTDDeLEleve(ABase, eleve, AMethode,
                                                                                               AParametre) ||
           ParcourirOptionsDeLEleve(ABase, eleve, AMethode, AParametre);
}

// Places the student cursor as well, so callbacks can read the current student. If the student
// cannot be reached, nothing is called and the answer is false.
bool ParcourirClassesPuisPartiesDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TMethodeParcours& AMethode,
                                         void* AParametre)
{
    TGestionCourant_* curseur = ABase.XiEleve()->_Courant();
    TGardeCurseur garde{curseur};
    return curseur->Acceder(ANumeroEleve) && ParcourirClassesPuisPartiesDeLEleveCourant(ABase, AMethode, AParametre);
}

// Leaves the student cursor alone: a callback that needs the student must get the number another
// way when it is not the current one.
bool ParcourirToutesRessourcesDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TMethodeParcours& AMethode,
                                       void* AParametre)
{
    TypeRelationRessourceEleve masque;
    masque.NumeroEleve = ANumeroEleve;
    std::vector<uint32_t> relations =
        ABase.XiRelationRessourceEleve()->IndexParEleveEtRessource()->TrouverNumeros(masque, 1);
    // The index returns records by resource; sorting restores record order. Record 9 on resource 3
    // and record 2 on resource 8 come as 9, 2 and are walked as 2, 9. Repeats are kept, so a
    // resource with two records is visited twice.
    std::sort(relations.begin(), relations.end());
    return ParcourirRessourcesDeRelationsEleve(ABase, relations, AMethode, AParametre);
}

bool ParcourirRessourcesDeLEleveCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirToutesRessourcesDeLEleve(ABase, EleveCourantRelation(ABase), AMethode, AParametre);
}

bool ParcourirElevesDeRessource(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                const TMethodeParcours& AMethode,
                                void* AParametre)
{
    // Students are searched for these three genres alone; another genre returns false before any
    // lookup or cursor move.
    if (AGenre != G::Classe && AGenre != G::TD && AGenre != G::Option)
        return false;
    TXiRelationRessourceEleve* table = ABase.XiRelationRessourceEleve();
    TypeRelationRessourceEleve masque;
    masque.GenreRessource = AGenre;
    masque.NumeroRessource = ANumeroRessource;
    // With genre and resource fixed, the index orders by student, so a student recorded twice for
    // the same resource is visited once.
    const std::vector<uint32_t> relations =
        PremiersParClef(*table, table->IndexParGenreRessourceEtEleve()->TrouverNumeros(masque, 2),
                        [](const TypeRelationRessourceEleve& r) { return r.NumeroEleve; });
    TGestionCourant_* curseurRelation = table->_Courant();
    TGestionCourant_* curseurEleve = ABase.XiEleve()->_Courant();
    TGardeCurseur garde{curseurEleve, curseurRelation};
    for (uint32_t n : relations) {
        TypeRelationRessourceEleve r;
        // A relation removed by a callback since the list was made is passed over.
        if (!table->TryGet(n, r))
            continue;
        curseurRelation->Acceder(n);
        curseurEleve->Acceder(r.NumeroEleve);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

// The genre is used as given and not compared with that of the current resource, so the caller
// must pass the matching one.
bool ParcourirElevesDeRessourceCourante(TBaseXiOV& ABase, TypeGenreRessource AGenre, const TMethodeParcours& AMethode,
                                        void* AParametre)
{
    return ParcourirElevesDeRessource(ABase, AGenre, ABase.XiRessource()->_Courant()->Numero(), AMethode,
                                      AParametre);
}

// AGroupes travels through the untyped parameter to the callback, which must read it back as the
// same type. The set is not cleared first, so groups can be gathered from several students by
// repeated calls.
void AjouterGroupesDeLEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, TypeTableauIndices& AGroupes)
{
    ParcourirToutesRessourcesDeLEleve(ABase,
        ANumeroEleve,
        [&ABase](void* AParametre) { return TRelationRessources::AjouterGroupesDeRessourceCourante(ABase,
                                                                                                   AParametre); },
        &AGroupes);
}

} // namespace orv
