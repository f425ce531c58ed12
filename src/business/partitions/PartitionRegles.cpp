/*
 * Finds, lists, walks, colours and folds the partitions of a class, working directly on the tables
 * of the base passed in. An empty name marks the options partition, a rule shared by the look-ups,
 * the listing and the colouring. Resources are reached from a partition through the relation
 * table, and what is shown is held in flags on the partition and on the relation between class and
 * resource. The Acceder functions leave their result in the base's partition cursor, while the
 * walk and the class toggle hold a cursor guard.
 */
#include "business/partitions/PartitionRegles.h"

#include "platform/rtl/StatutException.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/ressources/RessourceRegles.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <set>

namespace orv::TPartition {

namespace {

TXiPartition* Partitions(TBaseXiOV& ABase)
{
    return ABase.XiPartition();
}

// The partitions of the class in the table's order (class, name).
std::vector<uint32_t> PartitionsDeClasse(TBaseXiOV& ABase, uint32_t AClasse)
{
    return Partitions(ABase)->NumerosArticlesDeClasseNumero(AClasse);
}

// The numbers are gathered into a separate vector, so callers can modify articles while looping
// over them.
std::vector<uint32_t> RessourcesDePartition(TBaseXiOV& ABase, uint32_t APartition)
{
    TXiRelationRessourcePartition* relations = ABase.XiRelationRessourcePartition();
    std::vector<uint32_t> r;
    for (uint32_t n : relations->NumerosArticlesDePartitionNumero(APartition))
        r.push_back(relations->Get(n).NumeroRessource);
    return r;
}

} // namespace

// Two names that differ only in case, such as Groupe and GROUPE, share a key; the comparison
// inside the loop picks the right one. With no exact match the default result is returned, and
// callers take a Numero of 0 as not found.
TPartitionTrouvee GetByClasseAndNom(TBaseXiOV& ABase, uint32_t AClasse, const QString& ANom)
{
    // The index ignores case: the exact name is looked for among the equal keys.
    TypePartition masque;
    masque.NumeroClasse = AClasse;
    masque.Nom = ANom;
    for (TArticle<TypePartition>* a : Partitions(ABase)->FIndexParClasseEtNom->TrouverArticles(masque))
        if (a->Contenu.Nom == ANom)
            return {a->FNumero, a->Contenu};
    return {};
}

uint32_t NumeroPartitionDeClasseEtNom(TBaseXiOV& ABase, uint32_t AClasse, const QString& ANom)
{
    return GetByClasseAndNom(ABase, AClasse, ANom).Numero;
}

bool AccederPartitionDeClasseEtNom(TBaseXiOV& ABase, uint32_t AClasse, const QString& ANom)
{
    const uint32_t n = NumeroPartitionDeClasseEtNom(ABase, AClasse, ANom);
    return n != 0 && Partitions(ABase)->_Courant()->Acceder(n);
}

bool AccederPartitionOptionsDeClasse(TBaseXiOV& ABase, uint32_t AClasse)
{
    // In Qt a null string equals an empty one, so this finds the unnamed partition.
    return AccederPartitionDeClasseEtNom(ABase, AClasse, QString());
}

uint32_t NumeroPartitionOptionsDeClasse(TBaseXiOV& ABase, uint32_t AClasse)
{
    return NumeroPartitionDeClasseEtNom(ABase, AClasse, QString());
}

bool AccederPartitionDeRessource(TBaseXiOV& ABase, uint32_t ARessource)
{
    TypeRessource r;
    // An unknown resource, or one that is neither a TD part nor an option, is refused before the
    // cursor is touched.
    if (!ABase.XiRessource()->TryGet(ARessource, r) ||
        (r.Genre != TypeGenreRessource::TD && r.Genre != TypeGenreRessource::Option))
        return false;
    const uint32_t p = ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ARessource);
    return p != 0 && Partitions(ABase)->_Courant()->Acceder(p);
}

// A kind other than TD or Option matches neither test and gives an empty list.
std::vector<uint32_t> ListerPartitionsDeClasse(TBaseXiOV& ABase, uint32_t AClasse, TypeGenreRessource AGenre)
{
    std::vector<uint32_t> r;
    for (uint32_t p : PartitionsDeClasse(ABase, AClasse)) {
        const bool nommee = !Partitions(ABase)->Get(p).Nom.isEmpty();
        if ((AGenre == TypeGenreRessource::TD && nommee) || (AGenre == TypeGenreRessource::Option && !nommee))
            r.push_back(p);
    }
    return r;
}

