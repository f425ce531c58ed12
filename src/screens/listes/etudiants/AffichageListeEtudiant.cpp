/*
 * Builds the rows of a student list, either one plain row per student or a heading per rubric with
 * its students' rows beneath, and keeps them in display order. The filling methods choose the
 * students and pass them to Remplir, which drops the rows of those no longer chosen, then to
 * MettreAJourLignes, which makes, refreshes or destroys rows. The order lives in one number per
 * row, FNumeroLigne, and the sort indexes compare nothing else. A row whose sort values change
 * must therefore be noted in FLignesAPlacer and followed by NumeroterLignes. Rows know their
 * heading by article number and headings count their rows, so both sides have to change together.
 */
#include "screens/listes/etudiants/AffichageListeEtudiant.h"

#include "business/familles/SelectionFamille.h"
#include "data/lignes/CleTriTexte.h"
#include "data/lignes/ClesOrdreLignes.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "screens/listes/etudiants/RubriquesLignesEleves.h"

#include <algorithm>
#include <bitset>
#include <set>

namespace orv {

namespace {

using Col = TypeColonneEleve;
using TLigneEtudiant = TypeAffichageListeEtudiant;

// Three-way comparison made with < alone. Unlike a subtraction, it cannot overflow on 64-bit line
// numbers or wrap around on unsigned ones.
template <class N>
int32_t ComparerValeursEtudiant(N A, N B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

// Works on its own copy, so the caller's order is left alone. The sort has to come first because
// std::unique removes neighbouring duplicates only: {5, 3, 5} gives {3, 5}. Several callers rely
// on the sorted result for binary searches.
std::vector<uint32_t> TriesSansDoublonsEtudiants(std::vector<uint32_t> AValeurs)
{
    std::sort(AValeurs.begin(), AValeurs.end());
    AValeurs.erase(std::unique(AValeurs.begin(), AValeurs.end()), AValeurs.end());
    return AValeurs;
}

} // namespace

TAffichageListeEtudiant::TAffichageListeEtudiant(IMondeListesEtudiants& AMonde, TypeColonneEleve AColTri1,
                                                 TypeColonneEleve AColTri2,
                                                 const TEnsembleColonnesLignes& AColElevesVisibles,
                                                 bool ASurAffichageEtudiantsDePromo)
    : TMere(AColTri1, AColTri2, AColElevesVisibles, NombreColonnesEleve), FMonde(AMonde),
      FSurAffichageEtudiantsDePromo(ASurAffichageEtudiantsDePromo)
{
    // This index holds the rows under folded headings too. The numbering relies on it, since a
    // hidden row needs its place before its heading opens.
    IndexTriSansDeploiement = CreerIndex(false, [](const T& A, const T& B) {
        return ComparerValeursEtudiant(A.FNumeroLigne, B.FNumeroLigne);
    });
    // Both indexes compare the line numbers alone: they keep them beside the rows, and a new sort
    // places 20,000 rows without reading two of them (a kilobyte and more each) a comparison.
    const auto numeroLigne = [](const T& A) { return A.FNumeroLigne; };
    IndexTriSansDeploiement->DefinirCleEntiere(numeroLigne);
    DefinirCleIndexTri(numeroLigne);
    // Ordered by level, rubric and number, this index finds a heading or a student's row in a
    // rubric directly and keeps the rows of one rubric together.
    IndexNiveauRubriqueEtEtudiant = CreerIndex(false, &ComparerNiveauRubriqueNumero<T>);
    // The world is also the store of unfolded rubrics. Its address and a reference to it are kept,
    // so it must outlive the list.
    RubriquesDeployees = &AMonde;
}

// ---- Filling

void TAffichageListeEtudiant::Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                          bool AAfficherParCumul, bool AAvecNonExtrait)
{
    // Fills the list from the world's own students, extracted ones first, with the others added on
    // request.
    FRangFamilleCourante = ARangFamilleCourante;
    FAfficherSurTteLAnnee = false;
    // Computed before FAffichageParCumul takes its new value. The table is emptied for any fill in
    // rubric mode and when leaving that mode; going from plain to plain keeps the rows of the
    // students that stay.
    const bool vider = AAfficherParCumul || AAfficherParCumul != FAffichageParCumul;
    FAffichageParCumul = AAfficherParCumul;
    FIdentFamillePourCumul = AIdentFamillePourCumul;
    FNumeroFamillePourCumul = FMonde.NumeroFamilleDIdent(AIdentFamillePourCumul);
    std::vector<uint32_t> eleves = FMonde.ElevesSelonExtraction(true);
    // Read even when these students are not to be listed, because the total below counts both
    // groups.
    const std::vector<uint32_t> autres = FMonde.ElevesSelonExtraction(false);
    FNombreExtraitEtNonExtrait = uint32_t(eleves.size() + autres.size());
    if (AAvecNonExtrait)
        eleves.insert(eleves.end(), autres.begin(), autres.end());
    FAvecNonExtraitEleves = AAvecNonExtrait;
    Remplir(vider, eleves);
}

void TAffichageListeEtudiant::Initialiser(const std::vector<uint32_t>& ANumerosEtudiant,
                                          uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                          bool AAfficherParCumul)
{
    // Fills the list with the students given by the caller. The flag for students not extracted is
    // set so that EstAffichable does not turn any of them away on that ground.
    FAfficherSurTteLAnnee = false;
    FIdentFamillePourCumul = AIdentFamillePourCumul;
    FNumeroFamillePourCumul = FMonde.NumeroFamilleDIdent(AIdentFamillePourCumul);
    FRangFamilleCourante = ARangFamilleCourante;
    const bool vider = AAfficherParCumul != FAffichageParCumul;
    FAffichageParCumul = AAfficherParCumul;
    FAvecNonExtraitEleves = true;
    Remplir(vider, ANumerosEtudiant);
}

void TAffichageListeEtudiant::InitialiserPourEtudiantsDePromo(const std::vector<uint32_t>& ARessourcesSelectionnees,
                                                              bool AAfficherSurTteLAnnee, TDateTime ADateChoisie,
                                                              uint32_t AIdentFamillePourCumul,
                                                              uint32_t ARangFamilleCourante, bool AAfficherParCumul)
{
    FAvecNonExtraitEleves = true;
    FAfficherSurTteLAnnee = AAfficherSurTteLAnnee;
    FRangFamilleCourante = ARangFamilleCourante;
    // Compared before the member is overwritten, and as sets: choosing {5, 3} after {3, 5} keeps
    // the rows, while another choice or another layout empties the table.
    const bool vider = AAfficherParCumul != FAffichageParCumul
                       || TriesSansDoublonsEtudiants(ARessourcesSelectionnees)
                              != TriesSansDoublonsEtudiants(FRessourcesSelectionnees);
    FRessourcesSelectionnees = ARessourcesSelectionnees;
    FDateChoisie = ADateChoisie;
    FIdentFamillePourCumul = AIdentFamillePourCumul;
    FNumeroFamillePourCumul = FMonde.NumeroFamilleDIdent(AIdentFamillePourCumul);
    FAffichageParCumul = AAfficherParCumul;
    // For the whole year all students of a resource are taken; otherwise only those present in it
    // on the chosen date.
    const std::vector<uint32_t> eleves = ElevesDesRessources(ARessourcesSelectionnees, [&](uint32_t ARessource) {
        std::vector<uint32_t> r;
        for (uint32_t e : FMonde.ElevesDeRessource(ARessource))
            if (AAfficherSurTteLAnnee || FMonde.ElevePresentDansLaPromoALaDate(e, ARessource, ADateChoisie))
                r.push_back(e);
        return r;
    });
    Remplir(vider, eleves);
}

void TAffichageListeEtudiant::InitialiserPourEtudiantsDePromoDuDomaine(
    const std::vector<uint32_t>& ARessourcesSelectionnees, const TypeDomaine& ADomaineAffichage,
    uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante, bool AAfficherParCumul)
{
    // The same steps as for a date, but the presence is asked of the world for a whole domain, and
    // the total is the number of students found.
    FAvecNonExtraitEleves = true;
    FAfficherSurTteLAnnee = false;
    FAffichageEtudiantsDePromoSurDomaine = true;
    FRangFamilleCourante = ARangFamilleCourante;
    const bool vider = AAfficherParCumul != FAffichageParCumul
                       || TriesSansDoublonsEtudiants(ARessourcesSelectionnees)
                              != TriesSansDoublonsEtudiants(FRessourcesSelectionnees);
    FRessourcesSelectionnees = ARessourcesSelectionnees;
    FDomaineChoisi = ADomaineAffichage;
    FIdentFamillePourCumul = AIdentFamillePourCumul;
    FNumeroFamillePourCumul = FMonde.NumeroFamilleDIdent(AIdentFamillePourCumul);
    FAffichageParCumul = AAfficherParCumul;
    const std::vector<uint32_t> eleves = ElevesDesRessources(ARessourcesSelectionnees, [&](uint32_t ARessource) {
        return FMonde.ElevesDeRessourceDansLeDomaine(ARessource, ADomaineAffichage);
    });
    FNombreExtraitEtNonExtrait = uint32_t(eleves.size());
    Remplir(vider, eleves);
}

void TAffichageListeEtudiant::SetDateChoisie(TDateTime ADate)
{
    FDateChoisie = ADate;
    // The remembered choices are passed back unchanged, so the table is not emptied: the students
    // absent at the new date lose their rows and the others are refreshed. The resources argument
    // is the member itself, which is then assigned to itself; std::vector allows this.
    InitialiserPourEtudiantsDePromo(FRessourcesSelectionnees, FAfficherSurTteLAnnee, ADate, FIdentFamillePourCumul,
                                    FRangFamilleCourante, FAffichageParCumul);
}

// Gathers the students of several resources through the function given for one. A group is
// replaced by its components, one level deep. A student found through two of them comes out once,
// and the result is sorted by number.
std::vector<uint32_t> TAffichageListeEtudiant::ElevesDesRessources(
    const std::vector<uint32_t>& ARessources, const std::function<std::vector<uint32_t>(uint32_t)>& AEleves) const
{
    std::vector<uint32_t> eleves;
    for (uint32_t r : ARessources) {
        const std::vector<uint32_t> sources = FMonde.EstUnGroupe(r) ? FMonde.ComposantesDuGroupe(r)
                                                                     : std::vector<uint32_t>{r};
        for (uint32_t s : sources) {
            const std::vector<uint32_t> e = AEleves(s);
            eleves.insert(eleves.end(), e.begin(), e.end());
        }
    }
    return TriesSansDoublonsEtudiants(std::move(eleves));
}

// Brings the table to exactly the rows of the given students: the rows to remove go first, then
// MettreAJourLignes makes or refreshes the rest.
void TAffichageListeEtudiant::Remplir(bool AVider, const std::vector<uint32_t>& AEleves)
{
    // The students are captured by value, so the work does not depend on the caller's vector.
    // MettreAJourLignes enters Executer again from inside this call.
    FReconstructionEleves.Executer([this, AVider, AEleves] {
        // A refill may come with another layout (rubrics or not): the whole order is made again.
        FNumerotationComplete = true;
        if (AVider)
            Clear();
        else {
            // The rows of students no longer chosen go (numbers first: a removal may take a
            // heading with it).
            const std::vector<uint32_t> gardes = TriesSansDoublonsEtudiants(AEleves);
            std::vector<uint32_t> partants;
            size_t entetes = 0;
            bool enteteSansLigne = false;
            for (uint32_t n : IndexTriSansDeploiement->NumerosArticles()) {
                const TArticle<T>* a = GetArticle(n);
                if (!a)
                    continue;
                if (a->Contenu.FNiveauCumul == NiveauEnteteRubrique) {
                    ++entetes;
                    // A heading without rows would not disappear with a last row, so finding one
                    // rules out emptying the table at once. Otherwise, with 40 rows going and 2
                    // headings in a table of 42, nothing would remain and Clear gives the same
                    // result.
                    enteteSansLigne = enteteSansLigne || a->Contenu.FNombreFils <= 0;
                } else if (!std::binary_search(gardes.begin(), gardes.end(), a->Contenu.Numero)) {
                    partants.push_back(n);
                }
            }
            // Every row going (another class chosen): the table is emptied at once, its headings
            // with it as they would go with their last row, instead of each row taken out of
            // every index in turn.
            if (!partants.empty() && !enteteSansLigne && partants.size() + entetes == NombreArticles())
                Clear();
            else
                for (auto it = partants.rbegin(); it != partants.rend(); ++it)
                    SupprimerLigne(GetArticle(*it));
        }
        // With no students this returns at once, and FNumerotationComplete stays set for the next
        // numbering.
        MettreAJourLignes(AEleves, true);
    });
}

// Refreshes the rows of the given students: the selection is noted and emptied, a temporary
// directory of rows is built, the rows are changed, then selection, visibility and order are put
// back in that order. AComplet marks the fill that comes from Remplir.
void TAffichageListeEtudiant::MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AComplet)
{
    if (ANumeros.empty())
        return;
    FReconstructionEleves.Executer([this, ANumeros, AComplet] {
        // The selection is noted in three ways: by student, by row, and by rubric with student.
        // Which one is used at the end depends on whether rows were made or destroyed meanwhile.
        const std::vector<uint32_t> eleves = GetEtudiantsSelectionnes();
        const std::vector<uint32_t> lignesSelectionnees = Selection().Numeros();
        IPtr<ISelectionFamille> selection = CreerSelectionFamille();
        RenseignerSelectionFamille(*selection);
        Selection().Vider();
        // While it exists, FRepere answers the searches by student and by rubric in place of the
        // indexes. CreerLigne and DetruireLigne keep it in step, so rows must not be made or
        // destroyed by another route during the update.
        FRepere = FairePossede<TRepereLignes>();
        FLignesCreeesOuDetruites = 0;
        {
            // Many students: one walk over the rows rather than a search each.
            const std::vector<uint32_t> numeros = TriesSansDoublonsEtudiants(ANumeros);
            // The walk is chosen when the students exceed an eighth of the rows: in a table of
            // 8,000 rows, from 1,001 students on.
            if (numeros.size() * 8 > NombreArticles())
                for (uint32_t n : NumerosArticles()) {
                    const TArticle<T>* a = GetArticle(n);
                    if (a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique
                        && std::binary_search(numeros.begin(), numeros.end(), a->Contenu.Numero))
                        Reperer(a);
                }
            else
                for (uint32_t e : numeros)
                    for (const TArticle<T>* a : ArticlesDuNumero(e))
                        Reperer(a);
            // A heading with rubric 0 and number 0 comes before the other headings, so its rank is
            // where they begin in this index. Ranks start at 1, hence the lower bound, and the
            // first row of another level ends the run.
            T masque;
            masque.FNiveauCumul = NiveauEnteteRubrique;
            for (uint32_t rang = std::max<uint32_t>(1, IndexNiveauRubriqueEtEtudiant->RangDuContenu(masque));
                 rang <= IndexNiveauRubriqueEtEtudiant->Count(); ++rang) {
                const TArticle<T>* a = IndexNiveauRubriqueEtEtudiant->ArticleDuRang(rang);
                if (!a || a->Contenu.FNiveauCumul != NiveauEnteteRubrique)
                    break;
                Reperer(a);
            }
        }
        // Rows may already be waiting here, for instance from updates made in edit mode. Whatever
        // comes after this position belongs to the present call.
        const size_t dejaAPlacer = FLignesAPlacer.size();
        FRubriquesDeployees.clear();
        // The selection, the visibility and the numbers come back whatever happens.
        auto restaurer = [&] {
            FRepere.reset();
            // Rows only changed in place keep the selection as it was (each of its rows is still
            // there and shown); a row made or destroyed asks for the selection by students.
            if (FLignesCreeesOuDetruites == 0)
                for (uint32_t n : lignesSelectionnees) {
                    if (const TArticle<T>* a = GetArticle(n))
                        Selection().Ajouter(a);
                }
            else
                SetSelectionSelonRelationFamille(selection.get(), eleves, true);
            // The rows made or changed here, and those of the headings unfolded here: the
            // others keep their visibility.
            std::vector<uint32_t> touchees(FLignesAPlacer.begin() + std::ptrdiff_t(std::min(dejaAPlacer, FLignesAPlacer.size())),
                                           FLignesAPlacer.end());
            // The rows of a heading that has just unfolded were not changed themselves, yet they
            // have to become visible, so they are added to the list.
            for (uint32_t r : FRubriquesDeployees) {
                const std::vector<uint32_t> lignes = GetArticlesDeNiveau2EtNumeroRubrique(r);
                touchees.insert(touchees.end(), lignes.begin(), lignes.end());
            }
            if (FNumerotationComplete || touchees.size() * 8 > NombreArticles())
                MettreAJourVisibilite();
            else
                MettreAJourVisibilite(touchees);
            // Last, once the rows have their final content. In edit mode it returns at once and
            // the rows go on waiting.
            NumeroterLignes();
        };
        try {
            // A full fill in rubric mode goes straight to adding or refreshing a row per rubric.
            // The path per student below also compares the existing rows with the student's
            // present rubrics.
            if (AComplet && FAffichageParCumul)
                InitialiserPourAffichageAvecCumul(ANumeros, false);
            else
                for (uint32_t s : ANumeros) {
                    // A copy of the row numbers, taken before anything changes, so the loops can
                    // destroy rows while going through it.
                    const std::vector<uint32_t> lignes = LignesDEtudiant(s);
                    TypeEleve eleve;
                    // Three outcomes: a student who may not be shown loses all rows; one with
                    // rows, or any student in rubric mode, is refreshed; a plain newcomer gets a
                    // row.
                    if (!EstAffichable(s, eleve)) {
                        for (uint32_t n : lignes)
                            SupprimerLigne(GetArticle(n));
                    } else if (FAffichageParCumul || !lignes.empty())
                        MettreAJourLignesDEtudiant(s, lignes);
                    else
                        AjouterLigneEtudiant(s);
                }
        } catch (...) {
            restaurer();
            throw;
        }
        restaurer();
    });
}

