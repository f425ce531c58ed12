#include "screens/listes/ressources/RequetesListesRessources.h"

#include "business/parcours/BaseCourante.h"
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

TBaseXiOV& Base()
{
    return BaseOVCourante();
}

bool EstPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

bool RelationExtraiteEtVisualisable(uint32_t ANumeroRelation)
{
    TypeRelationRessources r;
    return ANumeroRelation != 0 && Base().XiRelationRessources()->TryGet(ANumeroRelation, r) && r.EstExtrait
           && r.EstVisualisable;
}

} // namespace

std::vector<uint32_t> NumerosRessourcesVisualisablesDuGenre(TypeGenreRessource AGenre, bool AEstExtrait)
{
    TXiRelationRessources* table = Base().XiRelationRessources();
    TypeRelationRessources masque;
    masque.EstVisualisable = true;
    masque.EstExtrait = AEstExtrait;
    masque.GenreRessource1 = AGenre;
    std::vector<uint32_t> meres;
    std::vector<uint32_t> autres;
    for (uint32_t n : table->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2->TrouverNumeros(masque, 3)) {
        const TypeRelationRessources& r = table->GetArticleEx(n)->Contenu;
        // A class's relation rows also reach its rooms: only its parts join the class list.
        const bool genreListe = r.GenreRessource2 == AGenre
                                || (AGenre == TypeGenreRessource::Classe && EstPartie(r.GenreRessource2));
        if (!genreListe || !RessourceExiste(r.NumeroRessource2) || Base().XiRessource()->EstUnNumeroArticleVide(r.NumeroRessource2))
            continue;
        (r.NumeroRessource1 == r.NumeroRessource2 ? meres : autres).push_back(r.NumeroRessource2);
    }
    meres.insert(meres.end(), autres.begin(), autres.end());
    return meres;
}

uint32_t NombreRessourcesVisualisablesDuGenre(TypeGenreRessource AGenre)
{
    return uint32_t(NumerosRessourcesVisualisablesDuGenre(AGenre, true).size()
                    + NumerosRessourcesVisualisablesDuGenre(AGenre, false).size());
}

bool RessourceEtMereCompatibles(uint32_t ANumeroRessource, bool AAvecMere)
{
    TypeRessource r;
    if (!LireRessource(ANumeroRessource, r))
        return false;
    if (!EstPartie(r.Genre))
        return RelationExtraiteEtVisualisable(NumeroRelation(ANumeroRessource, ANumeroRessource));
    const uint32_t classe = NumeroClasseDeRessource(ANumeroRessource);
    if (classe == 0)
        return false;
    return RelationExtraiteEtVisualisable(NumeroRelation(classe, AAvecMere ? classe : ANumeroRessource));
}

bool RessourceExiste(uint32_t ANumeroRessource)
{
    return ANumeroRessource != 0 && Base().XiRessource()->GetArticle(ANumeroRessource) != nullptr;
}

bool LireRessource(uint32_t ANumeroRessource, TypeRessource& ARessource)
{
    return ANumeroRessource != 0 && Base().XiRessource()->TryGet(ANumeroRessource, ARessource);
}

uint32_t NumeroRelation(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2)
{
    if (!RessourceExiste(ANumeroRessource1) || !RessourceExiste(ANumeroRessource2))
        return 0;
    return Base().XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(ANumeroRessource1, ANumeroRessource2);
}

bool RelationEstExtraite(uint32_t ANumeroRelation)
{
    TypeRelationRessources r;
    return ANumeroRelation != 0 && Base().XiRelationRessources()->TryGet(ANumeroRelation, r) && r.EstExtrait;
}

bool RelationVisualisableEtExtraite(uint32_t ANumeroRelation, bool AEstExtrait)
{
    TypeRelationRessources r;
    return ANumeroRelation != 0 && Base().XiRelationRessources()->TryGet(ANumeroRelation, r) && r.EstVisualisable
           && r.EstExtrait == AEstExtrait;
}

bool LireRelation(uint32_t ANumeroRelation, uint32_t& ARessource1, uint32_t& ARessource2)
{
    TypeRelationRessources r;
    if (ANumeroRelation == 0 || !Base().XiRelationRessources()->TryGet(ANumeroRelation, r))
        return false;
    ARessource1 = r.NumeroRessource1;
    ARessource2 = r.NumeroRessource2;
    return true;
}

uint32_t RessourceDeRelation(uint32_t ANumeroRelation)
{
    uint32_t r1 = 0;
    uint32_t r2 = 0;
    return LireRelation(ANumeroRelation, r1, r2) ? r2 : 0;
}

