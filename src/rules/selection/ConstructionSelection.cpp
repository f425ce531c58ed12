/*
 * Builds the table of rows behind a selection screen, then folds, searches and refreshes those
 * rows. ConstruireSelection recreates the table, settles the sort family, runs one row builder
 * chosen by genre and context, and adds the title rows last. Placement rests on a single integer
 * key, ValeurTriSelection, cut into ranges of 100000; the later functions find the rows of a
 * rubric or class by those ranges, and EstExtrait carries the open or closed state.
 * MemoriserRubriquesOuvertes has to run before a rebuild, because it reads the old table and
 * leaves in Etat the keys from which new rows are opened.
 */
#include "rules/selection/ConstructionSelection.h"

#include "rules/selection/EtatSelection.h"
#include "rules/selection/SourceSelection.h"
#include "rules/selection/XiSelection.h"
#include "runtime/traduction/Dictionnaire.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

namespace orv {

namespace {

// Width of one rubric in the sort key: rubric * 100000 + rank. Rank 57 in rubric 23 gives 2300057,
// and dividing by 100000 gives 23 back. A rank must stay below 100000 or the row slides into the
// next range, and the int32_t key has room for rubrics up to 21474.
constexpr int32_t TailleRubrique = 100000;
using G = TypeGenreSelection;
using R = TypeGenreRessource;

bool EstPartie(R AGenre) { return AGenre == R::TD || AGenre == R::Option; }

// What one build works with: the sort family, the ranks it reads many times, and the teaching
// team of the sheet's public for the teacher filters.
struct TConstruction
{
    explicit TConstruction(TContexteSelection& ACtx) : Ctx(ACtx) {}
    TContexteSelection& Ctx;
    // A positive value is a family number; 0 means no family and no titles. The signed 64-bit type
    // lets -1 stand beside the whole uint32_t range of family numbers.
    int64_t Famille = 0; // -1 letters
    TypeGenreFamilles GenreFamille = TypeGenreFamilles::GF_Matieres;
    std::vector<uint32_t> SousFamillesDuTri;
    std::unordered_map<uint32_t, int32_t> RangsMatieres;
    // An empty optional means not loaded yet, which differs from a loaded team with nobody in it.
    std::optional<std::vector<uint32_t>> Equipe;
    // Work sets of the component and planning builds.
    std::set<uint32_t> ClassesRetenues, PartiesLiees, PartitionsExclues;