// Reads the student into AEleveLu on the way, so the caller has the record when the answer is
// true. A student the world does not know is not shown, and one not extracted is shown only if the
// last fill allowed it.
bool TAffichageListeEtudiant::EstAffichable(uint32_t AEleve, TypeEleve& AEleveLu) const
{
    return FMonde.Eleve(AEleve, AEleveLu) && (AEleveLu.EstExtrait || FAvecNonExtraitEleves)
           && AEleveLu.EstVisualisable;
}

std::vector<uint32_t> TAffichageListeEtudiant::RubriquesDEleve(uint32_t AEleve) const
{
    return RubriquesDEleveCumule(FMonde, FNumeroFamillePourCumul, AEleve);
}

// ---- Rows

TDateTime TAffichageListeEtudiant::DateReference() const
{
    // The chosen date applies to the students of a class seen at a date. For the whole year, and
    // in the other uses of the list, it is today.
    return FSurAffichageEtudiantsDePromo && !FAfficherSurTteLAnnee ? FDateChoisie : FMonde.DateDuJour();
}

// Resets the row completely, line number included, and fills its sort values. The result says
// whether the student has a last name, not whether the row was filled: a student not found gives
// an empty row and false.
bool TAffichageListeEtudiant::InitialiserLigneEtudiant(uint32_t AEleve, T& ALigne)
{
    ALigne = T();
    ALigne.Numero = AEleve;
    TypeEleve eleve;
    const bool existe = FMonde.Eleve(AEleve, eleve);
    ALigne.FNiveauCumul = NiveauLigneSimple;
    ALigne.FRubriqueDeployee = true;
    ALigne.FVisible = true;
    // The name as the user's labels write it is made when the row is first drawn.
    MajDesValeursDeTri(ALigne, existe ? &eleve : nullptr);
    return !eleve.Nom.isEmpty();
}

