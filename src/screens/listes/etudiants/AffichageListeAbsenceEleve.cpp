/*
 * Keeps a table with one row per student absence, or one row under each rubric of the absent
 * student when the display is grouped, and orders it. Filling and updating go through the same
 * reconstruction object and create, remake or destroy articles. A row gets the values of the
 * current sort column before it enters the table, because the comparisons read values stored in
 * the row. In grouped mode a second index finds rows by level, rubric and absence. A heading is
 * made before its rows, which copy its collation key and folded state.
 */
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"

#include "business/familles/SelectionFamille.h"
#include "data/lignes/CleTriTexte.h"
#include "screens/listes/etudiants/RubriquesLignesEleves.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"

#include <set>

namespace orv {

namespace {

using ColA = TypeColonneAbsenceEleve;

template <class N>
int32_t ComparerValeursAbsence(N A, N B)
{
    // Compares without subtracting, so no value can overflow or wrap: 3 against 5 gives -1, 5
    // against 3 gives 1, and equal values give 0.
    return A < B ? -1 : (B < A ? 1 : 0);
}

// The sort columns whose value is a text.
const QString* TexteDeTriAbsence(const TypeAffichageListeAbsenceEleve& L, ColA C)
{
    // The pointer leads into the row passed in and lasts no longer than it. Null means the column
    // does not sort through CleTri: names have their own keys, dates and hours compare as numbers.
    // GetRangPourParseur uses the result without a null test for these four columns, so the two
    // switches must list the same ones.
    switch (C) {
    case ColA::ColAbsenceElevePromotion:
        return &L.Promotion;
    case ColA::ColAbsenceEleveCourrier:
        return &L.ChaineLettres;
    case ColA::ColAbsenceEleveSms:
        return &L.ChaineSMS;
    case ColA::ColAbsenceEleveJustif:
        return &L.Justif;
    default:
        return nullptr;
    }
}

} // namespace

TAffichageListeAbsenceEleve::TAffichageListeAbsenceEleve(IMondeListesEtudiants& AMonde, TypeColonneAbsenceEleve AColTri,
                                                         const TEnsembleColonnesLignes& AColVisibles)
    : TMere(AMonde, AColTri, AColVisibles, TColonnesAbsenceEleve::Nombre)
{
    // Made in the constructor because the heading and row lookups dereference this index without a
    // test.
    IndexNiveauRubriqueEtAbsence = CreerIndex(false, &ComparerNiveauRubriqueNumero<T>);
}

// ---- Filling

void TAffichageListeAbsenceEleve::Initialiser(const TypeDomaine& ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin,
                                              TypeColonneAbsenceEleve AColTri, uint32_t ANumeroEleve,
                                              bool AAfficherParCumul, uint32_t AIdentFamillePourCumul,
                                              TypeAbsencePourImpression ATypeAbsence)
{
    // The arguments are captured by copy, the week set included, so the body does not rely on the
    // caller's objects still being alive when it runs.
    FReconstructionAbsences.Executer([=, this] {
        Clear();
        FNumeroEleve = ANumeroEleve;
        FAffichageParCumul = AAfficherParCumul;
        FNumeroFamillePourCumul = FMonde.NumeroFamilleDIdent(AIdentFamillePourCumul);
        // The fill sorts once at its end; an edit in progress keeps the new order.
        const bool edition = EnEdition();
        // Edit mode is left before the rows and the sort column change, as it would otherwise hold
        // the lines to ranks frozen for the previous content.
        if (edition)
            SetModeEdition(false);
        // An empty week set gives no absences without asking FMonde, and since the table is
        // already cleared the list ends up empty.
        const std::vector<uint32_t> absences =
            ADomaine.EstVide() ? std::vector<uint32_t>()
                               : FMonde.AbsencesSurDomaine(ADomaine, APlaceDebut, APlaceFin, ANumeroEleve);
        // Must come before any row is made: InitialiserLigneAbsence computes only what the column
        // returned by ColTri() needs.
        SetColTri(AColTri);
        IndexTri->SetEnabled(false);
        if (AAfficherParCumul)
            InitialiserPourAffichageAvecCumul(absences, false);
        else
            for (uint32_t n : absences) {
                TypeAbsenceEleve a;
                if (!FMonde.AbsenceEleve(n, a) || !FMonde.EleveVisibleSelonFiltrage(a.NumeroEleve))
                    continue;
                // With Justifiee an absence whose Reglee is false is skipped, with NonJustifiee
                // one whose Reglee is true, and with Indifferent neither test applies.
                if ((ATypeAbsence == TypeAbsencePourImpression::Justifiee && !a.Reglee)
                    || (ATypeAbsence == TypeAbsencePourImpression::NonJustifiee && a.Reglee))
                    continue;
                AjouterLigneAbsence(n);
            }
        IndexTri->SetEnabled(true);
        // Entered again only once the index is back on, because edit mode keeps the order the
        // lines have at the moment it begins.
        if (edition)
            SetModeEdition(true);
    });
}

void TAffichageListeAbsenceEleve::Initialiser(const TypeDomaine& ADomaine, uint32_t APlaceDebut, uint32_t APlaceFin,
                                              TypeColonneAbsenceEleve AColTri, bool AAfficherParCumul,
                                              uint32_t AIdentFamillePourCumul)
{
    // Student number 0 stands for all students, and Indifferent turns off the choice by
    // justification.
    Initialiser(ADomaine, APlaceDebut, APlaceFin, AColTri, 0, AAfficherParCumul, AIdentFamillePourCumul,
                TypeAbsencePourImpression::Indifferent);
}

void TAffichageListeAbsenceEleve::MettreAJourLignes(const std::vector<uint32_t>& ANumeros)
{
    FReconstructionAbsences.Executer([this, ANumeros] {
        std::vector<uint32_t> nouvelles;
        for (uint32_t n : ANumeros) {
            // Article numbers are kept rather than pointers, since the steps below create, modify
            // and destroy articles.
            std::vector<uint32_t> lignes;
            for (const TArticle<T>* a : ArticlesDuNumero(n))
                lignes.push_back(a->FNumero);
            TypeAbsenceEleve absence;
            const bool existe = FMonde.AbsenceEleve(n, absence);
            // Rows and record decide together: no row but a record means a new absence, both mean
            // rows to remake, rows without a record mean rows to destroy, and neither means
            // nothing to do. New absences wait until the loop ends and are then added in one go.
            if (lignes.empty()) {
                if (existe)
                    nouvelles.push_back(n);
            } else if (existe)
                MettreAJourLignesDAbsence(lignes, n);
            else
                SupprimerLignesDAbsence(lignes);
        }
        if (nouvelles.empty())
            return;
        if (FAffichageParCumul)
            InitialiserPourAffichageAvecCumul(nouvelles, true);
        else
            for (uint32_t n : nouvelles)
                AjouterLigneAbsence(n);
    });
}

bool TAffichageListeAbsenceEleve::ArticleExiste(uint32_t ANumero)
{
    TypeAbsenceEleve a;
    return FMonde.AbsenceEleve(ANumero, a);
}

// ---- Rows

void TAffichageListeAbsenceEleve::InitialiserLigneAbsence(uint32_t AAbsence, T& ALigne)
{
    // Starting from a blank row also resets HeuresCalculee, so a remade row gets its hours afresh
    // instead of keeping the old ones. Number and level must be set before the last call, which
    // reads the absence through the number and returns early on a heading.
    ALigne = T();
    ALigne.Numero = AAbsence;
    ALigne.FRubriqueDeployee = true;
    ALigne.FVisible = true;
    ALigne.FNiveauCumul = NiveauLigneSimple;
    InitialiserValeurNecessairePourColTri(ALigne, ColTri());
}

void TAffichageListeAbsenceEleve::AjouterLigneAbsence(uint32_t AAbsence)
{
    T ligne;
    InitialiserLigneAbsence(AAbsence, ligne);
    CreerArticle(ligne);
}

std::vector<uint32_t> TAffichageListeAbsenceEleve::RubriquesDeLAbsence(const TypeAbsenceEleve& AAbsence) const
{
    // The rubrics depend on the student and on the family stored by the last fill, not on the
    // absence itself.
    return RubriquesDEleveCumule(FMonde, FNumeroFamillePourCumul, AAbsence.NumeroEleve);
}

void TAffichageListeAbsenceEleve::InitialiserPourAffichageAvecCumul(const std::vector<uint32_t>& AAbsences,
                                                                    bool ASurModification)
{
    for (uint32_t n : AAbsences) {
        TypeAbsenceEleve absence;
        TypeEleve eleve;
        if (!FMonde.AbsenceEleve(n, absence) || !FMonde.Eleve(absence.NumeroEleve, eleve) || !eleve.EstExtrait
            || !eleve.EstVisualisable)
            continue;
        // A student in rubrics 4 and 7 gives two rows with the same absence number, one under
        // each. The heading is made or refreshed first because AjouterLignesCumulNiveau2 copies
        // its key and folded state into the row.
        for (uint32_t r : RubriquesDeLAbsence(absence)) {
            AjouterLignesCumulNiveau1(r, ASurModification);
            AjouterLignesCumulNiveau2(n, r);
        }
    }
}

TArticle<TypeAffichageListeAbsenceEleve>* TAffichageListeAbsenceEleve::AjouterLignesCumulNiveau1(uint32_t ARubrique,
                                                                                                  bool ASurModification)
{
    // A heading is looked up with absence number 0. When EnteteRubriqueAJour returns false the
    // heading stays as it is; otherwise copie holds the contents to write.
    if (TArticle<T>* entete = GetArticleDeNiveauNumeroRubriqueEtAbsence(NiveauEnteteRubrique, ARubrique, 0)) {
        T copie;
        bool nomChange = false;
        if (!EnteteRubriqueAJour(FMonde, entete->Contenu, ARubrique, ASurModification, copie, nomChange))
            return entete;
        const uint32_t numero = entete->FNumero;
        ModifierArticle(numero, copie);
        // The rows hold copies of the heading's key and state, so they are brought into line after
        // the heading is written. The heading is then fetched again by number rather than through
        // the earlier pointer.
        MettreAJourAbsencesDeLaRubriquePourAffichage(ARubrique);
        return GetArticle(numero);
    }
    return CreerArticle(NouvelleEnteteRubrique<T>(FMonde, ARubrique));
}

void TAffichageListeAbsenceEleve::AjouterLignesCumulNiveau2(uint32_t AAbsence, uint32_t ARubrique)
{
    TypeAbsenceEleve absence;
    if (!FMonde.AbsenceEleve(AAbsence, absence))
        return;
    // An absence has at most one row per rubric, so an existing row is refreshed instead of
    // doubled. Starting from its present contents keeps its level, frozen rank and folded state.
    if (const TArticle<T>* existante = GetArticleDeNiveauNumeroRubriqueEtAbsence(NiveauLigneDeRubrique, ARubrique, AAbsence)) {
        T copie = existante->Contenu;
        InitialiserValeurNecessairePourColTri(copie, ColTri());
        ModifierArticle(existante->FNumero, copie);
        return;
    }
    T ligne;
    InitialiserLigneAbsence(AAbsence, ligne);
    ligne.FNiveauCumul = NiveauLigneDeRubrique;
    ligne.FNumeroRubrique = ARubrique;
    ligne.FRubriqueDeployee = FMonde.RubriqueDeployee(ARubrique);
    const TArticle<T>* entete = GetArticleDeNiveauNumeroRubriqueEtAbsence(NiveauEnteteRubrique, ARubrique, 0);
    // Without a heading the row stays hidden, and with one it shows only if the heading is
    // unfolded.
    ligne.FVisible = entete && entete->Contenu.FRubriqueDeployee;
    if (entete)
        ligne.CleRubrique = entete->Contenu.CleRubrique;
    CreerArticle(ligne);
}

void TAffichageListeAbsenceEleve::MettreAJourAbsencesDeLaRubriquePourAffichage(uint32_t ARubrique)
{
    const TArticle<T>* entete = GetArticleDeNiveauNumeroRubriqueEtAbsence(NiveauEnteteRubrique, ARubrique, 0);
    if (!entete)
        return;
    // Key and state are copied out before the loop, so nothing depends on the heading's pointer
    // while articles are being modified.
    const QByteArray cle = entete->Contenu.CleRubrique;
    const bool visible = entete->Contenu.FRubriqueDeployee;
    for (uint32_t n : GetArticlesDeNiveau2EtNumeroRubrique(ARubrique)) {
        T copie;
        if (!TryGet(n, copie))
            continue;
        // Marks the row as not computed, so its display values are not taken as up to date after
        // the change.
        copie.EstCalcule = false;
        copie.CleRubrique = cle;
        copie.FVisible = visible;
        ModifierArticle(n, copie);
    }
}

void TAffichageListeAbsenceEleve::SupprimerRubrique(const TArticle<T>* AEntete)
{
    if (!AEntete)
        return;
    // The rubric number has to be read before the heading is destroyed on the next line.
    FMonde.DefinirDeployee(AEntete->Contenu.FNumeroRubrique, false);
    DetruireArticle(AEntete);
}

bool TAffichageListeAbsenceEleve::DetruireLigneDeRubrique(uint32_t ALigne)
{
    const TArticle<T>* a = GetArticle(ALigne);
    if (!a)
        return false;
    // Asked before the row is destroyed, as the answer is the return value and cannot be had
    // afterwards.
    const bool selectionnee = Selection().ContientNumero(ALigne);
    uint32_t entete = 0;
    // The count is taken while the row still exists, so 1 means it is the last. With rows 12 and
    // 15 under a rubric, destroying 15 finds 2 and keeps the heading; destroying 12 then finds 1
    // and the heading goes too.
    if (a->Contenu.FNiveauCumul == NiveauLigneDeRubrique
        && GetArticlesDeNiveau2EtNumeroRubrique(a->Contenu.FNumeroRubrique).size() == 1)
        if (const TArticle<T>* e =
                GetArticleDeNiveauNumeroRubriqueEtAbsence(NiveauEnteteRubrique, a->Contenu.FNumeroRubrique, 0))
            entete = e->FNumero;
    DetruireArticle(a);
    if (entete != 0)
        SupprimerRubrique(GetArticle(entete));
    return selectionnee;
}

void TAffichageListeAbsenceEleve::SupprimerLignesDAbsence(const std::vector<uint32_t>& ALignes)
{
    // The returned selection state is ignored here: the absence is gone, so there is no other row
    // to select in its place.
    for (auto it = ALignes.rbegin(); it != ALignes.rend(); ++it)
        DetruireLigneDeRubrique(*it);
}

void TAffichageListeAbsenceEleve::MettreAJourLignesDAbsence(const std::vector<uint32_t>& ALignes, uint32_t AAbsence)
{
    // A plain list has one row per absence, so it is remade under the same article number. A
    // grouped list may have to gain, refresh and lose rows.
    if (!FAffichageParCumul && ALignes.size() == 1) {
        const TArticle<T>* a = GetArticle(ALignes.front());
        T ligne;
        InitialiserLigneAbsence(AAbsence, ligne);
        // The line keeps its place while editing.
        ligne.FRangFige = a->Contenu.FRangFige;
        ModifierArticle(ALignes.front(), ligne);
        return;
    }
    // Rows for the present rubrics are made or refreshed before the outdated ones go. If the
    // student moves from rubrics 4 and 7 to 7 and 9, the row under 7 is refreshed, one is added
    // under 9, and the loop below removes the one under 4.
    InitialiserPourAffichageAvecCumul({AAbsence}, true);
    TypeAbsenceEleve absence;
    FMonde.AbsenceEleve(AAbsence, absence);
    const std::vector<uint32_t> rubriques = RubriquesDeLAbsence(absence);
    bool selectionPerdue = false;
    for (auto it = ALignes.rbegin(); it != ALignes.rend(); ++it) {
        const TArticle<T>* a = GetArticle(*it);
        // The call stands on the left of || on purpose: the other way round, once one selected row
        // had been destroyed, the remaining outdated rows would be skipped and stay in the list.
        if (a && std::find(rubriques.begin(), rubriques.end(), a->Contenu.FNumeroRubrique) == rubriques.end())
            selectionPerdue = DetruireLigneDeRubrique(*it) || selectionPerdue;
    }
    if (!selectionPerdue)
        return;
    // The absence stays selected: its shown row, else its first row with the heading unfolded.
    const TArticle<T>* a = GetPremierArticleDAbsenceEleve(AAbsence, true);
    if (!a) {
        a = GetPremierArticleDAbsenceEleve(AAbsence, false);
        if (!a)
            return;
        // Unfolding modifies articles, so the row is found again by its number afterwards.
        const uint32_t numero = a->FNumero;
        PloyerOuDeployerLaRubriqueNumero(a->Contenu.FNumeroRubrique, true);
        a = GetArticle(numero);
    }
    Selection().Ajouter(a);
}

// ---- Lookups

TArticle<TypeAffichageListeAbsenceEleve>* TAffichageListeAbsenceEleve::GetArticleDeNiveauNumeroRubriqueEtAbsence(
    uint8_t ANiveau, uint32_t ARubrique, uint32_t AAbsence)
{
    return ArticleDeNiveauRubrique(*IndexNiveauRubriqueEtAbsence, ANiveau, ARubrique, AAbsence);
}

std::vector<uint32_t> TAffichageListeAbsenceEleve::GetArticlesDeNiveau2EtNumeroRubrique(uint32_t ARubrique)
{
    // These are article numbers, for GetArticle or TryGet, not absence numbers.
    return LignesDeRubrique(*IndexNiveauRubriqueEtAbsence, ARubrique);
}

TArticle<TypeAffichageListeAbsenceEleve>* TAffichageListeAbsenceEleve::GetPremierArticleDAbsenceEleve(uint32_t AAbsence,
                                                                                                       bool AVisibles)
{
    TArticle<T>* meilleur = nullptr;
    // Starts at the highest possible rank so that the first candidate is accepted. Ranks 8 and 3
    // give the row at 3. With AVisibles false, a folded row wins over a shown one because its rank
    // is 0, and among several folded rows the last one examined is kept. Null means no row
    // qualifies.
    uint32_t meilleurRang = NombreArticles();
    for (TArticle<T>* a : ArticlesDuNumero(AAbsence)) {
        if (AVisibles && !a->Contenu.FVisible)
            continue;
        // A folded row has rank 0.
        const uint32_t rang = IndexTri->RangArticle(a);
        if (rang <= meilleurRang) {
            meilleur = a;
            meilleurRang = rang;
        }
    }
    return meilleur;
}

// ---- Folding and selection

void TAffichageListeAbsenceEleve::PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye)
{
    // A rubric without a heading in this list is left alone. The call must name TMere, or the
    // method would call itself without end.
    if (GetArticleDeNiveauNumeroRubriqueEtAbsence(NiveauEnteteRubrique, ANumero, 0))
        TMere::PloyerOuDeployerLaRubriqueNumero(ANumero, AEstDeploye);
}

