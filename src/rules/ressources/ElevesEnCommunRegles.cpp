/*
 * Finds the pairs of class parts that share students, lets a dialog toggle their links, and writes
 * the result to the base through the services. VerifierElevesEnCommun runs the detection and lends
 * it a bridge that hands the dialog the caller's outcome. BasculerLienDeLaPaire and
 * RetablirTousLesLiens edit only the pairs table. ValiderElevesEnCommun then applies that table:
 * students first, then, for each linked pair, its groups, its courses and the link itself. The
 * steps share the pairs and students tables with their current records, and report counts, sorted
 * lists and refusals in one TypeBilanElevesEnCommun.
 */
#include "rules/ressources/ElevesEnCommunRegles.h"

#include "business/cumuls/ElevesEnCommun.h"
#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationCoursRessource.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/services/EnveloppesCours.h"
#include "business/services/EnveloppesRessources.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "rules/ressources/ClientsMatieres.h"
#include "rules/ressources/ClientsServiceEleve.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/RelationRessources.h"
#include "values/temps/Domaine.h"

#include <algorithm>

namespace orv {

namespace {

// The check calls the students-in-common dialog with its own counters; the outcome is the
// dialog's.
class TPontFicheElevesEnCommun : public IAffichageElevesEnCommun
{
public:
    // Keeps references only: the dialog and the outcome must outlive the bridge, which lives on
    // the stack of VerifierElevesEnCommun for the length of one detection.
    TPontFicheElevesEnCommun(IFicheElevesEnCommuns& AFiche, TypeBilanElevesEnCommun& ABilan)
        : FFiche(AFiche), FBilan(ABilan)
    {
    }
    void AfficherElevesEnCommun(TypeCompteursElevesEnCommun&) override { FFiche.AfficherElevesEnCommun(FBilan); }

private:
    IFicheElevesEnCommuns& FFiche;
    TypeBilanElevesEnCommun& FBilan;
};

// Keeps the list ascending and without duplicates. With {4, 9}, adding 7 finds 9 as the first
// value not below it and gives {4, 7, 9}; adding 9 again changes nothing.
void AjouterTrie(std::vector<uint32_t>& AListe, uint32_t ANumero)
{
    auto it = std::lower_bound(AListe.begin(), AListe.end(), ANumero);
    if (it == AListe.end() || *it != ANumero)
        AListe.insert(it, ANumero);
}

// A record with a zero part number is a line of the table but not a pair, and the validation
// passes over it.
bool EstPaire(const TypePartieEleveEnCommun& APaire)
{
    return APaire.NumeroPartie1 != 0 && APaire.NumeroPartie2 != 0;
}

TypeGenreRessource GenreDe(TBaseXiOV& ABase, uint32_t ARessource)
{
    return ABase.XiRessource()->GenreRessourceNumero(ARessource);
}

// Only these two states count as holding a place in the timetable; a course in another state has
// nothing to unplace.
bool EstPlace(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// The result is ascending and unique. AppliquerLienRetabli relies on this twice:
// std::set_intersection needs sorted input, and a repeated group would be treated twice.
std::vector<uint32_t> GroupesDe(TBaseXiOV& ABase, uint32_t ARessource)
{
    std::vector<uint32_t> g =
        TRelationRessources::ListeGroupesDeRessource(ABase, GenreDe(ABase, ARessource), ARessource);
    // The sort must come before std::unique, which drops only neighbouring duplicates.
    std::sort(g.begin(), g.end());
    g.erase(std::unique(g.begin(), g.end()), g.end());
    return g;
}

// Looks up the relation from the group to the resource; article number 0 means there is none.
bool GroupeContientRessource(TBaseXiOV& ABase, uint32_t ARessource, uint32_t AGroupe)
{
    return ABase.XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
               TypeGenreRessource::Groupe, AGroupe, GenreDe(ABase, ARessource), ARessource) != 0;
}

// Whether the second part takes part in the course, or, for a child, in a brother that overlaps it.
bool CoursPartage(TBaseXiOV& ABase, uint32_t ACours, const TypeCours& C, uint32_t APartie2)
{
    if (RessourceParticipeAuCoursSurDomaine(ABase, APartie2, ACours, DomainePlein))
        return true;
    // Only a child course has brothers to look at; for the others the direct participation tested
    // above decides.
    if (C.ParenteCours != TypeParenteCours::CoursFils)
        return false;
    const uint32_t pere = ABase.XiRelationParenteCours()->NumeroDuPere(ACours);
    if (pere == 0)
        return false;
    for (uint32_t frere : ABase.XiRelationParenteCours()->ListeFils(pere)) {
        TypeCours f;
        if (frere == ACours || !ABase.XiCours()->TryGet(frere, f))
            continue;
        // Half-open ranges: a brother at place 10 lasting 2 ends at 12 and does not overlap a
        // child starting at 12. The sums are made in 64 bits so that they cannot wrap. Only places
        // are compared here, not weeks.
        const bool chevauche = !(uint64_t(f.Place) + f.Duree <= C.Place || f.Place >= uint64_t(C.Place) + C.Duree);
        if (chevauche && RessourceParticipeAuCoursSurDomaine(ABase, APartie2, frere, DomainePlein))
            return true;
    }
    return false;
}

// A refusal of the service is kept, with its reason, for the dialog to tell.
void NoterRefusElevesEnCommun(const TStatut& AStatut, TypeBilanElevesEnCommun& ABilan)
{
    if (!AStatut)
        ABilan.Refus.push_back(AStatut.Message());
}

// Handles one course of the first part once the link forbids both parts from running at the same
// time. A course shared with the second part loses both parts; a course of the first part alone is
// unplaced if it collides with a course of the second. Each course gets one of the two corrections
// at most.
void ResoudreConflitCours(TBaseXiOV& ABase, uint32_t ARelation, uint32_t APartie2, TypeBilanElevesEnCommun& ABilan)
{
    // The TryGet calls below work on the shared course and relation tables, so the guard covers
    // the current record of both until the method returns, whichever exit is taken.
    TGardeCurseur garde{ABase.XiCours()->_Courant(), ABase.XiRelationCours()->_Courant()};
    TypeRelationCours relation;
    TypeCours c;
    if (!ABase.XiRelationCours()->TryGet(ARelation, relation) || !ABase.XiCours()->TryGet(relation.NumeroCours, c))
        return;
    const uint32_t cours = relation.NumeroCours;
    if (CoursPartage(ABase, cours, c, APartie2)) {
        // Counted only when the course did lose a part.
        const TStatut partie1 = SupprimerRelationCoursPourRessourceViaService(ABase, cours, relation.NumeroRessource);
        // Tried even when the first withdrawal was refused: each part has its own status, and one
        // success is enough for the course to count as changed.
        const TStatut partie2 = SupprimerRelationCoursPourRessourceViaService(ABase, cours, APartie2);
        NoterRefusElevesEnCommun(partie1, ABilan);
        NoterRefusElevesEnCommun(partie2, ABilan);
        if (!partie1 && !partie2)
            return;
        ++ABilan.NbCoursModifies;
        AjouterTrie(ABilan.LstCoursAExt, cours);
        if (c.ParenteCours == TypeParenteCours::CoursFils)
            NoterRefusElevesEnCommun(MAJRelationsCoursPourPereViaService(ABase, cours), ABilan);
        return;
    }
    // A parent course is left alone, as is a course without a place, since neither can be unplaced
    // here.
    if (c.ParenteCours == TypeParenteCours::CoursPere || !EstPlace(c))
        return;
    const std::vector<uint32_t> autres = ABase.RequetesCours()->NumerosCoursDeRessourceNumero(APartie2);
    // One overlapping course of the second part is enough. The test compares places and weeks, so
    // two courses at the same place in different weeks do not collide.
    const bool collision = std::any_of(autres.begin(), autres.end(), [&](uint32_t k) {
        return CoursSeChevauchent(ABase, k, c.Place, c.Duree, c.DomaineCours.FValeur);
    });
    if (!collision)
        return;
    TTableauNumeros depositionnes;
    int32_t nombre = 0;
    const TStatut statut = DepositionnerTableauViaService(ABase, {cours}, TypeEnsembleEtatCours(), DomainePlein,
                                                          depositionnes, nombre);
    // The number of courses actually unplaced decides, not the status: at zero the reason is
    // noted, if there is one, and the course is neither counted nor listed.
    if (nombre <= 0) {
        NoterRefusElevesEnCommun(statut, ABilan);
        return;
    }
    ++ABilan.NbCoursDepositionnes;
    AjouterTrie(ABilan.LstCoursAExt, cours);
}

// Both tables must exist; ValiderElevesEnCommun has checked that before calling.
void RetirerElevesDecoches(TBaseXiOV& ABase, TypeBilanElevesEnCommun& ABilan)
{
    TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
    TXiEleveEnCommun* eleves = ElevesEnCommun();
    for (uint32_t n : eleves->NumerosDansLOrdre()) {
        const TypeEleveEnCommun e = eleves->Get(n);
        // Students whose ticks were not edited need no service call, and a student whose pair
        // record is gone has no parts to leave.
        if (e.EtatCochesEdites == e.EtatCoches || !parties->Existe(e.NumeroPartieEleve))
            continue;
        const TypePartieEleveEnCommun& paire = parties->Get(e.NumeroPartieEleve);
        // A refusal leaves the student where he is and is noted; the others go on.
        if ((e.EtatCochesEdites & 2u) == 0)
            NoterRefusElevesEnCommun(RetirerEleveDeRessource(ABase, e.NumeroEleve, paire.NumeroPartie1, false), ABilan);
        // Bit 2 stands for the first part and bit 1 for the second. Edited ticks of 2 keep the
        // student in the first part and take him out of the second; 0 takes him out of both.
        if ((e.EtatCochesEdites & 1u) == 0)
            NoterRefusElevesEnCommun(RetirerEleveDeRessource(ABase, e.NumeroEleve, paire.NumeroPartie2, false), ABilan);
    }
}

// Makes the base fit a linked pair before linking it. The second part leaves each group that holds
// both parts, then conflicting courses are corrected, and the link comes last.
void AppliquerLienRetabli(TBaseXiOV& ABase, uint32_t APaire, TypeBilanElevesEnCommun& ABilan)
{
    const TypePartieEleveEnCommun paire = PartiesElevesEnCommun()->Get(APaire);
    const uint32_t p1 = paire.NumeroPartie1, p2 = paire.NumeroPartie2;
    for (uint32_t g : GroupesDe(ABase, p1)) {
        if (!GroupeContientRessource(ABase, p2, g))
            continue;
        if (const TStatut s = SoustraireComposanteViaService(ABase, p2, g); !s) {
            NoterRefusElevesEnCommun(s, ABilan);
            continue;
        }
        ++ABilan.NbGroupesModifies;
        AjouterTrie(ABilan.LstGroupeAExt, g);
    }
    if (p1 != p2) {
        // Both lists are read again because the loop above may have changed them. A group still
        // shared here, for example after a refusal, makes the course corrections be skipped; the
        // link is tried all the same.
        const std::vector<uint32_t> g1 = GroupesDe(ABase, p1), g2 = GroupesDe(ABase, p2);
        std::vector<uint32_t> communs;
        std::set_intersection(g1.begin(), g1.end(), g2.begin(), g2.end(), std::back_inserter(communs));
        if (communs.empty())
            for (uint32_t r : ABase.XiRelationCours()->NumerosArticlesDeRessourceNumero(p1))
                ResoudreConflitCours(ABase, r, p2, ABilan);
    }
    // NombreElevesDansLesDeux takes no argument and works on the current pair, so this pair must
    // be made current first.
    PartiesElevesEnCommun()->Acceder(APaire);
    // With students in common the link is always asked for, with true as last argument. Without
    // any, it is asked for with false, and only when both parts have the same mother.
    if (NombreElevesDansLesDeux() > 0)
        NoterRefusElevesEnCommun(AjouterLienRessources(ABase, p1, p2, true).Statut(), ABilan);
    else if (ABase.RequetesRessources()->NumeroMere(p1) == ABase.RequetesRessources()->NumeroMere(p2))
        NoterRefusElevesEnCommun(AjouterLienRessources(ABase, p1, p2, false).Statut(), ABilan);
}

} // namespace

bool VerifierElevesEnCommun(TBaseXiOV& ABase, const std::vector<uint32_t>& AClasses, int32_t ADernierIndice, bool AForcer,
                            TypeBilanElevesEnCommun& ABilan, IFicheElevesEnCommuns* AFiche,
                            const TAvecPatience& APatience)
{
    ABilan.Annule = false;
    ABilan.NbCoursDepositionnes = ABilan.NbGroupesModifies = ABilan.NbCoursModifies = 0;
    ABilan.Refus.clear();
    TypeCompteursElevesEnCommun compteurs;
    // Without a dialog the detection still runs and its answer is returned, but no one is shown
    // the pairs.
    if (!AFiche)
        return DetecterElevesEnCommun(ABase, AClasses, ADernierIndice, AForcer, compteurs, nullptr,
                                      APatience);
    TPontFicheElevesEnCommun pont(*AFiche, ABilan);
    return DetecterElevesEnCommun(ABase, AClasses, ADernierIndice, AForcer, compteurs, &pont, APatience);
}

bool PaireDeDeuxClasses(TBaseXiOV& ABase)
{
    TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
    if (!parties || !parties->Existe(parties->Courant()))
        return false;
    const TypePartieEleveEnCommun& p = parties->Get(parties->Courant());
    // EstPaire comes first so that the genre is never looked up for a part number of zero.
    return EstPaire(p) && GenreDe(ABase, p.NumeroPartie1) == TypeGenreRessource::Classe &&
           GenreDe(ABase, p.NumeroPartie2) == TypeGenreRessource::Classe;
}

// The state carries two facts, linked or not and students in common or not. Toggling flips the
// first and computes the second afresh: Bonhomme becomes Lien, or LienSsBonhomme if no student is
// left in both parts.
bool BasculerLienDeLaPaire(TBaseXiOV& ABase)
{
    TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
    // With no current pair, or on a class line, there is nothing to toggle; true is returned
    // because false is kept for a refusal.
    if (!parties || !parties->Existe(parties->Courant()) || EstLigneClasse())
        return true;
    TypePartieEleveEnCommun p = parties->Get(parties->Courant());
    const bool enCommun = ExisteElevesDansLesDeux();
    switch (p.EtatDuLien) {
    case TypeEtatDuLien::Rien:
    case TypeEtatDuLien::Bonhomme:
        if (p.EtatDuLien == TypeEtatDuLien::Rien && PaireDeDeuxClasses(ABase))
            return false;
        p.EtatDuLien = enCommun ? TypeEtatDuLien::Lien : TypeEtatDuLien::LienSsBonhomme;
        break;
    case TypeEtatDuLien::Lien:
    case TypeEtatDuLien::LienSsBonhomme:
        if (p.EtatDuLien == TypeEtatDuLien::LienSsBonhomme && PaireDeDeuxClasses(ABase))
            return false;
        p.EtatDuLien = enCommun ? TypeEtatDuLien::Bonhomme : TypeEtatDuLien::Rien;
        break;
    }
    parties->Modifier(parties->Courant(), p);
    return true;
}

// Unlike BasculerLienDeLaPaire it refuses nothing, so two classes without students in common
// become linked too. The current record plays no part: records are numbered from 1 and read by
// number.
void RetablirTousLesLiens(TBaseXiOV& ABase)
{
    TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
    if (!parties)
        return;
    for (uint32_t n = 1; n <= parties->NombreArticles(); ++n) {
        TypePartieEleveEnCommun p = parties->Get(n);
        if (p.EtatDuLien == TypeEtatDuLien::Rien)
            p.EtatDuLien = TypeEtatDuLien::LienSsBonhomme;
        else if (p.EtatDuLien == TypeEtatDuLien::Bonhomme)
            p.EtatDuLien = TypeEtatDuLien::Lien;
        else
            continue;
        parties->Modifier(n, p);
    }
}

bool CoursSeChevauchent(TBaseXiOV& ABase, uint32_t AAutre, uint32_t APlace, uint32_t ADuree, uint64_t ASemaines)
{
    TypeCours k;
    if (!ABase.XiCours()->TryGet(AAutre, k) || k.ParenteCours == TypeParenteCours::CoursPere)
        return false;
    // A course at place 10 lasting 3 covers 10 to 12: the range 8 lasting 2 stops at 10 and does
    // not overlap, while 8 lasting 3 does.
    if (uint64_t(APlace) + ADuree <= k.Place || APlace >= uint64_t(k.Place) + k.Duree)
        return false;
    return (ASemaines & k.DomaineCours.FValeur & TypeDomaine::Masque) != 0;
}

void ValiderElevesEnCommun(TBaseXiOV& ABase, TypeBilanElevesEnCommun& ABilan)
{
    TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
    TXiEleveEnCommun* eleves = ElevesEnCommun();
    if (!parties || !eleves)
        return;
    // Applying a link moves the current pair, so both current records are remembered here and
    // restored at the end for the dialog that is still open on them.
    const uint32_t paireCourante = parties->Courant(), eleveCourant = eleves->Courant();
    NoterRefusElevesEnCommun(TransformerLiensFacultatifsEnObligatoires(ABase), ABilan);
    RetirerElevesDecoches(ABase, ABilan);
    for (uint32_t n : parties->NumerosDansLOrdre()) {
        const TypePartieEleveEnCommun& p = parties->Get(n);
        if (EstPaire(p) && (p.EtatDuLien == TypeEtatDuLien::Lien || p.EtatDuLien == TypeEtatDuLien::LienSsBonhomme))
            AppliquerLienRetabli(ABase, n, ABilan);
    }
    parties->Acceder(paireCourante);
    eleves->Acceder(eleveCourant);
}

} // namespace orv