// Copies into the row what sorting needs, so that comparisons do not go back to the world.
// EstCalcule is cleared so that the displayed texts are made again from the new data.
void TAffichageListeEtudiant::MajDesValeursDeTri(T& ALigne, const TypeEleve* AEleve)
{
    ALigne.EstCalcule = false;
    // A student gone sorts as an empty record and computes nothing.
    const TypeEleve vide{};
    const TypeEleve& e = AEleve ? *AEleve : vide;
    ALigne.CleNom = CleTriTexte(e.Nom);
    ALigne.ClePrenom = CleTriTexte(e.Prenom);
    ALigne.DateNaissanceTri = e.InfoNaissance.Date;
    ALigne.SexeTri = e.InfoNaissance.Sexe;
    ALigne.EstPublieTri = e.EstPublie;
    ALigne.AvecReceptionSMSTri = e.AvecReceptionSMS;
    if (!AEleve)
        return;
    // Beyond the common values above, just the two current sort columns get a value, and a column
    // chosen twice is computed once.
    ValeurDeTri(ALigne, ColTri1(), AEleve);
    if (ColTri2() != ColTri1())
        ValeurDeTri(ALigne, ColTri2(), AEleve);
}

void TAffichageListeEtudiant::AjouterLigneEtudiant(uint32_t AEleve)
{
    T ligne;
    // A student without a last name gets no plain row.
    if (InitialiserLigneEtudiant(AEleve, ligne))
        CreerLigne(ligne);
}