void TAffichageListeAbsenceEleve::DeployerToutesLesRubriquesPourImpression()
{
    if (!FAffichageParCumul)
        return;
    // The rubrics are gathered first, so the index is not being walked while unfolding modifies
    // the articles.
    std::vector<uint32_t> rubriques;
    for (uint32_t n : IndexNiveauRubriqueEtAbsence->NumerosArticles())
        if (const TArticle<T>* a = GetArticle(n); a && a->Contenu.FNiveauCumul == NiveauEnteteRubrique)
            rubriques.push_back(a->Contenu.FNumeroRubrique);
    for (uint32_t r : rubriques)
        PloyerOuDeployerLaRubriqueNumero(r, true);
}

void TAffichageListeAbsenceEleve::SetSelectionSelonRelationFamille(ISelectionFamille* ASelectionFamilles,
                                                                   const std::vector<uint32_t>& AAbsencesSelectionnes,
                                                                   bool ADeployerSiBesoin)
{
    SelectionnerSelonFamille(
        ASelectionFamilles, AAbsencesSelectionnes,
        [this](uint32_t ARubrique, uint32_t AAbsence) {
            return GetArticleDeNiveauNumeroRubriqueEtAbsence(NiveauLigneDeRubrique, ARubrique, AAbsence);
        },
        [](const T& ALigne) { return ALigne.Numero; },
        [this](uint32_t AAbsence, bool AVisibles) { return GetPremierArticleDAbsenceEleve(AAbsence, AVisibles); });
    if (!ADeployerSiBesoin)
        return;
    // A set, so a rubric with several selected rows is unfolded once.
    const std::set<uint32_t> pliees = RubriquesPlieesDeLaSelection([this](uint32_t ARubrique) {
        return GetArticleDeNiveauNumeroRubriqueEtAbsence(NiveauEnteteRubrique, ARubrique, 0);
    });
    for (uint32_t r : pliees)
        PloyerOuDeployerLaRubriqueNumero(r, true);
}

