/*
 * Builds and maintains the rows of the room list, either flat or grouped under sub-family headers,
 * with the members of a room group right after the group's row. RemplirLignes reads the rooms and
 * creates the rows with the order indexes off, then settles the display filter in one pass. Later
 * changes go through Ecrire, which stores a modified copy of a row and refreshes the visibility of
 * the rows depending on it. The level, sub-family and room triple identifies a row, and
 * FArticlesParNiveau maps it to an article number. Fold states live in the rows, and those of
 * sub-families are also written to the context's preferences.
 */
#include "screens/listes/salles/AffichageListeSalle.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/familles/SelectionFamille.h"
#include "business/parcours/BaseCourante.h"
#include "data/lignes/CleTriTexte.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/ressources/ArticlesALaSuite.h"
#include "screens/listes/ressources/RequetesListesRessources.h"
#include "screens/listes/ressources/SelectionLignesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/visu/RequetesVisuRessources.h"

#include <algorithm>

namespace orv {

namespace R = RequetesListesRessources;

namespace {

// Compares rather than subtracts, because the operands are unsigned: 3 - 5 would wrap to a huge
// positive number, whereas this gives -1.
int32_t CompareNombres(uint64_t A, uint64_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// The key of a row by level, sub-family and room (sub-families and rooms are numbers of at
// most 30 bits in a base).
uint64_t CleNiveau(uint8_t ANiveau, uint32_t ARubrique, uint32_t ASalle)
{
    // The three fields take separate bits, so the XOR simply packs them: the room in bits 0 to 30,
    // the sub-family from bit 31, the level in the two top bits. Level 1, sub-family 2, room 5
    // gives 2^62 + 2^32 + 5. A level above 3 would lose its high bits and collide with another
    // row's key.
    return (uint64_t(ANiveau) << 62) ^ (uint64_t(ARubrique) << 31) ^ uint64_t(ASalle);
}

} // namespace

TAffichageListeSalle::TAffichageListeSalle(TypeColonneSalle AColTri, const TEnsembleColonnesLignes& AColSallesVisibles,
                                           const TContexteListesRessources& AContexte, TypeMargesHintsListeSalle AMarges)
    : TMere(AColTri, TypeColonneSalle::ColSalleBidon, AColSallesVisibles, int32_t(TColonnesListe<TypeColonneSalle>::Nombre)),
      FContexte(AContexte), FMarges(AMarges)
{
    // Editing a cell freezes the rows shown (the sort index off), so that nothing moves under
    // the cell while rows change.
    EditerParListeFigee();
    RubriquesDeployees = FContexte.Rubriques;
    // Same order as the display, but over folded rows too, so that a row hidden by the filter
    // still has a rank. GetPremierArticleDeSalle relies on it when asked to ignore the filter.
    IndexTriSansDeploiement = CreerIndex(false, [this](const T& A, const T& B) { return CompareIndexTri(A, B); });
    // Rows whose relation is 0 stay out of this index, so a search by relation cannot return them.
    IndexNumeroRelationRessources = CreerIndexPartiel(
        false, [](const T& A, const T& B) { return CompareNombres(A.NumeroRelationRessources, B.NumeroRelationRessources); },
        [](const T& A) { return A.NumeroRelationRessources != 0; });
    // The order matters to ArticlesDeRubrique: with the level and sub-family first, the rows of
    // one sub-family are contiguous and can be read in one run.
    IndexNiveauRubriqueEtSalle = CreerIndex(false, [](const T& A, const T& B) {
        if (const int32_t c = CompareNombres(A.FNiveauCumul, B.FNiveauCumul); c != 0)
            return c;
        if (const int32_t c = CompareNombres(A.FNumeroRubrique, B.FNumeroRubrique); c != 0)
            return c;
        return CompareNombres(A.Numero, B.Numero);
    });
    // Group first, then level and sub-family, so that the members of one group within one
    // sub-family follow each other. MembresDuGroupe reads that run, and rows that belong to no
    // group are left out.
    IndexMembresGroupe = CreerIndexPartiel(
        false,
        [](const T& A, const T& B) {
            if (const int32_t c = CompareNombres(A.FNumeroGroupeDeSalle, B.FNumeroGroupeDeSalle); c != 0)
                return c;
            if (const int32_t c = CompareNombres(A.FNiveauCumul, B.FNiveauCumul); c != 0)
                return c;
            if (const int32_t c = CompareNombres(A.FNumeroRubrique, B.FNumeroRubrique); c != 0)
                return c;
            return CompareNombres(A.Numero, B.Numero);
        },
        [](const T& A) { return A.EstMembreDeGroupe(); });
    BaseListe().XiRessource()->InitialiserRessource(FSalleSaisieCourante, TypeGenreRessource::Salle);
}

// ---- Building ----

void TAffichageListeSalle::Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                       bool AAfficherParCumul, bool AAvecNonExtrait)
{
    // Emptied before the order changes, so that no index holds rows sorted otherwise.
    Clear();
    FAffichageParCumulRubriques = AAfficherParCumul;
    // The level at which room rows are written in this mode. RemplirArticleSalle and
    // SetSelectionSelonRelationFamille look rows up with it, so it has to change together with
    // FAffichageParCumulRubriques.
    FNiveauActuel = AAfficherParCumul ? NiveauLigneDeRubrique : NiveauLigneSimple;
    FRangFamilleCourante = ARangFamilleCourante;
    FNumeroFamillePourCumul = R::NumeroFamilleDIdent(BaseListe(), AIdentFamillePourCumul);
    // Without a given list, RemplirLignes takes the rooms from the base.
    FSallesDonnees.reset();
    TMere::Initialiser(AAvecNonExtrait);
}

// Lists the given rooms instead of those of the base, and keeps the current setting for rooms that
// are not extracted. The given list is held only while the parent's Initialiser runs; once it is
// dropped, a later RemplirLignes reads the base again.
void TAffichageListeSalle::Initialiser(const std::vector<uint32_t>& ANumerosSalle, uint32_t AIdentFamillePourCumul,
                                       uint32_t ARangFamilleCourante, bool AAfficherParCumul)
{
    Clear();
    FAffichageParCumulRubriques = AAfficherParCumul;
    FNiveauActuel = AAfficherParCumul ? NiveauLigneDeRubrique : NiveauLigneSimple;
    FRangFamilleCourante = ARangFamilleCourante;
    FNumeroFamillePourCumul = R::NumeroFamilleDIdent(BaseListe(), AIdentFamillePourCumul);
    FSallesDonnees = ANumerosSalle;
    TMere::Initialiser(AvecNonExtrait());
    FSallesDonnees.reset();
}

std::vector<uint32_t> TAffichageListeSalle::NumerosArticlesMetier(bool AExtraits)
{
    // A room is listed through its own relation or its group's: each room once.
    std::vector<uint32_t> salles;
    // The set only detects repeats; the vector keeps the order in which the rooms were first met.
    std::set<uint32_t> vues;
    for (uint32_t s : R::NumerosRessourcesVisualisablesDuGenre(BaseListe(), TypeGenreRessource::Salle, AExtraits))
        if (vues.insert(s).second)
            salles.push_back(s);
    return salles;
}

bool TAffichageListeSalle::ArticleExiste(uint32_t ANumero)
{
    return R::RessourceExiste(BaseListe(), ANumero);
}

void TAffichageListeSalle::RemplirLignes()
{
    // The order indexes sort once, at the end of the build, and the display filter is written
    // once every row is there.
    IndexTri->SetEnabled(false);
    IndexTriSansDeploiement->SetEnabled(false);
    FArticlesParNiveau.clear();
    // While this is set, Ecrire marks each row visible and refreshes no dependent row. A member
    // may be written before its group, so its real visibility cannot be settled yet.
    FEnConstruction = true;
    if (FSallesDonnees) {
        DefinirNombreExtraitEtNonExtrait(uint32_t(FSallesDonnees->size()));
        AjouterSalles(*FSallesDonnees);
    } else {
        // A room is extracted when its own relation is (as the line updates read it), whatever
        // the relation of its group says; each room is listed once.
        std::vector<uint32_t> extraits;
        std::vector<uint32_t> autres;
        std::set<uint32_t> vues;
        // The two passes only collect the rooms; the test on the room's own relation decides the
        // list. A room met in the extracted pass through its group's relation alone thus ends in
        // the second list, and is shown only when non-extracted rooms are.
        for (const bool extrait : {true, false})
            for (uint32_t s : NumerosArticlesMetier(extrait))
                if (vues.insert(s).second)
                    (R::RessourceEtMereCompatibles(BaseListe(), s, true) ? extraits : autres).push_back(s);
        // The total counts both lists, even when the non-extracted rooms are then not added.
        DefinirNombreExtraitEtNonExtrait(uint32_t(extraits.size() + autres.size()));
        AjouterSalles(extraits);
        if (AvecNonExtrait())
            AjouterSalles(autres);
    }
    FEnConstruction = false;
    // Every header and group row can be found by now, so each row's filter is computed once,
    // whatever the order of creation. An interrupted fill also comes through here, because
    // AjouterSalles returns normally, and the indexes are switched on again.
    for (uint32_t n : NumerosArticles())
        ActualiserVisibilite(GetArticle(n));
    IndexTriSansDeploiement->SetEnabled(true);
    IndexTri->SetEnabled(true);
}

void TAffichageListeSalle::AjouterSalles(const std::vector<uint32_t>& ASalles)
{
    if (FAffichageParCumulRubriques) {
        AjouterSallesParRubriques(ASalles, false);
        return;
    }
    uint32_t refusees = 0;
    for (uint32_t s : ASalles) {
        if (Interrompu())
            return;
        if (!AjouterArticleSalle(s))
            ++refusees;
    }
    // Rooms that gave no row leave the total: 10 announced and 2 refused leave 8. The minimum
    // keeps the unsigned count from wrapping below zero.
    DefinirNombreExtraitEtNonExtrait(NombreExtraitEtNonExtrait() - std::min(refusees, NombreExtraitEtNonExtrait()));
}

// Adds one room to the flat list, with the user's saved fold state for it. Returns false when the
// room cannot be read, has no name, or no row could be created; AjouterSalles counts these
// refusals.
bool TAffichageListeSalle::AjouterArticleSalle(uint32_t ASalle)
{
    T ligne;
    if (!RemplirArticleSalle(ASalle, BaseListe().RequetesVisuRessources()->LaRessourceNumeroEstDeployee(ASalle, false),
                             ligne)
        || ligne.Salle.Nom.isEmpty())
        return false;
    return Ecrire(nullptr, ligne) != nullptr;
}

// Fills the group fields and the relation from ALigne.Numero, which must be set beforehand. A row
// that is itself a group gets group number 0. FArticleGroupe is the group's row at the same level
// and sub-family, or 0 if that row does not exist at the time of the call.
void TAffichageListeSalle::RemplirGroupe(T& ALigne, uint32_t ANiveau, uint32_t ARubrique)
{
    const uint32_t salle = ALigne.Numero;
    ALigne.FEstUnGroupeDeSalles = BaseListe().RequetesSalles()->EstUnGroupeDeSalles(salle);
    ALigne.FNumeroGroupeDeSalle = ALigne.FEstUnGroupeDeSalles ? 0 : BaseListe().RequetesSalles()->NumeroGroupeDeSalles(salle);
    ALigne.FEstDansUnGroupeDeSalles = ALigne.FNumeroGroupeDeSalle != 0;
    if (ALigne.EstMembreDeGroupe()) {
        const TArticle<T>* groupe = TrouverArticleNiveau(uint8_t(ANiveau), ARubrique, ALigne.FNumeroGroupeDeSalle);
        ALigne.FArticleGroupe = groupe ? groupe->FNumero : 0;
        // A member is listed through its relation to the group, any other room through its
        // relation to itself. Room 12 in group 40 takes the relation of 40 and 12; a single room
        // 12 takes that of 12 and 12.
        ALigne.NumeroRelationRessources = R::NumeroRelation(BaseListe(), ALigne.FNumeroGroupeDeSalle, salle);
    } else {
        ALigne.FArticleGroupe = 0;
        ALigne.NumeroRelationRessources = R::NumeroRelation(BaseListe(), salle, salle);
    }
}

bool TAffichageListeSalle::RemplirArticleSalle(uint32_t ASalle, bool AGroupeDeploye, T& ALigne)
{
    ALigne = T();
    ALigne.EstCalcule = false;
    ALigne.Numero = ASalle;
    // The room's pending figures (occupancy, colour) are brought up to date before it is read.
    MettreAJourRessourceSiMarquee(BaseListe(), ASalle);
    if (!R::LireRessource(BaseListe(), ASalle, ALigne.Salle))
        return false;
    ALigne.FNiveauCumul = NiveauLigneSimple;
    ALigne.FNumeroRubrique = 0;
    RemplirGroupe(ALigne, FNiveauActuel, 0);
    ALigne.FGroupeDeploye = AGroupeDeploye;
    // A flat row has no header that could hide it. Being marked unfolded, it is also skipped by
    // DeployerToutesLesRubriques.
    ALigne.FRubriqueDeployee = true;
    ALigne.FArticleCumulRub = 0;
    InitialiserValeurNecessairePourColTri(ALigne, ColTri());
    return true;
}

// Reads the room again into a copy of its row, which keeps its level and sub-family. If the room
// can no longer be read, the row stays as it was. The copy is needed because Ecrire finds fold
// changes by comparing the stored row with the new one.
void TAffichageListeSalle::RafraichirArticleSalle(TArticle<T>* AArticle, bool AGroupeDeploye)
{
    if (!AArticle)
        return;
    T ligne = AArticle->Contenu;
    MettreAJourRessourceSiMarquee(BaseListe(), ligne.Numero);
    if (!R::LireRessource(BaseListe(), ligne.Numero, ligne.Salle))
        return;
    ligne.EstCalcule = false;
    RemplirGroupe(ligne, ligne.FNiveauCumul, ligne.FNumeroRubrique);
    ligne.FGroupeDeploye = AGroupeDeploye;
    InitialiserValeurNecessairePourColTri(ligne, ColTri());
    Ecrire(AArticle, ligne);
}

QString TAffichageListeSalle::TitreRubrique(uint32_t ARubrique) const
{
    // Number 0 stands for rooms without a sub-family. It shares its translated title with any
    // sub-family whose name is empty.
    const QString nom = ARubrique == 0 ? QString() : R::NomSousFamille(BaseListe(), ARubrique);
    return nom.isEmpty() ? Txt_(u"SupConstSans_rubrique2") : nom;
}

// Returns distinct sub-families in ascending order, with 0 for a room that has none. For a group
// in sub-family 3 whose rooms are in 3 and 7 and in none, the result is 0, 3, 7.
std::vector<uint32_t> TAffichageListeSalle::RubriquesDeSalle(uint32_t ASalle, bool AAvecSallesDuGroupe)
{
    std::set<uint32_t> rubriques;
    auto ajouter = [&](uint32_t ASalleLue) {
        const std::vector<uint32_t> r = R::SousFamillesDeRessource(BaseListe(), FNumeroFamillePourCumul, ASalleLue, TypeGenreFamilles::GF_Salles);
        if (r.empty())
            rubriques.insert(0);
        rubriques.insert(r.begin(), r.end());
    };
    ajouter(ASalle);
    // A room group shows under its own sub-families and under every one of its rooms'.
    if (AAvecSallesDuGroupe && BaseListe().RequetesSalles()->EstUnGroupeDeSalles(ASalle))
        for (uint32_t m : BaseListe().RequetesSalles()->ListeSallesDuGroupeDeSalles(ASalle))
            ajouter(m);
    return {rubriques.begin(), rubriques.end()};
}

void TAffichageListeSalle::AjouterSallesParRubriques(const std::vector<uint32_t>& ASalles, bool AMiseAJour)
{
    for (uint32_t n : ASalles) {
        if (Interrompu())
            return;
        if (!(AvecNonExtrait() || R::RessourceEtMereCompatibles(BaseListe(), n, true)))
            continue;
        if (FContexte.VisibleSelonFiltrage && !FContexte.VisibleSelonFiltrage(n))
            continue;
        TypeRessource salle;
        if (!R::LireRessource(BaseListe(), n, salle) || salle.Nom.isEmpty())
            continue;
        // One row is made for each sub-family of the room, so a room in sub-families 2 and 5 is
        // listed twice. The header is obtained first because the room's row copies its number and
        // sort key.
        for (uint32_t r : RubriquesDeSalle(n, true))
            if (TArticle<T>* entete = DonnerArticleRubrique(r, AMiseAJour))
                AjouterSalleDansRubrique(n, entete, r);
    }
}

// Finds or creates the header of a sub-family. A new header takes its fold state from the
// preferences, and is folded when the context has none. During an update, an existing header gets
// its title refreshed, or is opened again in the case of sub-family 0.
TArticle<TypeAffichageListeSalle>* TAffichageListeSalle::DonnerArticleRubrique(uint32_t ARubrique, bool AMiseAJour)
{
    TArticle<T>* entete = TrouverArticleNiveau(NiveauEnteteRubrique, ARubrique, 0);
    const QString titre = TitreRubrique(ARubrique);
    if (!entete) {
        T ligne;
        ligne.FNiveauCumul = NiveauEnteteRubrique;
        ligne.FNumeroRubrique = ARubrique;
        ligne.FRubriqueDeployee = FContexte.Rubriques && FContexte.Rubriques->EstDeployee(ARubrique);
        ligne.Rubriques = titre;
        ligne.CleRubrique = CleTriTexte(titre);
        return Ecrire(nullptr, ligne);
    }
    const bool memeTitre = ARubrique == 0 || entete->Contenu.Rubriques == titre;
    // The header is returned untouched when its title is unchanged and either this is a full build
    // or the header is already open. Sub-family 0 always counts as unchanged here, so only a
    // folded state during an update makes it go on.
    if ((!AMiseAJour || entete->Contenu.FRubriqueDeployee) && memeTitre)
        return entete;
    T ligne = entete->Contenu;
    ligne.EstCalcule = false;
    if (ARubrique != 0) {
        ligne.Rubriques = titre;
        ligne.CleRubrique = CleTriTexte(titre);
    } else {
        // The header of rooms without family opens again when an update reaches it.
        ligne.FRubriqueDeployee = true;
        if (FContexte.Rubriques)
            FContexte.Rubriques->DefinirDeployee(0, true);
    }
    Ecrire(entete, ligne);
    // The rows of the sub-family hold their own copy of the header's sort key. After a new title
    // they must receive the new key, or they would sort apart from their header.
    if (!memeTitre)
        InvaliderArticlesDeRubrique(ARubrique, ligne.CleRubrique);
    return entete;
}

// Writes the row of a room under one header, creating it if needed. An existing row keeps its fold
// states while its room data, header link and group fields are renewed. Returns null without a
// header or when the room cannot be read.
TArticle<TypeAffichageListeSalle>* TAffichageListeSalle::AjouterSalleDansRubrique(uint32_t ASalle, TArticle<T>* AEntete,
                                                                                 uint32_t ARubrique, int32_t AProfondeur)
{
    if (!AEntete || !R::RessourceExiste(BaseListe(), ASalle))
        return nullptr;
    MettreAJourRessourceSiMarquee(BaseListe(), ASalle);
    TypeRessource salle;
    if (!R::LireRessource(BaseListe(), ASalle, salle))
        return nullptr;
    TArticle<T>* existante = TrouverArticleNiveau(NiveauLigneDeRubrique, ARubrique, ASalle);
    T ligne;
    if (existante) {
        ligne = existante->Contenu;
    } else {
        ligne.Numero = ASalle;
        ligne.FNiveauCumul = NiveauLigneDeRubrique;
        ligne.FNumeroRubrique = ARubrique;
        ligne.FRubriqueDeployee = FContexte.Rubriques && FContexte.Rubriques->EstDeployee(ARubrique);
        ligne.FGroupeDeploye = BaseListe().RequetesVisuRessources()->LaRessourceNumeroEstDeployee(ASalle, false);
    }
    ligne.EstCalcule = false;
    ligne.Salle = salle;
    ligne.FArticleCumulRub = AEntete->FNumero;
    ligne.CleRubrique = AEntete->Contenu.CleRubrique;
    ligne.Numero = ASalle;
    RemplirGroupe(ligne, NiveauLigneDeRubrique, ARubrique);
    // The group's row comes first, so that the member row finds it, when the group is listed
    // itself (a group inside a group is not followed further).
    if (ligne.EstMembreDeGroupe() && AProfondeur == 0
        && (AvecNonExtrait() || R::RessourceEtMereCompatibles(BaseListe(), ligne.FNumeroGroupeDeSalle, true))) {
        // Room 12 of group 40 leads to one nested call for 40 at depth 1, where the depth test
        // stops any further step.
        AjouterSalleDansRubrique(ligne.FNumeroGroupeDeSalle, AEntete, ARubrique, AProfondeur + 1);
        // The first call told which group the room belongs to, but may have left FArticleGroupe at
        // 0. Now that the group's row has been written, the second call can link to it.
        RemplirGroupe(ligne, NiveauLigneDeRubrique, ARubrique);
    }
    InitialiserValeurNecessairePourColTri(ligne, ColTri());
    return Ecrire(existante, ligne);
}

// ---- Rows, display filter ----

TArticle<TypeAffichageListeSalle>* TAffichageListeSalle::TrouverArticleNiveau(uint8_t ANiveau, uint32_t ARubrique,
                                                                             uint32_t ASalle)
{
    // The map keeps article numbers and can outlive the rows. A hit is therefore checked against
    // the row's own level, sub-family and room before it is returned, and a stale entry is
    // removed.
    const auto it = FArticlesParNiveau.find(CleNiveau(ANiveau, ARubrique, ASalle));
    if (it == FArticlesParNiveau.end())
        return nullptr;
    TArticle<T>* a = GetArticle(it->second);
    if (a && a->Contenu.FNiveauCumul == ANiveau && a->Contenu.FNumeroRubrique == ARubrique && a->Contenu.Numero == ASalle)
        return a;
    // The row went (or the table was emptied) since.
    FArticlesParNiveau.erase(it);
    return nullptr;
}

std::vector<TArticle<TypeAffichageListeSalle>*> TAffichageListeSalle::ArticlesDeLaRelation(uint32_t ARelation)
{
    // Several rows can share one relation, since a room has a row under each of its sub-families.
    return LignesDeRelationDans(*IndexNumeroRelationRessources, ARelation);
}

std::vector<TArticle<TypeAffichageListeSalle>*> TAffichageListeSalle::ArticlesDeRubrique(uint32_t ARubrique)
{
    T masque;
    masque.FNiveauCumul = NiveauLigneDeRubrique;
    masque.FNumeroRubrique = ARubrique;
    // Room 0 sorts before any real room number, so the mask marks the start of the sub-family's
    // run. The rows come back as a separate list, which lets callers rewrite them while going
    // through it.
    masque.Numero = 0;
    return ArticlesALaSuite(*IndexNiveauRubriqueEtSalle, masque, [ARubrique](const T& L) {
        return L.FNiveauCumul == NiveauLigneDeRubrique && L.FNumeroRubrique == ARubrique;
    });
}

std::vector<TArticle<TypeAffichageListeSalle>*> TAffichageListeSalle::MembresDuGroupe(uint32_t AGroupe, uint8_t ANiveau,
                                                                                    uint32_t ARubrique)
{
    // Level and sub-family are part of the search, so folding a group under one sub-family leaves
    // its members under the others alone.
    T masque;
    masque.FNumeroGroupeDeSalle = AGroupe;
    masque.FNiveauCumul = ANiveau;
    masque.FNumeroRubrique = ARubrique;
    masque.Numero = 0;
    return ArticlesALaSuite(*IndexMembresGroupe, masque, [&](const T& L) {
        return L.FNumeroGroupeDeSalle == AGroupe && L.FNiveauCumul == ANiveau && L.FNumeroRubrique == ARubrique;
    });
}

// Decides whether a row passes the display filter. Headers do; a room row under a sub-family needs
// an existing, unfolded header; a group member also needs its group unfolded. With sub-family 3
// open but group 40 folded there, member 12 is hidden and the row of 40 stays.
bool TAffichageListeSalle::EstAffichable(const T& ALigne)
{
    if (ALigne.FNiveauCumul == NiveauEnteteRubrique)
        return true;
    if (ALigne.FNiveauCumul >= NiveauLigneDeRubrique) {
        const TArticle<T>* entete = TrouverArticleNiveau(NiveauEnteteRubrique, ALigne.FNumeroRubrique, 0);
        if (!entete || !entete->Contenu.FRubriqueDeployee)
            return false;
    }
    if (ALigne.EstMembreDeGroupe()) {
        // A member whose group has no row stands alone.
        const TArticle<T>* groupe = TrouverArticleNiveau(ALigne.FNiveauCumul, ALigne.FNumeroRubrique, ALigne.FNumeroGroupeDeSalle);
        return !groupe || groupe->Contenu.FGroupeDeploye;
    }
    return true;
}

// Creates a row when AArticle is null, otherwise replaces its content. Callers must pass a changed
// copy and leave the stored row alone, since a fold state altered in place would show no
// difference and the dependent rows would not be refreshed.
TArticle<TypeAffichageListeSalle>* TAffichageListeSalle::Ecrire(TArticle<T>* AArticle, T ALigne)
{
    ALigne.FVisible = FEnConstruction || EstAffichable(ALigne);
    const bool nouvelle = AArticle == nullptr;
    // The old fold states are read before ModifierArticle overwrites them.
    const bool ancienDeploiementRubrique = AArticle && AArticle->Contenu.FRubriqueDeployee;
    const bool ancienDeploiementGroupe = AArticle && AArticle->Contenu.FGroupeDeploye;
    TArticle<T>* a = AArticle;
    if (nouvelle)
        a = CreerArticle(ALigne);
    else if (ModifierArticle(AArticle, ALigne) == 0)
        return AArticle;
    if (!a)
        return nullptr;
    // Only new rows are registered: a rewritten row keeps its level, sub-family and room, hence
    // its key.
    if (nouvelle)
        FArticlesParNiveau[CleNiveau(ALigne.FNiveauCumul, ALigne.FNumeroRubrique, ALigne.Numero)] = a->FNumero;
    if (FEnConstruction)
        return a;
    // The rows whose display filter this row decides follow it.
    if (ALigne.FNiveauCumul == NiveauEnteteRubrique && (nouvelle || ancienDeploiementRubrique != ALigne.FRubriqueDeployee))
        ActualiserVisibiliteRubrique(ALigne.FNumeroRubrique);
    // A new group row counts as a change too: members listed earlier stood alone and were shown,
    // and must be hidden if the group arrives folded.
    if (ALigne.FEstUnGroupeDeSalles && (nouvelle || ancienDeploiementGroupe != ALigne.FGroupeDeploye))
        ActualiserVisibiliteMembres(ALigne.Numero, ALigne.FNiveauCumul, ALigne.FNumeroRubrique);
    return a;
}

void TAffichageListeSalle::Detruire(TArticle<T>* AArticle)
{
    if (!AArticle)
        return;
    // A copy is taken because the row's content is still needed after the row is destroyed.
    const T ligne = AArticle->Contenu;
    FArticlesParNiveau.erase(CleNiveau(ligne.FNiveauCumul, ligne.FNumeroRubrique, ligne.Numero));
    DetruireArticle(AArticle);
    // This comes after the destruction, so that EstAffichable no longer finds the group and its
    // former members are shown as rows standing alone.
    if (ligne.FEstUnGroupeDeSalles && ligne.Numero != 0)
        ActualiserVisibiliteMembres(ligne.Numero, ligne.FNiveauCumul, ligne.FNumeroRubrique);
}

void TAffichageListeSalle::ActualiserVisibilite(TArticle<T>* AArticle)
{
    if (!AArticle)
        return;
    const bool visible = EstAffichable(AArticle->Contenu);
    if (visible == AArticle->Contenu.FVisible)
        return;
    T ligne = AArticle->Contenu;
    ligne.FVisible = visible;
    // Writes directly instead of through Ecrire: only the visible flag changes, and no other row's
    // filter depends on that flag.
    ModifierArticle(AArticle, ligne);
}

void TAffichageListeSalle::ActualiserVisibiliteRubrique(uint32_t ARubrique)
{
    for (TArticle<T>* a : ArticlesDeRubrique(ARubrique))
        ActualiserVisibilite(a);
}

void TAffichageListeSalle::ActualiserVisibiliteMembres(uint32_t AGroupe, uint8_t ANiveau, uint32_t ARubrique)
{
    for (TArticle<T>* a : MembresDuGroupe(AGroupe, ANiveau, ARubrique))
        ActualiserVisibilite(a);
}

TArticle<TypeAffichageListeSalle>* TAffichageListeSalle::GetPremierArticleDeSalle(uint32_t ASalle, bool AAvecFiltre)
{
    TArticle<T>* meilleur = nullptr;
    uint32_t meilleurRang = 0;
    for (TArticle<T>* a : ArticlesDuNumero(ASalle)) {
        const uint32_t r = AAvecFiltre ? RangArticle(a) : IndexTriSansDeploiement->RangArticle(a);
        // Rank 0 means the row is not in the index, as with a hidden row when the filter applies.
        // With ranks 0, 9 and 4, the row at 4 is returned; if all are 0, the result is null.
        if (r != 0 && (meilleurRang == 0 || r < meilleurRang)) {
            meilleurRang = r;
            meilleur = a;
        }
    }
    return meilleur;
}

bool TAffichageListeSalle::GetElementDeRang(uint32_t ARang, bool ACompleterAffichage, T& ALigne)
{
    TArticle<T>* a = GetArticleDeRang(ARang);
    if (!a)
        return false;
    // The display values are computed in the stored row before the copy, so that ALigne receives
    // them. ALigne is left unchanged when the rank has no row.
    if (ACompleterAffichage)
        CalculerPourAffichageComplet(a);
    ALigne = a->Contenu;
    return true;
}

// ---- Order ----

namespace {

int32_t CompareClesSalle(const TypeClesTriSalle& A, const TypeClesTriSalle& B)
{
    // Empty values go last, before anything else is compared. Then come the text key, the exact
    // text if either side has one, the number, and finally name and code to separate equal values:
    // two rooms at 30 are ordered by name.
    if (A.Vide != B.Vide)
        return A.Vide ? 1 : -1;
    if (const int32_t c = ComparerClesTri(A.Texte, B.Texte); c != 0)
        return c;
    if (!A.TexteExact.isEmpty() || !B.TexteExact.isEmpty())
        if (const int32_t c = AnsiCompareStr(A.TexteExact, B.TexteExact); c != 0)
            return c < 0 ? -1 : 1;
    if (A.Valeur != B.Valeur)
        return A.Valeur < B.Valeur ? -1 : 1;
    if (const int32_t c = ComparerClesTri(A.Nom, B.Nom); c != 0)
        return c;
    return ComparerClesTri(A.Code, B.Code);
}

// Members of a room group right after the group's row, in the order of the column among
// themselves; groups and single rooms by the column.
int32_t ComparerAvecGroupes(const TypeAffichageListeSalle& A, const TypeAffichageListeSalle& B)
{
    const bool membreA = A.EstMembreDeGroupe();
    const bool membreB = B.EstMembreDeGroupe();
    // A member is placed by its group's keys, not its own. With group "B", its member "Z" and a
    // single room "C", the member compares as "B" against "C", which gives B, Z, C.
    const TypeClesTriSalle& placeA = membreA ? A.FClesGroupe : A.FCles;
    const TypeClesTriSalle& placeB = membreB ? B.FClesGroupe : B.FCles;
    if (const int32_t c = CompareClesSalle(placeA, placeB); c != 0)
        return c;
    // Two groups with equal keys are separated by number, otherwise their members could mix. A
    // group's own number equals the one its members carry, so the group and its members tie here
    // and the next test puts the group first.
    const uint32_t groupeA = membreA ? A.FNumeroGroupeDeSalle : A.Numero;
    const uint32_t groupeB = membreB ? B.FNumeroGroupeDeSalle : B.Numero;
    if (const int32_t c = CompareNombres(groupeA, groupeB); c != 0)
        return c;
    if (membreA != membreB)
        return membreA ? 1 : -1;
    return membreA ? CompareClesSalle(A.FCles, B.FCles) : 0;
}

} // namespace

int32_t TAffichageListeSalle::CompareIndexTri(const T& A, const T& B) const
{
    if (FAffichageParCumulRubriques) {
        if (A.FNumeroRubrique != B.FNumeroRubrique) {
            // The header of rooms without family, and its rows, come last.
            if (const int32_t c = CompareRubriqueZeroEnDernier(A, B); c != 0)
                return c;
            // Two sub-families of one title keep their rows apart.
            return CompareNombres(A.FNumeroRubrique, B.FNumeroRubrique);
        }
        // Within one sub-family the header precedes its rooms. Two room rows fall through to the
        // comparison by groups.
        if (A.FNiveauCumul != B.FNiveauCumul)
            return A.FNiveauCumul == NiveauEnteteRubrique ? -1 : (B.FNiveauCumul == NiveauEnteteRubrique ? 1 : 0);
        if (A.FNiveauCumul == NiveauEnteteRubrique)
            return 0;
    }
    return ComparerAvecGroupes(A, B);
}

int32_t TAffichageListeSalle::CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneSalle) const
{
    // Compares the rows' own keys only; neither the sub-family nor the place of the group enters
    // here.
    return CompareClesSalle(A.FCles, B.FCles);
}

