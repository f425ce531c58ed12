// The sharing out of a room group's courses among chosen rooms.

#include "services/ressources/GenerationSallesGroupe.h"

#include "business/occupation/Occupation.h"
#include "business/occupation/OccupationRessource.h"
#include "business/ressources/TableauCardinaux.h"
#include "business/services/ServiceCours.h"
#include "data/xi/Xi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "services/ressources/Messages.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesSalles.h"

#include <algorithm>

namespace orv {

namespace {

// Week sets are bit masks, and the sets are combined on their masks.
TypeDomaine Union(const TypeDomaine& A, const TypeDomaine& B) { return TypeDomaine(A.Masquee() | B.Masquee()); }
// The weeks of A that are not in B: weeks 1 to 3 without weeks 1 and 2 leave week 3.
TypeDomaine Moins(const TypeDomaine& A, const TypeDomaine& B) { return TypeDomaine(A.Masquee() & ~B.Masquee()); }
// The bit's rank is the week's number itself, so week 3 is the mask 8. The loops over weeks start
// at 1 for that reason.
bool Dans(const TypeDomaine& A, uint32_t ASemaine) { return (A.Masquee() >> ASemaine) & 1u; }
TypeDomaine Semaine(uint32_t ASemaine) { return TypeDomaine(uint64_t(1) << ASemaine); }

// Puts the resource cursor back where it was.
class TCurseurRessourceSauve
{
public:
    explicit TCurseurRessourceSauve(TXiRessource* ATable) : FTable(ATable), FNumero(ATable->_Courant()->Numero()) {}
    ~TCurseurRessourceSauve()
    {
        // A number of 0 means there was no current record, and a record deleted meanwhile cannot
        // be reached again; in both cases the cursor stays where it is.
        if (FNumero != 0 && FTable->Existe(FNumero))
            FTable->_Courant()->Acceder(FNumero);
    }
    TCurseurRessourceSauve(const TCurseurRessourceSauve&) = delete;
    TCurseurRessourceSauve& operator=(const TCurseurRessourceSauve&) = delete;

private:
    TXiRessource* FTable;
    uint32_t FNumero;
};

} // namespace

TGenerationSallesGroupe::TGenerationSallesGroupe(TBaseXiOV* ABase, IPtr<IServiceCours> ACours,
                                                 TOutilsGenerationSalles AOutils, uint32_t AGroupe,
                                                 const std::vector<uint32_t>& ASallesChoisies,
                                                 const TypeDomaine& ADomaine, TPoidsGenerationSalles APoids)
    : FBase(ABase), FCours(std::move(ACours)), FOutils(std::move(AOutils)), FGroupe(AGroupe),
      FDomaine(ADomaine.Masquee()), FPoids(APoids), FSalles(FairePossede<TTableauCardinaux>()),
      FGrille(FairePossede<ttTypeGrilleOzMSurLAnnee>())
{
    FSalles->SetCount(FPoids.NombreSallesMax);
    // Rooms are stored from entry 1, because entry 0 means "no choice" in TChoix. A room number of
    // 0 ends the list when it is read.
    for (size_t i = 0; i < ASallesChoisies.size(); ++i)
        FSalles->SetElement(int32_t(i + 1), ASallesChoisies[i]);
    FPlacesParJour = FBase->ParametresTemps()->FPlacesParJour;
    FPlacesParSemaine = FBase->ParametresTemps()->PlacesParSemaine();
}

TGenerationSallesGroupe::~TGenerationSallesGroupe() = default;

void TGenerationSallesGroupe::Executer()
{
    // Filling the grid moves the resource cursor. The guard gives the caller its own back, also
    // when a pass throws.
    TCurseurRessourceSauve curseur(FBase->XiRessource());
    do {
        // Displaced courses can push each other around without end, so the passes are bounded.
        // With a limit of 3 and a counter starting at 0, a third pass that still asks for another
        // one leads to the exception.
        if (FPasses >= FPoids.PassesMax)
            throw EInvalidOperation(servicesressources::MsgGenerationSansFin(FPasses));
        ++FPasses;
        Passe();
    } while (FRecommencer);
    // Fathers wait until the passes are over, since a later pass can still change the group
    // relations of their sons.
    for (uint32_t pere : FPeresATerminer) {
        TerminerPere(pere);
        if (FOutils.MettreAJourCompactabilite)
            FOutils.MettreAJourCompactabilite(pere);
    }
}

int32_t TGenerationSallesGroupe::NombreCoursAVisiter() const
{
    TXiCours* cours = FBase->XiCours();
    int32_t n = 0;
    for (uint32_t c : cours->IndexParIdent()->NumerosArticles()) {
        const TypeCours x = cours->Get(c);
        if (!x.EstVisualisable || !x.DansDomaine || !x.EstExtrait)
            continue;
        // A son adds nothing on its own account; it is counted through its father. One simple
        // course and one father of three sons give 1 + 4 = 5. The total bounds the number of
        // visits in Passe.
        if (x.ParenteCours == TypeParenteCours::CoursSimple)
            n += 1;
        else if (x.ParenteCours == TypeParenteCours::CoursPere)
            n += 1 + int32_t(FBase->RequetesCours()->ListeFils(c).size());
    }
    return n;
}

void TGenerationSallesGroupe::Passe()
{
    // Cleared at the start of the pass; DeplacerCours sets it again as soon as a course has been
    // given back to the group.
    FRecommencer = false;
    const int32_t nombre = NombreCoursAVisiter();
    // The extraction's courses by place (then number): the visible and extracted ones.
    TXiCours* table = FBase->XiCours();
    // The order is fixed before the first visit, because visits change and merge courses while the
    // list is being walked.
    std::vector<std::pair<uint32_t, uint32_t>> ordre;
    for (uint32_t c : table->IndexParIdent()->NumerosArticles()) {
        const TypeCours x = table->Get(c);
        if (x.EstVisualisable && x.EstExtrait)
            ordre.emplace_back(x.Place, c);
    }
    std::sort(ordre.begin(), ordre.end());
    for (int32_t i = 0; i < nombre && size_t(i) < ordre.size(); ++i)
        VisiterCours(ordre[size_t(i)].second);
}

void TGenerationSallesGroupe::VisiterCours(uint32_t ANumeroCours)
{
    TXiCours* table = FBase->XiCours();
    // The number comes from the list made at the start of the pass; an earlier visit may have
    // merged this course into another.
    if (!table->Existe(ANumeroCours))
        return;
    const TypeCours cours = table->Get(ANumeroCours);
    // The day arithmetic and the grid reads that follow need a start inside the week.
    if (cours.Place >= FPlacesParSemaine)
        return;
    TXiRelationCours* relations = FBase->XiRelationCours();
    // A course that does not hold the group is left as it is: compacting it here would merge
    // courses of the base that the generation has nothing to do with.
    bool traite = false;
    // Treating a relation can delete it, hence the existence test on numbers that were read
    // beforehand.
    for (uint32_t rel : relations->NumerosArticlesDeCoursEtRessource(ANumeroCours, FGroupe))
        if (relations->Existe(rel)) {
            TraiterRelationGroupe(cours, ANumeroCours, rel);
            traite = true;
        }
    if (!traite)
        return;

    // The father's relations are brought up to date from its sons before the compaction. A son
    // whose father is not found skips this step.
    if (cours.ParenteCours != TypeParenteCours::CoursSimple) {
        const uint32_t pere = cours.ParenteCours == TypeParenteCours::CoursPere
                                  ? ANumeroCours
                                  : FBase->RequetesCours()->NumeroPere(ANumeroCours);
        if (pere != 0)
            FCours->MAJRelationsCoursPourPere(pere);
    }
    TTableauNumeros dest;
    (void)FCours->CompacterTableau({ANumeroCours}, dest, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}

void TGenerationSallesGroupe::TraiterRelationGroupe(const TypeCours& ACours, uint32_t ANumeroCours, uint32_t ARelation)
{
    TXiRelationCours* relations = FBase->XiRelationCours();
    // Only weeks that are both the course's and the generation's are shared out. With a course on
    // weeks 1 to 10, a generation on 5 to 20 and a group relation on 1 to 8, weeks 5 to 8 remain
    // to be given a room.
    const TypeDomaine semainesCours = ACours.DomaineCours & FDomaine;
    TypeDomaine restant = relations->Get(ARelation).DomaineRelation & semainesCours;
    if (restant.EstVide())
        return;
    // ChoisirSalle takes at least one week out of restant or throws, so the loop ends. One course
    // may thus receive several rooms, each for its own weeks.
    while (!restant.EstVide()) {
        const TChoix choix = ChoisirSalle(ACours, ANumeroCours, restant);
        const uint32_t salle = FSalles->GetElement(choix.Entree);
        // FToutLibre was set by the ChoisirSalle call just above, and the grid still holds the
        // chosen room; both are lost at the next choice, so occupants have to be moved now.
        if (!FToutLibre && !choix.Semaines.EstVide())
            DeplacerOccupants(salle, ACours, ANumeroCours, choix.Semaines);
        // A room the course already has is widened, not added twice: weeks 5 and 6 with a choice
        // of 7 and 8 become 5 to 8.
        if (const uint32_t existante = Relation(ANumeroCours, salle)) {
            FCours->ModifierRelationCours(existante,
                                          Union(relations->Get(existante).DomaineRelation, choix.Semaines));
        } else {
            uint32_t creee = 0;
            FCours->CreerRelationCours(ANumeroCours, salle, choix.Semaines, true, creee);
        }
    }
    // The group keeps the weeks outside the generation. In the example above, weeks 1 to 8 less
    // the treated ones leave 1 to 4.
    const TypeDomaine reste = Moins(relations->Get(ARelation).DomaineRelation, semainesCours);
    const bool fils = ACours.ParenteCours == TypeParenteCours::CoursFils;
    // A relation left without weeks is deleted, except on a son, where it stays with an empty
    // domain.
    if (reste.EstVide() && !fils) {
        FOutils.SupprimerRelationCours(ARelation);
        return;
    }
    FCours->ModifierRelationCours(ARelation, reste);
    if (fils && !reste.EstVide())
        if (const uint32_t pere = FBase->RequetesCours()->NumeroPere(ANumeroCours))
            FPeresATerminer.insert(pere);
}

TGenerationSallesGroupe::TChoix TGenerationSallesGroupe::ChoisirSalle(const TypeCours& ACours, uint32_t ANumeroCours,
                                                                       TypeDomaine& ARestant)
{
    TChoix meilleur;
    int32_t meilleurScore = 0;
    FToutLibre = true;
    TXiRelationCours* relations = FBase->XiRelationCours();
    // The first empty entry ends the list, even if the table is longer.
    for (int32_t x = 1; x <= FSalles->Count() && FSalles->GetElement(x) != 0; ++x) {
        const uint32_t salle = FSalles->GetElement(x);
        // The grid has to be reloaded for each room, since ScoreSemaine reads nothing else to know
        // what is occupied.
        RemplirGrille(salle, ARestant);
        TypeDomaine existant;
        if (const uint32_t r = Relation(ANumeroCours, salle))
            existant = relations->Get(r).DomaineRelation & ACours.DomaineCours;
        TypeDomaine suite;
        int32_t score = 0;
        // Weeks are taken in ascending order and the run stops at the first one whose starting
        // place is occupied. With weeks 3, 4 and 7 remaining and the start taken in week 7, the
        // run is 3 and 4; the gap between 4 and 7 does not break it.
        for (uint32_t w = 1; w <= TypeDomaine::NombreSemainesAnnee; ++w) {
            if (!Dans(ARestant, w))
                continue;
            bool libre = true, debutLibre = false;
            const int32_t s = ScoreSemaine(ACours, ANumeroCours, existant, w, libre, debutLibre);
            // One partly occupied week in one of the rooms tried is enough to have the occupants
            // looked for after the choice.
            if (!libre)
                FToutLibre = false;
            if (!debutLibre)
                break;
            suite.Ajouter(w);
            score += s;
        }
        // The longest run wins; between equal runs the higher score, then the earlier room.
        if (!Moins(suite, meilleur.Semaines).EstVide() || (suite == meilleur.Semaines && score > meilleurScore)) {
            meilleur.Entree = x;
            meilleur.Semaines = suite;
            meilleurScore = score;
        }
    }
    // Reached when the start is occupied in the first remaining week in each room, which is why
    // the message names that week.
    if (meilleur.Entree == 0)
        throw EInvalidOperation(servicesressources::MsgAucuneSalleLibre(ANumeroCours, ARestant.PremiereSemaine()));
    // The caller's set is reduced here; its loop relies on that to move forward.
    ARestant = Moins(ARestant, meilleur.Semaines);
    // The displacement reads the chosen room over every processed week.
    RemplirGrille(FSalles->GetElement(meilleur.Entree), FDomaine);
    return meilleur;
}

int32_t TGenerationSallesGroupe::ScoreSemaine(const TypeCours& ACours, uint32_t ANumeroCours,
                                              const TypeDomaine& AExistant, uint32_t ASemaine, bool& ALibre,
                                              bool& ADebutLibre) const
{
    const uint32_t p = ACours.Place;
    // The end is exclusive and cut at the end of the week: place 38 with a duration of 4 in a week
    // of 40 places gives 40, not 42.
    const uint32_t e = std::min(p + ACours.Duree, FPlacesParSemaine);
    int32_t score = 0;
    // The room already serves this course the week before or after. Having both sides counts once.
    if ((ASemaine > 1 && Dans(AExistant, ASemaine - 1)) ||
        (ASemaine < TypeDomaine::NombreSemainesAnnee && Dans(AExistant, ASemaine + 1)))
        score += FPoids.Continuite;
    // Rewards a start that leaves no hole before it: the first place of a day, or a place right
    // after another course.
    if (FPlacesParJour != 0 && (p % FPlacesParJour == 0 || (p > 0 && CoursA(ASemaine, p - 1) != 0)))
        score += FPoids.Voisinage;
    uint32_t q = p;
    // Stops at the first occupied place. An unavailable place only changes the score. From 4 to 8
    // with place 6 occupied, places 4 and 5 are scored, the week is not free but its start is.
    for (; q < e && CoursA(ASemaine, q) == 0; ++q)
        score += IndisponibleA(ASemaine, q) ? FPoids.PlaceIndisponible : FPoids.PlaceLibre;
    // The same reward at the other end, given only if the whole duration was free.
    if (q == e && FPlacesParJour != 0 &&
        (e % FPlacesParJour == 0 || (e < FPlacesParSemaine && CoursA(ASemaine, e) != 0)))
        score += FPoids.Voisinage;
    ALibre = q == e;
    ADebutLibre = q > p;

    // The nearest course earlier in the day: the resources it shares with this one in the week.
    if (FPlacesParJour == 0)
        return score;
    // With 10 places a day, place 23 belongs to the day starting at 20.
    const uint32_t debutJour = p - p % FPlacesParJour;
    uint32_t voisin = 0;
    // The place is lowered before it is read, so from 23 the search looks at 22, 21 and 20 and
    // stops at the first course met.
    for (uint32_t place = p; place > debutJour && voisin == 0;)
        voisin = CoursA(ASemaine, --place);
    if (voisin == 0 || voisin == ANumeroCours)
        return score;
    TXiRelationCours* relations = FBase->XiRelationCours();
    for (uint32_t rv : relations->NumerosArticlesDeCoursNumero(voisin)) {
        const TypeRelationCours v = relations->Get(rv);
        // Rooms and groups say nothing about who moves from one course to the next, so only the
        // other kinds of resource count.
        if (!Dans(v.DomaineRelation, ASemaine) || v.Genre == TypeGenreRessource::Salle ||
            v.Genre == TypeGenreRessource::Groupe)
            continue;
        for (uint32_t rc : relations->NumerosArticlesDeCoursEtRessource(ANumeroCours, v.NumeroRessource)) {
            const TypeRelationCours c = relations->Get(rc);
            if (c.Genre == v.Genre && Dans(c.DomaineRelation, ASemaine)) {
                score += v.Genre == TypeGenreRessource::Professeur ? FPoids.ProfesseurCommun : FPoids.RessourceCommune;
                // One match is enough: a relation of the neighbour adds its weight once.
                break;
            }
        }
    }
    return score;
}

void TGenerationSallesGroupe::DeplacerOccupants(uint32_t ASalle, const TypeCours& ACours, uint32_t ANumeroCours,
                                                const TypeDomaine& ASemaines)
{
    const uint32_t e = std::min(ACours.Place + ACours.Duree, FPlacesParSemaine);
    TXiCours* table = FBase->XiCours();
    for (uint32_t w = 1; w <= TypeDomaine::NombreSemainesAnnee; ++w) {
        if (!Dans(ASemaines, w))
            continue;
        for (uint32_t place = ACours.Place; place < e;) {
            const uint32_t c = CoursA(w, place);
            // Free places, the course being placed and numbers that no longer exist advance by one
            // place only.
            if (c == 0 || c == ANumeroCours || !table->Existe(c)) {
                ++place;
                continue;
            }
            // Read before the move, which may change the record. At least 1, otherwise a zero
            // duration would keep the loop on the same place.
            const uint32_t duree = std::max<uint32_t>(table->Get(c).Duree, 1);
            // All the chosen weeks are passed, not just w. The course leaves them in one go and
            // its cells are cleared, so later weeks do not meet it again.
            DeplacerCours(c, ASalle, ASemaines);
            place += duree;
        }
    }
}

void TGenerationSallesGroupe::DeplacerCours(uint32_t ACours, uint32_t ASalle, const TypeDomaine& ASemaines)
{
    TXiCours* table = FBase->XiCours();
    TXiRelationCours* relations = FBase->XiRelationCours();
    TypeCours cours = table->Get(ACours);
    const bool fils = cours.ParenteCours == TypeParenteCours::CoursFils;
    const uint32_t relation = Relation(ACours, ASalle);
    if (relation == 0)
        return;
    const TypeDomaine semainesRelation = relations->Get(relation).DomaineRelation;
    // The weeks actually lost: chosen, held in this room and belonging to the course.
    const TypeDomaine perdues = ASemaines & semainesRelation & cours.DomaineCours;
    // The cells it held become free for the rest of this choice.
    for (uint32_t w = 1; w <= TypeDomaine::NombreSemainesAnnee; ++w)
        if (Dans(perdues, w))
            for (uint32_t place = cours.Place; place < cours.Place + cours.Duree && place < FPlacesParSemaine; ++place)
                FGrille->OzM[w][place] &= ~MasqueNumeroOccupation;
    // The course's other treated weeks, which may be given back as well. A course on weeks 1 to 10
    // that loses 5 and 6 has 1 to 4 and 7 to 10 here.
    TypeDomaine garder = Moins(cours.DomaineCours & FDomaine, perdues);
    ReduireRelation(relation, Moins(semainesRelation, perdues), fils);

    if (!garder.EstVide()) {
        std::vector<std::pair<uint32_t, uint32_t>> autres; // (room, relation)
        for (uint32_t r : relations->NumerosArticlesDeCoursNumero(ACours)) {
            const TypeRelationCours x = relations->Get(r);
            // Only rooms of this group can be handed back to it; the group's own relation and
            // rooms from elsewhere are left out.
            if (x.Genre == TypeGenreRessource::Salle && x.NumeroRessource != FGroupe &&
                !(x.DomaineRelation & garder).EstVide() && EstMembre(x.NumeroRessource))
                autres.emplace_back(x.NumeroRessource, r);
        }
        // Sorted by room number, so that Liberer tries the relations in a fixed order.
        std::sort(autres.begin(), autres.end());
        std::vector<uint32_t> liste;
        for (const auto& a : autres)
            liste.push_back(a.second);
        garder = Liberer(ACours, garder, liste);
    }
    // The group takes back the lost weeks and those Liberer released; the next pass shares them
    // out again.
    FCours->AjouterGroupeDeSalles(ACours, FGroupe, Union(perdues, garder));
    // Read again because the calls above may have changed the record, and writing back the first
    // copy would undo that.
    cours = table->Get(ACours);
    // Passe keeps only extracted courses, so without this mark the displaced course would not be
    // visited again.
    cours.EstExtrait = true;
    table->ModifierCS(ACours, cours);
    FRecommencer = true;
}

// Releases the weeks of AK from relations whose treated weeks fit entirely in AK, and answers the
// weeks released. With AK 3 to 5, one relation on 3 and 4 and another on 5 and 6, the first is
// released; the second is kept because week 6 would be cut off, so the answer is 3 and 4.
TypeDomaine TGenerationSallesGroupe::Liberer(uint32_t ACours, const TypeDomaine& AK,
                                             const std::vector<uint32_t>& ARelations)
{
    if (AK.EstVide())
        return AK;
    TXiRelationCours* relations = FBase->XiRelationCours();
    const TypeCours cours = FBase->XiCours()->Get(ACours);
    const uint32_t w = AK.PremiereSemaine();
    for (uint32_t r : ARelations) {
        if (!relations->Existe(r))
            continue;
        const TypeDomaine semaines = relations->Get(r).DomaineRelation;
        if (!Dans(semaines, w) || !Moins(semaines & cours.DomaineCours & FDomaine, AK).EstVide())
            continue;
        // The rest excludes all the weeks of this relation, so deeper calls cannot pick it again
        // and its weeks read above still hold for the reduction.
        const TypeDomaine autres = Liberer(ACours, Moins(AK, semaines), ARelations);
        ReduireRelation(r, Moins(semaines, AK), cours.ParenteCours == TypeParenteCours::CoursFils);
        return Union(AK & semaines, autres);
    }
    // No relation fits the first week: it is given up and the others are tried. Each call thus
    // loses at least one week, which ends the recursion.
    return Liberer(ACours, Moins(AK, Semaine(w)), ARelations);
}

void TGenerationSallesGroupe::TerminerPere(uint32_t APere)
{
    TXiCours* table = FBase->XiCours();
    TXiRelationCours* relations = FBase->XiRelationCours();
    if (!table->Existe(APere))
        return;
    const TypeCours pere = table->Get(APere);
    const bool superposable = pere.Fractionnement == TypeGenreFractionnement::Superposable;
    const std::vector<uint32_t> fils = FBase->RequetesCours()->ListeFils(APere);
    for (uint32_t r : relations->NumerosArticlesDeCoursEtRessource(APere, FGroupe)) {
        // Only a group relation already emptied is a candidate for deletion.
        if (!relations->Existe(r) || !relations->Get(r).DomaineRelation.EstVide())
            continue;
        bool garde = false;
        if (superposable)
            for (uint32_t f : fils) {
                const uint32_t rf = Relation(f, FGroupe);
                // A son still using the group outside the treated weeks keeps the father's
                // relation alive.
                if (rf != 0 && !Moins(relations->Get(rf).DomaineRelation & table->Get(f).DomaineCours, FDomaine).EstVide())
                    garde = true;
            }
        if (!garde)
            FCours->SupprimerRelationCours(r, true);
    }
    if (!superposable)
        return;
    for (uint32_t r : relations->NumerosArticlesDeCoursNumero(APere)) {
        const TypeRelationCours x = relations->Get(r);
        if (x.Genre != TypeGenreRessource::Salle || x.NumeroRessource == FGroupe || !EstMembre(x.NumeroRessource))
            continue;
        // Starts from all treated weeks and is narrowed by each placed or imposed son holding the
        // room. With weeks 1 to 10 treated, one son on 1 to 6 and another on 4 to 10, the father
        // gains 4 to 6.
        TypeDomaine d = FDomaine;
        for (uint32_t f : fils) {
            const TypeCours cf = table->Get(f);
            if (cf.Etat != TypeEtatCours::Impose && cf.Etat != TypeEtatCours::Pose)
                continue;
            if (const uint32_t rf = Relation(f, x.NumeroRessource))
                d = d & relations->Get(rf).DomaineRelation & cf.DomaineCours;
        }
        // Written only if there is a week to add; weeks the father already has are not taken away.
        if (!Moins(d, x.DomaineRelation).EstVide())
            FCours->ModifierRelationCours(r, Union(x.DomaineRelation, d));
    }
}

void TGenerationSallesGroupe::RemplirGrille(uint32_t ASalle, const TypeDomaine& ADomaine)
{
    // The filling works on the current resource, so the cursor must be on the room first.
    FBase->XiRessource()->_Courant()->Acceder(ASalle);
    RemplirGrilleAnnuelleRessourceCourante(*FBase, true, ADomaine);
    // A copy of the process's grid: this generation keeps its own state.
    *FGrille = *GrilleAnnuelleCourante();
}

uint32_t TGenerationSallesGroupe::CoursA(uint32_t ASemaine, uint32_t APlace) const
{
    const TypeTableauParPlace& t = FGrille->OzM[ASemaine];
    // A place beyond the row reads as free.
    return APlace < t.size() ? NumeroOccupation(t[APlace]) : 0;
}

bool TGenerationSallesGroupe::IndisponibleA(uint32_t ASemaine, uint32_t APlace) const
{
    const TypeTableauParPlace& t = FGrille->OzM[ASemaine];
    return APlace < t.size() && DrapeauxOccupation(t[APlace]).Indisponible;
}

uint32_t TGenerationSallesGroupe::Relation(uint32_t ACours, uint32_t ARessource) const
{
    const std::vector<uint32_t> r = FBase->XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource);
    // The first relation found stands for the pair; 0 means there is none, and callers test for
    // it.
    return r.empty() ? 0 : r.front();
}

bool TGenerationSallesGroupe::EstMembre(uint32_t ASalle) const
{
    return FBase->RequetesSalles()->NumeroGroupeDeSalles(ASalle) == FGroupe;
}

void TGenerationSallesGroupe::ReduireRelation(uint32_t ARelation, const TypeDomaine& ASemaines, bool AEstFils)
{
    // The same rule as for the group's relation: without weeks it is deleted, unless it belongs to
    // a son.
    if (ASemaines.EstVide() && !AEstFils)
        FOutils.SupprimerRelationCours(ARelation);
    else
        FCours->ModifierRelationCours(ARelation, ASemaines);
}

} // namespace orv
