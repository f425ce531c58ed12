/*
 * Builds the teacher list's rows from the open base and keeps them up to date: one row per
 * teacher, or, when grouped by family, a header per sub-family with a row for each of its
 * teachers. Initialiser fixes the mode, RemplirLignes fills the table, and the constructor's
 * indexes serve both the display order and the lookups. MettreAJourLignes handles later changes:
 * it saves the selection, updates the rows relation by relation, adds the teachers queued in
 * FProfsAAjouter, then restores visibility, selection and counters. Rows are changed by copying
 * their content and handing the copy to ModifierArticle.
 */
#include "screens/listes/ressources/AffichageListeProfesseur.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/familles/SelectionFamille.h"
#include "data/lignes/CleTriTexte.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/ressources/ArticlesALaSuite.h"
#include "screens/listes/ressources/RequetesListesRessources.h"
#include "screens/listes/ressources/SelectionLignesRessources.h"

#include <algorithm>
#include <set>

namespace orv {

namespace R = RequetesListesRessources;

namespace {

// Compares instead of subtracting: with unsigned numbers 1 - 2 would wrap to 4294967295 and lose
// its sign.
int32_t CompareNombres(uint32_t A, uint32_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

} // namespace

TAffichageListeProfesseur::TAffichageListeProfesseur(TypeColonneProf AColTri,
                                                     const TEnsembleColonnesLignes& AColProfsVisibles,
                                                     const TContexteListesRessources& AContexte)
    : TMere(AColTri, TypeColonneProf::ColProfBidon, AColProfsVisibles,
            int32_t(TColonnesListe<TypeColonneProf>::Nombre)),
      FContexte(AContexte)
{
    // The base class and this class share one memory of unfolded rubrics. It may be null, hence
    // the tests before each use below.
    RubriquesDeployees = FContexte.Rubriques;
    // Holds folded rows as well, in display order. The comparison reads the grouping mode and the
    // sort column through this object, so neither may change while rows are in the index.
    IndexTriSansDeploiement = CreerIndex(false, [this](const T& A, const T& B) { return CompareIndexTri(A, B); });
    // Rows without a relation stay out, so a lookup by relation number does not run into the
    // headers.
    IndexNumeroRelationRessources = CreerIndexPartiel(
        false, [](const T& A, const T& B) { return CompareNombres(A.NumeroRelationRessources, B.NumeroRelationRessources); },
        [](const T& A) { return A.NumeroRelationRessources != 0; });
    // Level, rubric and number together identify a row: a teacher in sub-families 3 and 5 has two
    // rows that differ by rubric, and the header of rubric 5 is found with number 0. TrouverLigne
    // fills just these three fields, so the comparison must read no others.
    IndexNiveauRubriqueEtProf = CreerIndex(false, [](const T& A, const T& B) {
        if (A.FNiveauCumul != B.FNiveauCumul)
            return A.FNiveauCumul < B.FNiveauCumul ? -1 : 1;
        if (const int32_t c = CompareNombres(A.FNumeroRubrique, B.FNumeroRubrique); c != 0)
            return c;
        return CompareNombres(A.Numero, B.Numero);
    });
}

// ---- Filling ----

void TAffichageListeProfesseur::Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                            bool AAfficherParCumul, bool AAvecNonExtrait, double ADateSeance)
{
    // Emptied before the order changes, so that the indexes never hold rows sorted otherwise.
    Clear();
    // The filling and the sort comparison read these fields, so they are set before the base class
    // takes over.
    FAffichageParCumul = AAfficherParCumul;
    FRangFamilleCourante = ARangFamilleCourante;
    FDateSeance = ADateSeance;
    FNumeroFamillePourCumul = R::NumeroFamilleDIdent(BaseListe(), AIdentFamillePourCumul);
    TMere::Initialiser(AAvecNonExtrait);
}

std::vector<uint32_t> TAffichageListeProfesseur::NumerosArticlesMetier(bool AExtraits)
{
    std::vector<uint32_t> profs = R::NumerosRessourcesVisualisablesDuGenre(BaseListe(), TypeGenreRessource::Professeur, AExtraits);
    // Date 0 means no filter. With a date, just the teachers with a session that day remain; if
    // the context cannot answer the question, the list comes out empty. The remaining numbers are
    // put in ascending order.
    if (FDateSeance != 0) {
        std::erase_if(profs, [this](uint32_t p) { return !FContexte.SeanceLeJour || !FContexte.SeanceLeJour(p, FDateSeance); });
        std::sort(profs.begin(), profs.end());
    }
    return profs;
}

bool TAffichageListeProfesseur::ArticleExiste(uint32_t ANumero)
{
    return R::RessourceExiste(BaseListe(), ANumero);
}

void TAffichageListeProfesseur::RemplirLignes()
{
    // Extracted teachers are added first, then the others if they were asked for. An interruption
    // keeps the rows already made, and visibility and counters are still computed for them.
    const std::vector<uint32_t> extraits = NumerosArticlesMetier(true);
    const std::vector<uint32_t> autres = AvecNonExtrait() ? NumerosArticlesMetier(false) : std::vector<uint32_t>();
    if (FAffichageParCumul) {
        AppliquerCumul(extraits, false);
        AppliquerCumul(autres, false);
    } else {
        for (const std::vector<uint32_t>* liste : {&extraits, &autres})
            for (uint32_t p : *liste) {
                if (Interrompu())
                    break;
                T ligne;
                if (PreparerLigneProfesseur(p, ligne))
                    CreerArticle(ligne);
            }
    }
    RecalculerVisibilite();
    CalculerCompteurs();
}

// Returns false, and no row should be made, when the record cannot be read or has an empty name.
// The row is rebuilt from nothing, so a caller that wants to keep something of an older row must
// copy it back.
bool TAffichageListeProfesseur::PreparerLigneProfesseur(uint32_t ANumeroProfesseur, T& ALigne)
{
    // The pending figures (occupations) are brought up to date before the record is read.
    MettreAJourRessourceSiMarquee(BaseListe(), ANumeroProfesseur);
    TypeRessource prof;
    if (!R::LireRessource(BaseListe(), ANumeroProfesseur, prof) || prof.Nom.isEmpty())
        return false;
    ALigne = T();
    ALigne.Numero = ANumeroProfesseur;
    ALigne.Professeur = prof;
    // The relation of the teacher with himself, hence the same number twice, is what the selection
    // and the updates use to designate him.
    ALigne.NumeroRelationRessources = R::NumeroRelation(BaseListe(), ANumeroProfesseur, ANumeroProfesseur);
    ALigne.EstExtrait = R::RelationEstExtraite(BaseListe(), ALigne.NumeroRelationRessources);
    // The sort keys and the value of the current sort column must be ready before the row enters
    // an index, because insertion compares them at once.
    ALigne.CleNom = CleTriTexte(prof.Nom);
    ALigne.ClePrenom = CleTriTexte(prof.Prenom);
    InitialiserValeurNecessairePourColTri(ALigne, ColTri());
    return true;
}

// Rubric 0, and a sub-family whose name is empty, both take the "no rubric" title.
QString TAffichageListeProfesseur::TitreRubrique(uint32_t ARubrique) const
{
    const QString nom = ARubrique == 0 ? QString() : R::NomSousFamille(BaseListe(), ARubrique);
    return nom.isEmpty() ? Txt_(u"SupConstSans_rubrique2") : nom;
}

std::vector<uint32_t> TAffichageListeProfesseur::RubriquesDeProfesseur(uint32_t AProfesseur)
{
    std::vector<uint32_t> r =
        R::SousFamillesDeRessource(BaseListe(), FNumeroFamillePourCumul, AProfesseur, TypeGenreFamilles::GF_Professeurs);
    // Never returns an empty list: a teacher in no sub-family gets rubric 0, so the grouped
    // display still has a row for him.
    if (r.empty())
        r.push_back(0);
    return r;
}

TArticle<TypeAffichageListeProfesseur>* TAffichageListeProfesseur::TrouverLigne(uint8_t ANiveau, uint32_t ARubrique,
                                                                              uint32_t AProfesseur)
{
    T masque;
    masque.FNiveauCumul = ANiveau;
    masque.FNumeroRubrique = ARubrique;
    masque.Numero = AProfesseur;
    return IndexNiveauRubriqueEtProf->TrouverArticle(masque);
}

// Returns the header of a rubric, creating it with its remembered folding if it does not exist.
// ARafraichir is true during an update and false during a full filling.
TArticle<TypeAffichageListeProfesseur>* TAffichageListeProfesseur::TrouverOuCreerRubrique(uint32_t ARubrique,
                                                                                        bool ARafraichir)
{
    const bool deployeeMemorisee = FContexte.Rubriques && FContexte.Rubriques->EstDeployee(ARubrique);
    TArticle<T>* rubrique = TrouverLigne(NiveauEnteteRubrique, ARubrique, 0);
    if (!rubrique) {
        T ligne;
        ligne.FNiveauCumul = NiveauEnteteRubrique;
        ligne.FNumeroRubrique = ARubrique;
        ligne.FRubriqueDeployee = deployeeMemorisee;
        ligne.Rubriques = TitreRubrique(ARubrique);
        ligne.CleRubrique = CleTriTexte(ligne.Rubriques);
        return CreerArticle(ligne);
    }
    const T& actuelle = rubrique->Contenu;
    const bool memeTitre = ARubrique == 0 || actuelle.Rubriques == TitreRubrique(ARubrique);
    // An unchanged title and either a filling or an already unfolded header leave nothing to do.
    // Rubric 0 has a fixed title, so it goes further only when an update finds it folded: it is
    // then unfolded and that state is remembered.
    if ((!ARafraichir || actuelle.FRubriqueDeployee) && memeTitre)
        return rubrique;
    T ligne = actuelle;
    ligne.EstCalcule = false;
    if (ARubrique != 0) {
        ligne.Rubriques = TitreRubrique(ARubrique);
        ligne.CleRubrique = CleTriTexte(ligne.Rubriques);
    } else {
        ligne.FRubriqueDeployee = true;
        if (FContexte.Rubriques)
            FContexte.Rubriques->DefinirDeployee(0, true);
    }
    ModifierArticle(rubrique, ligne);
    if (!memeTitre)
        // The teacher rows follow their rubric's new title and show their texts again.
        for (uint32_t n : NumerosArticles())
            if (TArticle<T>* a = GetArticle(n);
                a->Contenu.FNiveauCumul == NiveauLigneDeRubrique && a->Contenu.FNumeroRubrique == ARubrique) {
                // Each teacher row carries a copy of its rubric's sort key. Left with the old key,
                // the rows would no longer sort with their header.
                T fils = a->Contenu;
                fils.EstCalcule = false;
                fils.CleRubrique = ligne.CleRubrique;
                ModifierArticle(a, fils);
            }
    return rubrique;
}

// Adds or refreshes the grouped rows of the given teachers: one row per sub-family, so a teacher
// in sub-families 3 and 5 is handled twice. It removes no row; MettreAJourLignesNumero takes away
// those of sub-families the teacher has left.
void TAffichageListeProfesseur::AppliquerCumul(const std::vector<uint32_t>& AProfesseurs, bool ARafraichir)
{
    for (uint32_t p : AProfesseurs) {
        if (Interrompu())
            return;
        if (!(AvecNonExtrait() || R::RessourceEtMereCompatibles(BaseListe(), p, true)))
            continue;
        if (FContexte.VisibleSelonFiltrage && !FContexte.VisibleSelonFiltrage(p))
            continue;
        // Read once per teacher and used for all his rubrics, since the record does not depend on
        // the sub-family.
        T modele;
        if (!PreparerLigneProfesseur(p, modele))
            continue;
        for (uint32_t s : RubriquesDeProfesseur(p)) {
            TArticle<T>* rubrique = TrouverOuCreerRubrique(s, ARafraichir);
            if (!rubrique)
                continue;
            if (TArticle<T>* existante = TrouverLigne(NiveauLigneDeRubrique, s, p)) {
                // Starting from the existing content keeps the row's rubric, header link and
                // visibility; just what comes from the teacher's record is replaced.
                T ligne = existante->Contenu;
                ligne.EstCalcule = false;
                ligne.Professeur = modele.Professeur;
                ligne.NumeroRelationRessources = modele.NumeroRelationRessources;
                ligne.EstExtrait = modele.EstExtrait;
                ligne.CleNom = modele.CleNom;
                ligne.ClePrenom = modele.ClePrenom;
                InitialiserValeurNecessairePourColTri(ligne, ColTri());
                ModifierArticle(existante, ligne);
                continue;
            }
            T ligne = modele;
            ligne.FNiveauCumul = NiveauLigneDeRubrique;
            ligne.FNumeroRubrique = s;
            ligne.FArticleCumulRub = rubrique->FNumero;
            ligne.FRubriqueDeployee = FContexte.Rubriques && FContexte.Rubriques->EstDeployee(s);
            // A row created under a folded header starts hidden.
            ligne.FVisible = rubrique->Contenu.FRubriqueDeployee;
            ligne.CleRubrique = rubrique->Contenu.CleRubrique;
            if (!CreerArticle(ligne))
                continue;
            // The count rises only once the row exists. It must match the header's real number of
            // rows, because SupprimerLigneProfesseur destroys the header when it reaches zero.
            T entete = rubrique->Contenu;
            ++entete.FNombreFils;
            ModifierArticle(rubrique, entete);
        }
    }
}

// ---- Visibility, counters ----

void TAffichageListeProfesseur::RecalculerVisibilite()
{
    // Headers and ungrouped rows are visible; a grouped row follows its header's folding and is
    // hidden if the header cannot be found. A row that becomes hidden also leaves the selection,
    // so that commands do not act on a teacher the user cannot see.
    for (uint32_t n : NumerosArticles()) {
        const TArticle<T>* a = GetArticle(n);
        bool visible = true;
        if (a->Contenu.FNiveauCumul == NiveauLigneDeRubrique) {
            const TArticle<T>* rubrique = GetArticle(a->Contenu.FArticleCumulRub);
            visible = rubrique && rubrique->Contenu.FRubriqueDeployee;
        }
        if (visible != a->Contenu.FVisible) {
            T ligne = a->Contenu;
            ligne.FVisible = visible;
            ModifierArticle(n, ligne);
            if (!visible)
                Selection().EnleverNumero(n);
        }
    }
}

void TAffichageListeProfesseur::CalculerCompteurs()
{
    // A set, because a teacher may have several rows: three extracted teachers, one of them in two
    // sub-families, make four rows but count as three. The other total is asked of the base, not
    // counted from the rows.
    std::set<uint32_t> extraits;
    for (uint32_t n : NumerosArticles()) {
        const T& l = GetArticle(n)->Contenu;
        if (l.FNiveauCumul != NiveauEnteteRubrique && l.EstExtrait)
            extraits.insert(l.Numero);
    }
    FNombreExtrait = uint32_t(extraits.size());
    DefinirNombreExtraitEtNonExtrait(R::NombreRessourcesVisualisablesDuGenre(BaseListe(), TypeGenreRessource::Professeur));
}

// ---- Order ----

int32_t TAffichageListeProfesseur::CompareIndexTri(const T& A, const T& B) const
{
    // Frozen ranks win over everything else. Grouped rows are then ordered by rubric, the header
    // ahead of its teachers, and the sort column decides only inside a rubric. Name and first name
    // settle what is still equal.
    if (const int32_t c = CompareRangsFiges(A, B); c != 0)
        return c;
    if (FAffichageParCumul) {
        if (A.FNumeroRubrique != B.FNumeroRubrique) {
            // The rubric of teachers in no sub-family comes last.
            if (const int32_t c = CompareRubriqueZeroEnDernier(A, B); c != 0)
                return c;
            // Two sub-families of the same title keep their rows apart.
            return CompareNombres(A.FNumeroRubrique, B.FNumeroRubrique);
        }
        if (A.FNiveauCumul != B.FNiveauCumul)
            return A.FNiveauCumul == NiveauEnteteRubrique ? -1 : (B.FNiveauCumul == NiveauEnteteRubrique ? 1 : 0);
    }
    if (const int32_t c = CompareIndexTriSelonColonne(A, B, ColTri()); c != 0)
        return c;
    return CompareChaineFixe(A, B);
}

int32_t TAffichageListeProfesseur::CompareChaineFixe(const T& A, const T& B) const
{
    // Two teachers with the same name and first name compare as equal here.
    if (const int32_t c = ComparerClesTri(A.CleNom, B.CleNom); c != 0)
        return c;
    return ComparerClesTri(A.ClePrenom, B.ClePrenom);
}

// ---- Update ----

std::vector<TArticle<TypeAffichageListeProfesseur>*> TAffichageListeProfesseur::LignesDeRelation(uint32_t ANumeroRelation)
{
    return LignesDeRelationDans(*IndexNumeroRelationRessources, ANumeroRelation);
}

void TAffichageListeProfesseur::SupprimerLigneProfesseur(TArticle<T>* ALigne)
{
    if (!ALigne)
        return;
    // The header's number is read before the row is destroyed. A row outside any rubric gives 0,
    // which is expected to match no article, so no header is touched.
    const uint32_t numeroRubrique = ALigne->Contenu.FNiveauCumul == NiveauLigneDeRubrique ? ALigne->Contenu.FArticleCumulRub : 0;
    DetruireArticle(ALigne);
    if (TArticle<T>* rubrique = GetArticle(numeroRubrique)) {
        T entete = rubrique->Contenu;
        // A header does not outlive its last teacher: with a count of 2 the first removal leaves 1
        // and keeps it, the second reaches 0 and removes it.
        if (--entete.FNombreFils <= 0)
            SupprimerRubrique(rubrique);
        else
            ModifierArticle(rubrique, entete);
    }
}

void TAffichageListeProfesseur::SupprimerRubrique(TArticle<T>* ARubrique)
{
    if (!ARubrique || ARubrique->Contenu.FNiveauCumul != NiveauEnteteRubrique)
        return;
    // The remembered folding goes with the header, so a rubric that reappears later starts folded.
    if (FContexte.Rubriques)
        FContexte.Rubriques->DefinirDeployee(ARubrique->Contenu.FNumeroRubrique, false);
    DetruireArticle(ARubrique);
}

void TAffichageListeProfesseur::MettreAJourLignes(const std::vector<uint32_t>& ARelations)
{
    // Selected rows and families are noted first, because the selection is emptied and rows may be
    // destroyed or recreated below. They are kept as relations and families rather than row
    // numbers, which may not survive the update.
    IPtr<ISelectionFamille> selectionFamille = CreerSelectionFamille();
    const std::vector<uint32_t> relations = GetRelationRessourcesSelectionnees();
    RenseignerSelectionFamille(*selectionFamille);
    Selection().Vider();
    FProfsAAjouter.clear();
    TMere::MettreAJourLignes(ARelations);
    if (FAffichageParCumul)
        AppliquerCumul(FProfsAAjouter, true);
    else
        for (uint32_t p : FProfsAAjouter)
            if (!GetPremierArticleDeProf(p, false) && R::RessourceEtMereCompatibles(BaseListe(), p, true)) {
                T ligne;
                if (PreparerLigneProfesseur(p, ligne))
                    CreerArticle(ligne);
            }
    FProfsAAjouter.clear();
    // Visibility comes before the selection, which looks for visible rows, and the counters come
    // last, once the rows are final.
    RecalculerVisibilite();
    SetSelectionSelonRelationFamille(selectionFamille.get(), relations, true);
    CalculerCompteurs();
}

void TAffichageListeProfesseur::MettreAJourLignesNumero(uint32_t ANumeroRelation)
{
    const std::vector<TArticle<T>*> lignes = LignesDeRelation(ANumeroRelation);
    uint32_t r1 = 0;
    uint32_t prof = 0;
    const bool estRelation = R::LireRelation(BaseListe(), ANumeroRelation, r1, prof);
    // A relation without a row may be a new teacher: he is queued for MettreAJourLignes to add
    // after this pass. If the relation no longer exists either, there is nothing to do.
    if (lignes.empty()) {
        if (estRelation)
            FProfsAAjouter.push_back(prof);
        return;
    }
    if (estRelation && R::RessourceEtMereCompatibles(BaseListe(), prof, true)) {
        if (!FAffichageParCumul && lignes.size() == 1) {
            T ligne;
            if (PreparerLigneProfesseur(prof, ligne)) {
                // The prepared row is a fresh one, so the frozen rank is carried over; otherwise
                // the row could jump elsewhere in the list after an edit.
                ligne.FRangFige = lignes.front()->Contenu.FRangFige;
                ModifierArticle(lignes.front(), ligne);
            }
            return;
        }
        // A teacher moved from sub-families 3 and 5 to 5 and 8 has his row under 5 refreshed and
        // one created under 8; the loop then removes the row under 3, with its header if it was
        // the last.
        AppliquerCumul({prof}, true);
        const std::vector<uint32_t> rubriques = RubriquesDeProfesseur(prof);
        for (TArticle<T>* a : lignes)
            if (std::find(rubriques.begin(), rubriques.end(), a->Contenu.FNumeroRubrique) == rubriques.end())
                SupprimerLigneProfesseur(a);
        return;
    }
    // The relation is gone or the teacher no longer belongs in the list, so all his rows go, with
    // any header this empties.
    for (TArticle<T>* a : lignes)
        SupprimerLigneProfesseur(a);
}

// ---- Rows by teacher, folding ----

TArticle<TypeAffichageListeProfesseur>* TAffichageListeProfesseur::GetPremierArticleDeProf(uint32_t ANumeroProfesseur,
                                                                                         bool AVisibleSeulement)
{
    // The first index ranks the displayed rows, the second also those of folded rubrics.
    TIndexTable<T>* index = AVisibleSeulement ? IndexTri : IndexTriSansDeploiement;
    TArticle<T>* meilleur = nullptr;
    uint32_t meilleurRang = 0;
    for (TArticle<T>* a : ArticlesDuNumero(ANumeroProfesseur)) {
        const uint32_t r = index->RangArticle(a);
        // Rank 0 means the row is not in the chosen index. With rows at ranks 7, 0 and 4, the one
        // at 4 is returned; null means the teacher has no row there.
        if (r != 0 && (meilleurRang == 0 || r < meilleurRang)) {
            meilleurRang = r;
            meilleur = a;
        }
    }
    return meilleur;
}

void TAffichageListeProfesseur::PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye)
{
    if (!TrouverLigne(NiveauEnteteRubrique, ANumero, 0))
        return;
    // The base class changes the folding; the teacher rows are then shown or hidden to match. An
    // unknown rubric is ignored.
    TMere::PloyerOuDeployerLaRubriqueNumero(ANumero, AEstDeploye);
    RecalculerVisibilite();
}