bool ParcourirPartitionsNommeesDeClasse(TBaseXiOV& ABase, uint32_t AClasse, const TMethodeParcours& AMethode,
                                        void* AParametre)
{
    // The list is fixed before the first call, so partitions added by the method during the walk
    // are not visited.
    const std::vector<uint32_t> nommees = ListerPartitionsDeClasse(ABase, AClasse, TypeGenreRessource::TD);
    TGardeCurseur garde(Partitions(ABase)->_Courant());
    bool resultat = false;
    for (uint32_t p : nommees) {
        // A partition that can no longer be reached is passed over, without changing the result so
        // far.
        if (!Partitions(ABase)->_Courant()->Acceder(p))
            continue;
        resultat = AppelerParcours(AMethode, AParametre);
        if (resultat)
            break;
    }
    return resultat;
}

QString NomPartitionBrut(TBaseXiOV& ABase, uint32_t APartition)
{
    TypePartition p;
    return Partitions(ABase)->TryGet(APartition, p) ? p.Nom : QString();
}

// AEtat is the last colour given and is carried from one call to the next. From yellow, the first
// named partition with resources gets teal, the next purple, the next teal again. A named
// partition without resources keeps its colour and leaves the state alone.
TStatut AttribuerCouleurPartition(TBaseXiOV& ABase, uint32_t APartition, TColor& AEtat, TypeEcritureCouleur AEcriture)
{
    TypePartition p;
    if (!Partitions(ABase)->TryGet(APartition, p))
        return TStatut::Echec(QStringLiteral("La partition est introuvable."));
    if (p.Nom.isEmpty()) {
        p.CouleurParties = CouleurPartitionOptions;
        AEtat = CouleurPartitionSarcelle;
    } else if (!RessourcesDePartition(ABase, APartition).empty()) {
        AEtat = AEtat == CouleurPartitionSarcelle ? CouleurPartitionPourpre : CouleurPartitionSarcelle;
        p.CouleurParties = AEtat;
    }
    // The state has already moved on when the write is tried, so a failed write does not hand its
    // colour to the next partition.
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        if (AEcriture == TypeEcritureCouleur::EnMemoire)
            Partitions(ABase)->ModifierArticle(APartition, p);
        else
            Partitions(ABase)->ModifierCS(APartition, p);
        return TStatut::Succes();
    });
}

// AEtat must point to a TColor that outlives the walk. The status is dropped, because a true
// answer would stop the walk.
bool AttribuerCouleurPartitionCourante(TBaseXiOV& ABase, void* AEtat)
{
    (void)AttribuerCouleurPartition(ABase, Partitions(ABase)->_Courant()->Numero(), *static_cast<TColor*>(AEtat));
    return false;
}

TStatut CouleursPartitionsDeClasse(TBaseXiOV& ABase, uint32_t AClasse, TypeEcritureCouleur AEcriture)
{
    std::vector<uint32_t> ordre = ListerPartitionsDeClasse(ABase, AClasse, TypeGenreRessource::TD);
    const std::vector<uint32_t> options = ListerPartitionsDeClasse(ABase, AClasse, TypeGenreRessource::Option);
    // The options go last because colouring them sets the state to teal, which would make the next
    // named partition purple. With A, B without resources, C and the options: A is teal, B
    // unchanged, C purple and the options yellow.
    ordre.insert(ordre.end(), options.begin(), options.end());
    TColor etat = CouleurPartitionOptions;
    // The first failure is returned at once; partitions already written keep their new colour.
    for (uint32_t p : ordre)
        if (TStatut s = AttribuerCouleurPartition(ABase, p, etat, AEcriture); !s)
            return s;
    return TStatut::Succes();
}

bool PartitionAUneRessourceUtilisee(TBaseXiOV& ABase, uint32_t APartition)
{
    for (uint32_t r : RessourcesDePartition(ABase, APartition))
        if (RessourceEstUtilisee(ABase, r))
            return true;
    return false;
}

bool PartitionCouranteAUneRessourceUtilisee(TBaseXiOV& ABase)
{
    return PartitionAUneRessourceUtilisee(ABase, Partitions(ABase)->_Courant()->Numero());
}