void TAffichageListeAbsenceEleve::RenseignerSelectionFamille(ISelectionFamille& ASelectionParFamille)
{
    RenseignerSelectionFamilleDesLignes(ASelectionParFamille);
}

// ---- Values and order

void TAffichageListeAbsenceEleve::InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneAbsenceEleve AColonne)
{
    ALigne.EstCalcule = false;
    if (ALigne.FNiveauCumul == NiveauEnteteRubrique)
        return;
    // An unreadable absence is replaced by a blank record, and the names are cleared when the
    // student is not found, so a refreshed row is never sorted on stale values.
    if (!FMonde.AbsenceEleve(ALigne.Numero, ALigne.AbsenceEleve))
        ALigne.AbsenceEleve = TypeAbsenceEleve();
    TypeEleve eleve;
    if (FMonde.Eleve(ALigne.AbsenceEleve.NumeroEleve, eleve)) {
        ALigne.NomEtudiant = eleve.Nom;
        ALigne.PrenomEtudiant = eleve.Prenom;
        ALigne.DateNaissance = eleve.InfoNaissance.Date;
    } else {
        ALigne.NomEtudiant.clear();
        ALigne.PrenomEtudiant.clear();
        ALigne.DateNaissance = TDateTime();
    }
    // Made whatever the sort column is, because CompareChaineFixe compares these keys and not the
    // names.
    ALigne.CleNomEtudiant = CleTriTexte(ALigne.NomEtudiant);
    ALigne.ClePrenomEtudiant = CleTriTexte(ALigne.PrenomEtudiant);
    // Must precede the key below, which is built from the text this call stores.
    CalculerValeurColonne(ALigne, AColonne);
    if (const QString* texte = TexteDeTriAbsence(ALigne, AColonne))
        ALigne.CleTri = CleTriTexte(*texte);
}

