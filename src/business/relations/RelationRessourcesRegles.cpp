#include "business/relations/RelationRessourcesRegles.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/LiensPartieRegles.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreRessource;

bool EstPartieRelation(G AGenre)
{
    return AGenre == G::TD || AGenre == G::Option;
}

bool EstClasseOuPartieRelation(G AGenre)
{
    return AGenre == G::Classe || EstPartieRelation(AGenre);
}

// The relations whose first end is the resource, in (genre 1, resource 1, genre 2, resource 2)
// order.
std::vector<uint32_t> RelationsDepuisRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    TypeRelationRessources masque;
    masque.GenreRessource1 = ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource);
    masque.NumeroRessource1 = ANumeroRessource;
    return ABase.XiRelationRessources()->FIndexParGenre1Ressource1Genre2EtRessource2->TrouverNumeros(masque, 2);
}

// The relations reaching the resource from resources of genre AGenre1, by first end.
std::vector<uint32_t> RelationsVersRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, G AGenre1)
{
    TypeRelationRessources masque;
    masque.GenreRessource2 = ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource);
    masque.NumeroRessource2 = ANumeroRessource;
    masque.GenreRessource1 = AGenre1;
    return ABase.XiRelationRessources()->FIndexParGenre2Ressource2Genre1EtRessource1->TrouverNumeros(masque, 3);
}

uint32_t LigneDeRessource(TBaseXiOV& ABase, uint32_t A, uint32_t B)
{
    return ABase.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(A, B);
}

// The index and the lowest key of the list order of a mode; null for another mode.
TIndexComparaison<TypeRelationRessources>* IndexDuMode(TBaseXiOV& ABase, int32_t AMode)
{
    TXiRelationRessources* r = ABase.XiRelationRessources();
    switch (AMode) {
    case 0: return r->FIndexParGenre1TrisNom1Genre2EtNom2;
    case 1: return r->FIndexParVisualisableGenre1TrisNom1Genre2EtNom2;
    case 2: return r->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2;
    default: return nullptr;
    }
}

uint32_t Courante(TBaseXiOV& ABase)
{
    return ABase.XiRessource()->_Courant()->Numero();
}

} // namespace

uint32_t TRelationRessources::NumeroRessourceDeRelation(uint32_t ANumeroRelation)
{
    TypeRelationRessources r;
    return BaseOVCourante().XiRelationRessources()->TryGet(ANumeroRelation, r) ? r.NumeroRessource2 : 0;
}

uint32_t TRelationRessources::NumeroRessourceExistanteDeRelation(uint32_t ANumeroRelation)
{
    const uint32_t r = NumeroRessourceDeRelation(ANumeroRelation);
    return r != 0 && BaseOVCourante().XiRessource()->Existe(r) ? r : 0;
}

std::vector<uint32_t> TRelationRessources::RelationsEnRessources(const std::vector<uint32_t>& ARelations)
{
    std::vector<uint32_t> r;
    for (uint32_t rel : ARelations)
        if (const uint32_t n = NumeroRessourceExistanteDeRelation(rel))
            r.push_back(n);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

uint32_t TRelationRessources::NumeroRelationEntreRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2)
{
    return LigneDeRessource(BaseOVCourante(), ANumeroRessource1, ANumeroRessource2);
}

bool TRelationRessources::NumerosRelationsEntreRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                          uint32_t& AN12, uint32_t& AN21)
{
    TBaseXiOV& base = BaseOVCourante();
    AN12 = LigneDeRessource(base, ANumeroRessource1, ANumeroRessource2);
    AN21 = LigneDeRessource(base, ANumeroRessource2, ANumeroRessource1);
    return AN12 != 0 || AN21 != 0;
}

bool TRelationRessources::AccederRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t n = LigneDeRessource(base, ANumeroRessource1, ANumeroRessource2);
    return n != 0 && base.XiRelationRessources()->_Courant()->Acceder(n);
}