void TAffichageListeEtudiant::InitialiserPourAffichageAvecCumul(const std::vector<uint32_t>& ANumeros,
                                                                bool ASurModification)
{
    // A student gets one row in each of their rubrics: with rubrics 11 and 12, two rows under two
    // headings. Students who may not be shown are passed over, and their existing rows are not
    // touched here.
    for (uint32_t s : ANumeros) {
        TypeEleve eleve;
        if (!EstAffichable(s, eleve))
            continue;
        for (uint32_t r : RubriquesDEleve(s))
            AjouterLignesCumulNiveau2(s, AjouterLignesCumulNiveau1(r, ASurModification), r);
    }
}

// Returns the heading of a rubric, made if it does not exist and brought up to date if it does.
TArticle<TypeAffichageListeEtudiant>* TAffichageListeEtudiant::AjouterLignesCumulNiveau1(uint32_t ARubrique,
                                                                                           bool ASurModification)
{
    if (TArticle<T>* entete = GetArticleDeNiveauNumeroRubriqueEtEtudiant(NiveauEnteteRubrique, ARubrique, 0)) {
        T copie;
        bool nomChange = false;
        // When nothing changed the heading is returned as it is, without a write or a new
        // placement.
        if (!EnteteRubriqueAJour(FMonde, entete->Contenu, ARubrique, ASurModification, copie, nomChange))
            return entete;
        const uint32_t numero = entete->FNumero;
        // Remembered so that MettreAJourLignes shows the rows already under this heading.
        if (copie.FRubriqueDeployee && !entete->Contenu.FRubriqueDeployee)
            FRubriquesDeployees.push_back(ARubrique);
        ModifierArticle(numero, copie);
        NoterLigneAPlacer(numero);
        // The rows carry the sort key of their rubric's name. With the old key they would be
        // sorted away from their heading.
        if (nomChange)
            MettreAJourEtudiantsDeLaRubriquePourAffichage(ARubrique, copie.CleRubrique);
        return GetArticle(numero);
    }
    T entete = NouvelleEnteteRubrique<T>(FMonde, ARubrique);
    // The label is repeated in the field that holds a student's name on the other rows.
    entete.NomComplet = entete.Rubriques;
    return CreerLigne(entete);
}

// Adds a student's row under a heading, or refreshes the one already there. A refreshed row leaves
// the heading's count as it was.
void TAffichageListeEtudiant::AjouterLignesCumulNiveau2(uint32_t AEleve, TArticle<T>* AEntete, uint32_t ARubrique)
{
    if (!AEntete)
        return;
    // The number is kept rather than the pointer, and the heading is fetched again after the row
    // has been created.
    const uint32_t numeroEntete = AEntete->FNumero;
    if (TArticle<T>* existante = GetArticleDeNiveauNumeroRubriqueEtEtudiant(NiveauLigneDeRubrique, ARubrique, AEleve)) {
        T copie = existante->Contenu;
        TypeEleve eleve;
        const bool existe = FMonde.Eleve(AEleve, eleve);
        MajDesValeursDeTri(copie, existe ? &eleve : nullptr);
        ModifierArticle(existante->FNumero, copie);
        NoterLigneAPlacer(existante->FNumero);
        return;
    }
    T ligne;
    // The result is ignored: unlike in plain mode, a student without a last name still gets a row
    // here.
    InitialiserLigneEtudiant(AEleve, ligne);
    ligne.FNiveauCumul = NiveauLigneDeRubrique;
    ligne.FNumeroRubrique = ARubrique;
    ligne.FArticleCumulRub = numeroEntete;
    ligne.FRubriqueDeployee = FMonde.RubriqueDeployee(ARubrique);
    ligne.CleRubrique = AEntete->Contenu.CleRubrique;
    CreerLigne(ligne);
    // The count must follow the rows exactly, because SupprimerLigne relies on it to know when the
    // heading should go.
    if (const TArticle<T>* entete = GetArticle(numeroEntete)) {
        T copie = entete->Contenu;
        ++copie.FNombreFils;
        ModifierArticle(numeroEntete, copie);
    }
}

void TAffichageListeEtudiant::MettreAJourEtudiantsDeLaRubriquePourAffichage(uint32_t ARubrique,
                                                                              const QByteArray& ACleRubrique)
{
    // Passes a new rubric name on to the rows below the heading. They are noted for placement
    // since the whole rubric may move, and their texts are to be computed again.
    for (uint32_t n : GetArticlesDeNiveau2EtNumeroRubrique(ARubrique)) {
        T copie;
        if (!TryGet(n, copie))
            continue;
        copie.EstCalcule = false;
        copie.CleRubrique = ACleRubrique;
        ModifierArticle(n, copie);
        NoterLigneAPlacer(n);
    }
}

// Destroys a row and settles the account with its heading: with 3 rows the count falls to 2, with
// 1 the heading goes too. A null article is ignored, which lets callers pass the result of a
// search directly.
void TAffichageListeEtudiant::SupprimerLigne(const TArticle<T>* AArticle)
{
    if (!AArticle)
        return;
    // Read before the row is destroyed, since nothing can be read from it afterwards.
    const uint32_t numeroEntete = AArticle->Contenu.FArticleCumulRub;
    const uint32_t rubrique = AArticle->Contenu.FNumeroRubrique;
    DetruireLigne(AArticle);
    const TArticle<T>* entete = numeroEntete != 0 ? GetArticle(numeroEntete) : nullptr;
    // The number alone is not enough: the article found must still be a heading, and of the same
    // rubric, before its count is changed. A row without a heading stops here.
    if (!entete || entete->Contenu.FNiveauCumul != NiveauEnteteRubrique || entete->Contenu.FNumeroRubrique != rubrique)
        return;
    if (entete->Contenu.FNombreFils <= 1) {
        SupprimerRubrique(entete);
        return;
    }
    T copie = entete->Contenu;
    --copie.FNombreFils;
    ModifierArticle(numeroEntete, copie);
}

void TAffichageListeEtudiant::SupprimerRubrique(const TArticle<T>* AEntete)
{
    DetruireLigne(AEntete);
}

