/*
 * Answers the list tables' questions by reading the base's tables, mostly through small guarded
 * lookups that the larger ones build on. Number 0 stands for "no record" throughout: lookups
 * return it when nothing is found and accept it as input, so their results can be chained without
 * a test at each step. A relation row links two resources, and a row linking a resource to itself
 * carries that resource's own flags. For a class, rows also lead to its TD and option parts, which
 * is why several functions first go from a part to its class.
 */
#include "screens/listes/ressources/RequetesListesRessources.h"

#include "domain/matieres/Famille.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/visu/RequetesVisuRessources.h"

#include <algorithm>

namespace orv::RequetesListesRessources {

namespace {

// The two genres that hang under a class through a partition; they take the class route in the
// functions below.
bool EstPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// Both flags are required; a number 0 or a row that is gone answers false.
bool RelationExtraiteEtVisualisable(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    TypeRelationRessources r;
    return ANumeroRelation != 0 && ABase.XiRelationRessources()->TryGet(ANumeroRelation, r) && r.EstExtrait
           && r.EstVisualisable;
}

} // namespace

// Gives the second resource of each matching row, not relation numbers. Nothing here removes
// duplicates, so a resource reached by two matching rows is listed twice.
std::vector<uint32_t> NumerosRessourcesVisualisablesDuGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, bool AEstExtrait)
{
    TXiRelationRessources* table = ABase.XiRelationRessources();
    TypeRelationRessources masque;
    masque.EstVisualisable = true;
    masque.EstExtrait = AEstExtrait;
    masque.GenreRessource1 = AGenre;
    std::vector<uint32_t> meres;
    std::vector<uint32_t> autres;
    // The 3 matches the three mask fields filled above; names and second genre stay free, and the
    // index order is what the two lists inherit.
    for (uint32_t n : table->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2->TrouverNumeros(masque, 3)) {
        const TypeRelationRessources& r = table->GetArticleEx(n)->Contenu;
        // A class's relation rows also reach its rooms: only its parts join the class list.
        const bool genreListe = r.GenreRessource2 == AGenre
                                || (AGenre == TypeGenreRessource::Classe && EstPartie(r.GenreRessource2));
        // A row can outlive its second resource or lead to an empty article; both are dropped here
        // so that callers get usable numbers.
        if (!genreListe || !RessourceExiste(ABase, r.NumeroRessource2) || ABase.XiRessource()->EstUnNumeroArticleVide(r.NumeroRessource2))
            continue;
        (r.NumeroRessource1 == r.NumeroRessource2 ? meres : autres).push_back(r.NumeroRessource2);
    }
    // Rows A-A, A-A1, B-B, B-B1 give A, B, A1, B1: the self-related resources first, then the
    // others, each group in index order.
    meres.insert(meres.end(), autres.begin(), autres.end());
    return meres;
}

// A row has one extraction state, so adding the two lists counts no row twice.
uint32_t NombreRessourcesVisualisablesDuGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    return uint32_t(NumerosRessourcesVisualisablesDuGenre(ABase, AGenre, true).size()
                    + NumerosRessourcesVisualisablesDuGenre(ABase, AGenre, false).size());
}

// For a part T of class K, AAvecMere true tests the row K-K and false the row K-T. For a teacher P
// the row P-P is tested whatever AAvecMere says.
bool RessourceEtMereCompatibles(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecMere)
{
    TypeRessource r;
    if (!LireRessource(ABase, ANumeroRessource, r))
        return false;
    if (!EstPartie(r.Genre))
        return RelationExtraiteEtVisualisable(ABase, NumeroRelation(ABase, ANumeroRessource, ANumeroRessource));
    // A part whose class cannot be found has no row to test and is not compatible.
    const uint32_t classe = NumeroClasseDeRessource(ABase, ANumeroRessource);
    if (classe == 0)
        return false;
    return RelationExtraiteEtVisualisable(ABase, NumeroRelation(ABase, classe, AAvecMere ? classe : ANumeroRessource));
}