bool TRelationRessources::AccederRessourceDeRelation(uint32_t ANumeroRelation)
{
    const uint32_t r = NumeroRessourceExistanteDeRelation(ANumeroRelation);
    return r != 0 && BaseOVCourante().XiRessource()->_Courant()->Acceder(r);
}

bool TRelationRessources::RessourcesLiees(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2)
{
    uint32_t n12 = 0, n21 = 0;
    return NumerosRelationsEntreRessources(ANumeroRessource1, ANumeroRessource2, n12, n21) ||
           TLiensPartie::SontRessourcesLieesParPartie(ANumeroRessource1, ANumeroRessource2);
}

bool TRelationRessources::RessourceALigneDeRelation(uint32_t ANumeroRessource)
{
    return AccederRelationRessources(ANumeroRessource, ANumeroRessource);
}

bool TRelationRessources::AccederRessourceMere()
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t mere = base.RequetesRessources()->NumeroMere(Courante(base));
    return mere != 0 && base.XiRessource()->_Courant()->Acceder(mere);
}

bool TRelationRessources::AccederRessourceMereDe(uint32_t ANumeroRessource)
{
    TBaseXiOV& base = BaseOVCourante();
    TGestionCourant_* curseur = base.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    if (curseur->Acceder(ANumeroRessource) && AccederRessourceMere()) {
        garde.Conserver(curseur);
        return true;
    }
    return false;
}

void TRelationRessources::AjouterMeresDeRessources(const std::vector<uint32_t>& ARessources,
                                                   TypeTableauIndices& AMeres)
{
    TBaseXiOV& base = BaseOVCourante();
    for (uint32_t r : ARessources) {
        const uint32_t mere = base.RequetesRessources()->NumeroMere(r);
        if (mere != 0 && base.XiRessource()->Existe(mere))
            AjouterDansTableauIndices(mere, AMeres);
    }
}

uint32_t TRelationRessources::NumeroClasseDeRessource(uint32_t ANumeroRessource)
{
    TBaseXiOV& base = BaseOVCourante();
    if (!base.XiRessource()->Existe(ANumeroRessource))
        return 0;
    const G genre = base.XiRessource()->GenreRessourceNumero(ANumeroRessource);
    if (genre == G::Classe)
        return ANumeroRessource;
    if (!EstPartieRelation(genre))
        return 0;
    const uint32_t partition = base.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumeroRessource);
    TypePartition p;
    return partition != 0 && base.XiPartition()->TryGet(partition, p) ? p.NumeroClasse : 0;
}

uint32_t TRelationRessources::NumeroClasseDeRessourceCourante()
{
    return NumeroClasseDeRessource(Courante(BaseOVCourante()));
}

uint32_t TRelationRessources::NombrePartiesDeRessource(uint32_t ANumeroRessource)
{
    return uint32_t(BaseOVCourante().RequetesRessources()->ListePartiesDeRessourceNumero(ANumeroRessource, false).size());
}

uint32_t TRelationRessources::NombrePartiesDeRessourceCourante()
{
    return NombrePartiesDeRessource(Courante(BaseOVCourante()));
}

bool TRelationRessources::LigneRessourceCouranteExtraiteEtVisible(bool AVoirClasse)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t r = Courante(base);
    if (!base.XiRessource()->Existe(r))
        return false;
    uint32_t ligne = 0;
    if (EstPartieRelation(base.XiRessource()->GenreRessourceNumero(r))) {
        const uint32_t classe = base.RequetesRessources()->NumeroMere(r);
        if (classe == 0 || classe == r || !base.XiRessource()->Existe(classe))
            return false;
        ligne = AVoirClasse ? LigneDeRessource(base, classe, classe) : LigneDeRessource(base, classe, r);
    } else {
        ligne = LigneDeRessource(base, r, r);
    }
    TypeRelationRessources rel;
    return ligne != 0 && base.XiRelationRessources()->TryGet(ligne, rel) && rel.EstExtrait && rel.EstVisualisable;
}

