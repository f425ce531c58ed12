/*
 * Sets and clears the extraction marks of resources, students, courses, subjects, modules, cursus
 * and parents. A resource's mark sits on records of XiRelationRessources: its own row, plus the
 * links from a class, a group or a group of rooms to their components. LigneDeRessource and
 * LignesLiees find these records, MarquerLigneRelationExtraite writes one together with what
 * depends on it, and the Extraire methods choose the resources. Subjects, modules, cursus and
 * parents are sets of numbers held by C.Parametres instead. Methods that rebuild a selection
 * collect numbers first, clear the old marks and then set the new ones, since a later clearing
 * would wipe them.
 */
#include "rules/extraction/ExtractionRessources.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "business/relations/RessourcesApparentees.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "runtime/application/Horloge.h"
#include "rules/extraction/EcransExtraction.h"
#include "rules/extraction/ExtractionCours.h"
#include "rules/ressources/ChargementControleCFA.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"

#include <algorithm>
#include <functional>
#include <set>

namespace orv {

namespace {

using G = TypeGenreRessource;

// Any list other than classes, groups and rooms falls back to teachers, the subject and student
// lists included.
G GenreDeListe(TypeGenreListe AListe)
{
    switch (AListe) {
    case TypeGenreListe::GL_Classe: return G::Classe;
    case TypeGenreListe::GL_Groupe: return G::Groupe;
    case TypeGenreListe::GL_Salle: return G::Salle;
    default: return G::Professeur;
    }
}

// The six kinds of resource the lists show.
constexpr G cGenresListes[] = {G::Professeur, G::Classe, G::TD, G::Option, G::Groupe, G::Salle};

bool EstPartie(G AGenre)
{
    return AGenre == G::TD || AGenre == G::Option;
}

// A room's own record also has the kind Salle on its first side, so the two numbers have to differ
// for the record to be a link from a group to one of its rooms.
bool EstLienGroupeDeSalles(const TypeRelationRessources& ARelation)
{
    return ARelation.GenreRessource1 == G::Salle && ARelation.NumeroRessource1 != ARelation.NumeroRessource2;
}

} // namespace

// Searches the records where the resource stands on the second side and returns the first that
// counts as its row, or 0 when there is none, which callers must test. For a class 5 with a part
// 9, the row of 5 is the record 5-5 and the row of 9 is the record 5-9. A record from a group 12
// to class 5 is passed over, as it is a link of the group.
uint32_t TExtractionRessources::LigneDeRessource(uint32_t ANumeroRessource)
{
    TXiRelationRessources* relations = C.Base.XiRelationRessources();
    for (uint32_t r : relations->NumerosArticlesDeRessource2Numero(ANumeroRessource)) {
        TypeRelationRessources rel;
        if (!relations->TryGet(r, rel))
            continue;
        // A resource's row is its record to itself; a part's row is the record from its class.
        if (rel.NumeroRessource1 == ANumeroRessource ||
            ((rel.GenreRessource2 == G::TD || rel.GenreRessource2 == G::Option) && rel.GenreRessource1 == G::Classe))
            return r;
    }
    return 0;
}

// Gives the records that start from the resource, without its own. The search goes one way: for
// class 5 it returns 5-9 but not the record 12-5 of a group that holds the class.
std::vector<uint32_t> TExtractionRessources::LignesLiees(uint32_t ANumeroRessource)
{
    TXiRelationRessources* relations = C.Base.XiRelationRessources();
    std::vector<uint32_t> liees;
    for (uint32_t r : relations->NumerosArticlesDeRessource1Numero(ANumeroRessource)) {
        TypeRelationRessources rel;
        if (relations->TryGet(r, rel) && rel.NumeroRessource2 != ANumeroRessource)
            liees.push_back(r);
    }
    return liees;
}

// The answer depends on the user's partition display setting as well as on the resource, so it can
// differ between two users of the same base.
bool TExtractionRessources::EstDeployee(uint32_t ANumeroRessource)
{
    return C.Base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(ANumeroRessource,
                                                                         C.Parametres.AfficherPartitionDansListe());
}

// Writes the mark of one record and carries it to what is shown with it: the own row of a room
// linked to a group, and the partitions of a class when the record links that class to something
// else. An unknown record number is ignored.
void TExtractionRessources::MarquerLigneRelationExtraite(uint32_t ANumeroRelation, bool AValeur)
{
    TXiRelationRessources* relations = C.Base.XiRelationRessources();
    TypeRelationRessources rel;
    if (!relations->TryGet(ANumeroRelation, rel))
        return;
    if (EstLienGroupeDeSalles(rel)) {
        // The room shows in the room list through its own row: it follows its link.
        const uint32_t propre = LigneDeRessource(rel.NumeroRessource2);
        TypeRelationRessources salle;
        // The room's row is written directly, and just when its mark differs, which spares a
        // needless write. The comparison with ANumeroRelation keeps the link itself from being
        // handled here, as it is written below.
        if (propre != 0 && propre != ANumeroRelation && relations->TryGet(propre, salle) && salle.EstExtrait != AValeur) {
            salle.EstExtrait = AValeur;
            relations->ModifierArticle(propre, salle);
        }
    }
    if (rel.EstExtrait != AValeur) {
        rel.EstExtrait = AValeur;
        relations->ModifierArticle(ANumeroRelation, rel);
    }
    // The class's own record has Classe on both sides and is excluded, so marking a class alone
    // does not touch its partitions.
    if (rel.GenreRessource1 == G::Classe && rel.GenreRessource2 != G::Classe) {
        TXiPartition* partitions = C.Base.XiPartition();
        for (uint32_t p : partitions->NumerosArticlesDeClasseNumero(rel.NumeroRessource1)) {
            TypePartition partition;
            if (!partitions->TryGet(p, partition))
                continue;
            partition.EstExtrait = AValeur;
            // Extraction also unfolds the partition. Removing the mark leaves EstDeployee as it
            // is, so a partition that was open stays open.
            if (AValeur)
                partition.EstDeployee = true;
            partitions->ModifierArticle(p, partition);
        }
    }
}

// Marks a resource by its number, with its linked records. Marking and unmarking differ for a
// part: with part 9 of class 5, true moves the work to 5 and starts with the record 5-5, while
// false stays on 9 and clears the record 5-9. When marking, an unknown resource ends the method at
// once.
void TExtractionRessources::MarquerRessourceExtraite(uint32_t ANumeroRessource, bool AValeur)
{
    TGardeCurseur garde{C.Base.XiRessource()->_Courant(), C.Base.XiRelationRessources()->_Courant()};
    uint32_t ressource = ANumeroRessource;
    if (AValeur) {
        // A part is shown under its class: marking it marks the class.
        TypeRessource r;
        if (!C.Base.XiRessource()->TryGet(ressource, r))
            return;
        for (uint32_t lien : C.Base.XiRelationRessources()->NumerosArticlesDeRessource2Numero(ressource)) {
            TypeRelationRessources rel;
            if (C.Base.XiRelationRessources()->TryGet(lien, rel) && rel.GenreRessource1 == G::Classe &&
                (rel.GenreRessource2 == G::TD || rel.GenreRessource2 == G::Option)) {
                ressource = rel.NumeroRessource1;
                // The first class found is enough, and from here on the part's own number is no
                // longer used.
                break;
            }
        }
    }
    const bool deployee = EstDeployee(ressource);
    const uint32_t propre = LigneDeRessource(ressource);
    if (propre != 0) {
        TypeRelationRessources rel;
        if (C.Base.XiRelationRessources()->TryGet(propre, rel) && rel.EstExtrait != AValeur) {
            rel.EstExtrait = AValeur;
            C.Base.XiRelationRessources()->ModifierArticle(propre, rel);
        }
    }
    // A folded resource gets its mark on its own row alone, because its components are not on
    // show. Unmarking goes on to the links even when folded, so that no component stays extracted
    // behind its mother.
    if (AValeur && !deployee)
        return;
    for (uint32_t lien : LignesLiees(ressource))
        MarquerLigneRelationExtraite(lien, AValeur);
}

// Works like MarquerRessourceExtraite, but a part is not replaced by its class, and the own row
// goes through MarquerLigneRelationExtraite, so the partitions of a part's class follow. A
// resource without a row is left alone.
void TExtractionRessources::MarquerLigneRelationEtLiees(uint32_t ANumeroRessource, bool AValeur)
{
    const uint32_t propre = LigneDeRessource(ANumeroRessource);
    if (propre == 0)
        return;
    TypeRelationRessources rel;
    if (!C.Base.XiRelationRessources()->TryGet(propre, rel))
        return;
    // Both refusals below hold for marking and unmarking alike, so a caller that wants to change
    // such a room has to write its row itself, as ExtraireRessources does.
    if (rel.GenreRessource2 == G::Salle) {
        TypeRessource salle;
        if (!C.Base.XiRessource()->TryGet(ANumeroRessource, salle) || salle.NombreSalles == 0)
            return;
        // A room of a group is reached through its group.
        if (salle.NombreSalles == 1 && C.Base.RequetesSalles()->NumeroGroupeDeSalles(ANumeroRessource) != 0)
            return;
    }
    // Read before the first mark is written, because MarquerLigneRelationExtraite can set
    // EstDeployee on partitions and the answer has to describe the state before this call.
    const bool deployee = EstDeployee(ANumeroRessource);
    MarquerLigneRelationExtraite(propre, AValeur);
    if (AValeur && !deployee)
        return;
    for (uint32_t lien : LignesLiees(ANumeroRessource))
        MarquerLigneRelationExtraite(lien, AValeur);
}

// Tells whether a record has a visible line: the link to a part or to a room of a group needs its
// class or group to be unfolded. Other readable records count as visible, links from an ordinary
// group to its components included.
bool TExtractionRessources::LigneRelationAffichable(uint32_t ANumeroRelation)
{
    TypeRelationRessources rel;
    if (!C.Base.XiRelationRessources()->TryGet(ANumeroRelation, rel))
        return false;
    if (rel.GenreRessource1 == G::Classe && (rel.GenreRessource2 == G::TD || rel.GenreRessource2 == G::Option))
        return EstDeployee(rel.NumeroRessource1);
    if (EstLienGroupeDeSalles(rel) && C.Base.RequetesSalles()->EstUnGroupeDeSalles(rel.NumeroRessource1))
        return EstDeployee(rel.NumeroRessource1);
    return true;
}

// Applies a command to the current list: 0 extracts all its resources, 1 keeps the selection
// alone, 2 takes the selection out, and 4 keeps the resources that have a placed course in the
// displayed weeks. Another value changes no mark and merely refreshes the display.
void TExtractionRessources::ExtraireRessources(int32_t ATag)
{
    const TypeGenreListe liste = C.Ecrans.GenreListeCourant();
    const G genre = GenreDeListe(liste);
    C.Ecrans.ExecuterAvecPatience(Txt_(u"SupExtraEnCours"), [&] {
        TGardeCurseur garde{C.Base.XiRessource()->_Courant(), C.Base.XiRelationRessources()->_Courant()};
        TXiRelationRessources* relations = C.Base.XiRelationRessources();
        std::vector<uint32_t> sel = C.Ecrans.SelectionListeCourante();
        // The children of the selection already extracted: the selection keeps them.
        std::vector<uint32_t> prev;
        // This has to run before the marking, since command 1 clears the whole kind and the marks
        // of the children could not be read afterwards. The search starts from the first side of
        // the record, so selecting a component brings in the extracted components of its mother.
        for (uint32_t m : sel) {
            TypeRelationRessources rel;
            if (!relations->TryGet(m, rel))
                continue;
            for (uint32_t lien : LignesLiees(rel.NumeroRessource1)) {
                TypeRelationRessources l;
                if (relations->TryGet(lien, l) && l.EstExtrait)
                    prev.push_back(lien);
            }
        }
        if (ATag == 0 || ATag == 1) {
            std::vector<uint32_t> ressources;
            for (auto it = relations->Numeros(); it.Suivant();) {
                TypeRelationRessources rel;
                // Equal numbers keep own rows alone, so a resource with many links is still taken
                // once. Its links are then reached by MarquerLigneRelationEtLiees.
                if (relations->TryGet(it.Courant(), rel) && rel.GenreRessource1 == genre &&
                    rel.NumeroRessource1 == rel.NumeroRessource2)
                    ressources.push_back(rel.NumeroRessource1);
            }
            // Command 1 passes false here: it empties the list first, and the selection is marked
            // again further down.
            for (uint32_t r : ressources)
                MarquerLigneRelationEtLiees(r, ATag == 0);
        }
        // For groups under command 1 the remembered children stay apart, and their links alone are
        // restored at the end. In the other cases they join the selection and are treated like
        // selected lines, so command 2 removes them with their mother.
        const bool groupesEnExtraction = ATag == 1 && liste == TypeGenreListe::GL_Groupe;
        if (!groupesEnExtraction)
            sel.insert(sel.end(), prev.begin(), prev.end());
        if (ATag == 1 || ATag == 2) {
            const bool valeur = ATag == 1;
            for (uint32_t m : sel) {
                TypeRelationRessources rel;
                if (!relations->TryGet(m, rel))
                    continue;
                // An own row is accepted without the visibility test; a link has to be visible.
                if (rel.NumeroRessource1 == rel.NumeroRessource2 || LigneRelationAffichable(m))
                    MarquerLigneRelationExtraite(m, valeur);
                const G g2 = rel.GenreRessource2;
                // The component at the far end has a row of its own and perhaps links, which must
                // take the same mark as the selected line.
                if (g2 == G::TD || g2 == G::Option || g2 == G::Salle ||
                    (rel.GenreRessource1 == G::Groupe && rel.NumeroRessource1 != rel.NumeroRessource2))
                    MarquerLigneRelationEtLiees(rel.NumeroRessource2, valeur);
                // MarquerLigneRelationEtLiees refuses some rooms, such as a single room that
                // belongs to a group, so the own row of a selected room is brought into line here.
                if (g2 == G::Salle) {
                    const uint32_t propre = LigneDeRessource(rel.NumeroRessource2);
                    TypeRelationRessources salle;
                    if (propre != 0 && relations->TryGet(propre, salle) && salle.EstExtrait != valeur) {
                        salle.EstExtrait = valeur;
                        relations->ModifierArticle(propre, salle);
                    }
                }
            }
            // The clearing of command 1 removed these marks. The test comes after the selection
            // has been marked, and children whose line is not visible are not restored.
            if (groupesEnExtraction)
                for (uint32_t p : prev)
                    if (LigneRelationAffichable(p))
                        MarquerLigneRelationExtraite(p, true);
        }
        if (ATag == 4) {
            const TypeDomaine affiches = C.Parametres.DomaineAffichage();
            TXiCours* cours = C.Base.XiCours();
            TXiRelationCours* relCours = C.Base.XiRelationCours();
            const auto present = [&](uint32_t ARessource) {
                for (uint32_t rc : relCours->NumerosArticlesDeRessourceNumero(ARessource)) {
                    TypeRelationCours lien;
                    TypeCours c;
                    // The link, the course and the display must share at least one week between
                    // all three. With a link in weeks 1 and 2, a course in weeks 2 and 3 and a
                    // display of weeks 1 and 3, they overlap two by two, yet the intersection is
                    // empty and the course does not count.
                    if (relCours->TryGet(rc, lien) && cours->TryGet(lien.NumeroCours, c) &&
                        c.ParenteCours != TypeParenteCours::CoursPere &&
                        (c.Etat == TypeEtatCours::Pose || c.Etat == TypeEtatCours::Impose) &&
                        !(lien.DomaineRelation & c.DomaineCours & affiches).EstVide())
                        return true;
                }
                return false;
            };
            // This path ignores the selection: the test alone decides, and resources that fail it
            // lose their mark.
            MarquerSelon(genre, present);
        }
    });
    C.Ecrans.ActualiserAffichageCourant();
}

// Runs the test on the resources behind the visible rows of one kind and writes the answer both
// ways, true or false. Links are included, since the kind is checked on the first side of the
// record.
void TExtractionRessources::MarquerSelon(TypeGenreRessource AGenre, const std::function<bool(uint32_t)>& ATest)
{
    TXiRelationRessources* relations = C.Base.XiRelationRessources();
    std::vector<uint32_t> lignes;
    // The rows are listed before any mark is written. Marking can unfold partitions, and
    // LigneRelationAffichable depends on unfolding, so a single loop could take in rows that were
    // hidden at the start.
    for (auto it = relations->Numeros(); it.Suivant();) {
        TypeRelationRessources rel;
        if (relations->TryGet(it.Courant(), rel) && rel.GenreRessource1 == AGenre && LigneRelationAffichable(it.Courant()))
            lignes.push_back(it.Courant());
    }
    for (uint32_t l : lignes) {
        // The record is read again, because marking an earlier row may have rewritten it since the
        // list was made.
        TypeRelationRessources rel;
        if (!relations->TryGet(l, rel))
            continue;
        // The resource with those it stands for: a class with its parts, a group with its members.
        for (uint32_t r : RessourcesApparentees(C.Base, rel.NumeroRessource2, 0)) {
            // The mark follows the test of the related resource itself, not that of the row it
            // came from: a class can be marked while one of its parts is not.
            const uint32_t propre = LigneDeRessource(r);
            if (propre != 0)
                MarquerLigneRelationExtraite(propre, ATest(r));
        }
    }
}

// Marks the resources of the current list that have a placed course on the given date, and unmarks
// the others. The date is first turned into a day and a week counted from the first date of the
// timetable. The week is then added to the displayed ones when needed, so that the courses found
// can be seen.
void TExtractionRessources::ExtraireLesRessourcesDuJour(const TDateTime& ADate)
{
    const G genre = GenreDeListe(C.Ecrans.GenreListeCourant());
    const TParametresTemps& temps = *C.Base.ParametresTemps();
    uint32_t jour = 0, semaine = 0;
    JourEtSemaineDeDate(ADate, temps.PremiereDate(), jour, semaine);
    // At least 1, because this number divides the place of a course further down.
    const uint32_t placesParJour = std::max<uint32_t>(1, temps.PlacesParJour());
    {
        // The inner block ends the guard before the displayed weeks change and the lists are
        // refreshed.
        TGardeCurseur garde{C.Base.XiRessource()->_Courant(), C.Base.XiRelationRessources()->_Courant()};
        TXiCours* cours = C.Base.XiCours();
        TXiRelationCours* relCours = C.Base.XiRelationCours();
        MarquerSelon(genre, [&](uint32_t ARessource) {
            for (uint32_t rc : relCours->NumerosArticlesDeRessourceNumero(ARessource)) {
                TypeRelationCours lien;
                TypeCours c;
                if (relCours->TryGet(rc, lien) && cours->TryGet(lien.NumeroCours, c) &&
                    (c.Etat == TypeEtatCours::Pose || c.Etat == TypeEtatCours::Impose) &&
                    c.Place / placesParJour == jour && SemaineDansDomaine(semaine, c.DomaineCours.FValeur))
                    return true;
            }
            return false;
        });
    }
    // A date outside the timetable year can give a week out of range. The range is tested first,
    // so such a week is neither looked up nor added.
    if (semaine >= 1 && semaine <= TypeDomaine::NombreSemainesAnnee && !C.Semaines.SemaineAffichee(semaine))
        C.Semaines.AjouterSemaineAffichee(semaine);
    C.Ecrans.ActualiserAffichageCourant();
}

// Marks the teachers whose T1 weeks go over the maximum, by cycle or by week according to
// AParCycle, and unmarks all the others. It ignores the current list and the selection.
void TExtractionRessources::ExtraireEnseignantsDepassementT1(bool AParCycle)
{
    {
        TGardeCurseur garde{C.Base.XiRessource()->_Courant(), C.Base.XiRelationRessources()->_Courant()};
        TXiRelationRessources* relations = C.Base.XiRelationRessources();
        std::vector<uint32_t> professeurs;
        for (auto it = relations->Numeros(); it.Suivant();) {
            TypeRelationRessources rel;
            if (relations->TryGet(it.Courant(), rel) && rel.GenreRessource1 == G::Professeur &&
                rel.NumeroRessource1 == rel.NumeroRessource2)
                professeurs.push_back(rel.NumeroRessource1);
        }
        // One control serves all the teachers and holds the figures of a single computation at a
        // time, so Figures has to be read after the Calculer of the same teacher.
        TControleCFA cfa(C.Base, C.Parametres, [] { return THorloge::Maintenant(); });
        for (uint32_t p : professeurs) {
            // A computation refused (the apprenticeship mode is off) would leave the previous
            // teacher's figures: that teacher is left out rather than judged on them.
            bool depasse = false;
            if (cfa.Calculer(p)) {
                const TFiguresControleCFA& f = cfa.Figures();
                // The figures are sets of weeks: one week over the maximum is enough to mark the
                // teacher.
                depasse = !(AParCycle ? f.SemainesT1MaxCycleDepasse : f.SemainesT1MaxHebdoDepasse).EstVide();
            }
            // Also called with false, so a teacher extracted earlier who no longer exceeds loses
            // the mark.
            MarquerRessourceExtraite(p, depasse);
        }
    }
    C.Ecrans.ActualiserAffichageCourant();
}

// Makes the extraction of the current list match the given numbers. Components are judged too,
// because the second side of each record is taken: the record 12-5 of a group list brings in class
// 5. Numbers that appear in no record of this kind have no effect, and an empty list unmarks all
// that was collected. The display is not refreshed here.
void TExtractionRessources::ExtraireRessourcesDuTableau(const std::vector<uint32_t>& ARessources)
{
    const G genre = GenreDeListe(C.Ecrans.GenreListeCourant());
    const std::set<uint32_t> voulues(ARessources.begin(), ARessources.end());
    TXiRelationRessources* relations = C.Base.XiRelationRessources();
    std::vector<uint32_t> ressources;
    for (auto it = relations->Numeros(); it.Suivant();) {
        TypeRelationRessources rel;
        if (relations->TryGet(it.Courant(), rel) && rel.GenreRessource1 == genre)
            ressources.push_back(rel.NumeroRessource2);
    }
    // A resource reached by several records is handled several times, with the same value each
    // time.
    for (uint32_t r : ressources)
        MarquerRessourceExtraite(r, voulues.count(r) != 0);
}

// Replaces the extracted groups by those that hold the given classes and parts. Resources of
// another kind, such as teachers, and unknown numbers add nothing, so a list made of these alone
// leaves no group extracted. The display is not refreshed here.
void TExtractionRessources::ExtraireLesGroupesDeLaSelection(const std::vector<uint32_t>& ARessources)
{
    TGardeCurseur garde{C.Base.XiRessource()->_Courant(), C.Base.XiRelationRessources()->_Courant()};
    std::set<uint32_t> groupes;
    for (uint32_t r : ARessources) {
        TypeRessource ressource;
        if (!C.Base.XiRessource()->TryGet(r, ressource))
            continue;
        if (ressource.Genre == G::Classe || EstPartie(ressource.Genre))
            for (uint32_t g : TRelationRessources::ListeGroupesDeRessource(C.Base, ressource.Genre, r))
                groupes.insert(g);
    }
    TXiRelationRessources* relations = C.Base.XiRelationRessources();
    std::vector<uint32_t> tous;
    for (auto it = relations->Numeros(); it.Suivant();) {
        TypeRelationRessources rel;
        if (relations->TryGet(it.Courant(), rel) && rel.GenreRessource1 == G::Groupe &&
            rel.NumeroRessource1 == rel.NumeroRessource2)
            tous.push_back(rel.NumeroRessource1);
    }
    // All groups are cleared before the first is marked; the other way round, the clearing would
    // undo the new marks.
    for (uint32_t g : tous)
        MarquerRessourceExtraite(g, false);
    for (uint32_t g : groupes)
        MarquerRessourceExtraite(g, true);
}

void TExtractionRessources::ExtraireRessourcesDeSelectionCours()
{
    ExtraireRessourcesDesCours(C.Ecrans.CoursFiche());
}

// Rebuilds the extraction from a list of courses: their subjects, the resources linked to them in
// the displayed weeks, and the students of their classes and parts. The former marks of resources
// and students are cleared first, so an empty list of courses leaves nothing extracted in these
// lists.
void TExtractionRessources::ExtraireRessourcesDesCours(const std::vector<uint32_t>& ACours)
{
    C.Ecrans.ExecuterAvecPatience(Txt_(u"SupConstExtraction_en_cours_...7"), [&] {
        TGardeCurseur garde{C.Base.XiRessource()->_Courant(), C.Base.XiRelationRessources()->_Courant()};
        TXiRelationRessources* relations = C.Base.XiRelationRessources();
        for (auto it = relations->Numeros(); it.Suivant();) {
            TypeRelationRessources rel;
            // Records already unmarked are skipped, and so are those whose first side is not one
            // of the kinds in cGenresListes.
            if (relations->TryGet(it.Courant(), rel) && rel.EstExtrait &&
                std::find(std::begin(cGenresListes), std::end(cGenresListes), rel.GenreRessource1) != std::end(cGenresListes))
                MarquerLigneRelationExtraite(it.Courant(), false);
        }
        MarquerTousLesEleves(false);
        const TypeDomaine affiches = C.Parametres.DomaineAffichage();
        std::set<uint32_t> ressources, matieres;
        for (uint32_t n : ACours) {
            TypeCours c;
            if (!C.Base.XiCours()->TryGet(n, c))
                continue;
            // The subject is kept before the links are looked at, so a course with no resource in
            // the displayed weeks still brings in its subject.
            matieres.insert(c.NumeroMatiere);
            for (uint32_t rc : C.Base.XiRelationCours()->NumerosArticlesDeCoursNumero(n)) {
                TypeRelationCours lien;
                // The weeks of the link decide here: a teacher who takes part in the course in
                // weeks that are not displayed is left out.
                if (C.Base.XiRelationCours()->TryGet(rc, lien) && !(lien.DomaineRelation & affiches).EstVide())
                    ressources.insert(lien.NumeroRessource);
            }
        }
        for (uint32_t r : ressources) {
            MarquerRessourceExtraite(r, true);
            TypeRessource ressource;
            // The kind is that of the resource found, even when MarquerRessourceExtraite has
            // marked its class instead. For a part, the students are therefore those of the part
            // and not of the whole class.
            if (C.Base.XiRessource()->TryGet(r, ressource) && (ressource.Genre == G::Classe || EstPartie(ressource.Genre)))
                for (uint32_t e : C.Base.RequetesEleves()->ListeElevesDeRessourceNumeroDansLaDomaine(r, affiches))
                    MarquerEleve(e, true);
        }
        C.Parametres.DefinirRangRessourceEleve(-1);
        // The subject set is replaced as a whole, which is why it needed no clearing beforehand.
        C.Parametres.DefinirExtraits(TypeEnsembleExtraits::Matieres, {matieres.begin(), matieres.end()});
    });
    // Emptied once the marks are rebuilt, as the old selections may hold lines that are no longer
    // extracted.
    C.Ecrans.ViderSelectionsDesListes({TypeGenreListe::GL_Matiere, TypeGenreListe::GL_Professeur, TypeGenreListe::GL_Classe,
                                       TypeGenreListe::GL_Eleve, TypeGenreListe::GL_Groupe, TypeGenreListe::GL_Salle});
}

// Replaces the extraction of all these kinds by the elements of the asked sub-families. An element
// is found through its family records and sorted by kind, then the old marks are cleared and the
// new ones set. With no sub-family asked, nothing is collected and the clearing still takes place.
// The display is not refreshed here.
void TExtractionRessources::ExtraireDonneesDeFamilles(const std::vector<uint32_t>& ASousFamilles, bool AAuMoinsUne)
{
    TGardeCurseur garde{C.Base.XiRessource()->_Courant(), C.Base.XiRelationRessources()->_Courant(),
                        C.Base.XiCours()->_Courant()};
    TXiRelationFamille* familles = C.Base.XiRelationFamille();
    const std::set<uint32_t> demandees(ASousFamilles.begin(), ASousFamilles.end());
    // An element matches when it has every asked sub-family (or one of them, with AAuMoinsUne).
    const auto convient = [&](const TypeRelationFamille& ARelation) {
        // The relation was reached through an asked sub-family, so the element has at least one of
        // them already.
        if (AAuMoinsUne)
            return true;
        std::set<uint32_t> siennes;
        // The kind is part of the search because element numbers belong to different tables:
        // subject 4 and student 4 must not add up their sub-families.
        for (uint32_t r : familles->NumerosArticlesDElementNumeroEtGenre(ARelation.NumeroElement, ARelation.GenreFamille)) {
            TypeRelationFamille autre;
            if (familles->TryGet(r, autre))
                siennes.insert(autre.NumeroSousFamille);
        }
        // Both sets are sorted, as std::includes requires. With 3 and 7 asked, an element in 3, 5
        // and 7 passes, and an element in 3 alone fails.
        return std::includes(siennes.begin(), siennes.end(), demandees.begin(), demandees.end());
    };
    std::set<uint32_t> matieres, eleves, cursus, modules, cours, ressources;
    for (uint32_t sf : demandees)
        for (uint32_t r : familles->NumerosArticlesDeSousFamilleNumero(sf)) {
            TypeRelationFamille relation;
            if (!familles->TryGet(r, relation) || !convient(relation))
                continue;
            // The kind tells which table the element number refers to, and the remaining kinds are
            // taken as resources. An element found through two asked sub-families enters its set
            // once.
            switch (relation.GenreFamille) {
            case TypeGenreFamilles::GF_Matieres: matieres.insert(relation.NumeroElement); break;
            case TypeGenreFamilles::GF_Eleves: eleves.insert(relation.NumeroElement); break;
            case TypeGenreFamilles::GF_Cursus: cursus.insert(relation.NumeroElement); break;
            case TypeGenreFamilles::GF_Modules: modules.insert(relation.NumeroElement); break;
            case TypeGenreFamilles::GF_Cours: cours.insert(relation.NumeroElement); break;
            default: ressources.insert(relation.NumeroElement); break;
            }
        }
    TXiRelationRessources* relations = C.Base.XiRelationRessources();
    // Resources, students and courses carry their mark in their own records, so the old marks have
    // to be removed one by one. All three clearings must be over before the marking below begins.
    for (auto it = relations->Numeros(); it.Suivant();) {
        TypeRelationRessources rel;
        if (relations->TryGet(it.Courant(), rel) && rel.EstExtrait &&
            std::find(std::begin(cGenresListes), std::end(cGenresListes), rel.GenreRessource1) != std::end(cGenresListes))
            MarquerLigneRelationExtraite(it.Courant(), false);
    }
    MarquerTousLesEleves(false);
    TXiCours* tableCours = C.Base.XiCours();
    for (auto it = tableCours->Numeros(); it.Suivant();)
        TRelationParenteCours::ModifierEstExtraitFamilleCours(C.Base, it.Courant(), false, false);
    // These three sets are replaced whole, and an empty one removes the former extraction of its
    // kind.
    C.Parametres.DefinirExtraits(TypeEnsembleExtraits::Matieres, {matieres.begin(), matieres.end()});
    C.Parametres.DefinirExtraits(TypeEnsembleExtraits::Modules, {modules.begin(), modules.end()});
    C.Parametres.DefinirExtraits(TypeEnsembleExtraits::Cursus, {cursus.begin(), cursus.end()});
    for (uint32_t n : cours)
        TRelationParenteCours::ModifierEstExtraitFamilleCours(C.Base, n, true, false);
    for (uint32_t r : ressources)
        MarquerRessourceExtraite(r, true);
    for (uint32_t e : eleves)
        MarquerEleve(e, true);
    C.Parametres.DefinirRangRessourceEleve(-1);
}

// Brings the marks of components into line with the user's setting for showing them, in the class,
// group or room list. A component is extracted if its mother is, and is unmarked in any case when
// the setting is off. Other lists are left untouched.
void TExtractionRessources::ActualiserExtractionComposantes(TypeGenreListe AListe)
{
    if (AListe != TypeGenreListe::GL_Classe && AListe != TypeGenreListe::GL_Groupe && AListe != TypeGenreListe::GL_Salle)
        return;
    const G genre = GenreDeListe(AListe);
    const bool occupation = C.Ecrans.AffichageOccupation();
    std::vector<uint32_t> retenues;
    // In the occupation display the selection is set aside and emptied before the marks change;
    // the lines that remain extracted are selected again at the end.
    if (occupation) {
        retenues = C.Ecrans.SelectionListeCourante();
        C.Ecrans.ViderSelectionListe();
    }
    C.Ecrans.ExecuterAvecPatience(Txt_(u"SupConstExtraction_en_cours_...7"), [&] {
        TGardeCurseur garde{C.Base.XiRessource()->_Courant(), C.Base.XiRelationRessources()->_Courant()};
        TXiRelationRessources* relations = C.Base.XiRelationRessources();
        const bool v = C.Parametres.AvecComposantes(genre);
        // The records of one resource follow its own record in the table's order: the mother's
        // mark decides whether its components may be shown.
        bool mere = true;
        std::set<uint32_t> classesFaites;
        for (auto it = relations->Numeros(); it.Suivant();) {
            const uint32_t n = it.Courant();
            TypeRelationRessources rel;
            if (!relations->TryGet(n, rel) || rel.GenreRessource1 != genre)
                continue;
            if (rel.GenreRessource1 != G::Salle) {
                // Outside rooms, equal kinds on both sides denote the mother's own record. Its
                // mark is remembered for the records that follow and is not changed here.
                if (rel.GenreRessource1 == rel.GenreRessource2) {
                    mere = rel.EstExtrait;
                    continue;
                }
                // The insertion succeeds the first time a class is met, so its partitions are
                // written once however many parts it has.
                if (rel.GenreRessource1 == G::Classe && classesFaites.insert(rel.NumeroRessource1).second)
                    MarquerPartitionsExtraites(rel.NumeroRessource1, v);
                // With the setting on and an unmarked mother, nothing changes; with the setting
                // off, the mother's mark does not matter.
                if (rel.EstExtrait != v && (mere || !v)) {
                    rel.EstExtrait = v;
                    relations->ModifierArticle(n, rel);
                }
                continue;
            }
            if (rel.NumeroRessource1 == rel.NumeroRessource2)
                continue;
            // A room's own record and a group's link both have Salle on each side, so kinds cannot
            // single out the mother as above. The group's own row is looked up instead, which
            // makes this branch independent of the order of the records.
            const uint32_t ligneGroupe = LigneDeRessource(rel.NumeroRessource1);
            TypeRelationRessources groupe;
            const bool groupeMarque = ligneGroupe != 0 && relations->TryGet(ligneGroupe, groupe) && groupe.EstExtrait;
            if (rel.EstExtrait != v && (groupeMarque || !v)) {
                rel.EstExtrait = v;
                relations->ModifierArticle(n, rel);
                // The room also has a line of its own in the list, which follows the link. Own
                // rows met by the walk itself are skipped above and change through this path
                // alone.
                const uint32_t propre = LigneDeRessource(rel.NumeroRessource2);
                TypeRelationRessources salle;
                if (propre != 0 && relations->TryGet(propre, salle) && salle.EstExtrait != v) {
                    salle.EstExtrait = v;
                    relations->ModifierArticle(propre, salle);
                }
            }
        }
    });
    C.Ecrans.ActualiserAffichageCourant();
    if (occupation) {
        std::vector<uint32_t> marquees;
        // The marks are read again after the update, so a selected component that has just been
        // unmarked is not selected anew.
        for (uint32_t n : retenues) {
            TypeRelationRessources rel;
            if (C.Base.XiRelationRessources()->TryGet(n, rel) && rel.EstExtrait)
                marquees.push_back(n);
        }
        C.Ecrans.AjouterASelectionListe(marquees);
    }
}

// Unlike MarquerLigneRelationExtraite, this changes the mark without unfolding the partition, and
// leaves alone a partition that already has the right mark.
void TExtractionRessources::MarquerPartitionsExtraites(uint32_t ANumeroClasse, bool AValeur)
{
    TXiPartition* partitions = C.Base.XiPartition();
    for (uint32_t p : partitions->NumerosArticlesDeClasseNumero(ANumeroClasse)) {
        TypePartition partition;
        if (!partitions->TryGet(p, partition) || partition.EstExtrait == AValeur)
            continue;
        partition.EstExtrait = AValeur;
        partitions->ModifierArticle(p, partition);
    }
}

// Writes the student just when the mark changes, so the passes over all students cost no needless
// update. An unknown number is ignored.
void TExtractionRessources::MarquerEleve(uint32_t ANumeroEleve, bool AValeur)
{
    TypeEleve eleve;
    if (C.Base.XiEleve()->TryGet(ANumeroEleve, eleve) && eleve.EstExtrait != AValeur) {
        eleve.EstExtrait = AValeur;
        C.Base.XiEleve()->ModifierArticle(ANumeroEleve, eleve);
    }
}

void TExtractionRessources::MarquerTousLesEleves(bool AValeur)
{
    for (uint32_t e : C.Base.XiEleve()->NumerosArticles())
        MarquerEleve(e, AValeur);
}

// A student is present when one of the linked resources has a placed course on the weekday and in
// the week of the date. The search stops at the first such course, and a student without any
// resource is absent. The displayed weeks play no part.
bool TExtractionRessources::EleveEstPresentLeJour(uint32_t ANumeroEleve, const TDateTime& ADate)
{
    const TParametresTemps& temps = *C.Base.ParametresTemps();
    uint32_t jour = 0, semaine = 0;
    JourEtSemaineDeDate(ADate, temps.PremiereDate(), jour, semaine);
    // The day is compared as a TypeJourOV on both sides, the date's and that of the course's place
    // in the grid, so the day index computed above is not needed for the test.
    const TypeJourOV jourDate = TJourOV::JourOVDuJourDeDate(ADate);
    for (uint32_t r : C.Base.XiRelationRessourceEleve()->NumerosRessourcesDEleveNumero(ANumeroEleve))
        for (const TypeCardinalDomaine& paire : C.Base.RequetesCours()->ListeCoursEtDomaineDeRessourceNumero(r)) {
            // A parent course is passed over, and so is a course that is neither placed nor
            // imposed.
            TypeCours c;
            if (C.Base.XiCours()->TryGet(paire.Numero, c) && c.ParenteCours != TypeParenteCours::CoursPere &&
                (c.Etat == TypeEtatCours::Pose || c.Etat == TypeEtatCours::Impose) &&
                C.Base.RequetesParametresTemps()->PlaceDansLaGrilleEnJourOV(c.Place) == jourDate &&
                SemaineDansDomaine(semaine, paire.Domaine.FValeur))
                return true;
        }
    return false;
}

// Sets the extracted courses first, then replaces the extracted groups. The groups are cleared
// before the given ones are marked, so an empty AGroupes leaves no group extracted.
void TExtractionRessources::ExtraireCoursEtGroupesConcernes(const std::vector<uint32_t>& ACours,
                                                             const std::vector<uint32_t>& AGroupes)
{
    TExtractionCours(C).DefinirCoursExtraits(ACours);
    for (const uint32_t g : C.Base.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Groupe, false, false))
        MarquerRessourceExtraite(g, false);
    for (const uint32_t g : AGroupes)
        MarquerRessourceExtraite(g, true);
}