    ISourceSelection& S() { return Ctx.Source; }
    TXiSelection& T() { return Ctx.Etat.Table(); }
    int32_t RangSousFamille(uint32_t ASousFamille) const
    {
        // Positions count from 1 so that 0 stays free for elements filed nowhere: with
        // sub-families {12, 5, 9}, 5 gives 2 and its rows fall in the 200000 range.
        const auto it = std::find(SousFamillesDuTri.begin(), SousFamillesDuTri.end(), ASousFamille);
        return it == SousFamillesDuTri.end() ? 0 : int32_t(it - SousFamillesDuTri.begin()) + 1;
    }
    // The sub-families of the sort family an element is filed under; one empty entry (0) when none
    // or without a family sort: one row each.
    std::vector<uint32_t> SousFamillesDeLignes(uint32_t AElement)
    {
        std::vector<uint32_t> r;
        if (Famille > 0)
            r = S().SousFamillesDElement(uint32_t(Famille), AElement, GenreFamille);
        // Callers loop over the result, so without this entry an unfiled element would get no row
        // at all.
        if (r.empty())
            r.push_back(0);
        return r;
    }
    bool Ouverte(uint32_t ACle) const { return Ctx.Etat.RubriquesOuvertes.count(ACle) != 0; }
};

// Key used in RubriquesOuvertes under a family sort. The shift keeps the unfiled rubric (1) apart
// from sub-family 1 (2). MemoriserRubriquesOuvertes writes the same form by hand, so the two must
// change together.
uint32_t CleRubriqueFamille(uint32_t ASousFamille) { return ASousFamille == 0 ? 1 : ASousFamille + 1; }

// --- subjects ---------------------------------------------------------------------------------

bool TriMatieresParCode(TContexteSelection& ACtx) { return RangDuTri2Effectif(ACtx) != 0; }

int32_t ValeurTriMatiere(TConstruction& AC, uint32_t AMatiere, uint32_t ASousFamille)
{
    // CreerLignesMatieres must have filled the ranks before this: operator[] inserts 0 for an
    // unknown subject instead of failing.
    const int32_t rang = AC.RangsMatieres[AMatiere];
    if (AC.Famille < 0) {
        // The letter is taken from the text that the ranks follow, code or label, so rubric and
        // order inside it agree.
        const QString texte = TriMatieresParCode(AC.Ctx) ? AC.S().CodeMatiere(AMatiere) : AC.S().LibelleMatiere(AMatiere);
        return RubriqueLettreMatiere(texte) * TailleRubrique + rang;
    }
    // Rank 57 in the second sub-family gives 200057; unfiled, it stays 57, inside the first range.
    return rang + (ASousFamille != 0 ? AC.RangSousFamille(ASousFamille) * TailleRubrique : 0);
}

void CreerLignesMatieres(TConstruction& AC)
{
    TContexteSelection& ctx = AC.Ctx;
    TypeSelectionDuGenre& o = ctx.Options();
    ISourceSelection& s = AC.S();
    // Ranks in the index of the sort: by code under the code sort, else by name.
    const std::vector<uint32_t> parNom = s.MatieresParNom();
    // This order serves the ranks only; the rows are created by walking the name list whatever the
    // sort. Ranks start at 1, which leaves offset 0 of a letter rubric to its title.
    const std::vector<uint32_t> ordre = TriMatieresParCode(ctx) ? s.MatieresParCode() : parNom;
    for (size_t i = 0; i < ordre.size(); ++i)
        AC.RangsMatieres[ordre[i]] = int32_t(i) + 1;

    const uint32_t public_ = ctx.Fiche && ctx.Fiche->AvecFiche() ? ctx.Fiche->PublicUnique() : 0;
    // Without a single public on the sheet the filter is off, rather than emptying the list.
    const bool filtreCursus = o.AvecBtnCursus && (o.UniquementCursusAffectesAuPublic || o.UniquementCursusDuPublic) && public_ != 0;
    std::vector<uint32_t> cursus;
    if (filtreCursus) {
        cursus = s.MatieresDuCursus(public_, o.UniquementCursusAffectesAuPublic);
        std::sort(cursus.begin(), cursus.end());
    }
    // The optional keeps "no filter" apart from "a teacher with no subject": an engaged but empty
    // list rejects every subject. Without a sheet the teacher number asked for is 0.
    std::optional<std::vector<uint32_t>> duProf;
    if (o.AvecBtnMatiereDuProf && o.UniquementMatiereDuProf) {
        const uint32_t prof = ctx.Fiche && ctx.Fiche->AvecFiche() ? ctx.Fiche->ProfesseurFiche() : 0;
        duProf = s.MatieresDuProfesseur(prof);
        std::sort(duProf->begin(), duProf->end());
    }

    for (size_t i = 0; i < parNom.size(); ++i) {
        const uint32_t m = parNom[i];
        // The first entry of the name list is the "none" choice. When the screen offers it, it
        // still passes through the filters below like the others.
        if (i == 0 && !ctx.SelectionAvecAucun)
            continue;
        if (!s.MatiereVisible(m) || (o.UniquementExtraites && !s.MatiereExtraite(m)))
            continue;
        if (filtreCursus && !std::binary_search(cursus.begin(), cursus.end(), m))
            continue;
        if (duProf && !std::binary_search(duProf->begin(), duProf->end(), m))
            continue;
        // A subject filed under several sub-families gets one row in each, so a NumeroPointeur
        // does not identify a single row.
        for (uint32_t sf : AC.SousFamillesDeLignes(m)) {
            TypeSelection l;
            l.EstLibre = true;
            l.NumeroPointeur = m;
            l.NbOccurence = 1;
            l.ValeurTriSelection = ValeurTriMatiere(AC, m, sf);
            if (AC.Famille < 0)
                l.EstExtrait = AC.Ouverte(uint32_t(l.ValeurTriSelection / TailleRubrique));
            else
                l.EstExtrait = AC.Ouverte(CleRubriqueFamille(sf));
            AC.T().Ajouter(l);
        }
    }
}

// --- resources --------------------------------------------------------------------------------

int32_t ValeurTriRessource(TConstruction& AC, uint32_t ARessource, uint32_t ASousFamille)
{
    ISourceSelection& s = AC.S();
    // A family sort overrides the secondary sort: the rank inside the sub-family then comes from
    // RangRelationPropre for every genre.
    if (AC.Famille > 0)
        return int32_t(s.RangRelationPropre(ARessource))
               + (ASousFamille != 0 ? AC.RangSousFamille(ASousFamille) * TailleRubrique : 0);
    const R genre = s.GenreRessource(ARessource);
    // These criteria give raw values, not multiples of TailleRubrique. That works because this
    // point is reached without a family sort, when no title rows depend on the ranges.
    switch (RangDuTri2Effectif(AC.Ctx)) {
    case TriParCodeOuCapacite:
        return genre == R::Salle ? s.EffectifSaisi(ARessource) : 0;
    // A single room at 40 becomes 1040 and so follows a group of rooms at 90; the separation holds
    // while rates stay below 1000.
    case TriParTauxOccupation:
        // Single rooms after the rooms of several places.
        return genre == R::Salle ? s.TauxOccupation(ARessource) + (s.NombreSalles(ARessource) < 2 ? 1000 : 0) : 0;
    case TriParSite:
        return genre == R::Salle ? s.OrdreSite(ARessource) : 0;
    default:
        break;
    }
    // A single room belonging to a group is keyed inside the group's range: group rank 4 and own
    // rank 31 give 400031. A room without a group falls through to the plain key by name.
    if (genre == R::Salle && s.NombreSalles(ARessource) == 1) {
        if (const uint32_t groupe = s.GroupeDeSalles(ARessource); groupe != 0)
            return int32_t(s.RangParGenreNomCode(groupe)) * TailleRubrique + int32_t(s.RangParGenreNomCode(ARessource));
    }
    // Three levels in one key: class rank 3, partition rank 2 and part rank 4 give 300204. The
    // partition row sits at 300200, which leaves 99 keys for its parts; BasculerPartiesDeLaLigne
    // finds them by that range, so the factor 100 must match there.
    if (EstPartie(genre))
        return int32_t(s.RangParGenreNomCode(s.ClasseDePartie(ARessource))) * TailleRubrique
               + int32_t(s.RangPartition(s.PartitionDePartie(ARessource))) * 100
               + int32_t(s.RangPartieDansPartition(ARessource));
    return int32_t(s.RangParNom(ARessource)) * TailleRubrique;
}

bool RubriqueRessourceOuverte(TConstruction& AC, uint32_t ARessource, uint32_t ASousFamille)
{
    if (AC.Famille > 0)
        return AC.Ouverte(CleRubriqueFamille(ASousFamille));
    // Without a family sort, parts start folded and appear through BasculerPartiesDeLaLigne; other
    // resources are shown at once.
    return !EstPartie(AC.S().GenreRessource(ARessource));
}

// Adds the "none" row from the first entry of the genre's list, or with pointer 0 when the list is
// empty. It goes through no filter and can always be chosen.
void CreerLigneAucun(TConstruction& AC)
{
    if (!AC.Ctx.SelectionAvecAucun)
        return;
    const R genre = GenreRessourceDeSelection(AC.Ctx.Genre);
    const std::vector<uint32_t> ressources = AC.S().RessourcesDuGenre(genre);
    TypeSelection l;
    l.GenrePointeur = genre;
    l.NumeroPointeur = ressources.empty() ? 0 : ressources.front();
    l.EstLibre = l.EstExtrait = l.EstDispo = true;
    l.NbOccurence = 1;
    AC.T().Ajouter(l);
}

void CreerLignesRessources(TConstruction& AC)
{
    TContexteSelection& ctx = AC.Ctx;
    const TypeSelectionDuGenre& o = ctx.Options();
    ISourceSelection& s = AC.S();
    const std::vector<uint32_t> ressources = s.RessourcesDuGenre(GenreRessourceDeSelection(ctx.Genre));
    for (size_t i = 0; i < ressources.size(); ++i) {
        const uint32_t r = ressources[i];
        if ((i == 0 && !ctx.SelectionAvecAucun) || s.RessourceMasquee(r) || (o.UniquementExtraites && !s.RessourceExtraite(r)))
            continue;
        // A protected resource keeps its row but cannot be chosen; the row then carries the owner
        // in ProprietaireAcces.
        const bool choisissable = !s.RessourceProtegee(r);
        for (uint32_t sf : AC.SousFamillesDeLignes(r)) {
            TypeSelection l;
            l.GenrePointeur = s.GenreRessource(r);
            l.NumeroPointeur = r;
            l.EstLibre = l.EstDispo = choisissable;
            l.EstExtrait = RubriqueRessourceOuverte(AC, r, sf);
            l.ValeurTriSelection = ValeurTriRessource(AC, r, sf);
            l.NbOccurence = 1;
            l.ProprietaireAcces = choisissable ? 0 : s.Proprietaire(r);
            AC.T().Ajouter(l);
        }
    }
    // Under this filter the "none" entry at index 0 is dropped by the loop unless it is itself
    // extracted, so it is added separately.
    if (o.UniquementExtraites)
        CreerLigneAucun(AC);
}

bool DansSousFamillesChoisies(TConstruction& AC, uint32_t ARessource, const std::vector<uint32_t>& ACochees,
                              bool ATouteFamille)
{
    // Nothing checked means no filter. This test has to come before the one on siennes, which
    // would reject every unfiled resource.
    if (ACochees.empty())
        return true;
    // Every sub-family of the resource's family genre, whichever family holds it.
    std::vector<uint32_t> siennes;
    for (uint32_t f : AC.S().FamillesDuGenre(AC.GenreFamille)) {
        const std::vector<uint32_t> sf = AC.S().SousFamillesDElement(f, ARessource, AC.GenreFamille);
        siennes.insert(siennes.end(), sf.begin(), sf.end());
    }
    if (siennes.empty())
        return false;
    const auto contient = [&](uint32_t c) { return std::find(siennes.begin(), siennes.end(), c) != siennes.end(); };
    // With {4, 7} checked and a resource filed under {7, 9}, the any-match accepts it, while
    // ATouteFamille rejects it because 4 is missing.
    return ATouteFamille ? std::all_of(ACochees.begin(), ACochees.end(), contient)
                         : std::any_of(ACochees.begin(), ACochees.end(), contient);
}

bool EstIntervenantDuPublic(TConstruction& AC, uint32_t AProfesseur, uint32_t APublic)
{
    // Read and sorted once per build, for the first public received. Later values of APublic are
    // not compared with it, so the public must not change during a build.
    if (!AC.Equipe) {
        AC.Equipe = AC.S().EquipeDuPublic(APublic);
        std::sort(AC.Equipe->begin(), AC.Equipe->end());
    }
    return std::binary_search(AC.Equipe->begin(), AC.Equipe->end(), AProfesseur);
}

// Settings common to the whole resource list, worked out once by CreerLignesRessourcesPourFiche.
// ProtectionAffichable decides whether a resource gets a row, ProtectionSelectionnable whether
// that row can be chosen.
struct TParamLigneFiche
{
    std::vector<uint32_t> ListeSousFamille;
    bool TouteFamille = false;
    TypeParamProtections ProtectionAffichable = ToutesProtections;
    TypeParamProtections ProtectionSelectionnable = ToutesProtections;
    bool SitesAutresSalles = false;
};

// Adds the partition row and the class row that a part hangs under. It runs for each accepted
// part, so parts sharing a partition or class submit the same rows again.
void AjouterLignesPartie(TConstruction& AC, uint32_t APartie)
{
    ISourceSelection& s = AC.S();
    const uint32_t classe = s.ClasseDePartie(APartie);
    const uint32_t partition = s.PartitionDePartie(APartie);
    TypeSelection p;
    p.EstPartition = true;
    p.NumeroPointeur = partition;
    p.EstLibre = AC.Ctx.FAvecPartition;
    p.ValeurTriSelection = int32_t(s.RangParGenreNomCode(classe)) * TailleRubrique + int32_t(s.RangPartition(partition)) * 100;
    AC.T().Ajouter(p);
    TypeSelection c;
    c.NumeroPointeur = classe;
    c.EstClasse = true;
    c.EstExtrait = true;
    // The class row takes the genre being selected, not R::Classe; EstClasse is what tells it
    // apart from the part rows.
    c.GenrePointeur = GenreRessourceDeSelection(AC.Ctx.Genre);
    c.ValeurTriSelection = int32_t(s.RangParNom(classe)) * TailleRubrique;
    AC.T().Ajouter(c);
}

void CreerLigneRessourceSiLibre(TConstruction& AC, uint32_t ARessource, const TParamLigneFiche& AParam)
{
    TContexteSelection& ctx = AC.Ctx;
    const TypeSelectionDuGenre& o = ctx.Options();
    ISourceSelection& s = AC.S();
    const bool p = s.RessourceProtegee(ARessource);
    bool partiel = false;
    // The order of the tests counts. RessourceLibreSelonFiche may clear AucuneRessourceLibre, so a
    // free resource dropped by the family filter still counts as free, whereas a masked one ends
    // the chain earlier and does not.
    if (s.RessourceMasquee(ARessource) || !RessourceLibreSelonFiche(ctx, ARessource, AParam.ProtectionAffichable, partiel)
        || !DansSousFamillesChoisies(AC, ARessource, AParam.ListeSousFamille, AParam.TouteFamille))
        return;
    const R genre = s.GenreRessource(ARessource);
    const TypeParamProtections sel = AParam.ProtectionSelectionnable;
    // Usage mode 3 lets every listed resource be chosen. Otherwise a protected resource that is
    // only partially free needs pp_ProtegerPartiel; with pp_ProtegerLibre alone it can have a row
    // but stays unselectable.
    const bool choisissable = (ctx.Fiche && ctx.Fiche->ModeUtilisation() == 3)
                              || (p && ContientProtection(sel, TypeParamProtection::pp_ProtegerLibre) && !partiel)
                              || (p && ContientProtection(sel, TypeParamProtection::pp_ProtegerPartiel))
                              || (!p && ContientProtection(sel, TypeParamProtection::pp_NonProteger));

    // Three values: 0 for anything but a room, 1 for a room large enough in all 52 weeks, -1 when
    // at least one week exceeds it. A room entered at 30 with week 12 at 32 gives -1.
    int32_t capacite = 0;
    bool collision = false;
    if (genre == R::Salle) {
        const int32_t effectif = s.EffectifSaisi(ARessource);
        capacite = 1;
        // Weeks are indexed from 1; entry 0 of the array is not read.
        for (int32_t sem = 1; sem <= 52; ++sem)
            if (int64_t(effectif) < int64_t(ctx.Etat.ExcedentsEffectifSemaines[size_t(sem)])) {
                capacite = -1;
                break;
            }
        // This flag is set only when a sheet is present, which is why Fiche can be dereferenced
        // here without a test.
        if (AParam.SitesAutresSalles)
            collision = ctx.Fiche->SalleEnCollisionDeSite(ARessource);
        else if (o.AvecBtnSiteCompatible != 0) {
            // AvecBtnSiteCompatible is a site number, not a flag; 0 means no site test. A room on
            // another site stays listed and marked, unless only compatible sites are wanted.
            collision = s.SiteDeRessource(ARessource) != o.AvecBtnSiteCompatible;
            if (collision && o.UniquementSiteCompatible)
                return;
        }
    }

    // Teachers: the public's teaching team and the sheet's subject.
    bool uneSeuleLigne = false;
    if (ctx.Genre == G::SelectionProfesseurs && ctx.Fiche) {
        const uint32_t public_ = ctx.Fiche->PublicUnique();
        const bool filtreMatiere = o.AvecBtnProfDeLaMatiere && o.UniquementProfDeLaMatiere;
        const bool filtreEquipe = public_ != 0 && o.AvecBtnIntervenant && (o.UniquementIntervenant || o.UniquementNonIntervenant);
        if (filtreEquipe) {
            const bool membre = EstIntervenantDuPublic(AC, ARessource, public_);
            // When both options are on, UniquementIntervenant wins and non-members are dropped.
            if (o.UniquementIntervenant ? !membre : membre)
                return;
        }
        if (public_ != 0 && filtreMatiere) {
            if (!s.ProfesseurDeLaMatiere(ARessource, ctx.Fiche->MatiereFiche()))
                return;
        }
        // Under a team or subject filter a teacher gets a single row, filed under the first
        // sub-family returned, instead of one per sub-family.
        uneSeuleLigne = public_ != 0 && (filtreEquipe || filtreMatiere);
    }

    // A room that is too small still passes when EffectifSelonGestion gives 0 for it.
    if (o.AvecBtnCapacite && o.UniquementCapacites && capacite != 1 && s.EffectifSelonGestion(ARessource) != 0)
        return;

    for (uint32_t sf : AC.SousFamillesDeLignes(ARessource)) {
        TypeSelection l;
        l.GenrePointeur = genre;
        l.NumeroPointeur = ARessource;
        l.EstClasse = genre == R::Classe;
        l.EstLibre = l.EstDispo = choisissable;
        l.EstExtrait = RubriqueRessourceOuverte(AC, ARessource, sf);
        l.ValeurTriSelection = ValeurTriRessource(AC, ARessource, sf);
        l.NbOccurence = 1;
        l.ProprietaireAcces = choisissable ? 0 : s.Proprietaire(ARessource);
        l.ChampInteger = capacite;
        l.bSiteEnCollision = collision;
        AC.T().Ajouter(l);
        if (uneSeuleLigne)
            break;
    }
    // The partition and class rows are keyed in class ranges, which do not exist under a family
    // sort: there the same numbers would land among sub-families.
    if (EstPartie(genre) && AC.Famille <= 0)
        AjouterLignesPartie(AC, ARessource);
}

void CreerLignesRessourcesPourFiche(TConstruction& AC, const std::vector<uint32_t>& AListeFamille, bool ATouteFamille,
                                    TypeParamProtections AProtectionAffichable, TypeParamProtections AProtectionSelectionnable)
{
    TContexteSelection& ctx = AC.Ctx;
    TParamLigneFiche param;
    param.ListeSousFamille = AListeFamille;
    param.TouteFamille = ATouteFamille;
    param.ProtectionAffichable = AProtectionAffichable;
    param.ProtectionSelectionnable = AProtectionSelectionnable;
    const R genre = GenreRessourceDeSelection(ctx.Genre);
    // The array lives in Etat and outlasts a build. Without this reset, the weekly figures of an
    // earlier sheet would judge the rooms of this one.
    ctx.Etat.ExcedentsEffectifSemaines.fill(0);
    if (genre == R::Salle && ctx.Fiche && ctx.Fiche->AvecFiche()) {
        param.SitesAutresSalles = AC.S().ColonneSitesAffichee() && ctx.Fiche->VerifierSitesAutresSalles();
        ctx.Etat.ExcedentsEffectifSemaines = ctx.Fiche->ExcedentsEffectifHebdomadaires(ctx.Fiche->RessourceARemplacer());
    }
    const std::vector<uint32_t> ressources = AC.S().RessourcesDuGenre(genre);
    // Index 0 is the "none" entry and must not go through the sheet's availability tests;
    // CreerLigneAucun adds it afterwards.
    for (size_t i = 1; i < ressources.size(); ++i)
        CreerLigneRessourceSiLibre(AC, ressources[i], param);
    CreerLigneAucun(AC);
}

void CreerLignesTypes(TConstruction& AC, const std::vector<uint32_t>& ATypes)
{
    int32_t rang = 0;
    for (uint32_t t : ATypes) {
        TypeSelection l;
        l.NumeroPointeur = t;
        // Keys 1, 2, 3 keep the rows in the order given by the source.
        l.ValeurTriSelection = ++rang;
        l.EstLibre = l.EstExtrait = true;
        l.NbOccurence = 1;
        AC.T().Ajouter(l);
    }
}

// --- classes with their partitions and parts ---------------------------------------------------

// The partition and part rows of a class, option partitions first; true when part rows were
// added.
bool AjouterPartitionsEtParties(TConstruction& AC, uint32_t AClasse)
{
    ISourceSelection& s = AC.S();
    bool ajoutees = false;
    for (R genre : {R::Option, R::TD})
        for (uint32_t p : s.PartitionsDeClasse(AClasse, genre)) {
            const std::vector<uint32_t> parties = s.PartiesDePartition(p);
            // The caller must have filled PartitionsExclues and PartiesLiees beforehand; left
            // empty, they let everything through.
            if (AC.PartitionsExclues.count(p) || parties.empty())
                continue;
            if (AC.Famille <= 0) {
                TypeSelection l;
                l.EstPartition = true;
                l.NumeroPointeur = p;
                l.ValeurTriSelection =
                    int32_t(s.RangParGenreNomCode(AClasse)) * TailleRubrique + int32_t(s.RangPartition(p)) * 100;
                AC.T().Ajouter(l);
            }
            for (uint32_t x : parties) {
                if (AC.PartiesLiees.count(x) || s.RessourceMasquee(x))
                    continue;
                for (uint32_t sf : AC.SousFamillesDeLignes(x)) {
                    TypeSelection l;
                    l.EstLibre = l.EstDispo = true;
                    // Parts of option partitions are stored as R::TD too, so GenrePointeur does
                    // not tell the two kinds apart on these rows.
                    l.GenrePointeur = R::TD;
                    l.NumeroPointeur = x;
                    l.NbOccurence = 1;
                    l.EstExtrait = RubriqueRessourceOuverte(AC, x, sf);
                    l.ValeurTriSelection = ValeurTriRessource(AC, x, sf);
                    // Only part rows count. A class whose parts are all taken or masked is not
                    // marked AvecPartition, even if partition rows were added.
                    if (AC.T().Ajouter(l) != 0)
                        ajoutees = true;
                }
            }
        }
    return ajoutees;
}

// Returns the numbers of the rows added, possibly several under a family sort, so that the caller
// can pass them to MarquerAvecPartition once it knows that the class has part rows. With ALibre
// false the class is shown but cannot be chosen.
std::vector<uint32_t> AjouterLignesClasse(TConstruction& AC, uint32_t AClasse, bool ALibre)
{
    std::vector<uint32_t> numeros;
    for (uint32_t sf : AC.SousFamillesDeLignes(AClasse)) {
        TypeSelection l;
        l.EstClasse = true;
        l.GenrePointeur = R::Classe;
        l.NumeroPointeur = AClasse;
        l.EstLibre = l.EstDispo = ALibre;
        l.NbOccurence = 1;
        l.EstExtrait = RubriqueRessourceOuverte(AC, AClasse, sf);
        l.ValeurTriSelection = ValeurTriRessource(AC, AClasse, sf);
        if (const uint32_t n = AC.T().Ajouter(l); n != 0)
            numeros.push_back(n);
    }
    return numeros;
}

void MarquerAvecPartition(TConstruction& AC, const std::vector<uint32_t>& ALignes)
{
    for (uint32_t n : ALignes) {
        TypeSelection l = AC.T().Get(n);
        l.AvecPartition = true;
        AC.T().ModifierArticle(n, l);
    }
}

// The helpers read these sets without receiving them as arguments, so each build that uses them
// empties them on entry and on exit. A leftover would silently drop classes or parts from the next
// list.
void ViderEnsembles(TConstruction& AC)
{
    AC.ClassesRetenues.clear();
    AC.PartiesLiees.clear();
    AC.PartitionsExclues.clear();
}

// The classes of the planning screens: those heading a selected relation are shown, not chosen;
// the parts of the selected relations are left out.
void CreerLignesClassesRelations(TConstruction& AC)
{
    ISourceSelection& s = AC.S();
    ViderEnsembles(AC);
    for (uint32_t rang : AC.Ctx.TableauRelations) {
        uint32_t r1 = 0, r2 = 0;
        if (!s.RelationDeRang(rang, r1, r2))
            continue;
        // The genre of r2 separates two kinds of relation: for a class, r1 is the heading class to
        // show as unavailable; for a part, r2 itself is left out.
        const R genre = s.GenreRessource(r2);
        if (genre == R::Classe)
            AC.ClassesRetenues.insert(r1);
        else if (EstPartie(genre))
            AC.PartiesLiees.insert(r2);
    }
    // Read from the class options whatever the current genre is, so Options() would not be
    // equivalent.
    const bool extraites = AC.Ctx.Etat.OptionsSelectionParGenre[size_t(G::SelectionClasses)].UniquementExtraites;
    const std::vector<uint32_t> classes = s.RessourcesDuGenre(R::Classe);
    for (size_t i = 1; i < classes.size(); ++i) {
        const uint32_t c = classes[i];
        if ((extraites && !s.RessourceExtraite(c)) || s.RessourceMasquee(c))
            continue;
        const bool parties = AjouterPartitionsEtParties(AC, c);
        // Here a class in ClassesRetenues is still listed, only with ALibre false; in the
        // component builds the same set removes it.
        const std::vector<uint32_t> lignes = AjouterLignesClasse(AC, c, AC.ClassesRetenues.count(c) == 0);
        if (parties)
            MarquerAvecPartition(AC, lignes);
    }
    ViderEnsembles(AC);
}

// The partition test of the component builds: a class with parts is kept out unless one of its
// partitions still has a free visible part; a partition without one is left out; a class with a
// part already taken is not available (the answer).
bool TesterPartitionsComposantes(TConstruction& AC, uint32_t AClasse)
{
    ISourceSelection& s = AC.S();
    bool disponible = true;
    bool aDesParties = false;
    for (R genre : {R::TD, R::Option})
        for (uint32_t p : s.PartitionsDeClasse(AClasse, genre))
            aDesParties = aDesParties || !s.PartiesDePartition(p).empty();
    if (!aDesParties)
        return true;
    // Kept out provisionally. The first partition that passes lifts this, and a later one that
    // fails does not put the class back.
    AC.ClassesRetenues.insert(AClasse);
    for (R genre : {R::TD, R::Option})
        for (uint32_t p : s.PartitionsDeClasse(AClasse, genre)) {
            // With visible partitions {a, b} and {c}, where a and c are already linked, the first
            // keeps the class in the list, the second goes to PartitionsExclues, and the answer is
            // false: the class is listed but not selectable, while b can be chosen.
            const std::vector<uint32_t> parties = s.PartiesDePartition(p);
            const auto liee = [&](uint32_t x) { return AC.PartiesLiees.count(x) != 0; };
            const bool libre = !std::all_of(parties.begin(), parties.end(), liee);
            const bool visible =
                std::any_of(parties.begin(), parties.end(), [&](uint32_t x) { return !s.RessourceMasquee(x); });
            if (libre && visible)
                AC.ClassesRetenues.erase(AClasse);
            else
                AC.PartitionsExclues.insert(p);
            if (std::any_of(parties.begin(), parties.end(), liee))
                disponible = false;
        }
    return disponible;
}

// The components a group may take: classes not already in it and not partly in it, and the
// parts of the classes whose partitions are not already in it.
void CreerLignesComposantes(TConstruction& AC)
{
    ISourceSelection& s = AC.S();
    ViderEnsembles(AC);
    const uint32_t groupe = AC.Ctx.GroupeComposantes;
    if (groupe != 0) {
        for (uint32_t l : s.RessourcesLiees(groupe)) {
            const R genre = s.GenreRessource(l);
            // Linked classes are removed outright only when the target is itself an R::Groupe; for
            // another genre they go on to the partition test.
            if (genre == R::Classe && s.GenreRessource(groupe) == R::Groupe)
                AC.ClassesRetenues.insert(l);
            if (genre == R::Classe || EstPartie(genre)) {
                // Linked classes enter this set as well, but lookups in it are made for parts
                // only. The inner loop adds the parts linked to l, so one taken part also blocks
                // those tied to it.
                AC.PartiesLiees.insert(l);
                for (uint32_t x : s.RessourcesLiees(l))
                    if (EstPartie(s.GenreRessource(x)))
                        AC.PartiesLiees.insert(x);
            }
        }
    }
    const TypeSelectionDuGenre& o = AC.Ctx.Options();
    const std::vector<uint32_t> classes = s.RessourcesDuGenre(R::Classe);
    for (size_t i = 1; i < classes.size(); ++i) {
        const uint32_t c = classes[i];
        if (AC.ClassesRetenues.count(c))
            continue;
        // Must run before the second look at ClassesRetenues, which it can fill, and before
        // AjouterPartitionsEtParties, which reads the PartitionsExclues it builds.
        const bool disponible = TesterPartitionsComposantes(AC, c);
        if (AC.ClassesRetenues.count(c) || s.RessourceMasquee(c))
            continue;
        if (o.UniquementExtraites && !s.RessourceExtraite(c)) {
            // The class could have been offered and only the filter hides it, so the screen must
            // not conclude that nothing is free.
            AC.Ctx.Etat.AucuneRessourceLibre = false;
            continue;
        }
        const std::vector<uint32_t> lignes = AjouterLignesClasse(AC, c, disponible);
        if (AjouterPartitionsEtParties(AC, c))
            MarquerAvecPartition(AC, lignes);
    }
    ViderEnsembles(AC);
}

// The parts students may be moved to: the classes are titles, their parts the choices; the
// parts the students share, and those of their classes attached to them, are left out.
void CreerLignesComposantesPourEleves(TConstruction& AC)
{
    ISourceSelection& s = AC.S();
    ViderEnsembles(AC);
    const std::vector<uint32_t>& eleves = AC.Ctx.ElevesComposantes;
    std::vector<uint32_t> communes;
    // Keeps the parts common to all the students by cutting the first list down: {1, 2, 3} against
    // {2, 3, 5} leaves {2, 3}. With no students the list stays empty and no part is left out.
    if (!eleves.empty()) {
        communes = s.PartiesDEleve(eleves.front());
        for (size_t i = 1; i < eleves.size(); ++i) {
            const std::vector<uint32_t> siennes = s.PartiesDEleve(eleves[i]);
            communes.erase(std::remove_if(communes.begin(), communes.end(),
                                          [&](uint32_t x) {
                                              return std::find(siennes.begin(), siennes.end(), x) == siennes.end();
                                          }),
                           communes.end());
        }
    }
    for (uint32_t td : s.RessourcesDuGenre(R::TD)) {
        for (uint32_t m : communes)
            if (td == m || (s.ClasseDePartie(td) == s.ClasseDePartie(m) && s.PartiesRattachees(td, m))) {
                AC.PartiesLiees.insert(td);
                break;
            }
    }
    const std::vector<uint32_t> classes = s.RessourcesDuGenre(R::Classe);
    for (size_t i = 1; i < classes.size(); ++i) {
        const uint32_t c = classes[i];
        if (AC.ClassesRetenues.count(c))
            continue;
        // Called for its effect on the sets; the answer is not needed because class rows are never
        // selectable here.
        TesterPartitionsComposantes(AC, c);
        if (AC.ClassesRetenues.count(c))
            continue;
        const std::vector<uint32_t> lignes = AjouterLignesClasse(AC, c, false);
        if (AjouterPartitionsEtParties(AC, c))
            MarquerAvecPartition(AC, lignes);
    }
    ViderEnsembles(AC);
}

void CreerLignesCategories(TConstruction& AC)
{
    CreerLignesTypes(AC, AC.S().CategoriesCourriers());
}

// --- title rows -------------------------------------------------------------------------------

// The value of the first row whose sort key is at least AValeur (none: nothing).
std::optional<int32_t> PremiereValeurDepuis(TXiSelection& ATable, int32_t AValeur)
{
    TypeSelection masque;
    masque.ValeurTriSelection = AValeur;
    auto it = ATable.FIndexParValeurTriSelection->InitSearch(masque);
    // The cursor starts before the first match, so FArticle may be read only after Avancer has
    // succeeded.
    if (!it.Avancer())
        return std::nullopt;
    return it.FArticle->Contenu.ValeurTriSelection;
}

void AjouterTitre(TConstruction& AC, int32_t AValeur, uint32_t APointeur)
{
    TypeSelection t;
    t.EstInfo = true;
    // A title is itself always unfolded, so it stays reachable while its rubric is closed.
    t.EstExtrait = true;
    t.ValeurTriSelection = AValeur;
    t.NumeroPointeur = APointeur;
    if (AC.T().Ajouter(t) != 0)
        ++AC.Ctx.Etat.NombreRubriquesCreees;
}

void CreerLignesRubriques(TConstruction& AC)
{
    AC.Ctx.Etat.NombreRubriquesCreees = 0;
    TXiSelection& table = AC.T();
    if (AC.Famille < 0) {
        // Rubric 0 holds other characters, 1 to 10 the digits, 11 to 36 the letters. For 23 the
        // search starts at 2300001, accepts keys up to 2400000 and puts the title at 2300000,
        // ahead of its rows. Going upwards matters: title 2400000 does not exist yet when 23 is
        // tested, so it cannot pass for one of its rows.
        for (int32_t r = 0; r <= 36; ++r) {
            const std::optional<int32_t> v = PremiereValeurDepuis(table, r * TailleRubrique + 1);
            if (v && *v <= r * TailleRubrique + TailleRubrique)
                AjouterTitre(AC, r * TailleRubrique, 0);
        }
        return;
    }
    if (AC.Famille == 0)
        return;
    // The unfiled rubric's title takes key 1, so its rows are sought from 2 to 99999, the range
    // PlageRubrique gives for pointer 0.
    if (const std::optional<int32_t> v = PremiereValeurDepuis(table, 1); v && *v > 1 && *v < TailleRubrique)
        AjouterTitre(AC, 1, 0);
    for (size_t k = 0; k < AC.SousFamillesDuTri.size(); ++k) {
        const uint32_t sf = AC.SousFamillesDuTri[k];
        // The title is added at the first element that has a selectable row; a sub-family with
        // none gets no title. For k = 2 the key is 300000, just below the first row key that
        // RangSousFamille leads to.
        for (uint32_t e : AC.S().ElementsDeSousFamille(uint32_t(AC.Famille), sf, AC.GenreFamille)) {
            const uint32_t n = table.NumeroLigneDe(e);
            if (n != 0 && table.Get(n).EstLibre) {
                AjouterTitre(AC, int32_t(k + 1) * TailleRubrique, sf);
                break;
            }
        }
    }
}

// The rows of a rubric: [debut, fin) of sort keys, and the title's rank in its family.
std::pair<int32_t, int32_t> PlageRubrique(TContexteSelection& ACtx, const TypeSelection& ATitre)
{
    if (ACtx.Etat.FamilleDuTri > 0) {
        if (ATitre.NumeroPointeur == 0)
            return {2, TailleRubrique};
        // The range is recomputed from the sub-family's position, not read from the title's key,
        // so the source must return the same order as during the build.
        const std::vector<uint32_t> sf = ACtx.Source.SousFamilles(uint32_t(ACtx.Etat.FamilleDuTri));
        const auto it = std::find(sf.begin(), sf.end(), ATitre.NumeroPointeur);
        const int32_t k = it == sf.end() ? 0 : int32_t(it - sf.begin()) + 1;
        return {k * TailleRubrique + 1, k * TailleRubrique + TailleRubrique};
    }
    // A title at 2300000 gives [2300001, 2400000): both the title itself and the next one fall
    // outside.
    const int32_t debut = ATitre.ValeurTriSelection / TailleRubrique * TailleRubrique + 1;
    return {debut, debut + TailleRubrique - 1};
}

} // namespace

TypeSelectionDuGenre& TContexteSelection::Options() { return Etat.OptionsSelectionParGenre[size_t(Genre)]; }

// "7" gives 8, and "maths" or "Maths" gives 23, as case does not matter. An accented first letter
// such as "É" goes to 0, like an empty text.
int32_t RubriqueLettreMatiere(const QString& ATexte)
{
    if (ATexte.isEmpty())
        return 0;
    // The round trip through ASCII turns any other character into "?" (rubric 0).
    const char16_t u = ATexte.at(0).unicode();
    if (u >= u'0' && u <= u'9')
        return int32_t(u - u'0') + 1;
    if (u >= u'a' && u <= u'z')
        return int32_t(u - u'a') + 11;
    if (u >= u'A' && u <= u'Z')
        return int32_t(u - u'A') + 11;
    return 0;
}

// Inverse of RubriqueLettreMatiere: 8 + 47 is the code of '7' and 23 + 54 that of 'M'. The two
// functions must keep the same numbering.
QString LibelleRubriqueLettre(int32_t ARubrique)
{
    if (ARubrique == 0)
        return Txt_(u"EcrSelecRubriqueAutreCaractere");
    if (ARubrique >= 1 && ARubrique <= 10)
        return Txt_(u"EcrSelecFormatRubriqueLettre").arg(QChar(char16_t(ARubrique + 47)));
    if (ARubrique >= 11 && ARubrique <= 36)
        return Txt_(u"EcrSelecFormatRubriqueLettre").arg(QChar(char16_t(ARubrique + 54)));
    return QStringLiteral("???");
}

// The stored rank may not suit the current genre, so sorting code goes through this function,
// which falls back to the name for criteria the genre does not support.
uint32_t RangDuTri2Effectif(TContexteSelection& ACtx)
{
    const uint32_t r = ACtx.Options().RangDuTri2;
    switch (ACtx.Genre) {
    case G::SelectionMatieres:
        return r == TriParCodeOuCapacite ? r : TriParNom;
    case G::SelectionSalles:
        // Rooms are not sorted by site while the site column is hidden; the stored choice itself
        // is left untouched.
        if (r == TriParSite && !ACtx.Source.ColonneSitesAffichee())
            return TriParNom;
        return r <= TriParSite ? r : TriParNom;
    default:
        return TriParNom;
    }
}

// Tells whether a resource deserves a row for the current sheet. AucuneRessourceLibre is only ever
// cleared here, never set. Without a sheet everything counts as free.
bool RessourceLibreSelonFiche(TContexteSelection& ACtx, uint32_t ARessource, TypeParamProtections AProtectionAffichable,
                              bool& APartiel)
{
    APartiel = false;
    IEntreeFicheSelection* fiche = ACtx.Fiche;
    if (fiche == nullptr || !fiche->AvecFiche()) {
        ACtx.Etat.AucuneRessourceLibre = false;
        return true;
    }
    ISourceSelection& s = ACtx.Source;
    const TypeSelectionDuGenre& o = ACtx.Options();
    const auto filtresUtilisateur = [&] {
        return !((o.UniquementExtraites && !s.RessourceExtraite(ARessource)) || s.RessourceMasquee(ARessource));
    };
    switch (fiche->ModeUtilisation()) {
    case 0: {
        std::vector<uint32_t> libres, partiels;
        fiche->ClasserCours(ARessource, libres, partiels);
        APartiel = !partiels.empty();
        const bool p = s.RessourceProtegee(ARessource);
        // Either protected flag is enough to show a protected resource; the finer split between
        // free and partial is made in CreerLigneRessourceSiLibre.
        const bool admise = p ? (ContientProtection(AProtectionAffichable, TypeParamProtection::pp_ProtegerLibre)
                                 || ContientProtection(AProtectionAffichable, TypeParamProtection::pp_ProtegerPartiel))
                              : ContientProtection(AProtectionAffichable, TypeParamProtection::pp_NonProteger);
        if (!admise)
            return false;
        // Cleared before the user's filters apply, which separates "nothing is free" from "the
        // free ones are hidden".
        if (!libres.empty() || !partiels.empty())
            ACtx.Etat.AucuneRessourceLibre = false;
        if (!filtresUtilisateur())
            return false;
        const uint32_t nbCours = fiche->NombreCours();
        // With 3 courses of which 2 are free, the resource is kept by default and rejected under
        // UniquementLibres. A partial course is enough only when the sheet has a single course;
        // zero courses never satisfies UniquementLibres.
        if (o.UniquementLibres)
            return nbCours != 0 && libres.size() >= nbCours;
        return !libres.empty() || (nbCours == 1 && !partiels.empty());
    }
    // These modes ask about weeks instead of courses. APartiel stays false, so the caller treats
    // the resource as fully free.
    case 1:
    case 3:
        if (!fiche->RessourceAAjouterSurSemaines(ARessource))
            return false;
        ACtx.Etat.AucuneRessourceLibre = false;
        return filtresUtilisateur();
    default:
        return true;
    }
}

// The selectable protections come before the displayable ones here, the reverse of
// CreerLignesRessourcesPourFiche. Both have the same type, so a swap would compile silently.
void ConstruireSelection(TContexteSelection& ACtx, const std::vector<uint32_t>& AListeFamille, bool ATouteFamille,
                         TypeParamProtections AProtectionSelectionnable, TypeParamProtections AProtectionAffichable)
{
    ACtx.Etat.RecreerTable();
    TypeOptionsSelectionParGenre& options = ACtx.Etat.OptionsSelectionParGenre;
    if (ACtx.LireTriMatieres) {
        TypeSelectionDuGenre& m = options[size_t(G::SelectionMatieres)];
        // May rewrite both sort ranks, so it has to run before RangDuTri is read below.
        ACtx.LireTriMatieres(m.RangDuTri, m.RangDuTri2);
    }
    ACtx.Etat.FamilleDuTri = 0;
    ACtx.Etat.NombreRubriquesCreees = 0;
    if (ACtx.Genre == G::SelectionSimple)
        return;

    TConstruction c(ACtx);
    c.GenreFamille = ACtx.Genre == G::SelectionMatieres ? TypeGenreFamilles::GF_Matieres
                                                       : GenreFamilleDeGenreRessource(GenreRessourceDeSelection(ACtx.Genre));
    c.Famille = ACtx.Genre == G::SelectionMatieres ? -1 : 0;
    // Rank n stands for the n-th family of the genre. A rank beyond the list is ignored and the
    // default stays: letters for subjects, no rubrics for the rest.
    if (const uint32_t rang = ACtx.Options().RangDuTri; rang != 0) {
        const std::vector<uint32_t> familles = ACtx.Source.FamillesDuGenre(c.GenreFamille);
        if (rang <= familles.size()) {
            c.Famille = familles[rang - 1];
            c.SousFamillesDuTri = ACtx.Source.SousFamilles(uint32_t(c.Famille));
        }
    }
    // The TConstruction object ends with this call, while PlageRubrique and
    // MemoriserRubriquesOuvertes need the family later.
    ACtx.Etat.FamilleDuTri = c.Famille;

    // The first match wins, so the order is part of the rule: subjects ignore
    // SelectionPourFicheCours, and that flag takes precedence over the type, component and
    // planning builders.
    if (ACtx.Genre == G::SelectionMatieres)
        CreerLignesMatieres(c);
    else if (ACtx.SelectionPourFicheCours)
        CreerLignesRessourcesPourFiche(c, AListeFamille, ATouteFamille, AProtectionAffichable, AProtectionSelectionnable);
    else if (ACtx.Genre == G::SelectionTypesPourModules)
        CreerLignesTypes(c, ACtx.Source.TypesDeCours());
    else if (ACtx.Genre == G::SelectionTypesPourCours)
        CreerLignesTypes(c, ACtx.Options().UniquementTypeAdequat ? ACtx.Source.TypesDeCoursDuCursus() : ACtx.Source.TypesDeCours());
    else if (ACtx.Genre == G::SelectionComposantes)
        CreerLignesComposantes(c);
    else if (ACtx.Genre == G::SelectionComposantesPourEleves)
        CreerLignesComposantesPourEleves(c);
    else if (ACtx.Genre == G::SelectionCategoriePourCourriers)
        CreerLignesCategories(c);
    else if (ACtx.DepuisPlanning && GenreRessourceDeSelection(ACtx.Genre) == R::Classe)
        CreerLignesClassesRelations(c);
    else
        CreerLignesRessources(c);
    // Titles depend on which rows exist, so they come after every other row.
    CreerLignesRubriques(c);
}

void BasculerRubrique(TContexteSelection& ACtx, uint32_t ANumeroTitre)
{
    TXiSelection& table = ACtx.Etat.Table();
    TypeSelection titre;
    if (!table.TryGet(ANumeroTitre, titre) || !titre.EstInfo)
        return;
    const auto [debut, fin] = PlageRubrique(ACtx, titre);
    TypeSelection masque;
    masque.ValeurTriSelection = debut;
    // Numbers are gathered first and rows changed afterwards, so the index is not walked while
    // ModifierArticle updates the table.
    std::vector<uint32_t> numeros;
    for (auto it = table.FIndexParValeurTriSelection->InitSearch(masque); it.Avancer();) {
        if (it.FArticle->Contenu.ValeurTriSelection >= fin)
            break;
        numeros.push_back(it.FArticle->FNumero);
    }
    if (numeros.empty())
        return;
    // The first row decides for the whole rubric, so mixed states end up uniform.
    const bool ouvrir = !table.Get(numeros.front()).EstExtrait;
    for (uint32_t n : numeros) {
        TypeSelection l = table.Get(n);
        l.EstExtrait = ouvrir;
        table.ModifierArticle(n, l);
    }
}

void OuvrePremierCumul(TContexteSelection& ACtx)
{
    uint32_t n = 0;
    const TypeSelection l = ACtx.Etat.Table().LigneDeRang(1, &n);
    // This is a toggle: it opens the first rubric only if its first row is folded.
    if (n != 0 && l.EstInfo)
        BasculerRubrique(ACtx, n);
}

void MemoriserRubriquesOuvertes(TContexteSelection& ACtx)
{
    TXiSelection& table = ACtx.Etat.Table();
    ACtx.Etat.RubriquesOuvertes.clear();
    TypeSelection masque;
    masque.EstInfo = true;
    for (uint32_t n : table.FIndexParEstInfo_NumeroPointeur->TrouverNumeros(masque, 1)) {
        const TypeSelection titre = table.Get(n);
        // A rubric counts as open when the line displayed just after its title is an unfolded
        // ordinary row; a title followed by another title or by nothing is closed.
        const uint32_t rang = table.RangDeNumero(n);
        uint32_t suivant = 0;
        const TypeSelection l = table.LigneDeRang(rang + 1, &suivant);
        if (suivant == 0 || l.EstInfo || !l.EstExtrait)
            continue;
        // Sub-family number plus one under a family sort, letter rubric otherwise. The same number
        // means different things in each, so a set remembered under one sort does not carry over
        // to the other.
        ACtx.Etat.RubriquesOuvertes.insert(ACtx.Etat.FamilleDuTri > 0 ? titre.NumeroPointeur + 1
                                                                       : uint32_t(l.ValeurTriSelection / TailleRubrique));
    }
}

void BasculerPartiesDeLaLigne(TContexteSelection& ACtx, uint32_t ANumeroLigne)
{
    TXiSelection& table = ACtx.Etat.Table();
    TypeSelection ligne;
    if (!table.TryGet(ANumeroLigne, ligne))
        return;
    // The partition rows of a class and the part rows of a partition share the class's key range.
    if (ligne.EstClasse) {
        const int32_t debut = ligne.ValeurTriSelection / TailleRubrique * TailleRubrique;
        std::vector<uint32_t> partitions;
        TypeSelection masque;
        // For a class at 300000 the walk covers 300001 to 399999 and keeps the partition rows,
        // such as 300100 and 300200.
        masque.ValeurTriSelection = debut + 1;
        for (auto it = table.FIndexParValeurTriSelection->InitSearch(masque); it.Avancer();) {
            if (it.FArticle->Contenu.ValeurTriSelection >= debut + TailleRubrique)
                break;
            if (it.FArticle->Contenu.EstPartition)
                partitions.push_back(it.FArticle->FNumero);
        }
        for (uint32_t n : partitions) {
            TypeSelection p = table.Get(n);
            // Each partition flips from its own state, so mixed states stay mixed. Opening one
            // does not unfold its parts.
            p.EstExtrait = !p.EstExtrait;
            table.ModifierArticle(n, p);
            // Otherwise parts would remain on screen under a folded partition. For a partition at
            // 300200 they are the keys 300201 to 300299.
            if (!p.EstExtrait) {
                // Its parts close with it.
                TypeSelection m;
                m.ValeurTriSelection = p.ValeurTriSelection + 1;
                std::vector<uint32_t> parties;
                for (auto it = table.FIndexParValeurTriSelection->InitSearch(m); it.Avancer();) {
                    if (it.FArticle->Contenu.ValeurTriSelection >= p.ValeurTriSelection + 100)
                        break;
                    parties.push_back(it.FArticle->FNumero);
                }
                for (uint32_t x : parties) {
                    TypeSelection l = table.Get(x);
                    l.EstExtrait = false;
                    table.ModifierArticle(x, l);
                }
            }
        }
        return;
    }
    if (ligne.EstPartition) {
        TypeSelection m;
        m.ValeurTriSelection = ligne.ValeurTriSelection + 1;
        std::vector<uint32_t> parties;
        for (auto it = table.FIndexParValeurTriSelection->InitSearch(m); it.Avancer();) {
            if (it.FArticle->Contenu.ValeurTriSelection >= ligne.ValeurTriSelection + 100)
                break;
            parties.push_back(it.FArticle->FNumero);
        }
        for (uint32_t x : parties) {
            TypeSelection l = table.Get(x);
            l.EstExtrait = !l.EstExtrait;
            table.ModifierArticle(x, l);
        }
    }
}

// ALignesChoisies holds displayed ranks, not row numbers. Displayed rows first get EstDispo back
// from EstLibre, then those in conflict with the choices are turned off, so a choice that is
// withdrawn stops blocking them.
void RecalculerDisponibilitesComposantes(TContexteSelection& ACtx, const std::vector<uint32_t>& ALignesChoisies)
{
    TXiSelection& table = ACtx.Etat.Table();
    ISourceSelection& s = ACtx.Source;
    const uint32_t affichees = table.NombreLignesAffichees();
    const auto modifier = [&](uint32_t ANumero, bool ADispo) {
        TypeSelection l = table.Get(ANumero);
        if (l.EstDispo != ADispo) {
            l.EstDispo = ADispo;
            table.ModifierArticle(ANumero, l);
        }
    };
    std::vector<uint32_t> numeros;
    for (uint32_t i = 1; i <= affichees; ++i) {
        uint32_t n = 0;
        table.LigneDeRang(i, &n);
        numeros.push_back(n);
    }
    for (uint32_t n : numeros)
        modifier(n, table.Get(n).EstLibre);
    // Every row of a resource (its rows per sub-family too), titles and partitions left aside.
    const auto indisponible = [&](uint32_t ARessource) {
        TypeSelection masque;
        masque.NumeroPointeur = ARessource;
        // The search is on the pointer alone. A title points to a sub-family and a partition row
        // to a partition, whose numbers may coincide with a resource's, hence the test below.
        for (uint32_t n : table.FIndexParNumeroPointeur_EstPartition->TrouverNumeros(masque, 1)) {
            const TypeSelection l = table.Get(n);
            if (!l.EstInfo && !l.EstPartition)
                modifier(n, false);
        }
    };
    for (uint32_t ligne : ALignesChoisies) {
        uint32_t n = 0;
        const TypeSelection l = table.LigneDeRang(ligne, &n);
        if (n == 0 || l.EstInfo || l.EstPartition)
            continue;
        const uint32_t r = l.NumeroPointeur;
        const std::vector<uint32_t> liees = s.RessourcesLiees(r);
        if (!l.EstClasse) {
            // Choosing a part rules out its whole class, since the class would include it.
            if (EstPartie(s.GenreRessource(r)))
                indisponible(s.ClasseDePartie(r));
            for (uint32_t x : liees)
                if (s.GenreRessource(x) == R::Classe)
                    indisponible(x);
        }
        // The chosen resource is skipped so that it stays available even if it appears among its
        // own links.
        for (uint32_t x : liees)
            if (x != r)
                indisponible(x);
    }
}

TypeRechercheSaisie DefinirRechercheSaisie(TContexteSelection& ACtx)
{
    // Typed search is offered only when no family sort is requested.
    if (ACtx.Genre == G::SelectionSimple || ACtx.Options().RangDuTri != 0)
        return TypeRechercheSaisie::Aucune;
    return ACtx.Genre == G::SelectionMatieres ? TypeRechercheSaisie::Matiere : TypeRechercheSaisie::Ressource;
}

int32_t ChercherMatiereSaisie(TContexteSelection& ACtx, const QString& ATexte)
{
    TXiSelection& table = ACtx.Etat.Table();
    const std::vector<uint32_t> matieres = ACtx.Source.MatieresAPartirDe(ATexte, TriMatieresParCode(ACtx));
    // Fallback answer when nothing matches: the last displayed rank, taken before any rubric is
    // opened.
    const int32_t apres = int32_t(table.NombreLignesAffichees());
    if (matieres.empty())
        return apres;
    // Only the first match is tried; if the filters left it without a row, the search stops there.
    const uint32_t n = table.NumeroLigneDe(matieres.front());
    if (n == 0)
        return apres;
    TypeSelection l = table.Get(n);
    if (!l.EstExtrait) {
        // Open its letter rubric through its title row.
        TypeSelection masque;
        // The title sits at the start of the range: 2300057 leads to 2300000. The rubric is opened
        // before RangDeNumero is read, because unfolding changes the displayed ranks.
        masque.ValeurTriSelection = l.ValeurTriSelection / TailleRubrique * TailleRubrique;
        for (uint32_t t : table.FIndexParValeurTriSelection->TrouverNumeros(masque))
            if (table.Get(t).EstInfo) {
                BasculerRubrique(ACtx, t);
                break;
            }
    }
    return int32_t(table.RangDeNumero(n));
}

int32_t ChercherRessourceSaisie(TContexteSelection& ACtx, const QString& ATexte)
{
    TXiSelection& table = ACtx.Etat.Table();
    const G g = ACtx.Genre;
    // Screens that list parts are searched by class, since class rows head them.
    const R genre = (g == G::SelectionTD || g == G::SelectionOptions || g == G::SelectionComposantes
                     || g == G::SelectionComposantesPourEleves)
                        ? R::Classe
                        : GenreRessourceDeSelection(g);
    const int32_t apres = int32_t(table.NombreLignesAffichees());
    // Unlike the subject search, this goes on through the following resources until one has a row.
    for (uint32_t r : ACtx.Source.RessourcesAPartirDe(genre, ATexte))
        if (const uint32_t n = table.NumeroLigneDe(r); n != 0)
            return int32_t(table.RangDeNumero(n));
    return apres;
}

} // namespace orv