bool TRelationRessources::LigneRessourceExtraiteEtVisible(uint32_t ANumeroRessource, bool AVoirClasse)
{
    TBaseXiOV& base = BaseOVCourante();
    TGestionCourant_* curseur = base.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    return curseur->Acceder(ANumeroRessource) && LigneRessourceCouranteExtraiteEtVisible(AVoirClasse);
}

uint32_t TRelationRessources::NombreRessourcesVisualisablesDeGenre(TypeGenreRessource AGenre)
{
    TBaseXiOV& base = BaseOVCourante();
    uint32_t n = 0;
    for (uint32_t r : base.XiRessource()->NumerosArticlesDeGenre(AGenre, false, false)) {
        const uint32_t origine = EstPartieRelation(AGenre) ? base.RequetesRessources()->NumeroMere(r) : r;
        if (origine == 0 || !base.XiRessource()->Existe(origine))
            continue;
        TypeRelationRessources rel;
        const uint32_t ligne = LigneDeRessource(base, origine, r);
        if (ligne != 0 && base.XiRelationRessources()->TryGet(ligne, rel) && rel.EstVisualisable)
            ++n;
    }
    return n;
}

bool TRelationRessources::AccederRelationRessourcesDeRang(TypeGenreRessource AGenre, int32_t AMode, uint32_t ARang)
{
    TBaseXiOV& base = BaseOVCourante();
    TIndexComparaison<TypeRelationRessources>* index = IndexDuMode(base, AMode);
    if (!index)
        return false;
    TypeRelationRessources masque;
    masque.GenreRessource1 = AGenre;
    masque.ValeurTriRessource = masque.ValeurTriRessource2 = masque.ValeurTriRessource3 =
        masque.ValeurTriRessource4 = cValeurTriRelationInitiale;
    masque.GenreRessource2 = TypeGenreRessource(0);
    masque.EstVisualisable = AMode >= 1;
    masque.EstExtrait = AMode == 2;
    bool trouve = false;
    const uint32_t premier = index->ChercherRang(&masque, 0, trouve);
    if (ARang == 0)
        return false;
    return base.XiRelationRessources()->_Courant()->AccederParRang(index, premier + ARang - 1);
}

uint32_t TRelationRessources::RangRelationRessourcesDansGenre(TypeGenreRessource AGenre)
{
    TBaseXiOV& base = BaseOVCourante();
    TXiRelationRessources* relations = base.XiRelationRessources();
    TGestionCourant<TypeRelationRessources>* curseur = relations->_Courant();
    const uint32_t ligne = curseur->Numero();
    TypeRelationRessources r;
    if (!relations->TryGet(ligne, r))
        return 0;
    TIndexComparaison<TypeRelationRessources>* ordre = relations->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2;
    uint32_t premier = 0;
    {
        TGardeCurseur garde{curseur};
        if (AccederRelationRessourcesDeRang(AGenre, r.EstExtrait ? 2 : 1, 1))
            premier = ordre->RangDuNumero(curseur->Numero());
    }
    const uint32_t rang = ordre->RangDuNumero(ligne);
    return premier == 0 || premier > rang ? 0 : rang - premier + 1;
}

uint32_t TRelationRessources::RangRelationDansGenre(uint32_t ANumeroRelation, TypeGenreRessource AGenre)
{
    TBaseXiOV& base = BaseOVCourante();
    TGestionCourant_* curseur = base.XiRelationRessources()->_Courant();
    TGardeCurseur garde{curseur};
    return curseur->Acceder(ANumeroRelation) ? RangRelationRessourcesDansGenre(AGenre) : 0;
}

bool TRelationRessources::AccederRelationGroupeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                                         uint32_t ANumeroGroupe)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t n = base.XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
        G::Groupe, ANumeroGroupe, AGenre, ANumeroRessource);
    return n != 0 && base.XiRelationRessources()->_Courant()->Acceder(n);
}