// Enters a row in the temporary directory: a heading under its rubric, another row under its
// student, and a row of a rubric also under the pair of rubric and student. Outside an update
// there is no directory and nothing is done.
void TAffichageListeEtudiant::Reperer(const TArticle<T>* AArticle)
{
    if (!FRepere || !AArticle)
        return;
    const T& l = AArticle->Contenu;
    if (l.FNiveauCumul == NiveauEnteteRubrique)
        FRepere->Entetes[l.FNumeroRubrique] = AArticle->FNumero;
    else {
        FRepere->ParEleve[l.Numero].push_back(AArticle->FNumero);
        if (l.FNiveauCumul == NiveauLigneDeRubrique)
            FRepere->LignesDeRubrique[CleRepere(l.FNumeroRubrique, l.Numero)] = AArticle->FNumero;
    }
}

// Makes a row and does the bookkeeping with it: directory, placement, and the count that tells
// MettreAJourLignes how to restore the selection. The row starts with line number 0, which means
// not placed yet.
TArticle<TypeAffichageListeEtudiant>* TAffichageListeEtudiant::CreerLigne(const T& ALigne)
{
    TArticle<T>* a = CreerArticle(ALigne);
    Reperer(a);
    if (a)
        NoterLigneAPlacer(a->FNumero);
    ++FLignesCreeesOuDetruites;
    return a;
}

// The reverse of CreerLigne. The directory entries go first because they are found from the
// content of the row. A number still waiting in FLignesAPlacer is harmless to the order, as
// LignesAPlacer leaves out the rows that are gone.
void TAffichageListeEtudiant::DetruireLigne(const TArticle<T>* AArticle)
{
    if (!AArticle)
        return;
    ++FLignesCreeesOuDetruites;
    if (FRepere) {
        const T& l = AArticle->Contenu;
        if (l.FNiveauCumul == NiveauEnteteRubrique)
            FRepere->Entetes.erase(l.FNumeroRubrique);
        else {
            std::erase(FRepere->ParEleve[l.Numero], AArticle->FNumero);
            if (l.FNiveauCumul == NiveauLigneDeRubrique)
                FRepere->LignesDeRubrique.erase(CleRepere(l.FNumeroRubrique, l.Numero));
        }
    }
    DetruireArticle(AArticle);
}

// Returns the numbers of a student's rows as a separate vector, sorted when they come from the
// directory. A student without rows gives an empty one.
std::vector<uint32_t> TAffichageListeEtudiant::LignesDEtudiant(uint32_t AEleve)
{
    std::vector<uint32_t> r;
    if (FRepere) {
        if (const auto it = FRepere->ParEleve.find(AEleve); it != FRepere->ParEleve.end())
            r = it->second;
        std::sort(r.begin(), r.end());
        return r;
    }
    for (const TArticle<T>* a : ArticlesDuNumero(AEleve))
        r.push_back(a->FNumero);
    return r;
}

void TAffichageListeEtudiant::MettreAJourLignesDEtudiant(uint32_t AEleve, const std::vector<uint32_t>& ALignes)
{
    const std::vector<uint32_t>& numeros = ALignes;
    if (FAffichageParCumul) {
        InitialiserPourAffichageAvecCumul({AEleve}, true);
        if (numeros.empty())
            return;
        // The rows under rubrics the student has left go after the new ones are made. A move from
        // 11 to 12 creates the row under 12, then removes the one under 11, and its heading if
        // that was the last row.
        const std::vector<uint32_t> rubriques = RubriquesDEleve(AEleve);
        for (uint32_t n : numeros) {
            const TArticle<T>* a = GetArticle(n);
            if (a && a->Contenu.Numero == AEleve
                && std::find(rubriques.begin(), rubriques.end(), a->Contenu.FNumeroRubrique) == rubriques.end())
                SupprimerLigne(a);
        }
        return;
    }
    for (uint32_t n : numeros) {
        const TArticle<T>* a = GetArticle(n);
        if (!a)
            continue;
        T ligne;
        InitialiserLigneEtudiant(AEleve, ligne);
        // InitialiserLigneEtudiant has reset these two. Keeping them leaves the row where it is,
        // and as visible as it was, until it is placed again.
        ligne.FNumeroLigne = a->Contenu.FNumeroLigne;
        ligne.FVisible = a->Contenu.FVisible;
        ModifierArticle(n, ligne);
        NoterLigneAPlacer(n);
    }
}

// ---- Lookups

TArticle<TypeAffichageListeEtudiant>* TAffichageListeEtudiant::GetArticleDeNiveauNumeroRubriqueEtEtudiant(
    uint8_t ANiveau, uint32_t ARubrique, uint32_t AEleve)
{
    // During an update the directory answers, otherwise the index. A heading is filed by its
    // rubric alone, so the student passed for it, 0 by convention, plays no part in the directory.
    if (FRepere && (ANiveau == NiveauEnteteRubrique || ANiveau == NiveauLigneDeRubrique)) {
        const auto& repere = ANiveau == NiveauEnteteRubrique ? FRepere->Entetes : FRepere->LignesDeRubrique;
        const auto it = repere.find(ANiveau == NiveauEnteteRubrique ? uint64_t(ARubrique) : CleRepere(ARubrique, AEleve));
        return it == repere.end() ? nullptr : GetArticle(it->second);
    }
    return ArticleDeNiveauRubrique(*IndexNiveauRubriqueEtEtudiant, ANiveau, ARubrique, AEleve);
}

std::vector<uint32_t> TAffichageListeEtudiant::GetArticlesDeNiveau2EtNumeroRubrique(uint32_t ARubrique)
{
    return LignesDeRubrique(*IndexNiveauRubriqueEtEtudiant, ARubrique);
}

// Returns the row of a student that comes first on screen or, without AVisibles, first among all
// rows, folded ones included. Each case uses the ranks of its own index, since hiding rows shifts
// them. The result is null when no row qualifies.
TArticle<TypeAffichageListeEtudiant>* TAffichageListeEtudiant::GetPremierArticleDEtudiant(uint32_t AEleve,
                                                                                            bool AVisibles)
{
    TIndexTable<T>* index = AVisibles ? IndexTri : IndexTriSansDeploiement;
    TArticle<T>* meilleur = nullptr;
    uint32_t meilleurRang = 0;
    for (TArticle<T>* a : ArticlesDuNumero(AEleve)) {
        if (AVisibles && !a->Contenu.FVisible)
            continue;
        const uint32_t rang = index->RangArticle(a);
        if (!meilleur || rang <= meilleurRang) {
            meilleur = a;
            meilleurRang = rang;
        }
    }
    return meilleur;
}

// ---- Order

int32_t TAffichageListeEtudiant::CompareIndexTri(const T& A, const T& B) const
{
    // Compares the numbers already given, not the sort columns. The comparison by columns is in
    // CompareOrdreAffichage, which has to call the base method by its qualified name to reach it.
    return ComparerValeursEtudiant(A.FNumeroLigne, B.FNumeroLigne);
}

