#include "business/partitions/PartitionRegles.h"

#include "platform/rtl/StatutException.h"

#include "business/parcours/BaseCourante.h"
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

TXiPartition* Partitions()
{
    return BaseOVCourante().XiPartition();
}

// The partitions of the class in the table's order (class, name).
std::vector<uint32_t> PartitionsDeClasse(uint32_t AClasse)
{
    return Partitions()->NumerosArticlesDeClasseNumero(AClasse);
}

std::vector<uint32_t> RessourcesDePartition(uint32_t APartition)
{
    TXiRelationRessourcePartition* relations = BaseOVCourante().XiRelationRessourcePartition();
    std::vector<uint32_t> r;
    for (uint32_t n : relations->NumerosArticlesDePartitionNumero(APartition))
        r.push_back(relations->Get(n).NumeroRessource);
    return r;
}

} // namespace

TypePartition GetByClasseAndNom(uint32_t AClasse, const QString& ANom, uint32_t& ANumero)
{
    ANumero = 0;
    // The index ignores case: the exact name is looked for among the equal keys.
    TypePartition masque;
    masque.NumeroClasse = AClasse;
    masque.Nom = ANom;
    for (TArticle<TypePartition>* a : Partitions()->FIndexParClasseEtNom->TrouverArticles(masque))
        if (a->Contenu.Nom == ANom) {
            ANumero = a->FNumero;
            return a->Contenu;
        }
    return TypePartition{};
}

uint32_t NumeroPartitionDeClasseEtNom(uint32_t AClasse, const QString& ANom)
{
    uint32_t n = 0;
    (void)GetByClasseAndNom(AClasse, ANom, n);
    return n;
}

bool AccederPartitionDeClasseEtNom(uint32_t AClasse, const QString& ANom)
{
    const uint32_t n = NumeroPartitionDeClasseEtNom(AClasse, ANom);
    return n != 0 && Partitions()->_Courant()->Acceder(n);
}

bool AccederPartitionOptionsDeClasse(uint32_t AClasse)
{
    return AccederPartitionDeClasseEtNom(AClasse, QString());
}

uint32_t NumeroPartitionOptionsDeClasse(uint32_t AClasse)
{
    return NumeroPartitionDeClasseEtNom(AClasse, QString());
}

bool AccederPartitionDeRessource(uint32_t ARessource)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeRessource r;
    if (!base.XiRessource()->TryGet(ARessource, r) || (r.Genre != TypeGenreRessource::TD && r.Genre != TypeGenreRessource::Option))
        return false;
    const uint32_t p = base.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ARessource);
    return p != 0 && Partitions()->_Courant()->Acceder(p);
}

uint32_t ListerPartitionsDeClasse(uint32_t AClasse, TypeGenreRessource AGenre, std::vector<uint32_t>& ANumeros)
{
    ANumeros.clear();
    for (uint32_t p : PartitionsDeClasse(AClasse)) {
        const bool nommee = !Partitions()->Get(p).Nom.isEmpty();
        if ((AGenre == TypeGenreRessource::TD && nommee) || (AGenre == TypeGenreRessource::Option && !nommee))
            ANumeros.push_back(p);
    }
    return uint32_t(ANumeros.size());
}

bool ParcourirPartitionsNommeesDeClasse(uint32_t AClasse, const TMethodeParcours& AMethode, void* AParametre)
{
    std::vector<uint32_t> nommees;
    ListerPartitionsDeClasse(AClasse, TypeGenreRessource::TD, nommees);
    TGardeCurseur garde(Partitions()->_Courant());
    bool resultat = false;
    for (uint32_t p : nommees) {
        if (!Partitions()->_Courant()->Acceder(p))
            continue;
        resultat = AppelerParcours(AMethode, AParametre);
        if (resultat)
            break;
    }
    return resultat;
}

QString NomPartitionBrut(uint32_t APartition)
{
    TypePartition p;
    return Partitions()->TryGet(APartition, p) ? p.Nom : QString();
}

TStatut AttribuerCouleurPartition(uint32_t APartition, TColor& AEtat)
{
    TypePartition p;
    if (!Partitions()->TryGet(APartition, p))
        return TStatut::Echec(QStringLiteral("La partition est introuvable."));
    if (p.Nom.isEmpty()) {
        p.CouleurParties = CouleurPartitionOptions;
        AEtat = CouleurPartitionSarcelle;
    } else if (!RessourcesDePartition(APartition).empty()) {
        AEtat = AEtat == CouleurPartitionSarcelle ? CouleurPartitionPourpre : CouleurPartitionSarcelle;
        p.CouleurParties = AEtat;
    }
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        Partitions()->ModifierCS(APartition, p);
        return TStatut::Succes();
    });
}