void TAffichageListeAbsenceEleve::InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneAbsenceEleve AColonne)
{
    CalculerValeurColonne(ALigne, AColonne);
    // A row has a single CleTri, reserved for the sort column. Writing another column's key there
    // would make the row compare on the wrong text.
    if (AColonne == ColTri())
        if (const QString* texte = TexteDeTriAbsence(ALigne, AColonne))
            ALigne.CleTri = CleTriTexte(*texte);
}

void TAffichageListeAbsenceEleve::CalculerValeurColonne(T& ALigne, TypeColonneAbsenceEleve AColonne) const
{
    TypeEleve eleve;
    // On a heading, or when the student cannot be read, the row's fields are left as they were.
    if (ALigne.FNiveauCumul == NiveauEnteteRubrique || !FMonde.Eleve(ALigne.AbsenceEleve.NumeroEleve, eleve))
        return;
    switch (AColonne) {
    case ColA::ColAbsenceEleveEtudiant:
        ALigne.Etudiant = FMonde.NomEtudiant(ALigne.AbsenceEleve.NumeroEleve);
        break;
    case ColA::ColAbsenceElevePromotion:
        ALigne.Promotion = FMonde.PromotionsDeLEleve(ALigne.AbsenceEleve.NumeroEleve);
        break;
    case ColA::ColAbsenceEleveDateEtHeure:
        // Also sets DebutAbsence, the value by which the date column is sorted.
        CalculerDateEtHeure(ALigne);
        break;
    case ColA::ColAbsenceEleveHCours:
    case ColA::ColAbsenceEleveHOblig:
        // One computation fills both hour columns, and HeuresCalculee makes the second request
        // free.
        CalculerHeures(ALigne, true);
        break;
    case ColA::ColAbsenceEleveCourrier:
        ALigne.ChaineLettres = TexteModelesMessage(FMonde, ALigne.AbsenceEleve, TypeMediaMessage::MM_Lettre, false);
        break;
    case ColA::ColAbsenceEleveSms:
        ALigne.ChaineSMS = TexteModelesMessage(FMonde, ALigne.AbsenceEleve, TypeMediaMessage::MM_SMS, false);
        break;
    case ColA::ColAbsenceEleveJustif:
        ALigne.Justif = TexteJustification(ALigne.AbsenceEleve.Reglee);
        break;
    default:
        break;
    }
}