// Judges all the students again, so those absent on that date lose an earlier mark. The display is
// not refreshed here.
void TExtractionRessources::ExtraireLesElevesPresents(const TDateTime& ADate)
{
    for (uint32_t e : C.Base.XiEleve()->NumerosArticles())
        MarquerEleve(e, EleveEstPresentLeJour(e, ADate));
    C.Parametres.DefinirRangRessourceEleve(-1);
}

// Lists the whole table behind a set. A base may have no table of parents, in which case the list
// is empty. Subjects leave the switch and share the final return, so the function returns a list
// for any value.
std::vector<uint32_t> TExtractionRessources::TousLesNumeros(TypeEnsembleExtraits AEnsemble)
{
    switch (AEnsemble) {
    case TypeEnsembleExtraits::Modules: return C.Base.XiModule()->NumerosArticles();
    case TypeEnsembleExtraits::Cursus: return C.Base.XiCursus()->NumerosArticles();
    case TypeEnsembleExtraits::Parents:
        return C.Base.XiResponsable() ? C.Base.XiResponsable()->NumerosArticles() : std::vector<uint32_t>{};
    case TypeEnsembleExtraits::Matieres: break;
    }
    return C.Base.XiMatiere()->NumerosArticles();
}

// Commands for the sets held by C.Parametres: 0 takes the whole table, 1 replaces the set by the
// selection, 2 removes the selection from the set. Another value returns before the refresh, and
// parents are skipped when the base has no table for them.
void TExtractionRessources::ExtraireEnsemble(TypeEnsembleExtraits AEnsemble, int32_t AType)
{
    if (AEnsemble == TypeEnsembleExtraits::Parents && C.Base.XiResponsable() == nullptr)
        return;
    const std::vector<uint32_t> selection = C.Ecrans.SelectionListeCourante();
    switch (AType) {
    case 0:
        C.Parametres.DefinirExtraits(AEnsemble, TousLesNumeros(AEnsemble));
        break;
    case 1: {
        std::vector<uint32_t> choisis;
        const std::set<uint32_t> sel(selection.begin(), selection.end());
        // Going through the table rather than the selection drops selected numbers that are not in
        // it and keeps the table's order: with a table of 2, 4, 7 and a selection of 7, 2, 9, the
        // set becomes 2, 7.
        for (uint32_t n : TousLesNumeros(AEnsemble))
            if (sel.count(n) != 0)
                choisis.push_back(n);
        C.Parametres.DefinirExtraits(AEnsemble, choisis);
        break;
    }
    case 2:
        // Numbers outside the selection keep their mark. The list selection is then emptied, since
        // its lines have just left the extraction.
        for (uint32_t n : selection)
            C.Parametres.MarquerExtrait(AEnsemble, n, false);
        C.Ecrans.ViderSelectionListe();
        break;
    default:
        return;
    }
    C.Ecrans.ActualiserAffichageCourant();
}