bool TRelationRessources::RessourceCouranteDansGroupe(uint32_t ANumeroGroupe)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t r = Courante(base);
    if (!base.XiRessource()->Existe(r))
        return false;
    const G genre = base.XiRessource()->GenreRessourceNumero(r);
    return EstClasseOuPartieRelation(genre) &&
           base.XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(G::Groupe, ANumeroGroupe,
                                                                                           genre, r) != 0;
}

bool TRelationRessources::RessourceDansUnGroupe(TypeGenreRessource AGenre, uint32_t ANumeroRessource)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeRelationRessources masque;
    masque.GenreRessource2 = AGenre;
    masque.NumeroRessource2 = ANumeroRessource;
    masque.GenreRessource1 = G::Groupe;
    for (uint32_t n : base.XiRelationRessources()->FIndexParGenre2Ressource2Genre1EtRessource1->TrouverNumeros(masque, 3))
        if (base.XiRelationRessources()->Get(n).NumeroRessource1 != ANumeroRessource)
            return true;
    return false;
}

bool TRelationRessources::RessourceCouranteDansUnGroupe(void*)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t r = Courante(base);
    return base.XiRessource()->Existe(r) && RessourceDansUnGroupe(base.XiRessource()->GenreRessourceNumero(r), r);
}

uint32_t TRelationRessources::NombreMembresDuGroupe(uint32_t ANumeroGroupe)
{
    uint32_t n = 0;
    ParcourirMembresDuGroupe(
        ANumeroGroupe,
        [&n](void*) {
            ++n;
            return false;
        },
        nullptr);
    return n;
}

namespace {

// The rows from the group to its members, sub-groups included when asked; never the group's own
// row.
bool ParcourirLignesDuGroupe(uint32_t ANumeroGroupe, bool AAvecSousGroupes, const TMethodeParcours& AMethode,
                             void* AParametre)
{
    TBaseXiOV& base = BaseOVCourante();
    TXiRelationRessources* relations = base.XiRelationRessources();
    TGestionCourant_* curseurRessource = base.XiRessource()->_Courant();
    TGestionCourant_* curseurRelation = relations->_Courant();
    TGardeCurseur garde{curseurRessource, curseurRelation};
    TypeRelationRessources masque;
    masque.GenreRessource1 = TypeGenreRessource::Groupe;
    masque.NumeroRessource1 = ANumeroGroupe;
    const std::vector<uint32_t> lignes = relations->FIndexParGenre1Ressource1Genre2EtRessource2->TrouverNumeros(masque, 2);
    for (uint32_t ligne : lignes) {
        TypeRelationRessources r;
        if (!relations->TryGet(ligne, r) || r.NumeroRessource2 == ANumeroGroupe ||
            (!AAvecSousGroupes && r.GenreRessource2 == TypeGenreRessource::Groupe))
            continue;
        curseurRelation->Acceder(ligne);
        curseurRessource->Acceder(r.NumeroRessource2);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

} // namespace

bool TRelationRessources::ParcourirMembresEtSousGroupesDuGroupe(uint32_t ANumeroGroupe, const TMethodeParcours& AMethode,
                                                               void* AParametre)
{
    return ParcourirLignesDuGroupe(ANumeroGroupe, true, AMethode, AParametre);
}

bool TRelationRessources::ParcourirMembresDuGroupe(uint32_t ANumeroGroupe, const TMethodeParcours& AMethode,
                                                   void* AParametre)
{
    return ParcourirLignesDuGroupe(ANumeroGroupe, false, AMethode, AParametre);
}

bool TRelationRessources::ParcourirMembresDuGroupeCourant(const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirMembresDuGroupe(Courante(BaseOVCourante()), AMethode, AParametre);
}

QString TRelationRessources::NomsMembresDuGroupeCourant(const QString& ASeparateur)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t groupe = Courante(base);
    if (!base.XiRessource()->Existe(groupe) || base.XiRessource()->GenreRessourceNumero(groupe) != G::Groupe)
        return QString();
    std::vector<uint32_t> membres;
    ParcourirMembresDuGroupe(
        groupe,
        [&](void*) {
            membres.push_back(Courante(base));
            return false;
        },
        nullptr);
    std::sort(membres.begin(), membres.end());
    QStringList noms;
    for (uint32_t m : membres)
        if (base.XiRessource()->Existe(m))
            noms.append(base.XiRessource()->Get(m).Nom);
    return noms.join(ASeparateur);
}

QString TRelationRessources::NomsMembresDuGroupe(uint32_t ANumeroGroupe, const QString& ASeparateur)
{
    TBaseXiOV& base = BaseOVCourante();
    TGestionCourant_* curseur = base.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    return curseur->Acceder(ANumeroGroupe) ? NomsMembresDuGroupeCourant(ASeparateur) : QString();
}

int32_t TRelationRessources::ListeMembresClassesPartiesSallesDuGroupe(uint32_t ANumeroGroupe,
                                                                      std::vector<uint32_t>& AListe)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeRelationRessources masque;
    masque.GenreRessource1 = G::Groupe;
    masque.NumeroRessource1 = ANumeroGroupe;
    int32_t ajoutes = 0;
    for (uint32_t ligne :
         base.XiRelationRessources()->FIndexParGenre1Ressource1Genre2EtRessource2->TrouverNumeros(masque, 2)) {
        const TypeRelationRessources r = base.XiRelationRessources()->Get(ligne);
        if (!EstClasseOuPartieRelation(r.GenreRessource2) && r.GenreRessource2 != G::Salle)
            continue;
        if (std::find(AListe.begin(), AListe.end(), r.NumeroRessource2) != AListe.end())
            continue;
        AListe.push_back(r.NumeroRessource2);
        ++ajoutes;
    }
    return ajoutes;
}