int32_t TAffichageListeAbsenceEleve::CompareIndexTriSelonColonne(const T& A, const T& B,
                                                                 TypeColonneAbsenceEleve AColonne) const
{
    switch (AColonne) {
    case ColA::ColAbsenceEleveEtudiant:
        return CompareChaineFixe(A, B);
    case ColA::ColAbsenceEleveDateEtHeure:
        return ComparerValeursAbsence(A.DebutAbsence.Valeur(), B.DebutAbsence.Valeur());
    case ColA::ColAbsenceEleveHCours:
        // Hours compare as numbers, since as text 10 would come before 9.
        return ComparerValeursAbsence(A.HCours.Valeur(), B.HCours.Valeur());
    case ColA::ColAbsenceEleveHOblig:
        return ComparerValeursAbsence(A.HOblig.Valeur(), B.HOblig.Valeur());
    case ColA::ColAbsenceElevePromotion:
    case ColA::ColAbsenceEleveCourrier:
    case ColA::ColAbsenceEleveSms:
    case ColA::ColAbsenceEleveJustif:
        // CleTri belongs to the current sort column only, so for another text column the rows
        // count as equal instead of being compared on the wrong key.
        return AColonne == ColTri() ? ComparerClesTri(A.CleTri, B.CleTri) : 0;
    default:
        return 0;
    }
}