void TAffichageListeProfesseur::DeployerToutesLesRubriques(bool ASauverDsParamUtil)
{
    TMere::DeployerToutesLesRubriques(ASauverDsParamUtil);
    RecalculerVisibilite();
}

// ---- Selection ----

void TAffichageListeProfesseur::DefinirProfSaisi()
{
    // Cleared first, so that without a usable selected row the previous teacher does not remain.
    FProfSaisi = TypeRessource();
    (void)RessourceDeLaLigneSelectionnee(BaseListe(), *this, FProfSaisi, [](const T& ALigne) { return ALigne.Professeur; });
}

void TAffichageListeProfesseur::SetSelection(const std::vector<uint32_t>& ALignesSelectionnees)
{
    // FProfSaisi mirrors the selection, so it is read again after the rows are selected, not
    // before.
    TMere::SetSelection(ALignesSelectionnees);
    DefinirProfSaisi();
}

void TAffichageListeProfesseur::SetSelectionSelonProfesseurs(const std::vector<uint32_t>& AProfesseurs)
{
    SelectionnerPremieresLignes(*this, AProfesseurs, [this](uint32_t AProf) { return GetPremierArticleDeProf(AProf, true); });
    DefinirProfSaisi();
}

std::vector<uint32_t> TAffichageListeProfesseur::GetRelationRessourcesSelectionnees() const
{
    return RelationsDesLignesSelectionnees(*this);
}