bool TRelationRessources::ParcourirGroupesDeRessource(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                      const TMethodeParcours& AMethode, void* AParametre)
{
    if (!EstClasseOuPartieRelation(AGenre))
        return false;
    TBaseXiOV& base = BaseOVCourante();
    TGestionCourant_* curseur = base.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    for (uint32_t groupe : ListeGroupesDeRessource(AGenre, ANumeroRessource)) {
        curseur->Acceder(groupe);
        if (AppelerParcours(AMethode, AParametre))
            return true;
    }
    return false;
}

bool TRelationRessources::ParcourirGroupesDeRessourceCourante(TypeGenreRessource AGenre,
                                                              const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirGroupesDeRessource(AGenre, Courante(BaseOVCourante()), AMethode, AParametre);
}

std::vector<uint32_t> TRelationRessources::ListeGroupesDeRessource(TypeGenreRessource AGenre,
                                                                   uint32_t ANumeroRessource)
{
    std::vector<uint32_t> groupes;
    if (!EstClasseOuPartieRelation(AGenre))
        return groupes;
    TBaseXiOV& base = BaseOVCourante();
    TypeRelationRessources masque;
    masque.GenreRessource2 = AGenre;
    masque.NumeroRessource2 = ANumeroRessource;
    masque.GenreRessource1 = G::Groupe;
    for (uint32_t n : base.XiRelationRessources()->FIndexParGenre2Ressource2Genre1EtRessource1->TrouverNumeros(masque, 3)) {
        const uint32_t g = base.XiRelationRessources()->Get(n).NumeroRessource1;
        if (base.XiRessource()->Existe(g))
            groupes.push_back(g);
    }
    return groupes;
}

bool TRelationRessources::AjouterGroupesDeRessourceCourante(void* AParametre)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t r = Courante(base);
    if (!base.XiRessource()->Existe(r))
        return false;
    for (uint32_t g : ListeGroupesDeRessource(base.XiRessource()->GenreRessourceNumero(r), r))
        AjouterDansTableauIndices(g, *static_cast<TypeTableauIndices*>(AParametre));
    return false;
}