int32_t TAffichageListeAbsenceEleve::CompareChaineFixe(const T& A, const T& B) const
{
    // Last name decides, then first name, then birth date, so two students with the same full name
    // are still told apart when their birth dates differ.
    if (const int32_t c = ComparerClesTri(A.CleNomEtudiant, B.CleNomEtudiant); c != 0)
        return c;
    if (const int32_t c = ComparerClesTri(A.ClePrenomEtudiant, B.ClePrenomEtudiant); c != 0)
        return c;
    return ComparerValeursAbsence(A.DateNaissance.Valeur(), B.DateNaissance.Valeur());
}

int32_t TAffichageListeAbsenceEleve::CompareIndexTri(const T& A, const T& B) const
{
    // While editing, the ranks frozen when it began come first.
    if (EnEdition() && (A.FRangFige != 0 || B.FRangFige != 0))
        return TMere::CompareIndexTri(A, B);
    // Also reached during an edit when both frozen ranks are 0.
    return CompareOrdreAffichage(A, B);
}

int32_t TAffichageListeAbsenceEleve::CompareOrdreAffichage(const T& A, const T& B) const
{
    // The qualified call reaches the inherited comparison; an unqualified one would come back here
    // through the override and never end.
    auto selonColonne = [this](const T& X, const T& Y) { return TMere::CompareIndexTri(X, Y); };
    if (!FAffichageParCumul)
        return selonColonne(A, B);
    // The heading of rubric 0 and its rows come last.
    if (const int32_t r = CompareRubriqueZeroEnDernier(A, B); r != 0)
        return r;
    if (A.FNiveauCumul == B.FNiveauCumul)
        return selonColonne(A, B);
    return A.FNiveauCumul == NiveauEnteteRubrique && B.FNiveauCumul == NiveauLigneDeRubrique ? -1 : 1;
}

