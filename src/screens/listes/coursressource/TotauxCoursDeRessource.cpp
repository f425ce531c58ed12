/*
 * Turns the week lines of the table into totals, in one of two shapes. In the chronological one a
 * line goes straight into the level-0 total of its parent resource; in the cumulated one weeks
 * (level 4) feed level 3, level 3 feeds level 2, and level 2 feeds levels 1 and 0. A line finds
 * its total through a key map that lives for one call, and either adds to it or creates it. Quotas
 * and cursus contributions that no course fills get lines of their own, once the totals they are
 * checked against exist. The steps must keep their order, since each reads what the earlier ones
 * left in the table.
 */
#include "screens/listes/coursressource/TotauxCoursDeRessource.h"

#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "screens/listes/coursressource/HachageCle.h"
#include "screens/listes/coursressource/LecteurCoursDeRessource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <unordered_map>

namespace orv {

namespace {

using R = TypeGenreRessource;
using L = TypeAffichageCoursDeRessource;

bool EstPromotion(R AGenre)
{
    return AGenre == R::Classe || AGenre == R::TD || AGenre == R::Option;
}

// Gate of the lines that no course fills: with the column off, a teacher with a quota and no
// course gets no line at all.
bool AvecColonneCursus(const TLecteurCoursDeRessource& ALecteur)
{
    return ALecteur.Parametres.ChoixColonneAffCoursDeRessource().Contient(
        TypeParametreChoixColonneAffCoursDeRessource::CACR_ColCursus);
}

// The promotions list deploying by course type compares with the cursus.
bool RegleDesPromotions(const TLecteurCoursDeRessource& ALecteur)
{
    // The deployment comes from the user's parameters and not from an argument, so it has to be
    // the one the week lines were built with: when this holds, CumulerCoursDeRessource reads their
    // RangDeploiement2 as a course type.
    return ALecteur.GenreListe == TypeGenreListe::GL_Classe &&
           ALecteur.Parametres.DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::TypologieDeCours;
}

// A total's flags stay only while every summed line has them.
void CumulerDrapeaux(L& ATotal, const L& ALigne)
{
    // A flag can only go from true to false. A total opened by an out-of-count line holds zero
    // durations; the first counted line clears the flag and starts the sum.
    if (!ALigne.HorsDecompteHoraire)
        ATotal.HorsDecompteHoraire = false;
    if (!ALigne.AuMoinsUneLigneSansCours)
        ATotal.AuMoinsUneLigneSansCours = false;
}

// A new total from the summed line: its key fields set by the caller, no place, no state, no
// occurrence ranks.
L NouveauTotal(const L& ALigne, uint32_t ANiveau, uint32_t AProfondeur, TDateTime ADate)
{
    // The copy keeps the key fields the caller has just set, so the total is stored under the key
    // that was searched. Altering one of them here would make the next line of the group miss this
    // total and create a second one.
    L total = ALigne;
    total.Niveau = ANiveau;
    total.NoCours = 0;
    total.Date = ADate;
    total.Place = 0;
    total.Etat = TypeEtatCours::EnEchec;
    // With a depth of 2, a level-2 total is extracted and a level-3 one stays in the table without
    // being shown.
    total.EstExtrait = ANiveau <= AProfondeur;
    ReinitialiserTableauIndices(total.TabRangRelRessource);
    ReinitialiserTableauIndices(total.TableauSalles);
    if (ALigne.HorsDecompteHoraire) {
        total.Duree = 0;
        total.DureePonderee = 0;
        total.DureeACumuler = 0;
        total.DureePondereeACumuler = 0;
    }
    return total;
}

// The key of a resource's level-0 total.
L CleNiveau0(uint32_t ARangRelRessourceMere)
{
    // Keyed on the parent alone, whose rank also serves as the relation. The searches for a
    // level-0 total all start from this line and so agree on its key.
    L cle;
    cle.Niveau = 0;
    cle.RangRelRessource = ARangRelRessourceMere;
    cle.RangRelRessourceMere = ARangRelRessourceMere;
    cle.EstExtrait = true;
    cle.Etat = TypeEtatCours::EnEchec;
    return cle;
}

// The lines of a level in the order of the level's index (equal keys by number), read in one
// walk of the numbers: sorting every line on its level to read two of them cost a sort of the
// whole table.
std::vector<uint32_t> LignesDuNiveau(const TXiAffichageCoursDeRessource& ATable, uint32_t ANiveau)
{
    // The list is complete before the caller walks it, so lines created meanwhile are not visited;
    // after a step that adds lines of the level it has to be asked for again.
    std::vector<uint32_t> numeros;
    for (auto it = ATable.Numeros(); it.Suivant();)
        if (const TArticle<L>* a = ATable.GetArticle(it.Courant()); a && a->Contenu.Niveau == ANiveau)
            numeros.push_back(it.Courant());
    return numeros;
}

// The fields of the totals' key: both totals' orders compare these, in two orders.
struct TCleTotal
{
    uint32_t Mere = 0, Deploiement = 0, Matiere = 0, Second = 0, Cours = 0, Niveau = 0, Relation = 0;
    bool operator==(const TCleTotal&) const = default;
    size_t Hachage() const { return HacherChamps({Mere, Deploiement, Matiere, Second, Cours, Niveau, Relation}); }
};

TCleTotal CleTotal(const L& A)
{
    return {A.RangRelRessourceMere, A.RangDeploiement2, A.RangMatiere, A.RangResourceSecond, A.NoCours, A.Niveau,
            A.RangRelRessource};
}

// The totals of the table by their key. A line finds its total at one lookup here, where a
// search in the totals' order first placed there the total made for the line before it (a
// search and an insertion in a growing order per line). The totals already in the table are
// read first, the lowest number of a key kept, as that order answers.
class TTotauxParCle
{
public:
    explicit TTotauxParCle(const TXiAffichageCoursDeRessource& ATable)
    {
        // emplace leaves an existing entry alone, so the first number met for a key wins. Week
        // lines are left out, as no search here is for one.
        for (auto it = ATable.Numeros(); it.Suivant();)
            if (const TArticle<L>* a = ATable.GetArticle(it.Courant()); a && a->Contenu.Niveau < NiveauCoursDeRessourceSemaine)
                FTotaux.emplace(CleTotal(a->Contenu), it.Courant());
    }