void TAffichageListeSalle::SetColTri(TypeColonneSalle AColonne)
{
    // The second order index sorts once, after every row has its new value.
    IndexTriSansDeploiement->SetEnabled(false);
    SetColTri1(AColonne);
    IndexTriSansDeploiement->SetEnabled(true);
}

// ---- Folding ----

void TAffichageListeSalle::EpurerSelection()
{
    // The numbers are copied first because the loop removes entries from the selection it would
    // otherwise be reading.
    const std::vector<uint32_t> numeros = Selection().Numeros();
    for (auto it = numeros.rbegin(); it != numeros.rend(); ++it)
        if (const TArticle<T>* a = GetArticle(*it); a && !a->Contenu.FVisible)
            Selection().EnleverNumero(*it);
}

// Folds or unfolds one sub-family and stores the choice, even when the header was already in that
// state. An unknown sub-family changes nothing, preferences included. The row is written first,
// since EpurerSelection relies on the visible flags that Ecrire has just refreshed.
void TAffichageListeSalle::PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye)
{
    TArticle<T>* entete = TrouverArticleNiveau(NiveauEnteteRubrique, ANumero, 0);
    if (!entete)
        return;
    if (entete->Contenu.FRubriqueDeployee != AEstDeploye) {
        T ligne = entete->Contenu;
        ligne.FRubriqueDeployee = AEstDeploye;
        Ecrire(entete, ligne);
    }
    if (FContexte.Rubriques)
        FContexte.Rubriques->DefinirDeployee(ANumero, AEstDeploye);
    if (!AEstDeploye)
        EpurerSelection();
}