int32_t TAffichageListeAbsenceEleve::GetRangPourParseur(const QString& AChaine)
{
    // The typed text is put in a blank row, which is then compared with the lines like any other
    // row. A name needs its key as well as its text, because only the key is compared.
    T masque;
    switch (ColTri()) {
    case ColA::ColAbsenceEleveEtudiant:
        masque.NomEtudiant = AChaine;
        masque.CleNomEtudiant = CleTriTexte(AChaine);
        break;
    case ColA::ColAbsenceEleveDateEtHeure:
        masque.DateEtHeure = AChaine;
        break;
    case ColA::ColAbsenceEleveHCours:
        masque.StrHCours = AChaine;
        break;
    case ColA::ColAbsenceEleveHOblig:
        masque.StrHOblig = AChaine;
        break;
    // Casting away const is allowed because masque is a local, non-const row. TexteDeTriAbsence
    // returns a field for each of these four columns, never null.
    case ColA::ColAbsenceElevePromotion:
    case ColA::ColAbsenceEleveCourrier:
    case ColA::ColAbsenceEleveSms:
    case ColA::ColAbsenceEleveJustif:
        *const_cast<QString*>(TexteDeTriAbsence(masque, ColTri())) = AChaine;
        masque.CleTri = CleTriTexte(AChaine);
        break;
    default:
        return -1;
    }
    // Ranks start at 1 and the scan stops at the first match. In a plain list sorted by name as
    // Bernard, Durand, Martin, typing D passes Bernard and returns 2.
    for (uint32_t rang = 1; rang <= NombreArticlesVisibles(); ++rang)
        if (const TArticle<T>* a = GetArticleDeRang(rang); a && CompareOrdreAffichage(a->Contenu, masque) >= 0)
            return int32_t(rang);
    return -1;
}