std::vector<uint32_t> TRelationRessources::ListeRessourcesDeGenreLieesA(uint32_t ANumeroRessource,
                                                                        TypeGenreRessource AGenre)
{
    TBaseXiOV& base = BaseOVCourante();
    std::vector<uint32_t> r;
    if (!base.XiRessource()->Existe(ANumeroRessource))
        return r;
    for (uint32_t n : RelationsVersRessource(base, ANumeroRessource, AGenre))
        r.push_back(base.XiRelationRessources()->Get(n).NumeroRessource1);
    return r;
}

int32_t TRelationRessources::ListeRessourcesDeGenreDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                                               uint32_t ANumeroPartitionExclue,
                                                               std::vector<uint32_t>& AListe)
{
    TBaseXiOV& base = BaseOVCourante();
    if (!base.XiRessource()->Existe(ANumeroRessource))
        return 0;
    const G genre = base.XiRessource()->GenreRessourceNumero(ANumeroRessource);
    if (genre != G::Classe && genre != AGenre)
        return 0;
    int32_t ajoutes = 0;
    for (uint32_t n : RelationsDepuisRessource(base, ANumeroRessource)) {
        const TypeRelationRessources r = base.XiRelationRessources()->Get(n);
        if (r.GenreRessource2 != AGenre)
            continue;
        if (ANumeroPartitionExclue != 0 &&
            base.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(r.NumeroRessource2) ==
                ANumeroPartitionExclue)
            continue;
        AListe.push_back(r.NumeroRessource2);
        ++ajoutes;
    }
    return ajoutes;
}

int32_t TRelationRessources::ListeSallesLieesASalle(uint32_t ANumeroSalle, std::vector<uint32_t>& AListe)
{
    TBaseXiOV& base = BaseOVCourante();
    if (!base.XiRessource()->Existe(ANumeroSalle) || base.XiRessource()->GenreRessourceNumero(ANumeroSalle) != G::Salle)
        return int32_t(AListe.size());
    for (uint32_t n : RelationsDepuisRessource(base, ANumeroSalle)) {
        const TypeRelationRessources r = base.XiRelationRessources()->Get(n);
        if (r.GenreRessource2 == G::Salle && r.NumeroRessource2 != ANumeroSalle)
            AListe.push_back(r.NumeroRessource2);
    }
    return int32_t(AListe.size());
}

bool TRelationRessources::RessourceUniqueContenantDeMemeGenre(uint32_t ANumeroRessource, TypeGenreRessource AGenre,
                                                              uint32_t& ANumeroContenant)
{
    TBaseXiOV& base = BaseOVCourante();
    ANumeroContenant = 0;
    if (!base.XiRessource()->Existe(ANumeroRessource) || base.XiRessource()->GenreRessourceNumero(ANumeroRessource) != AGenre)
        return false;
    uint32_t nombre = 0;
    for (uint32_t n : RelationsVersRessource(base, ANumeroRessource, AGenre)) {
        const uint32_t contenant = base.XiRelationRessources()->Get(n).NumeroRessource1;
        if (contenant == ANumeroRessource)
            continue;
        ANumeroContenant = contenant;
        ++nombre;
    }
    return nombre == 1;
}