void TExtractionRessources::ExtraireMatieres(int32_t AType)
{
    // Subjects run inside the waiting message; modules, cursus and parents call ExtraireEnsemble
    // directly.
    C.Ecrans.ExecuterAvecPatience(Txt_(u"SupConstExtraction_en_cours_...7"),
                                  [&] { ExtraireEnsemble(TypeEnsembleExtraits::Matieres, AType); });
}
void TExtractionRessources::ExtraireModules(int32_t AType) { ExtraireEnsemble(TypeEnsembleExtraits::Modules, AType); }
void TExtractionRessources::ExtraireCursus(int32_t AType) { ExtraireEnsemble(TypeEnsembleExtraits::Cursus, AType); }
void TExtractionRessources::ExtraireParents(int32_t AType) { ExtraireEnsemble(TypeEnsembleExtraits::Parents, AType); }

void TExtractionRessources::MarquerMatiereExtraite(uint32_t ANumero, bool AValeur)
{
    // Changes a single number of the set and leaves the display as it is, like the three methods
    // that follow.
    C.Parametres.MarquerExtrait(TypeEnsembleExtraits::Matieres, ANumero, AValeur);
}
void TExtractionRessources::MarquerModuleExtrait(uint32_t ANumero, bool AValeur)
{
    C.Parametres.MarquerExtrait(TypeEnsembleExtraits::Modules, ANumero, AValeur);
}
void TExtractionRessources::MarquerCursusExtrait(uint32_t ANumero, bool AValeur)
{
    C.Parametres.MarquerExtrait(TypeEnsembleExtraits::Cursus, ANumero, AValeur);
}
void TExtractionRessources::MarquerParentExtrait(uint32_t ANumero, bool AValeur)
{
    C.Parametres.MarquerExtrait(TypeEnsembleExtraits::Parents, ANumero, AValeur);
}

} // namespace orv