// ---- Names and texts

bool TAffichageListeAbsenceEleve::ColonneDeNom(const QString& ANom, TypeColonneAbsenceEleve& AColonne) const
{
    return TColonneAbsenceEleveHelper::TrouverColonne(ANom, AColonne);
}

bool TAffichageListeAbsenceEleve::ColonneDeMessage(const QString& ANomColonne, TypeMediaMessage& AMedia) const
{
    // A column that is neither of the two gives false, and the inherited hint methods then offer
    // no hint.
    return MediaDeColonne(ANomColonne, TColonneAbsenceEleveHelper::NomColonne(ColA::ColAbsenceEleveCourrier),
                          TColonneAbsenceEleveHelper::NomColonne(ColA::ColAbsenceEleveSms), AMedia);
}

QString TAffichageListeAbsenceEleve::TexteColonne(const T& ALigne, TypeColonneAbsenceEleve AColonne) const
{
    // Returns stored text and computes nothing, so a column stays blank until
    // CalculerValeurColonne has filled it. A new column needs a case in both.
    switch (AColonne) {
    case ColA::ColAbsenceEleveEtudiant:
        return ALigne.Etudiant;
    case ColA::ColAbsenceElevePromotion:
        return ALigne.Promotion;
    case ColA::ColAbsenceEleveDateEtHeure:
        return ALigne.DateEtHeure;
    case ColA::ColAbsenceEleveHCours:
        return ALigne.StrHCours;
    case ColA::ColAbsenceEleveHOblig:
        return ALigne.StrHOblig;
    case ColA::ColAbsenceEleveCourrier:
        return ALigne.ChaineLettres;
    case ColA::ColAbsenceEleveSms:
        return ALigne.ChaineSMS;
    case ColA::ColAbsenceEleveJustif:
        return ALigne.Justif;
    default:
        return {};
    }
}

} // namespace orv