    // The number of the total with ATotal's key, its line copied into ATotal; 0 when none.
    uint32_t Trouver(const TXiAffichageCoursDeRessource& ATable, L& ATotal) const
    {
        // ATotal is both question and answer: a hit replaces its whole content by the stored line,
        // a miss leaves it as the caller prepared it, ready to become the new total.
        const auto t = FTotaux.find(CleTotal(ATotal));
        if (t == FTotaux.end())
            return 0;
        ATotal = ATable.Get(t->second);
        return t->second;
    }

    void Creer(TXiAffichageCoursDeRessource& ATable, const L& ATotal)
    {
        // A 0 from the table means no line was made, and nothing is remembered. Entries stay valid
        // through ModifierArticle because the callers change only flags, durations and cursus
        // figures, none of which is in the key.
        if (const uint32_t n = ATable.CreerArticle(ATotal))
            FTotaux.emplace(CleTotal(ATotal), n);
    }

private:
    std::unordered_map<TCleTotal, uint32_t, THachageCle> FTotaux;
};

} // namespace

void TerminerCoursDeRessource(const TLecteurCoursDeRessource& ALecteur, TXiAffichageCoursDeRessource& ATable,
                              TypeGenreAffichageCoursDeRessource APresentation, uint32_t AProfondeur,
                              const std::vector<uint32_t>& ANumeros, bool ARessourcesLiees)
{
    if (APresentation == TypeGenreAffichageCoursDeRessource::OrdreChronologique)
        RegrouperCoursDeRessourceParRessource(ALecteur, ATable, AProfondeur, ANumeros);
    else
        CumulerCoursDeRessource(ALecteur, ATable, AProfondeur, ANumeros, ARessourcesLiees);
}

void RegrouperCoursDeRessourceParRessource(const TLecteurCoursDeRessource& ALecteur,
                                           TXiAffichageCoursDeRessource& ATable, uint32_t /*AProfondeur*/,
                                           const std::vector<uint32_t>& ANumeros)
{
    // The loop sums each line present whatever its level, so the table must hold only week lines
    // on entry; a second run would add the totals to themselves.
    TTotauxParCle totaux(ATable);
    // A snapshot: the totals made meanwhile are not summed again.
    for (uint32_t n : ATable.NumerosArticles()) {
        const L ligne = ATable.Get(n);
        const uint32_t ressource = ALecteur.RessourceDeRangRelation(ligne.RangRelRessourceMere);
        const bool professeur = ressource != 0 && ALecteur.GenreRessource(ressource) == R::Professeur;
        L total = CleNiveau0(ligne.RangRelRessourceMere);
        if (const uint32_t t = totaux.Trouver(ATable, total)) {
            CumulerDrapeaux(total, ligne);
            if (!ligne.HorsDecompteHoraire) {
                total.Duree += ligne.Duree;
                total.DureePonderee += ligne.DureePonderee;
                if (professeur)
                    total.CursusEcart = EcartDuree(total.DureePonderee, total.CursusDuree);
            }
            ATable.ModifierArticle(t, total);
            continue;
        }
        total.HorsDecompteHoraire = ligne.HorsDecompteHoraire;
        total.AuMoinsUneLigneSansCours = ligne.AuMoinsUneLigneSansCours;
        if (!ligne.HorsDecompteHoraire) {
            total.Duree = ligne.Duree;
            total.DureePonderee = ligne.DureePonderee;
            if (professeur) {
                total.CursusDuree = DureeServiceRessource(ALecteur.Base, ressource);
                total.CursusEcart = EcartDuree(total.DureePonderee, total.CursusDuree);
            }
        }
        totaux.Creer(ATable, total);
    }
    if (ALecteur.GenreListe == TypeGenreListe::GL_Professeur && AvecColonneCursus(ALecteur))
        for (uint32_t r : ANumeros)
            AjouterLigneRessourceSansCours(ALecteur, ATable, r);
}

void CumulerCoursDeRessource(const TLecteurCoursDeRessource& ALecteur, TXiAffichageCoursDeRessource& ATable,
                             uint32_t AProfondeur, const std::vector<uint32_t>& ANumeros, bool ARessourcesLiees)
{
    TTotauxParCle totaux(ATable);
    const bool avant = ALecteur.RessourcesAvantMatiere;
    const bool promotions = RegleDesPromotions(ALecteur);
    const bool ecartSurPonderee = ALecteur.Parametres.CalculEcartCursusAvecTotal();
    const TDateTime premiereDate = ALecteur.Base.ParametresTemps()->PremiereDate();

    // 1. Weeks of courses to totals per deployment value, subject and other resources.
    for (uint32_t n : ATable.NumerosArticles()) {
        const L ligne = ATable.Get(n);
        TypeTableauIndices ensemble;
        L total = ligne;
        // With linked resources the line is filed under its parent's relation, so lines of several
        // resources of one parent share a total when type, subject and other resources agree.
        if (ARessourcesLiees)
            total.RangRelRessource = total.RangRelRessourceMere;
        total.Niveau = 3;
        total.NoCours = 0;
        // The rank stands for the other resources of the line, and ensemble brings back the set
        // itself for a new total to keep. Two teachers of one subject give two ranks, hence two
        // level-3 totals.
        total.RangResourceSecond = ALecteur.CalculerRangRessourceSecondaire(ligne, ensemble);
        if (const uint32_t t = totaux.Trouver(ATable, total)) {
            CumulerDrapeaux(total, ligne);
            if (!ligne.HorsDecompteHoraire) {
                total.Duree += ligne.Duree;
                // DureeACumuler follows Duree at levels 3 and 2; it is what level 0 adds up in
                // step 4.
                total.DureeACumuler += ligne.Duree;
                total.DureePonderee += ligne.DureePonderee;
                total.DureePondereeACumuler += ligne.DureePonderee;
            }
            ATable.ModifierArticle(t, total);
            continue;
        }
        total = NouveauTotal(total, 3, AProfondeur, premiereDate);
        if (!ligne.HorsDecompteHoraire) {
            total.DureeACumuler = ligne.Duree;
            total.DureePondereeACumuler = ligne.DureePonderee;
        }
        total.TableauRessources = ensemble;
        totaux.Creer(ATable, total);
    }

    // The user's parameter decides which hours are set against the cursus: for 2 h taught at a
    // weighting of 1.5 and 30 h expected, the gap is -27 h on weighted hours and -28 h on plain
    // ones.
    const auto ecart = [&](const L& ATotal) {
        return EcartDuree(ecartSurPonderee ? ATotal.DureePonderee : ATotal.Duree, ATotal.CursusDuree);
    };

    // 2. Level 3 to totals per deployment value and subject (or other resources).
    for (uint32_t n : LignesDuNiveau(ATable, 3)) {
        const L ligne = ATable.Get(n);
        L total = ligne;
        total.Niveau = 2;
        total.NoCours = 0;
        // The field cleared decides the grouping. For a subject taught 2 h by one teacher and 3 h
        // by another, clearing the other resources gives one total of 5 h, and clearing the
        // subject gives two, of 2 h and 3 h.
        if (avant)
            total.RangMatiere = 0;
        else
            total.RangResourceSecond = 0;
        if (const uint32_t t = totaux.Trouver(ATable, total)) {
            CumulerDrapeaux(total, ligne);
            if (!ligne.HorsDecompteHoraire) {
                total.Duree += ligne.Duree;
                total.DureeACumuler += ligne.Duree;
                total.DureePonderee += ligne.DureePonderee;
                total.DureePondereeACumuler += ligne.DureePonderee;
                if (promotions) {
                    if (avant) {
                        total.CursusDuree += ligne.CursusDuree;
                        total.CursusEcart += ligne.CursusEcart;
                    } else {
                        // The cursus hours belong to the subject and were set when the total was
                        // made, so they are not added again for each set of other resources; only
                        // the gap is worked out afresh.
                        total.CursusEcart = ecart(total);
                    }
                }
            }
            ATable.ModifierArticle(t, total);
            continue;
        }
        total = NouveauTotal(total, 2, AProfondeur, premiereDate);
        if (promotions) {
            total.CursusDuree = DureeCursusMatiereDeTypeDeRessource(
                ALecteur.Base, ALecteur.RessourceDeRangRelation(ligne.RangRelRessource),
                ALecteur.MatiereDuRang(ligne.RangMatiere), ALecteur.TypeDuRang(ligne.RangDeploiement2));
            total.CursusEcart = ecart(total);
        }
        // A total by subject may cover several sets of other resources, and the set copied from
        // its first line would name only one; a total by other resources keeps it, as its lines
        // share that set.
        if (!avant)
            ReinitialiserTableauIndices(total.TableauRessources);
        totaux.Creer(ATable, total);
    }

    // 3. The cursus contributions that no course filled.
    if (promotions && AvecColonneCursus(ALecteur)) {
        // The lines added by this step go into the table without entering the map totaux. That is
        // enough because no level-2 total is searched there after step 2, and step 4 reads level 2
        // from the table.
        std::vector<uint32_t> ressources = ANumeros;
        if (!ANumeros.empty()) {
            const uint32_t derniere = ANumeros.back();
            if (ALecteur.GenreRessource(derniere) == R::Classe && !ALecteur.ClasseDeployee(derniere))
                for (uint32_t n : ALecteur.Base.XiRelationRessources()->NumerosArticlesDeRessource1Numero(derniere)) {
                    TypeRelationRessources rel;
                    if (ALecteur.Base.XiRelationRessources()->TryGet(n, rel) && rel.NumeroRessource2 != derniere &&
                        (rel.GenreRessource2 == R::TD || rel.GenreRessource2 == R::Option))
                        ressources.push_back(rel.NumeroRessource2);
                }
        }
        // A TD can be both asked for and reached through its class; it is then handled once.
        std::sort(ressources.begin(), ressources.end());
        ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
        for (uint32_t r : ressources)
            for (uint32_t apport : ALecteur.Base.RequetesCursus()->NumerosApportsCursusDeRessource(r))
                AjouterLigneApportCursus(ALecteur, ATable, AProfondeur, r, apport);
    }

    // 4. Level 2 to totals per deployment value and per resource.
    for (uint32_t n : LignesDuNiveau(ATable, 2)) {
        // Listed anew, so the contributions of step 3 reach levels 1 and 0 too. Each level-2 line
        // goes into both: level 0 adds up level 2 directly, not level 1.
        const L ligne = ATable.Get(n);
        L total = ligne;
        total.Niveau = 1;
        total.RangMatiere = 0;
        total.NoCours = 0;
        total.RangResourceSecond = 0;
        if (const uint32_t t = totaux.Trouver(ATable, total)) {
            CumulerDrapeaux(total, ligne);
            if (!ligne.HorsDecompteHoraire) {
                total.Duree += ligne.Duree;
                total.DureePonderee += ligne.DureePonderee;
                if (promotions) {
                    total.CursusDuree += ligne.CursusDuree;
                    total.CursusEcart += ligne.CursusEcart;
                }
            }
            ATable.ModifierArticle(t, total);
        } else {
            total = NouveauTotal(total, 1, AProfondeur, premiereDate);
            ReinitialiserTableauIndices(total.TableauRessources);
            totaux.Creer(ATable, total);
        }

        const uint32_t ressource = ALecteur.RessourceDeRangRelation(ligne.RangRelRessourceMere);
        const R genre = ALecteur.GenreRessource(ressource);
        // Level 1 keeps the relation of the line, level 0 replaces it by the parent's: resources
        // under one parent can have separate level-1 totals but share one at level 0.
        L total0 = CleNiveau0(ligne.RangRelRessourceMere);
        if (const uint32_t t = totaux.Trouver(ATable, total0)) {
            CumulerDrapeaux(total0, ligne);
            if (!ligne.HorsDecompteHoraire) {
                total0.Duree += ligne.DureeACumuler;
                total0.DureePonderee += ligne.DureePondereeACumuler;
                // The quota counts once per teacher, so the gap is recomputed from the running
                // weighted sum: 4 h against 18 h gives -14 h, however many lines make up the 4 h.
                // Cursus hours of a promotion belong to each line and are added.
                if (genre == R::Professeur)
                    total0.CursusEcart = EcartDuree(total0.DureePonderee, total0.CursusDuree);
                else if (promotions && EstPromotion(genre)) {
                    total0.CursusDuree += ligne.CursusDuree;
                    total0.CursusEcart += ligne.CursusEcart;
                }
            }
            ATable.ModifierArticle(t, total0);
            continue;
        }
        total0.HorsDecompteHoraire = ligne.HorsDecompteHoraire;
        total0.AuMoinsUneLigneSansCours = ligne.AuMoinsUneLigneSansCours;
        if (!ligne.HorsDecompteHoraire) {
            total0.Duree = ligne.DureeACumuler;
            total0.DureePonderee = ligne.DureePondereeACumuler;
        }
        // Read even when this first line is out of the hour count, so that counted lines joining
        // the total later have a quota to be compared with.
        if (genre == R::Professeur) {
            total0.CursusDuree = DureeServiceRessource(ALecteur.Base, ressource);
            total0.CursusEcart = EcartDuree(total0.DureePonderee, total0.CursusDuree);
        } else if (promotions && EstPromotion(genre)) {
            total0.CursusDuree = ligne.CursusDuree;
            total0.CursusEcart = ligne.CursusEcart;
        }
        totaux.Creer(ATable, total0);
    }

    // 5. The teachers' quotas without course.
    if (ALecteur.GenreListe == TypeGenreListe::GL_Professeur && AvecColonneCursus(ALecteur))
        for (uint32_t r : ANumeros)
            AjouterLigneRessourceSansCours(ALecteur, ATable, r);
}

void AjouterLigneRessourceSansCours(const TLecteurCoursDeRessource& ALecteur, TXiAffichageCoursDeRessource& ATable,
                                    uint32_t ARessource)
{
    TypeRessource r;
    if (!ALecteur.LireRessource(ARessource, r) || r.QuotiteService == 0)
        return;
    const uint32_t relation = ALecteur.RelationPropre(ARessource);
    if (relation == 0)
        return;
    L ligne = CleNiveau0(ALecteur.RangRelation(relation));
    // Searched in the table's own order, as the callers' key map is not passed in. The level-0
    // totals of the courses must already be there: a line made before them would be unknown to
    // that map, and the teacher would end up with two.
    if (ATable.IndexTotaux(ALecteur.RessourcesAvantMatiere)->TrouverNumero(ligne) != 0)
        return;
    ligne.AuMoinsUneLigneSansCours = true;
    ligne.CursusDuree = DureeServiceRessource(ALecteur.Base, ARessource);
    ligne.CursusEcart = EcartDuree(0, ligne.CursusDuree);
    ATable.CreerArticle(ligne);
}

void AjouterLigneApportCursus(const TLecteurCoursDeRessource& ALecteur, TXiAffichageCoursDeRessource& ATable,
                              uint32_t AProfondeur, uint32_t ARessource, uint32_t AApport)
{
    TBaseXiOV& base = ALecteur.Base;
    TypeRessource r;
    TypeApportCursus apport;
    if (!ALecteur.LireRessource(ARessource, r) || !base.XiApportCursus()->TryGet(AApport, apport))
        return;
    const uint32_t mere = base.RequetesRessources()->NumeroMere(ARessource);
    const uint32_t relation = base.XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(mere, ARessource);
    const uint32_t matiere = base.XiMatiereCursus()->NumeroMatiereDeMatiereCursusNumero(apport.NumeroMatiereCursus);
    // The key has to match, field for field, that of a level-2 total by subject: relation, parent,
    // course type and subject. Any difference would give a taught subject a second line.
    L ligne;
    ligne.Niveau = 2;
    ligne.RangRelRessource = ALecteur.RangRelation(relation);
    ligne.RangRelRessourceMere = ALecteur.RangRelRessourceMere(ARessource, ligne.RangRelRessource);
    ligne.RangDeploiement2 = ALecteur.RangType(apport.NumeroType);
    ligne.RangMatiere = ALecteur.RangMatiereDeRessource(ALecteur.RangMatiere(matiere), ligne.RangRelRessource);
    // Searched in the subject-first order whatever the column order: other resources are 0 here.
    if (ATable.FIndexParRangRelRessourceMere_RangDeploiement2_RangMatiere_RangResourceSecond_NoCours_Niveau_RangRelRessource
            ->TrouverNumero(ligne) != 0)
        return;
    ligne.Etat = TypeEtatCours::EnEchec;
    ligne.EstExtrait = AProfondeur > 1;
    ligne.HorsDecompteHoraire = r.HorsEnseignement;
    ligne.AuMoinsUneLigneSansCours = true;
    ligne.CursusDuree = DureeCursusMatiereDeTypeDeRessource(base, ARessource, matiere, apport.NumeroType);
    // Nothing is taught, so the gap is the whole contribution: 30 h expected gives -30 h.
    ligne.CursusEcart = -ligne.CursusDuree;
    ATable.CreerArticle(ligne);
}

} // namespace orv