uint32_t NumeroFamilleDIdent(uint32_t AIdentFamille)
{
    if (AIdentFamille == 0)
        return 0;
    TypeFamille masque;
    masque.Ident = AIdentFamille;
    const std::vector<uint32_t> n = Base().XiFamille()->IndexParIdent()->TrouverNumeros(masque, 1);
    return n.empty() ? 0 : n.front();
}

uint32_t IdentFamille(uint32_t ANumeroFamille)
{
    TypeFamille f;
    return ANumeroFamille != 0 && Base().XiFamille()->TryGet(ANumeroFamille, f) ? f.Ident : 0;
}

std::vector<uint32_t> SousFamillesDeRessource(uint32_t ANumeroFamille, uint32_t ANumeroRessource,
                                              TypeGenreFamilles AGenre)
{
    if (ANumeroFamille == 0)
        return {};
    std::vector<uint32_t> s =
        Base().XiRelationFamille()->NumerosSousFamillesDeFamilleDElementNumeroEtGenre(ANumeroFamille, ANumeroRessource, AGenre);
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    return s;
}

QString NomSousFamille(uint32_t ANumeroSousFamille)
{
    TypeSousFamille s;
    return ANumeroSousFamille != 0 && Base().XiSousFamille()->TryGet(ANumeroSousFamille, s) ? s.Nom : QString();
}

QString StrRubriquesRessource(uint32_t ANumeroFamille, uint32_t ANumeroRessource, TypeGenreFamilles AGenre)
{
    QStringList noms;
    for (uint32_t s : SousFamillesDeRessource(ANumeroFamille, ANumeroRessource, AGenre))
        if (const QString nom = NomSousFamille(s); !nom.isEmpty())
            noms << nom;
    std::sort(noms.begin(), noms.end(), [](const QString& A, const QString& B) {
        return QString::compare(A, B, Qt::CaseInsensitive) < 0;
    });
    return noms.join(QStringLiteral(", "));
}

uint32_t NumeroClasseDeRessource(uint32_t ANumeroRessource)
{
    TypeRessource r;
    if (!LireRessource(ANumeroRessource, r))
        return 0;
    if (r.Genre == TypeGenreRessource::Classe)
        return ANumeroRessource;
    if (!EstPartie(r.Genre))
        return 0;
    TypePartition p;
    return LirePartition(NumeroPartitionDeRessource(ANumeroRessource), p) ? p.NumeroClasse : 0;
}

uint32_t NumeroPartitionDeRessource(uint32_t ANumeroRessource)
{
    return ANumeroRessource == 0 ? 0 : Base().XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumeroRessource);
}

std::vector<uint32_t> PartitionsDeClasse(uint32_t ANumeroClasse)
{
    return ANumeroClasse == 0 ? std::vector<uint32_t>() : Base().XiPartition()->NumerosArticlesDeClasseNumero(ANumeroClasse);
}

std::vector<uint32_t> RessourcesDePartition(uint32_t ANumeroPartition)
{
    if (ANumeroPartition == 0)
        return {};
    std::vector<uint32_t> r;
    for (uint32_t n : Base().XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(ANumeroPartition))
        if (RessourceExiste(n))
            r.push_back(n);
    return r;
}

bool LirePartition(uint32_t ANumeroPartition, TypePartition& APartition)
{
    return ANumeroPartition != 0 && Base().XiPartition()->TryGet(ANumeroPartition, APartition);
}

std::vector<uint32_t> PartiesDeClasse(uint32_t ANumeroClasse)
{
    std::vector<uint32_t> r;
    if (!RessourceExiste(ANumeroClasse))
        return r;
    for (uint32_t p : Base().RequetesClasses()->ListeTdsOptionsDeClasseNumero(ANumeroClasse))
        r.push_back(p);
    return r;
}

std::vector<uint32_t> RelationsPartiesDeClasse(uint32_t ANumeroClasse)
{
    std::vector<uint32_t> r;
    for (uint32_t p : PartiesDeClasse(ANumeroClasse))
        if (const uint32_t rel = NumeroRelation(ANumeroClasse, p); rel != 0)
            r.push_back(rel);
    return r;
}

bool RessourceEstDeployee(uint32_t ANumeroRessource, bool AAvecPartitions)
{
    return RessourceExiste(ANumeroRessource)
           && Base().RequetesVisuRessources()->LaRessourceNumeroEstDeployee(ANumeroRessource, AAvecPartitions);
}

uint32_t NombrePartiesDeRessource(uint32_t ANumeroRessource)
{
    return uint32_t(PartiesDeClasse(ANumeroRessource).size());
}

QString TexteDureeMinutes(int32_t AMinutes)
{
    if (AMinutes <= 0)
        return {};
    return QString::number(AMinutes / 60) + SeparateurHeureTraduit()
           + QStringLiteral("%1").arg(AMinutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace orv::RequetesListesRessources
