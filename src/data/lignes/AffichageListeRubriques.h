#pragma once
// The shape shared by the lists whose rows may be grouped under the sub-families of one family
// (cursus, modules): TAffichageListeRubriques<T, C> is a TAffichageLignes<T, C> that, when
// grouping is on, files each element under one heading row per sub-family it belongs to (the
// heading of rubric 0, "no sub-family", holding the others and listed last), keeps the headings'
// child counts, removes a heading with its last element, rewrites a heading whose sub-family was
// renamed, restores the selection under the heading each row was selected under, and confines a
// typed search to the heading of the selection.
//
// The row record T starts with TypeLigneAffichage and adds:
//   uint32_t FNombreFils;       // heading: its element rows
//   uint32_t FArticleCumulRub;  // element row under a heading: the article of its heading row
//   QString Rubriques;          // heading: its title
//   QByteArray CleRubrique;     // the collation key of the heading's title (heading and element rows)
//
//   class TAffichageListeCursus : public TAffichageListeRubriques<TypeAffichageListeCursus, TypeColonneCursus> { ... };
//   liste.InitialiserRubriques(famille, true, false);
//   liste.MettreAJourLignes({cursus});
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace orv {

template <class T, class C>
class TAffichageListeRubriques : public TAffichageLignes<T, C>
{
    using TMere = TAffichageLignes<T, C>;

public:
    // The sort column, the visible columns and the size of the column enumeration; the second
    // sort column of the shared shape is the enumeration's value 0 (no column).
    TAffichageListeRubriques(C AColTri, const TEnsembleColonnesLignes& AColonnesVisibles, int32_t ANombreColonnes)
        : TMere(AColTri, C{}, AColonnesVisibles, ANombreColonnes)
    {
        IndexTriSansDeploiement =
            this->CreerIndex(false, [this](const T& A, const T& B) { return CompareIndexTri(A, B); });
        IndexNiveauRubriqueEtElement = this->CreerIndex(false, [](const T& A, const T& B) {
            if (A.FNiveauCumul != B.FNiveauCumul)
                return A.FNiveauCumul < B.FNiveauCumul ? -1 : 1;
            if (A.FNumeroRubrique != B.FNumeroRubrique)
                return A.FNumeroRubrique < B.FNumeroRubrique ? -1 : 1;
            return A.Numero == B.Numero ? 0 : (A.Numero < B.Numero ? -1 : 1);
        });
        // A column newly shown gets its value in every row at once.
        this->CalculerNouvellesColonnesPartout();
    }

    // Whether the user's settings hold the rubric as unfolded; none: every heading unfolded.
    std::function<bool(uint32_t)> RubriqueEstDeployee;

    // Every row, folded or not, in the display order.
    TIndexTable<T>* IndexTriSansDeploiement = nullptr;
    // By level, rubric, then element: a heading (level 1, its rubric, 0) or one element's row
    // under one heading.
    TIndexTable<T>* IndexNiveauRubriqueEtElement = nullptr;

    bool AffichageParCumul() const { return FAffichageParCumul; }
    uint32_t NumeroFamillePourCumul() const { return FNumeroFamillePourCumul; }

    // All rows again: the elements of the extraction (and the others with AAvecNonExtrait),
    // grouped under the sub-families of AFamille when AAfficherParCumul.
    void InitialiserRubriques(uint32_t AFamille, bool AAfficherParCumul, bool AAvecNonExtrait)
    {
        FNumeroFamillePourCumul = AFamille;
        FAffichageParCumul = AAfficherParCumul;
        FNumerosDonnes.reset();
        TMere::Initialiser(AAvecNonExtrait);
    }
    // The same for these elements only (a printout's list); the non-extracted flag stays.
    void InitialiserRubriques(const std::vector<uint32_t>& ANumeros, uint32_t AFamille, bool AAfficherParCumul)
    {
        FNumeroFamillePourCumul = AFamille;
        FAffichageParCumul = AAfficherParCumul;
        FNumerosDonnes = ANumeros;
        TMere::Initialiser(this->AvecNonExtrait());
        FNumerosDonnes.reset();
    }

    // The elements of these numbers changed (created, modified, deleted): their rows follow the
    // base, and the selection stays on the rows (heading, element) it was on.
    void MettreAJourLignes(const std::vector<uint32_t>& ANumeros)
    {
        const std::vector<std::pair<uint32_t, uint32_t>> paires = PairesSelectionnees();
        const std::vector<uint32_t> elements = this->GetNumerosSelectionnes();
        TMere::MettreAJourLignes(ANumeros);
        SetSelectionSelonPaires(paires, elements, true);
    }

    // ---- Rubrics ----

    // The heading row of the rubric; none when it has none.
    TArticle<T>* ArticleRubrique(uint32_t ARubrique) { return TrouverLigne(NiveauEnteteRubrique, ARubrique, 0); }
    // The row of the element under the rubric's heading (or its plain row for rubric 0 without
    // grouping); none when it has none.
    TArticle<T>* ArticleDeRubrique(uint32_t ARubrique, uint32_t ANumero)
    {
        if (TArticle<T>* a = TrouverLigne(NiveauLigneDeRubrique, ARubrique, ANumero))
            return a;
        return ARubrique == 0 ? TrouverLigne(NiveauLigneSimple, 0, ANumero) : nullptr;
    }
    // Folds or unfolds the rubric, reaching only its heading and its rows (by index): the rows
    // hidden leave the selection; recorded in the user's unfolded rubrics.
    void PloyerOuDeployerLaRubriqueNumero(uint32_t ARubrique, bool AEstDeploye)
    {
        if (TArticle<T>* entete = ArticleRubrique(ARubrique); entete && entete->Contenu.FRubriqueDeployee != AEstDeploye) {
            T e = entete->Contenu;
            e.FRubriqueDeployee = AEstDeploye;
            this->ModifierArticle(entete, e);
        }
        for (uint32_t n : NumerosLignesDeRubrique(ARubrique)) {
            T ligne;
            if (!this->TryGet(n, ligne) || (ligne.FVisible == AEstDeploye && ligne.FRubriqueDeployee == AEstDeploye))
                continue;
            ligne.FVisible = AEstDeploye;
            ligne.FRubriqueDeployee = AEstDeploye;
            if (!AEstDeploye)
                this->Selection().Enlever(this->GetArticle(n));
            this->ModifierArticle(n, ligne);
        }
        if (this->RubriquesDeployees)
            this->RubriquesDeployees->DefinirDeployee(ARubrique, AEstDeploye);
    }

    // The heading goes, and its rubric leaves the user's unfolded ones.
    void SupprimerRubrique(TArticle<T>* ARubrique)
    {
        if (!ARubrique || ARubrique->Contenu.FNiveauCumul != NiveauEnteteRubrique)
            return;
        if (this->RubriquesDeployees)
            this->RubriquesDeployees->DefinirDeployee(ARubrique->Contenu.FNumeroRubrique, false);
        this->DetruireArticle(ARubrique);
    }

    // ---- Selection ----

    // The element's row of smallest rank among the shown rows, or among every row.
    TArticle<T>* PremierArticleDeNumero(uint32_t ANumero, bool AVisibleSeulement)
    {
        if (AVisibleSeulement)
            return this->GetArticleDeRang(this->RangDuNumero(ANumero));
        TArticle<T>* meilleur = nullptr;
        uint32_t rangMeilleur = 0;
        for (TArticle<T>* a : this->ArticlesDuNumero(ANumero))
            if (const uint32_t r = IndexTriSansDeploiement->RangArticle(a);
                r != 0 && (rangMeilleur == 0 || r < rangMeilleur)) {
                meilleur = a;
                rangMeilleur = r;
            }
        return meilleur;
    }
    // The rows a family selection names (each element under its heading), then each element of
    // ANumeros that none of them stands for by its first row shown, or else its first row. With
    // ADeployerSiBesoin, the folded headings of the selected rows unfold (and are recorded).
    template <class S>
    void SetSelectionSelonRelationFamille(S* ASelectionFamilles, const std::vector<uint32_t>& ANumeros,
                                          bool ADeployerSiBesoin)
    {
        this->SelectionnerSelonFamille(
            ASelectionFamilles, ANumeros,
            [this](uint32_t ARubrique, uint32_t AElement) { return ArticleDeRubrique(ARubrique, AElement); },
            [](const T& ALigne) { return ALigne.Numero; },
            [this](uint32_t ANumero, bool AVisible) { return PremierArticleDeNumero(ANumero, AVisible); });
        if (ADeployerSiBesoin)
            for (uint32_t rubrique :
                 this->RubriquesPlieesDeLaSelection([this](uint32_t R) { return ArticleRubrique(R); }))
                this->PloyerOuDeployerLaRubriqueNumero(rubrique, true);
    }
    // Files each selected row under its rubric in the family selection (emptied first).
    template <class S>
    void RenseignerSelectionFamille(S& ASelectionParFamille) const
    {
        this->RenseignerSelectionFamilleDesLignes(ASelectionParFamille);
    }

    // ---- Search ----

    // Type-ahead on the sort column, within the level and heading of the first selected row
    // (with no selection: the rows of rubric 0, or the plain rows): the rank of the first row
    // not below the typed text there, else the last row there (0 when that heading shows no
    // row); -1 when the sort column cannot be searched.
    int32_t GetRangPourParseur(const QString& AChaine)
    {
        T masque;
        if (!this->MasqueRecherche(AChaine, this->ColTri1(), masque))
            return -1;
        masque.Numero = 0;
        masque.FRangFige = 0;
        masque.FNiveauCumul = FAffichageParCumul ? NiveauLigneDeRubrique : NiveauLigneSimple;
        masque.FNumeroRubrique = 0;
        masque.CleRubrique = QByteArray();
        if (const std::vector<uint32_t> rangs = this->GetSelection(); !rangs.empty())
            if (const TArticle<T>* premier = this->GetArticleDeRang(rangs.front())) {
                masque.FNiveauCumul = premier->Contenu.FNiveauCumul;
                masque.FNumeroRubrique = premier->Contenu.FNumeroRubrique;
                masque.CleRubrique = premier->Contenu.CleRubrique;
            }
        const auto memeRubrique = [&masque](const TArticle<T>* A) {
            return A && A->Contenu.FNiveauCumul == masque.FNiveauCumul
                   && A->Contenu.FNumeroRubrique == masque.FNumeroRubrique;
        };
        const uint32_t nombre = this->NombreArticlesVisibles();
        if (!this->EnEdition() && this->IndexTri->Enabled()) {
            const uint32_t rang = this->IndexTri->RangDuContenu(masque);
            if (rang >= 1 && rang <= nombre && memeRubrique(this->GetArticleDeRang(rang)))
                return int32_t(rang);
        } else {
            // The frozen order of an edit: the first row there not below the text.
            for (uint32_t r = 1; r <= nombre; ++r)
                if (const TArticle<T>* a = this->GetArticleDeRang(r);
                    memeRubrique(a) && this->CompareIndexTriSelonColonne(a->Contenu, masque, this->ColTri1()) >= 0)
                    return int32_t(r);
        }
        for (uint32_t r = nombre; r >= 1; --r)
            if (memeRubrique(this->GetArticleDeRang(r)))
                return int32_t(r);
        return 0;
    }

    // ---- Order ----

    // In edit mode the frozen ranks; with grouping, the headings by title (rubric 0 last, two
    // sub-families of one title kept apart by their numbers), each heading before its rows;
    // then the sort column and the list's fixed chain.
    int32_t CompareIndexTri(const T& A, const T& B) const override
    {
        if (const int32_t c = this->CompareRangsFiges(A, B); c != 0)
            return c;
        if (FAffichageParCumul) {
            if (A.FNumeroRubrique != B.FNumeroRubrique) {
                if (const int32_t c = TMere::CompareRubriqueZeroEnDernier(A, B); c != 0)
                    return c;
                return A.FNumeroRubrique < B.FNumeroRubrique ? -1 : 1;
            }
            if (A.FNiveauCumul != B.FNiveauCumul)
                return A.FNiveauCumul == NiveauEnteteRubrique ? -1 : (B.FNiveauCumul == NiveauEnteteRubrique ? 1 : 0);
        }
        return TMere::CompareIndexTri(A, B);
    }

protected:
    // The sub-families of the grouping family that hold the element (empty: none).
    virtual std::vector<uint32_t> RubriquesDeElement(uint32_t ANumero) = 0;
    // The title of a heading: the sub-family's name, or the text of the rows of no sub-family.
    virtual QString TitreRubrique(uint32_t ARubrique) = 0;

    // Element rows under headings when grouping is on, plain rows otherwise.
    void RemplirLignes() override
    {
        std::vector<uint32_t> numeros;
        if (FNumerosDonnes) {
            numeros = *FNumerosDonnes;
            this->DefinirNombreExtraitEtNonExtrait(uint32_t(numeros.size()));
        } else {
            numeros = this->NumerosArticlesMetier(true);
            const std::vector<uint32_t> autres = this->NumerosArticlesMetier(false);
            this->DefinirNombreExtraitEtNonExtrait(uint32_t(numeros.size() + autres.size()));
            if (this->AvecNonExtrait())
                numeros.insert(numeros.end(), autres.begin(), autres.end());
        }
        uint32_t nonFaits = 0;
        for (uint32_t n : numeros) {
            if (this->Interrompu())
                break;
            if (FAffichageParCumul)
                AjouterElementSousRubriques(n, false);
            else if (!this->AjouterLigne(n))
                ++nonFaits;
        }
        this->DefinirNombreExtraitEtNonExtrait(this->NombreExtraitEtNonExtrait() - nonFaits);
    }

    void MettreAJourLignesNumero(uint32_t ANumero) override
    {
        std::vector<uint32_t> anciennes;
        for (const TArticle<T>* a : this->ArticlesDuNumero(ANumero))
            anciennes.push_back(a->FNumero);
        if (!this->ArticleQualifie(ANumero)) {
            for (uint32_t n : anciennes)
                SupprimerLigneElement(n);
            return;
        }
        if (FAffichageParCumul) {
            const std::vector<uint32_t> rubriques = AjouterElementSousRubriques(ANumero, true);
            for (uint32_t n : anciennes)
                if (const TArticle<T>* a = this->GetArticle(n);
                    a && std::find(rubriques.begin(), rubriques.end(), a->Contenu.FNumeroRubrique) == rubriques.end())
                    SupprimerLigneElement(n);
            return;
        }
        if (!anciennes.empty())
            TMere::MettreAJourLignesNumero(ANumero);
        else
            this->AjouterLigne(ANumero);
    }

private:
    TArticle<T>* TrouverLigne(uint8_t ANiveau, uint32_t ARubrique, uint32_t ANumero)
    {
        T masque;
        masque.FNiveauCumul = ANiveau;
        masque.FNumeroRubrique = ARubrique;
        masque.Numero = ANumero;
        return IndexNiveauRubriqueEtElement->TrouverArticle(masque);
    }

    // The heading of the rubric, made when missing. An existing one takes the sub-family's new
    // name (its rows then compute again), and, in an update, a folded one computes again too;
    // the folded heading of rubric 0 then unfolds.
    TArticle<T>* TrouverOuCreerRubrique(uint32_t ARubrique, bool AMiseAJour)
    {
        const QString titre = TitreRubrique(ARubrique);
        TArticle<T>* entete = ArticleRubrique(ARubrique);
        if (!entete) {
            T ligne;
            ligne.FNiveauCumul = NiveauEnteteRubrique;
            ligne.FNumeroRubrique = ARubrique;
            ligne.Numero = 0;
            ligne.FNombreFils = 0;
            ligne.EstCalcule = false;
            ligne.FRubriqueDeployee = !RubriqueEstDeployee || RubriqueEstDeployee(ARubrique);
            ligne.FVisible = true;
            ligne.Rubriques = titre;
            ligne.CleRubrique = CleTriTexte(titre);
            return this->CreerArticle(ligne);
        }
        const bool nomChange = ARubrique != 0 && entete->Contenu.Rubriques != titre;
        const bool plieeEnMiseAJour = AMiseAJour && !entete->Contenu.FRubriqueDeployee;
        if (!nomChange && !plieeEnMiseAJour)
            return entete;
        T ligne = entete->Contenu;
        ligne.EstCalcule = false;
        ligne.Rubriques = titre;
        ligne.CleRubrique = CleTriTexte(titre);
        this->ModifierArticle(entete, ligne);
        if (nomChange)
            for (uint32_t n : NumerosLignesDeRubrique(ARubrique)) {
                T fils;
                if (this->TryGet(n, fils)) {
                    fils.EstCalcule = false;
                    fils.CleRubrique = ligne.CleRubrique;
                    this->ModifierArticle(n, fils);
                }
            }
        if (ARubrique == 0 && plieeEnMiseAJour)
            this->PloyerOuDeployerLaRubriqueNumero(0, true);
        return ArticleRubrique(ARubrique);
    }

    // Every element row under the rubric's heading.
    std::vector<uint32_t> NumerosLignesDeRubrique(uint32_t ARubrique)
    {
        std::vector<uint32_t> r;
        T masque;
        masque.FNiveauCumul = NiveauLigneDeRubrique;
        masque.FNumeroRubrique = ARubrique;
        masque.Numero = 0;
        for (uint32_t rang = IndexNiveauRubriqueEtElement->RangDuContenu(masque);
             rang >= 1 && rang <= IndexNiveauRubriqueEtElement->Count(); ++rang) {
            const TArticle<T>* a = IndexNiveauRubriqueEtElement->ArticleDuRang(rang);
            if (a->Contenu.FNiveauCumul != NiveauLigneDeRubrique || a->Contenu.FNumeroRubrique != ARubrique)
                break;
            r.push_back(a->FNumero);
        }
        return r;
    }

    // The element under each of its rubrics (rubric 0 when none): its rows made or read again.
    // Answers the rubrics.
    std::vector<uint32_t> AjouterElementSousRubriques(uint32_t ANumero, bool AMiseAJour)
    {
        std::vector<uint32_t> rubriques = RubriquesDeElement(ANumero);
        if (rubriques.empty())
            rubriques.push_back(0);
        for (uint32_t rubrique : rubriques) {
            TArticle<T>* entete = TrouverOuCreerRubrique(rubrique, AMiseAJour);
            if (!entete)
                continue;
            const uint32_t numeroEntete = entete->FNumero;
            const bool deployee = entete->Contenu.FRubriqueDeployee;
            const QByteArray cle = entete->Contenu.CleRubrique;
            T ligne;
            if (!this->PreparerLigne(ANumero, ligne))
                continue;
            ligne.FNiveauCumul = NiveauLigneDeRubrique;
            ligne.FNumeroRubrique = rubrique;
            ligne.FArticleCumulRub = numeroEntete;
            ligne.FRubriqueDeployee = deployee;
            ligne.FVisible = deployee;
            ligne.CleRubrique = cle;
            if (TArticle<T>* existante = TrouverLigne(NiveauLigneDeRubrique, rubrique, ANumero)) {
                ligne.FRangFige = existante->Contenu.FRangFige;
                this->ModifierArticle(existante, ligne);
                continue;
            }
            if (this->CreerArticle(ligne)) {
                T e;
                if (this->TryGet(numeroEntete, e)) {
                    ++e.FNombreFils;
                    this->ModifierArticle(numeroEntete, e);
                }
            }
        }
        return rubriques;
    }

    // Deletes an element row; its heading loses a child and goes with its last one.
    void SupprimerLigneElement(uint32_t ANumeroLigne)
    {
        T ligne;
        if (!this->TryGet(ANumeroLigne, ligne))
            return;
        this->DetruireArticle(ANumeroLigne);
        if (ligne.FNiveauCumul != NiveauLigneDeRubrique)
            return;
        TArticle<T>* entete = ArticleRubrique(ligne.FNumeroRubrique);
        if (!entete)
            return;
        if (entete->Contenu.FNombreFils <= 1) {
            SupprimerRubrique(entete);
            return;
        }
        T e = entete->Contenu;
        --e.FNombreFils;
        this->ModifierArticle(entete, e);
    }

    // The (rubric, element) pairs of the selected rows.
    std::vector<std::pair<uint32_t, uint32_t>> PairesSelectionnees() const
    {
        std::vector<std::pair<uint32_t, uint32_t>> paires;
        for (uint32_t n : this->Selection().Numeros())
            if (const TArticle<T>* a = this->GetArticle(n); a && a->Contenu.Numero != 0)
                paires.emplace_back(a->Contenu.FNumeroRubrique, a->Contenu.Numero);
        return paires;
    }

    // A family selection held as pairs, for the restoration after an update.
    struct TSelectionParPaires
    {
        std::map<uint32_t, std::vector<uint32_t>> Rubriques;
        bool EstVide() const { return Rubriques.empty(); }
        std::vector<uint32_t> GetListeRubriques() const
        {
            std::vector<uint32_t> r;
            for (const auto& [rubrique, elements] : Rubriques)
                r.push_back(rubrique);
            return r;
        }
        const std::vector<uint32_t>& GetArticlesSelectionnesDeRubrique(uint32_t ARubrique)
        {
            return Rubriques[ARubrique];
        }
    };
    void SetSelectionSelonPaires(const std::vector<std::pair<uint32_t, uint32_t>>& APaires,
                                 const std::vector<uint32_t>& AElements, bool ADeployerSiBesoin)
    {
        TSelectionParPaires s;
        for (const auto& [rubrique, element] : APaires)
            s.Rubriques[rubrique].push_back(element);
        SetSelectionSelonRelationFamille(&s, AElements, ADeployerSiBesoin);
    }

    bool FAffichageParCumul = false;
    uint32_t FNumeroFamillePourCumul = 0;
    // The elements of the printout's Initialiser, while it runs.
    std::optional<std::vector<uint32_t>> FNumerosDonnes;
};

} // namespace orv