bool RessourceExiste(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return ANumeroRessource != 0 && ABase.XiRessource()->GetArticle(ANumeroRessource) != nullptr;
}

bool LireRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, TypeRessource& ARessource)
{
    return ANumeroRessource != 0 && ABase.XiRessource()->TryGet(ANumeroRessource, ARessource);
}

// The direction matters: callers pass the class first and the part second.
uint32_t NumeroRelation(TBaseXiOV& ABase, uint32_t ANumeroRessource1, uint32_t ANumeroRessource2)
{
    if (!RessourceExiste(ABase, ANumeroRessource1) || !RessourceExiste(ABase, ANumeroRessource2))
        return 0;
    return ABase.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(ANumeroRessource1, ANumeroRessource2);
}

// Ignores the visualisable flag, unlike the next function.
bool RelationEstExtraite(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    TypeRelationRessources r;
    return ANumeroRelation != 0 && ABase.XiRelationRessources()->TryGet(ANumeroRelation, r) && r.EstExtrait;
}

// A missing or non-visualisable row answers false for both values of AEstExtrait, so a false
// answer does not prove the opposite extraction state.
bool RelationVisualisableEtExtraite(TBaseXiOV& ABase, uint32_t ANumeroRelation, bool AEstExtrait)
{
    TypeRelationRessources r;
    return ANumeroRelation != 0 && ABase.XiRelationRessources()->TryGet(ANumeroRelation, r) && r.EstVisualisable
           && r.EstExtrait == AEstExtrait;
}

// On failure the two outputs keep their former values.
bool LireRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation, uint32_t& ARessource1, uint32_t& ARessource2)
{
    TypeRelationRessources r;
    if (ANumeroRelation == 0 || !ABase.XiRelationRessources()->TryGet(ANumeroRelation, r))
        return false;
    ARessource1 = r.NumeroRessource1;
    ARessource2 = r.NumeroRessource2;
    return true;
}

uint32_t RessourceDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation)
{
    uint32_t r1 = 0;
    uint32_t r2 = 0;
    return LireRelation(ABase, ANumeroRelation, r1, r2) ? r2 : 0;
}

// Ident and article number are two different keys of a family; IdentFamille goes the other way.
uint32_t NumeroFamilleDIdent(TBaseXiOV& ABase, uint32_t AIdentFamille)
{
    // Ident 0 means no family here, so it never reaches the index.
    if (AIdentFamille == 0)
        return 0;
    TypeFamille masque;
    masque.Ident = AIdentFamille;
    const std::vector<uint32_t> n = ABase.XiFamille()->IndexParIdent()->TrouverNumeros(masque, 1);
    // Should several families share the ident, the first in index order is taken.
    return n.empty() ? 0 : n.front();
}

uint32_t IdentFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille)
{
    TypeFamille f;
    return ANumeroFamille != 0 && ABase.XiFamille()->TryGet(ANumeroFamille, f) ? f.Ident : 0;
}

std::vector<uint32_t> SousFamillesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroFamille, uint32_t ANumeroRessource,
                                              TypeGenreFamilles AGenre)
{
    if (ANumeroFamille == 0)
        return {};
    std::vector<uint32_t> s =
        ABase.XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(ANumeroFamille, ANumeroRessource, AGenre);
    // Sorted first because unique only drops neighbouring equals: 7, 3, 7 becomes 3, 7, 7 and then
    // 3, 7.
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    return s;
}

QString NomSousFamille(TBaseXiOV& ABase, uint32_t ANumeroSousFamille)
{
    TypeSousFamille s;
    return ANumeroSousFamille != 0 && ABase.XiSousFamille()->TryGet(ANumeroSousFamille, s) ? s.Nom : QString();
}