void TAffichageListeSalle::PloyerOuDeployerArticleNumero(uint32_t ANumero)
{
    // A room can have a row under several sub-families, and each one flips from its own state.
    for (TArticle<T>* a : ArticlesDuNumero(ANumero)) {
        T ligne = a->Contenu;
        ligne.FGroupeDeploye = !ligne.FGroupeDeploye;
        Ecrire(a, ligne);
    }
}

void TAffichageListeSalle::DeployerToutesLesRubriques(bool ASauverDsParamUtil)
{
    for (uint32_t n : NumerosArticles()) {
        TArticle<T>* a = GetArticle(n);
        // Room rows are handled as well as headers, since each carries its own copy of the flag.
        if (!a || a->Contenu.FRubriqueDeployee)
            continue;
        T ligne = a->Contenu;
        ligne.FRubriqueDeployee = true;
        Ecrire(a, ligne);
        if (ASauverDsParamUtil && FContexte.Rubriques)
            FContexte.Rubriques->DefinirDeployee(ligne.FNumeroRubrique, true);
    }
}

// Changes only the group state of the rows. Sub-families stay as they are and nothing is written
// to the preferences.
void TAffichageListeSalle::PloyerOuDeployerToutPourImpression(bool ADeployer)
{
    for (uint32_t n : NumerosArticles())
        if (TArticle<T>* a = GetArticle(n); a && a->Contenu.FGroupeDeploye != ADeployer) {
            T ligne = a->Contenu;
            ligne.FGroupeDeploye = ADeployer;
            Ecrire(a, ligne);
        }
}