// The partition is written only if its flag changes, but the relations of its parts are set every
// time, which realigns them with a flag that was already right.
void DeployerPartition(TBaseXiOV& ABase, uint32_t APartition, bool ADeployer)
{
    TypePartition p;
    if (!Partitions(ABase)->TryGet(APartition, p))
        return;
    if (p.EstDeployee != ADeployer) {
        p.EstDeployee = ADeployer;
        Partitions(ABase)->ModifierArticle(APartition, p);
    }
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    for (uint32_t r : RessourcesDePartition(ABase, APartition)) {
        const uint32_t classe = TRelationRessources::NumeroClasseDeRessource(ABase, r);
        // A resource without a class, or without a relation to it, has no row to show and is
        // skipped.
        const uint32_t n = classe == 0 ? 0 : relations->NumeroArticleDeRessource1EtRessource2(classe, r);
        if (n == 0)
            continue;
        TypeRelationRessources rel = relations->Get(n);
        rel.EstExtrait = ADeployer;
        relations->ModifierArticle(n, rel);
    }
}

// Aligns both flags of every partition with the fold state of its class, and writes only those
// where at least one differs.
void SynchroniserDeploiementPartitions(TBaseXiOV& ABase)
{
    for (uint32_t n : Partitions(ABase)->NumerosArticles()) {
        TypePartition p = Partitions(ABase)->Get(n);
        const bool deployee = ABase.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(p.NumeroClasse, false);
        if (p.EstExtrait == deployee && p.EstDeployee == deployee)
            continue;
        p.EstExtrait = deployee;
        p.EstDeployee = deployee;
        Partitions(ABase)->ModifierArticle(n, p);
    }
}

void BasculerDeploiementClasse(TBaseXiOV& ABase, uint32_t AClasse, bool AAvecPartitions)
{
    // The target state is read once, before any flag changes, so all the rows below receive the
    // same value.
    const bool deployer = !ABase.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(AClasse, AAvecPartitions);
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    // The loop over resources moves the relation cursor, hence the guard.
    TGardeCurseur garde(relations->_Courant());
    // A set, so a resource met in several partitions is handled once.
    std::set<uint32_t> ressources;
    for (uint32_t n : PartitionsDeClasse(ABase, AClasse)) {
        TypePartition p = Partitions(ABase)->Get(n);
        // With partitions, the rows of the partitions themselves are shown or hidden and
        // EstDeployee is left as it was. Only the parts of unfolded partitions follow, so a folded
        // one keeps its parts hidden when the class is opened again. Without partitions, both
        // flags take the new state and the parts come from the class's own list.
        if (AAvecPartitions) {
            if (p.EstDeployee)
                for (uint32_t r : RessourcesDePartition(ABase, n))
                    ressources.insert(r);
            p.EstExtrait = deployer;
        } else {
            p.EstExtrait = deployer;
            p.EstDeployee = deployer;
        }
        Partitions(ABase)->ModifierArticle(n, p);
    }
    if (!AAvecPartitions)
        for (uint32_t r : ABase.RequetesRessources()->ListePartiesDeRessourceNumero(AClasse, false))
            ressources.insert(r);
    auto montrer = [&](uint32_t ARelation) {
        TypeRelationRessources rel = relations->Get(ARelation);
        rel.EstExtrait = deployer;
        relations->ModifierArticle(ARelation, rel);
    };
    for (uint32_t r : ressources) {
        if (TRelationRessources::AccederRelationRessources(ABase, AClasse, r))
            montrer(relations->_Courant()->Numero());
        // A room's own row follows its relation.
        const uint32_t courante = relations->_Courant()->Numero();
        TypeRelationRessources rel;
        if (courante == 0 || !relations->TryGet(courante, rel) || rel.GenreRessource2 != TypeGenreRessource::Salle)
            continue;
        // The own row is the relation whose two ends are the same resource; 0 means there is none.
        const uint32_t propre = relations->NumeroArticleDeRessource1EtRessource2(r, r);
        if (propre != 0)
            montrer(propre);
    }
}

// An unknown partition is not visible. When no user filter is supplied, every known one is;
// otherwise the filter decides on the class, not on the partition.
bool ClasseDePartitionVisible(TBaseXiOV& ABase, uint32_t APartition)
{
    TypePartition p;
    if (!Partitions(ABase)->TryGet(APartition, p))
        return false;
    const IPtr<IFiltrageRessourcesUtilisateur> filtrage = DonnerFiltrageRessourcesUtilisateur();
    return !filtrage || filtrage->RessourceEstVisibleSelonFiltrage(p.NumeroClasse);
}

} // namespace orv::TPartition