void TAffichageListeProfesseur::RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille) const
{
    RenseignerSelectionFamilleDesLignes(ASelectionParFamille);
}

void TAffichageListeProfesseur::SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionFamilles,
                                                                 const std::vector<uint32_t>& AProfsSelectionnes,
                                                                 bool ADeployerSiBesoin)
{
    // The relations given stand for their teachers.
    const uint8_t niveau = FAffichageParCumul ? NiveauLigneDeRubrique : NiveauLigneSimple;
    // Tries the same teacher under the same rubric first through the exact lookup; the last
    // function finds a teacher's first row from his relation.
    SelectionnerSelonFamille(
        ASelectionFamilles, AProfsSelectionnes,
        [&](uint32_t ARubrique, uint32_t AProf) { return TrouverLigne(niveau, ARubrique, AProf); },
        [](const T& ALigne) { return ALigne.NumeroRelationRessources; },
        [this](uint32_t ARelation, bool AVisibles) {
            return GetPremierArticleDeProf(R::RessourceDeRelation(BaseListe(), ARelation), AVisibles);
        });
    if (!ADeployerSiBesoin)
        return;
    // Folded rubrics that hold selected rows are opened through the base class directly, so that
    // visibility is recomputed once at the end rather than for each rubric.
    for (uint32_t s :
         RubriquesPlieesDeLaSelection([this](uint32_t ARubrique) { return TrouverLigne(NiveauEnteteRubrique, ARubrique, 0); }))
        TMere::PloyerOuDeployerLaRubriqueNumero(s, true);
    RecalculerVisibilite();
}

uint32_t TAffichageListeProfesseur::NumeroPremiereRelationRessourceSelectionnee()
{
    // Takes the first rank of the selection; 0 stands for no selection, no row at that rank, or a
    // row without a relation.
    const std::vector<uint32_t> rangs = GetSelection();
    if (rangs.empty())
        return 0;
    const TArticle<T>* a = GetArticleDeRang(rangs.front());
    return a ? a->Contenu.NumeroRelationRessources : 0;
}

} // namespace orv