void TAffichageListeSalle::SupprimerRubrique(TArticle<T>* AEntete)
{
    if (!AEntete || AEntete->Contenu.FNiveauCumul != NiveauEnteteRubrique)
        return;
    // The preference is written before the row is destroyed, because the sub-family number is read
    // from that row.
    if (FContexte.Rubriques)
        FContexte.Rubriques->DefinirDeployee(AEntete->Contenu.FNumeroRubrique, false);
    Detruire(AEntete);
}

// ---- Selection ----

void TAffichageListeSalle::DefinirSalleSaisie()
{
    // A header row stands for no room: the empty room record stays.
    BaseListe().XiRessource()->InitialiserRessource(FSalleSaisieCourante, TypeGenreRessource::Salle);
    (void)RessourceDeLaLigneSelectionnee(BaseListe(), *this, FSalleSaisieCourante, [](const T& ALigne) { return ALigne.Salle; });
}

void TAffichageListeSalle::SetSelection(const std::vector<uint32_t>& ALignesSelectionnees)
{
    // The selection must be in place first: DefinirSalleSaisie derives the room being edited from
    // the selected row.
    TMere::SetSelection(ALignesSelectionnees);
    DefinirSalleSaisie();
}

void TAffichageListeSalle::SetSelectionSelonSalles(const std::vector<uint32_t>& ASallesSelectionnees)
{
    // Each room is selected through its first visible row, so a room whose rows are all folded
    // away offers none.
    SelectionnerPremieresLignes(*this, ASallesSelectionnees, [this](uint32_t ASalle) { return GetPremierArticleDeSalle(ASalle, true); });
    DefinirSalleSaisie();
}