// Settles ties between rows: last name, then first name, compared on their prepared keys.
int32_t TAffichageListeEtudiant::CompareChaineFixe(const T& A, const T& B) const
{
    if (const int32_t c = ComparerClesTri(A.CleNom, B.CleNom); c != 0)
        return c;
    return ComparerClesTri(A.ClePrenom, B.ClePrenom);
}

int32_t TAffichageListeEtudiant::CompareOrdreAffichage(const T& A, const T& B) const
{
    // The two sort columns, then last and first names.
    auto selonColonnes = [this](const T& X, const T& Y) { return TMere::CompareIndexTri(X, Y); };
    // The criteria here are also those written as bytes by EcrireCleOrdreAffichage, so a change to
    // the order concerns both methods.
    if (!FAffichageParCumul)
        return selonColonnes(A, B);
    // The heading of rubric 0 and its rows come last.
    if (const int32_t r = CompareRubriqueZeroEnDernier(A, B); r != 0)
        return r;
    if (A.FNiveauCumul == B.FNiveauCumul)
        return selonColonnes(A, B);
    return A.FNiveauCumul == NiveauEnteteRubrique && B.FNiveauCumul == NiveauLigneDeRubrique ? -1 : 1;
}

void TAffichageListeEtudiant::EcrireCleOrdreAffichage(const T& ALigne, TEcritureCleOrdre& ACle) const
{
    // Writes the display order as a byte key, strongest criterion first. With the rubric "Arts",
    // the heading gives 0, the key of "Arts", 0, and its rows 0, the same key, 1; rubric 0 begins
    // with 1 and so ends up after the named ones.
    if (FAffichageParCumul) {
        // The rubric, that of rubric 0 after every other; then the heading before its rows.
        if (ALigne.FNumeroRubrique == 0)
            ACle.Octet(1);
        else
            ACle.Octet(0).CleTexte(ALigne.CleRubrique);
        const uint8_t niveau = ALigne.FNiveauCumul;
        ACle.Octet(niveau == NiveauEnteteRubrique ? 0 : (niveau == NiveauLigneDeRubrique ? 1 : 2));
    }
    // The ranks frozen by the shared edit mode, a rank of 0 after the others.
    if (TMere::EnEdition())
        ACle.Entier(ALigne.FRangFige == 0 ? INT64_MAX : int64_t(ALigne.FRangFige));
    // The two sort columns, then last and first names; a column whose values were written
    // already (the password sorts by the last name) decides nothing more and is left out.
    std::bitset<NombreColonnesEleve> ecrites;
    // Writes a column once at most. Sorted by password and then last name, both resolve to the
    // last name, so the key holds that name once, followed by the first name.
    const auto colonne = [&](TypeColonneEleve AColonne) {
        const TypeColonneEleve source = AColonne == Col::ColEleveMotDePasse ? Col::ColEleveNom : AColonne;
        if (ecrites.test(size_t(source)))
            return;
        ecrites.set(size_t(source));
        EcrireCleColonne(ALigne, source, ACle);
    };
    colonne(ColTri1());
    colonne(ColTri2());
    colonne(Col::ColEleveNom);
    colonne(Col::ColElevePrenom);
}

namespace {

// The spacing of the keys a numbering gives: room for that many rows between two neighbours.
constexpr int64_t PasNumerotation = int64_t(1) << 16;

} // namespace

// Gives the changed rows their place in the order, either among the others or by numbering the
// whole table again.
void TAffichageListeEtudiant::NumeroterLignes()
{
    // The pending rows and the flag are kept, so the work is done at the first numbering after the
    // edit mode ends.
    if (FEnEdition)
        return;
    const std::vector<uint32_t> lignes = LignesAPlacer();
    // The short way is tried only when no full numbering was asked for and at most an eighth of
    // the rows changed. If it fails, the changed rows are left with number 0, which makes the full
    // numbering see that the order is out of date.
    if (FNumerotationComplete || lignes.size() * 8 > NombreArticles() || !PlacerLignesChangees(lignes))
        NumeroterToutesLesLignes();
    FLignesAPlacer.clear();
    FNumerotationComplete = false;
}

// A row may have been noted several times, or destroyed since; it comes out once or not at all.
std::vector<uint32_t> TAffichageListeEtudiant::LignesAPlacer()
{
    std::vector<uint32_t> lignes = TriesSansDoublonsEtudiants(FLignesAPlacer);
    std::erase_if(lignes, [this](uint32_t n) { return GetArticle(n) == nullptr; });
    return lignes;
}

// The changed rows leave the order (key 0, before every placed row); the others keep theirs.
// Each changed row, in display order, is then found a place among the others by a binary search
// (ties by article number, as a whole numbering orders them), and the rows falling between the
// same two neighbours share the keys between theirs. The changed rows' order keys are written
// once; a placed row's, at each step of a search.
bool TAffichageListeEtudiant::PlacerLignesChangees(const std::vector<uint32_t>& ALignes)
{
    if (ALignes.empty())
        return true;
    for (uint32_t n : ALignes) {
        const TArticle<T>* a = GetArticle(n);
        // Rows just created already have number 0 and need no write.
        if (a->Contenu.FNumeroLigne == 0)
            continue;
        T copie = a->Contenu;
        copie.FNumeroLigne = 0;
        ModifierArticle(n, copie);
    }
    TIndexTable<T>& index = *IndexTriSansDeploiement;
    // With number 0 the changed rows take the first ranks of the index, and the placed ones
    // follow. With 1,000 rows of which 3 changed, ranks 1 to 3 are the changed rows and ranks 4 to
    // 1,000 the placed ones, in order.
    const uint32_t total = index.Count(), hors = uint32_t(ALignes.size());
    // Every other row has a key: a row left at 0 outside the changed ones asks for a numbering.
    if (total < hors || (total > hors && index.ArticleDuRang(hors + 1)->Contenu.FNumeroLigne == 0))
        return false;
    TClesOrdreLignes cles;
    cles.Ecrire(ALignes, [this](uint32_t ANumero, TEcritureCleOrdre& ACle) {
        EcrireCleOrdreAffichage(GetArticle(ANumero)->Contenu, ACle);
    });
    const std::vector<uint32_t> changees = cles.NumerosTries();
    TOctetsCles clePlacee;
    // Tells whether a placed row comes before a changed one. The buffer of the placed row's key is
    // emptied and used again, so the key is valid for this comparison only.
    const auto avant = [&](const TArticle<T>* APlacee, uint32_t AChangee) {
        clePlacee.clear();
        TEcritureCleOrdre ecriture(clePlacee);
        EcrireCleOrdreAffichage(APlacee->Contenu, ecriture);
        const int32_t c = cles.ComparerA(clePlacee.data(), clePlacee.size(), AChangee);
        return c != 0 ? c < 0 : APlacee->FNumero < AChangee;
    };
    // For each changed row, the rank (among all) of the first placed row after it.
    std::vector<uint32_t> suivant(changees.size());
    // Not reset between rows: the changed rows are taken in order, so the next one cannot belong
    // before the place found for the previous one.
    uint32_t bas = hors + 1;
    for (size_t i = 0; i < changees.size(); ++i) {
        uint32_t haut = total + 1;
        // Placed rows below bas come before the changed row, those from haut on come after it.
        // Ending at total + 1 means that no placed row follows.
        while (bas < haut) {
            const uint32_t milieu = bas + (haut - bas) / 2;
            if (avant(index.ArticleDuRang(milieu), changees[i]))
                bas = milieu + 1;
            else
                haut = milieu;
        }
        suivant[i] = bas;
    }
    std::vector<std::pair<uint32_t, int64_t>> numeros;
    for (size_t i = 0; i < changees.size();) {
        // From i up to j, the changed rows fall between the same two placed neighbours and share
        // the gap.
        size_t j = i;
        while (j < changees.size() && suivant[j] == suivant[i])
            ++j;
        const uint32_t r = suivant[i];
        // Two rows between neighbours numbered 65,536 and 131,072 get a step of 65,536 / 3 =
        // 21,845, hence 87,381 and 109,226. Before the first placed row the gap starts at 0; after
        // the last one it is made wide enough for the full step.
        const int64_t debut = r > hors + 1 ? index.ArticleDuRang(r - 1)->Contenu.FNumeroLigne : 0;
        const int64_t fin = r <= total ? index.ArticleDuRang(r)->Contenu.FNumeroLigne
                                       : debut + PasNumerotation * int64_t(j - i + 1);
        const int64_t pas = (fin - debut) / int64_t(j - i + 1);
        // The gap has run out: two rows between 10 and 12 would give 2 / 3 = 0, and rows sharing a
        // number. The caller then numbers everything.
        if (pas <= 0)
            return false;
        for (size_t k = i; k < j; ++k)
            numeros.emplace_back(changees[k], debut + pas * int64_t(k - i + 1));
        i = j;
    }
    // Written once all the places are known. An earlier write would move rows in the index whose
    // ranks the loops above use, and a failure would leave part of the rows placed.
    for (const auto& [n, numero] : numeros) {
        T copie = GetArticle(n)->Contenu;
        copie.FNumeroLigne = numero;
        ModifierArticle(n, copie);
    }
    return true;
}