QString StrRubriquesRessource(TBaseXiOV& ABase, uint32_t ANumeroFamille, uint32_t ANumeroRessource, TypeGenreFamilles AGenre)
{
    QStringList noms;
    // Sub-families that are gone or unnamed give an empty name and are skipped, which keeps stray
    // separators out of the text.
    for (uint32_t s : SousFamillesDeRessource(ABase, ANumeroFamille, ANumeroRessource, AGenre))
        if (const QString nom = NomSousFamille(ABase, s); !nom.isEmpty())
            noms << nom;
    // Case is ignored but the user's language is not consulted: letters compare by character code,
    // so a name starting with "É" comes after one starting with "Z".
    std::sort(noms.begin(), noms.end(), [](const QString& A, const QString& B) {
        return QString::compare(A, B, Qt::CaseInsensitive) < 0;
    });
    return noms.join(QStringLiteral(", "));
}

// A class gives itself, a part gives the class of its partition, and other genres give 0.
uint32_t NumeroClasseDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    TypeRessource r;
    if (!LireRessource(ABase, ANumeroRessource, r))
        return 0;
    if (r.Genre == TypeGenreRessource::Classe)
        return ANumeroRessource;
    if (!EstPartie(r.Genre))
        return 0;
    TypePartition p;
    // A part without a partition yields number 0, which LirePartition refuses, so the result is 0
    // as well.
    return LirePartition(ABase, NumeroPartitionDeRessource(ABase, ANumeroRessource), p) ? p.NumeroClasse : 0;
}

uint32_t NumeroPartitionDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return ANumeroRessource == 0 ? 0 : ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumeroRessource);
}

std::vector<uint32_t> PartitionsDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse)
{
    return ANumeroClasse == 0 ? std::vector<uint32_t>() : ABase.XiPartition()->NumerosArticlesDeClasseNumero(ANumeroClasse);
}

std::vector<uint32_t> RessourcesDePartition(TBaseXiOV& ABase, uint32_t ANumeroPartition)
{
    if (ANumeroPartition == 0)
        return {};
    std::vector<uint32_t> r;
    // Members whose resource record is gone are left out, so the result can be shorter than the
    // stored list.
    for (uint32_t n : ABase.XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(ANumeroPartition))
        if (RessourceExiste(ABase, n))
            r.push_back(n);
    return r;
}

bool LirePartition(TBaseXiOV& ABase, uint32_t ANumeroPartition, TypePartition& APartition)
{
    return ANumeroPartition != 0 && ABase.XiPartition()->TryGet(ANumeroPartition, APartition);
}

// A class number that is 0 or gone gives an empty list; otherwise the order is that of the class
// request.
std::vector<uint32_t> PartiesDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse)
{
    std::vector<uint32_t> r;
    if (!RessourceExiste(ABase, ANumeroClasse))
        return r;
    for (uint32_t p : ABase.RequetesClasses()->ListeTdsOptionsDeClasseNumero(ANumeroClasse))
        r.push_back(p);
    return r;
}

// A part with no row from its class is skipped, so positions here need not match those of
// PartiesDeClasse.
std::vector<uint32_t> RelationsPartiesDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse)
{
    std::vector<uint32_t> r;
    for (uint32_t p : PartiesDeClasse(ABase, ANumeroClasse))
        if (const uint32_t rel = NumeroRelation(ABase, ANumeroClasse, p); rel != 0)
            r.push_back(rel);
    return r;
}

bool RessourceEstDeployee(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecPartitions)
{
    return RessourceExiste(ABase, ANumeroRessource)
           && ABase.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(ANumeroRessource, AAvecPartitions);
}

uint32_t NombrePartiesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return uint32_t(PartiesDeClasse(ABase, ANumeroRessource).size());
}

// The inverse cases are not told apart: zero and negative durations both give an empty text.
QString TexteDureeMinutes(int32_t AMinutes)
{
    if (AMinutes <= 0)
        return {};
    // Hours are not padded and minutes take two digits: 65 gives 1 and 05, 150 gives 2 and 30,
    // with the translated separator between.
    return QString::number(AMinutes / 60) + SeparateurHeureTraduit()
           + QStringLiteral("%1").arg(AMinutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace orv::RequetesListesRessources