void TAffichageListeSalle::SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionFamilles,
                                                            const std::vector<uint32_t>& ASallesSelectionnees,
                                                            bool ADeployerSiBesoin)
{
    // The first function finds a row by sub-family and room at the current level, the second gives
    // a row's relation. The third goes from a relation to its room and then to that room's first
    // row, visible or not as requested, or to null when the relation leads to no room.
    SelectionnerSelonFamille(
        ASelectionFamilles, ASallesSelectionnees,
        [this](uint32_t ARubrique, uint32_t ASalle) { return TrouverArticleNiveau(FNiveauActuel, ARubrique, ASalle); },
        [](const T& ALigne) { return ALigne.NumeroRelationRessources; },
        [this](uint32_t ARelation, bool AVisibles) {
            const uint32_t salle = R::RessourceDeRelation(BaseListe(), ARelation);
            return salle == 0 ? nullptr : GetPremierArticleDeSalle(salle, AVisibles);
        });
    if (!ADeployerSiBesoin)
        return;
    for (uint32_t s :
         RubriquesPlieesDeLaSelection([this](uint32_t ARubrique) { return TrouverArticleNiveau(NiveauEnteteRubrique, ARubrique, 0); }))
        PloyerOuDeployerLaRubriqueNumero(s, true);
}

void TAffichageListeSalle::RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille) const
{
    RenseignerSelectionFamilleDesLignes(ASelectionParFamille);
}

std::vector<uint32_t> TAffichageListeSalle::GetRelationRessourcesSelectionnees() const
{
    return RelationsDesLignesSelectionnees(*this);
}

// The first row is judged by display rank, not by the order of selection: with selected rows at
// ranks 8 and 3, the relation of the one at 3 is returned. Hidden rows are ignored, and the result
// is 0 when none remains.
uint32_t TAffichageListeSalle::NumeroPremiereRelationRessourceSelectionnee()
{
    uint32_t meilleurRang = 0;
    uint32_t relation = 0;
    for (uint32_t n : Selection().Numeros()) {
        const TArticle<T>* a = GetArticle(n);
        if (!a || !a->Contenu.FVisible)
            continue;
        if (const uint32_t r = RangArticle(a); r != 0 && (meilleurRang == 0 || r < meilleurRang)) {
            meilleurRang = r;
            relation = a->Contenu.NumeroRelationRessources;
        }
    }
    return relation;
}

} // namespace orv