// Checks the order of the whole table and, if it no longer holds, numbers the rows again at
// regular intervals.
void TAffichageListeEtudiant::NumeroterToutesLesLignes()
{
    ++FNombreNumerotations;
    // Each row's order key is written once, the rows walked by number (as they lie in memory);
    // the order of the index is checked and the rows sorted on the keys alone, which at tens of
    // thousands of rows stay in the caches where the rows do not.
    const std::vector<uint32_t> numeros = NumerosArticles();
    bool perime = false;
    TClesOrdreLignes cles;
    cles.Ecrire(numeros, [&](uint32_t ANumero, TEcritureCleOrdre& ACle) {
        const T& ligne = GetArticle(ANumero)->Contenu;
        perime = perime || ligne.FNumeroLigne == 0;
        EcrireCleOrdreAffichage(ligne, ACle);
    });
    // Every row, folded ones included, is checked: a row made or changed under a folded heading
    // must be in its place when the heading opens.
    const std::vector<uint32_t> actuel = IndexTriSansDeploiement->NumerosArticles();
    // The order is out of date if a row has no number, if the index does not hold all the rows, or
    // if two neighbours stand the wrong way round. Neighbours with equal keys are accepted as they
    // are.
    perime = perime || actuel.size() != numeros.size();
    for (size_t i = 0; i + 1 < actuel.size() && !perime; ++i)
        perime = cles.Comparer(actuel[i], actuel[i + 1]) > 0;
    // An order that still holds costs no write. An empty table leaves here too, so the search for
    // the largest number below has at least one element.
    if (!perime)
        return;
    const std::vector<uint32_t> ordre = cles.NumerosTries();
    // Indexed by article number, hence a size of the largest number plus one; numbers without a
    // row stay at 0. The first three rows in order receive 65,536, 131,072 and 196,608.
    std::vector<int64_t> numeroLigne(size_t(*std::max_element(numeros.begin(), numeros.end())) + 1, 0);
    for (size_t i = 0; i < ordre.size(); ++i)
        numeroLigne[ordre[i]] = int64_t(i + 1) * PasNumerotation;
    // Both indexes sort by the number being rewritten. They are disabled during the writes, so
    // that they need not follow a table whose numbers are half old and half new, and enabled again
    // afterwards.
    IndexTri->SetEnabled(false);
    IndexTriSansDeploiement->SetEnabled(false);
    // Written back by number too.
    for (uint32_t n : numeros) {
        const TArticle<T>* a = GetArticle(n);
        if (a->Contenu.FNumeroLigne == numeroLigne[n])
            continue;
        T copie = a->Contenu;
        copie.FNumeroLigne = numeroLigne[n];
        ModifierArticle(n, copie);
    }
    IndexTriSansDeploiement->SetEnabled(true);
    IndexTri->SetEnabled(true);
}

void TAffichageListeEtudiant::SetColTri1(TypeColonneEleve AColonne)
{
    // Asked before the base class takes the new column, since the answer compares it with the
    // current one. The same holds for the two setters below.
    const bool ordreGarde = OrdreGardeParLaColonne(ColTri1(), AColonne);
    TMere::SetColTri1(AColonne);
    if (ordreGarde)
        return;
    FNumerotationComplete = true;
    NumeroterLignes();
}

void TAffichageListeEtudiant::SetColTri2(TypeColonneEleve AColonne)
{
    const bool ordreGarde = OrdreGardeParLaColonne(ColTri2(), AColonne);
    TMere::SetColTri2(AColonne);
    if (ordreGarde)
        return;
    FNumerotationComplete = true;
    NumeroterLignes();
}

void TAffichageListeEtudiant::SetColsTri(TypeColonneEleve AColonne1, TypeColonneEleve AColonne2)
{
    // Both columns must leave the order alone for the numbering to be skipped. Setting them
    // together also costs one numbering instead of two.
    const bool ordreGarde = OrdreGardeParLaColonne(ColTri1(), AColonne1) && OrdreGardeParLaColonne(ColTri2(), AColonne2);
    TMere::SetColTri1(AColonne1);
    TMere::SetColTri2(AColonne2);
    if (ordreGarde)
        return;
    FNumerotationComplete = true;
    NumeroterLignes();
}

// In edit mode the answer is false, so the setter asks for a full numbering, which then waits
// until the mode ends.
bool TAffichageListeEtudiant::OrdreGardeParLaColonne(TypeColonneEleve AActuelle, TypeColonneEleve ANouvelle) const
{
    // The same column again, one that reads no value of its own (the names, whose keys are made
    // with the row): no row's place can change, and a numbering would find the order as it is
    // (the screen sets the sort column again after each click on a heading).
    return ANouvelle == AActuelle && SansValeurDeTriPropre(ANouvelle) && !FEnEdition;
}

// ---- Visibility, folding, edit mode

void TAffichageListeEtudiant::MettreAJourVisibilite()
{
    MettreAJourVisibilite(NumerosArticles());
}