bool AttribuerCouleurPartitionCourante(void* AEtat)
{
    (void)AttribuerCouleurPartition(Partitions()->_Courant()->Numero(), *static_cast<TColor*>(AEtat));
    return false;
}

TStatut CouleursPartitionsDeClasse(uint32_t AClasse)
{
    std::vector<uint32_t> ordre;
    ListerPartitionsDeClasse(AClasse, TypeGenreRessource::TD, ordre);
    std::vector<uint32_t> options;
    ListerPartitionsDeClasse(AClasse, TypeGenreRessource::Option, options);
    ordre.insert(ordre.end(), options.begin(), options.end());
    TColor etat = CouleurPartitionOptions;
    for (uint32_t p : ordre)
        if (TStatut s = AttribuerCouleurPartition(p, etat); !s)
            return s;
    return TStatut::Succes();
}

bool PartitionAUneRessourceUtilisee(uint32_t APartition)
{
    for (uint32_t r : RessourcesDePartition(APartition))
        if (RessourceEstUtilisee(r))
            return true;
    return false;
}

bool PartitionCouranteAUneRessourceUtilisee()
{
    return PartitionAUneRessourceUtilisee(Partitions()->_Courant()->Numero());
}

void DeployerPartition(uint32_t APartition, bool ADeployer)
{
    TBaseXiOV& base = BaseOVCourante();
    TypePartition p;
    if (!Partitions()->TryGet(APartition, p))
        return;
    if (p.EstDeployee != ADeployer) {
        p.EstDeployee = ADeployer;
        Partitions()->ModifierArticle(APartition, p);
    }
    TXiRelationRessources* relations = base.XiRelationRessources();
    for (uint32_t r : RessourcesDePartition(APartition)) {
        const uint32_t classe = TRelationRessources::NumeroClasseDeRessource(base, r);
        const uint32_t n = classe == 0 ? 0 : relations->NumeroArticleDeRessource1EtRessource2(classe, r);
        if (n == 0)
            continue;
        TypeRelationRessources rel = relations->Get(n);
        rel.EstExtrait = ADeployer;
        relations->ModifierArticle(n, rel);
    }
}

void SynchroniserDeploiementPartitions()
{
    TBaseXiOV& base = BaseOVCourante();
    for (uint32_t n : Partitions()->NumerosArticles()) {
        TypePartition p = Partitions()->Get(n);
        const bool deployee = base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(p.NumeroClasse, false);
        if (p.EstExtrait == deployee && p.EstDeployee == deployee)
            continue;
        p.EstExtrait = deployee;
        p.EstDeployee = deployee;
        Partitions()->ModifierArticle(n, p);
    }
}

void BasculerDeploiementClasse(uint32_t AClasse, bool AAvecPartitions)
{
    TBaseXiOV& base = BaseOVCourante();
    const bool deployer = !base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(AClasse, AAvecPartitions);
    TXiRelationRessources* relations = base.XiRelationRessources();
    TGardeCurseur garde(relations->_Courant());
    std::set<uint32_t> ressources;
    for (uint32_t n : PartitionsDeClasse(AClasse)) {
        TypePartition p = Partitions()->Get(n);
        if (AAvecPartitions) {
            if (p.EstDeployee)
                for (uint32_t r : RessourcesDePartition(n))
                    ressources.insert(r);
            p.EstExtrait = deployer;
        } else {
            p.EstExtrait = deployer;
            p.EstDeployee = deployer;
        }
        Partitions()->ModifierArticle(n, p);
    }
    if (!AAvecPartitions)
        for (uint32_t r : base.RequetesRessources()->ListePartiesDeRessourceNumero(AClasse, false))
            ressources.insert(r);
    auto montrer = [&](uint32_t ARelation) {
        TypeRelationRessources rel = relations->Get(ARelation);
        rel.EstExtrait = deployer;
        relations->ModifierArticle(ARelation, rel);
    };
    for (uint32_t r : ressources) {
        if (TRelationRessources::AccederRelationRessources(base, AClasse, r))
            montrer(relations->_Courant()->Numero());
        // A room's own row follows its relation.
        const uint32_t courante = relations->_Courant()->Numero();
        TypeRelationRessources rel;
        if (courante == 0 || !relations->TryGet(courante, rel) || rel.GenreRessource2 != TypeGenreRessource::Salle)
            continue;
        const uint32_t propre = relations->NumeroArticleDeRessource1EtRessource2(r, r);
        if (propre != 0)
            montrer(propre);
    }
}

bool ClasseDePartitionVisible(uint32_t APartition)
{
    TypePartition p;
    if (!Partitions()->TryGet(APartition, p))
        return false;
    const IPtr<IFiltrageRessourcesUtilisateur> filtrage = DonnerFiltrageRessourcesUtilisateur();
    return !filtrage || filtrage->RessourceEstVisibleSelonFiltrage(p.NumeroClasse);
}

} // namespace orv::TPartition