bool TRelationRessources::ParcourirPartiesDeRessourceCourante(TypeGenreRessource AGenre,
                                                              uint32_t ANumeroPartitionExclue,
                                                              const TMethodeParcours& AMethode, void* AParametre)
{
    TBaseXiOV& base = BaseOVCourante();
    TGestionCourant_* curseurRessource = base.XiRessource()->_Courant();
    TGestionCourant_* curseurPartition = base.XiPartition()->_Courant();
    TGardeCurseur garde{curseurRessource, base.XiRelationRessources()->_Courant(), curseurPartition,
                        base.XiLiensPartie()->_Courant()};
    const uint32_t r = curseurRessource->Numero();
    if (!base.XiRessource()->Existe(r))
        return false;
    const G genre = base.XiRessource()->GenreRessourceNumero(r);
    if (genre != G::Classe && AGenre != genre)
        return false;
    TXiRelationRessourcePartition* partitions = base.XiRelationRessourcePartition();
    // Positions the resource and its partition, then calls unless that partition is excluded.
    const auto visiter = [&](uint32_t ARessource) {
        const uint32_t partition = partitions->NumeroPartitionDeRessourceNumero(ARessource);
        if (ANumeroPartitionExclue != 0 && partition == ANumeroPartitionExclue)
            return false;
        curseurRessource->Acceder(ARessource);
        curseurPartition->Acceder(partition);
        return AppelerParcours(AMethode, AParametre);
    };
    if (genre == G::Classe || !EstPartieRelation(AGenre)) {
        std::vector<uint32_t> secondes;
        for (uint32_t n : RelationsDepuisRessource(base, r)) {
            const TypeRelationRessources rel = base.XiRelationRessources()->Get(n);
            if (rel.GenreRessource2 == AGenre)
                secondes.push_back(rel.NumeroRessource2);
        }
        for (uint32_t s : secondes)
            if (visiter(s))
                return true;
        return false;
    }
    curseurPartition->Acceder(partitions->NumeroPartitionDeRessourceNumero(r));
    if (AppelerParcours(AMethode, AParametre))
        return true;
    TXiLiensPartie* liens = base.XiLiensPartie();
    for (uint32_t autre : liens->NumerosRessource2sDeRessource1Numero(r))
        if (visiter(autre))
            return true;
    for (uint32_t autre : liens->NumerosRessource1sDeRessource2Numero(r))
        if (visiter(autre))
            return true;
    return false;
}

bool TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(bool AAvecAutresClasses,
                                                                      const TMethodeParcours& AMethode,
                                                                      void* AParametre)
{
    TBaseXiOV& base = BaseOVCourante();
    TXiRessource* ressources = base.XiRessource();
    TGestionCourant_* curseur = ressources->_Courant();
    TGardeCurseur garde{curseur, base.XiRelationRessources()->_Courant(), base.XiLiensPartie()->_Courant()};
    const uint32_t r = curseur->Numero();
    if (!ressources->Existe(r))
        return false;
    const G genre = ressources->GenreRessourceNumero(r);
    const auto visiter = [&](uint32_t AAutre) {
        if (!ressources->Existe(AAutre))
            return false;
        curseur->Acceder(AAutre);
        return AppelerParcours(AMethode, AParametre);
    };
    switch (genre) {
    case G::Professeur:
        return false;
    case G::Groupe:
    case G::Classe:
    case G::Salle: {
        const int32_t depuis = genre == G::Salle ? int32_t(G::Salle) : int32_t(genre) + 1;
        std::vector<uint32_t> secondes;
        for (uint32_t n : RelationsDepuisRessource(base, r)) {
            const TypeRelationRessources rel = base.XiRelationRessources()->Get(n);
            if (int32_t(rel.GenreRessource2) >= depuis && rel.NumeroRessource2 != r)
                secondes.push_back(rel.NumeroRessource2);
        }
        for (uint32_t s : secondes)
            if (visiter(s))
                return true;
        if (AAvecAutresClasses && genre == G::Classe)
            for (uint32_t p : TLiensPartie::PartiesLieesDeRessource(r))
                if (visiter(p))
                    return true;
        return false;
    }
    case G::TD:
    case G::Option: {
        if (AppelerParcours(AMethode, AParametre))
            return true;
        TRequetesRessources* requetes = base.RequetesRessources();
        const uint32_t mere = requetes->NumeroMere(r);
        std::vector<uint32_t> autres = base.XiLiensPartie()->NumerosRessource2sDeRessource1Numero(r);
        const std::vector<uint32_t> autres2 = base.XiLiensPartie()->NumerosRessource1sDeRessource2Numero(r);
        autres.insert(autres.end(), autres2.begin(), autres2.end());
        for (uint32_t autre : autres) {
            if (autre == r || !ressources->Existe(autre))
                continue;
            if (requetes->NumeroMere(autre) != mere && !AAvecAutresClasses)
                continue;
            if (visiter(autre))
                return true;
        }
        return false;
    }
    }
    return false;
}

} // namespace orv