// Works out the visibility of the given rows. Headings and plain rows are visible; a row of a
// rubric is visible if its heading exists, is really that of its rubric, and is unfolded. The line
// numbers are not touched, so folding does not change the order.
void TAffichageListeEtudiant::MettreAJourVisibilite(const std::vector<uint32_t>& ALignes)
{
    for (uint32_t n : ALignes) {
        const TArticle<T>* a = GetArticle(n);
        if (!a)
            continue;
        bool visible = true;
        if (a->Contenu.FNiveauCumul == NiveauLigneDeRubrique) {
            const TArticle<T>* entete = GetArticle(a->Contenu.FArticleCumulRub);
            visible = entete && entete->Contenu.FNiveauCumul == NiveauEnteteRubrique
                      && entete->Contenu.FNumeroRubrique == a->Contenu.FNumeroRubrique
                      && entete->Contenu.FRubriqueDeployee;
        }
        // Only a real change is written, because each write goes through the table and its
        // indexes.
        if (visible != a->Contenu.FVisible) {
            T copie = a->Contenu;
            copie.FVisible = visible;
            ModifierArticle(n, copie);
        }
    }
}

// Folds or unfolds one rubric and records the state in the world. A rubric without a heading in
// the list is ignored, and its state is not recorded.
void TAffichageListeEtudiant::PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye)
{
    const TArticle<T>* entete = GetArticleDeNiveauNumeroRubriqueEtEtudiant(NiveauEnteteRubrique, ANumero, 0);
    if (!entete)
        return;
    T copie = entete->Contenu;
    copie.FRubriqueDeployee = AEstDeploye;
    ModifierArticle(entete->FNumero, copie);
    // After the heading has changed, since visibility is read from it, and before the selection is
    // cleaned, which looks at the visibility of the rows.
    MettreAJourVisibilite();
    FMonde.DefinirDeployee(ANumero, AEstDeploye);
    if (!AEstDeploye)
        EnleverLignesInvisiblesDeLaSelection();
}

void TAffichageListeEtudiant::DeployerToutesLesRubriques(bool ASauverDsParamUtil)
{
    // The rows of a rubric carry the unfolded flag as well as the headings, so both are gone
    // through. The state is saved in the world only on request.
    for (uint32_t n : NumerosArticles()) {
        const TArticle<T>* a = GetArticle(n);
        if (a->Contenu.FRubriqueDeployee)
            continue;
        T copie = a->Contenu;
        copie.FRubriqueDeployee = true;
        ModifierArticle(n, copie);
        if (ASauverDsParamUtil)
            FMonde.DefinirDeployee(copie.FNumeroRubrique, true);
    }
    // Once for all the rows: the result is the same as after each one.
    MettreAJourVisibilite();
}

void TAffichageListeEtudiant::EnleverLignesInvisiblesDeLaSelection()
{
    // The numbers are taken beforehand because the selection shrinks during the loop.
    const std::vector<uint32_t> numeros = Selection().Numeros();
    for (auto it = numeros.rbegin(); it != numeros.rend(); ++it) {
        const TArticle<T>* a = GetArticle(*it);
        if (a && !a->Contenu.FVisible)
            Selection().EnleverNumero(*it);
    }
}

void TAffichageListeEtudiant::SetModeEdition(bool AEnEdition)
{
    // Sets the flag alone. While it is set NumeroterLignes does nothing, so rows keep their
    // places; clearing it does not place the waiting rows, which the next numbering does.
    FEnEdition = AEnEdition;
}

// ---- Counting and selection

uint32_t TAffichageListeEtudiant::NombreEtudiantsVisibles() const
{
    // A student with rows in two rubrics counts once, hence the set. Rows under folded headings
    // count as well, headings do not.
    std::set<uint32_t> eleves;
    for (uint32_t n : NumerosArticles()) {
        const TArticle<T>* a = GetArticle(n);
        if (a->Contenu.FNiveauCumul != NiveauEnteteRubrique && a->Contenu.Numero != 0)
            eleves.insert(a->Contenu.Numero);
    }
    return uint32_t(eleves.size());
}

// Selects one row per student, the first visible one. A student whose rows are all under folded
// headings is left out of the selection.
void TAffichageListeEtudiant::SetSelectionSelonEtudiants(const std::vector<uint32_t>& AEtudiantsSelectionnes)
{
    Selection().Vider();
    for (uint32_t s : AEtudiantsSelectionnes) {
        const TArticle<T>* a = GetPremierArticleDEtudiant(s, true);
        if (a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique)
            Selection().Ajouter(a);
    }
}

void TAffichageListeEtudiant::SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionFamilles,
                                                               const std::vector<uint32_t>& AEtudiantsSelectionnes,
                                                               bool ADeployerSiBesoin)
{
    // Gives the shared selection method three means: finding a student's row in a given rubric,
    // reading the student's number from a row, and falling back on the student's first row. The
    // rubric comes into it so that a student listed twice can be selected again under the right
    // heading.
    SelectionnerSelonFamille(
        ASelectionFamilles, AEtudiantsSelectionnes,
        [this](uint32_t ARubrique, uint32_t AEtudiant) {
            return GetArticleDeNiveauNumeroRubriqueEtEtudiant(NiveauLigneDeRubrique, ARubrique, AEtudiant);
        },
        [](const T& ALigne) { return ALigne.Numero; },
        [this](uint32_t AEtudiant, bool AVisibles) { return GetPremierArticleDEtudiant(AEtudiant, AVisibles); });
    if (!ADeployerSiBesoin)
        return;
    bool deploye = false;
    auto entete = [this](uint32_t ARubrique) {
        return GetArticleDeNiveauNumeroRubriqueEtEtudiant(NiveauEnteteRubrique, ARubrique, 0);
    };
    // The selection may now hold rows under folded headings. Those headings are unfolded here, in
    // the list and in the world, so that the selected rows can be seen.
    for (uint32_t rubrique : RubriquesPlieesDeLaSelection(entete)) {
        const TArticle<T>* e = entete(rubrique);
        T copie = e->Contenu;
        copie.FRubriqueDeployee = true;
        ModifierArticle(e->FNumero, copie);
        FMonde.DefinirDeployee(copie.FNumeroRubrique, true);
        deploye = true;
    }
    // Done once after the loop, as one pass takes account of all the headings opened.
    if (deploye)
        MettreAJourVisibilite();
}

void TAffichageListeEtudiant::RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille)
{
    RenseignerSelectionFamilleDesLignes(ASelectionParFamille);
}

// ---- What the shared shape asks

std::vector<uint32_t> TAffichageListeEtudiant::NumerosArticlesMetier(bool AExtraits)
{
    return FMonde.ElevesSelonExtraction(AExtraits);
}

bool TAffichageListeEtudiant::ArticleExiste(uint32_t ANumero)
{
    TypeEleve eleve;
    return FMonde.Eleve(ANumero, eleve);
}

} // namespace orv
