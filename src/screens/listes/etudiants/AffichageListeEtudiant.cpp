#include "screens/listes/etudiants/AffichageListeEtudiant.h"

#include "business/familles/SelectionFamille.h"
#include "data/lignes/CleTriTexte.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

using Col = TypeColonneEleve;
using TLigneEtudiant = TypeAffichageListeEtudiant;

template <class N>
int32_t ComparerValeursEtudiant(N A, N B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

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
    IndexTriSansDeploiement = CreerIndex(false, [](const T& A, const T& B) {
        return ComparerValeursEtudiant(A.FNumeroLigne, B.FNumeroLigne);
    });
    IndexNiveauRubriqueEtEtudiant = CreerIndex(false, [](const T& A, const T& B) {
        if (A.FNiveauCumul != B.FNiveauCumul)
            return ComparerValeursEtudiant(A.FNiveauCumul, B.FNiveauCumul);
        if (A.FNumeroRubrique != B.FNumeroRubrique)
            return ComparerValeursEtudiant(A.FNumeroRubrique, B.FNumeroRubrique);
        return ComparerValeursEtudiant(A.Numero, B.Numero);
    });
    RubriquesDeployees = &AMonde;
}

// ---- Filling

void TAffichageListeEtudiant::Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                          bool AAfficherParCumul, bool AAvecNonExtrait)
{
    FRangFamilleCourante = ARangFamilleCourante;
    FAfficherSurTteLAnnee = false;
    const bool vider = AAfficherParCumul || AAfficherParCumul != FAffichageParCumul;
    FAffichageParCumul = AAfficherParCumul;
    FIdentFamillePourCumul = AIdentFamillePourCumul;
    FNumeroFamillePourCumul = FMonde.NumeroFamilleDIdent(AIdentFamillePourCumul);
    std::vector<uint32_t> eleves = FMonde.ElevesSelonExtraction(true);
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
    const bool vider = AAfficherParCumul != FAffichageParCumul
                       || TriesSansDoublonsEtudiants(ARessourcesSelectionnees)
                              != TriesSansDoublonsEtudiants(FRessourcesSelectionnees);
    FRessourcesSelectionnees = ARessourcesSelectionnees;
    FDateChoisie = ADateChoisie;
    FIdentFamillePourCumul = AIdentFamillePourCumul;
    FNumeroFamillePourCumul = FMonde.NumeroFamilleDIdent(AIdentFamillePourCumul);
    FAffichageParCumul = AAfficherParCumul;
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
    InitialiserPourEtudiantsDePromo(FRessourcesSelectionnees, FAfficherSurTteLAnnee, ADate, FIdentFamillePourCumul,
                                    FRangFamilleCourante, FAffichageParCumul);
}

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

void TAffichageListeEtudiant::Remplir(bool AVider, const std::vector<uint32_t>& AEleves)
{
    FReconstructionEleves.Executer([this, AVider, AEleves] {
        if (AVider)
            Clear();
        else {
            // The rows of students no longer chosen go (numbers first: a removal may take a
            // heading with it).
            const std::vector<uint32_t> gardes = TriesSansDoublonsEtudiants(AEleves);
            std::vector<uint32_t> partants;
            for (uint32_t n : IndexTriSansDeploiement->NumerosArticles()) {
                const TArticle<T>* a = GetArticle(n);
                if (a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique
                    && !std::binary_search(gardes.begin(), gardes.end(), a->Contenu.Numero))
                    partants.push_back(n);
            }
            for (auto it = partants.rbegin(); it != partants.rend(); ++it)
                SupprimerLigne(GetArticle(*it));
        }
        MettreAJourLignes(AEleves, true);
    });
}

void TAffichageListeEtudiant::MettreAJourLignes(const std::vector<uint32_t>& ANumeros, bool AComplet)
{
    if (ANumeros.empty())
        return;
    FReconstructionEleves.Executer([this, ANumeros, AComplet] {
        const std::vector<uint32_t> eleves = GetEtudiantsSelectionnes();
        IPtr<ISelectionFamille> selection = CreerSelectionFamille();
        RenseignerSelectionFamille(*selection);
        Selection().Vider();
        FRepere = FairePossede<TRepereLignes>();
        for (uint32_t n : NumerosArticles())
            Reperer(GetArticle(n));
        // The selection, the visibility and the numbers come back whatever happens.
        auto restaurer = [&] {
            FRepere.reset();
            SetSelectionSelonRelationFamille(selection.get(), eleves, true);
            MettreAJourVisibilite();
            NumeroterLignes();
        };
        try {
            if (AComplet && FAffichageParCumul)
                InitialiserPourAffichageAvecCumul(ANumeros, false);
            else
                for (uint32_t s : ANumeros) {
                    const std::vector<uint32_t> lignes = LignesDEtudiant(s);
                    TypeEleve eleve;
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

bool TAffichageListeEtudiant::EstAffichable(uint32_t AEleve, TypeEleve& AEleveLu) const
{
    return FMonde.Eleve(AEleve, AEleveLu) && (AEleveLu.EstExtrait || FAvecNonExtraitEleves)
           && AEleveLu.EstVisualisable;
}

std::vector<uint32_t> TAffichageListeEtudiant::RubriquesDEleve(uint32_t AEleve) const
{
    std::vector<uint32_t> rubriques = FMonde.SousFamillesDEleve(FNumeroFamillePourCumul, AEleve);
    if (rubriques.empty())
        rubriques.push_back(0);
    return rubriques;
}

// ---- Rows

TDateTime TAffichageListeEtudiant::DateReference() const
{
    return FSurAffichageEtudiantsDePromo && !FAfficherSurTteLAnnee ? FDateChoisie : FMonde.DateDuJour();
}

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
    for (uint32_t s : ANumeros) {
        TypeEleve eleve;
        if (!EstAffichable(s, eleve))
            continue;
        for (uint32_t r : RubriquesDEleve(s))
            AjouterLignesCumulNiveau2(s, AjouterLignesCumulNiveau1(r, ASurModification), r);
    }
}

TArticle<TypeAffichageListeEtudiant>* TAffichageListeEtudiant::AjouterLignesCumulNiveau1(uint32_t ARubrique,
                                                                                           bool ASurModification)
{
    if (TArticle<T>* entete = GetArticleDeNiveauNumeroRubriqueEtEtudiant(NiveauEnteteRubrique, ARubrique, 0)) {
        const QString nom = ARubrique != 0 ? FMonde.NomSousFamille(ARubrique) : QString();
        const bool nomChange = ARubrique != 0 && nom != entete->Contenu.Rubriques;
        if (!(ASurModification && !entete->Contenu.FRubriqueDeployee) && !nomChange)
            return entete;
        T copie = entete->Contenu;
        copie.EstCalcule = false;
        if (ARubrique != 0) {
            copie.Rubriques = nom;
            copie.CleRubrique = CleTriTexte(nom);
        } else {
            copie.FRubriqueDeployee = true;
            FMonde.DefinirDeployee(0, true);
        }
        const uint32_t numero = entete->FNumero;
        ModifierArticle(numero, copie);
        if (nomChange)
            MettreAJourEtudiantsDeLaRubriquePourAffichage(ARubrique, copie.CleRubrique);
        return GetArticle(numero);
    }
    T entete;
    entete.Numero = 0;
    entete.FNiveauCumul = NiveauEnteteRubrique;
    entete.FNumeroRubrique = ARubrique;
    entete.FVisible = true;
    entete.FRubriqueDeployee = FMonde.RubriqueDeployee(ARubrique);
    entete.Rubriques = FMonde.NomSousFamille(ARubrique);
    if (entete.Rubriques.isEmpty())
        entete.Rubriques = Txt_(u"SupConstSans_rubrique2");
    entete.NomComplet = entete.Rubriques;
    entete.CleRubrique = CleTriTexte(entete.Rubriques);
    return CreerLigne(entete);
}

void TAffichageListeEtudiant::AjouterLignesCumulNiveau2(uint32_t AEleve, TArticle<T>* AEntete, uint32_t ARubrique)
{
    if (!AEntete)
        return;
    const uint32_t numeroEntete = AEntete->FNumero;
    if (TArticle<T>* existante = GetArticleDeNiveauNumeroRubriqueEtEtudiant(NiveauLigneDeRubrique, ARubrique, AEleve)) {
        T copie = existante->Contenu;
        TypeEleve eleve;
        const bool existe = FMonde.Eleve(AEleve, eleve);
        MajDesValeursDeTri(copie, existe ? &eleve : nullptr);
        ModifierArticle(existante->FNumero, copie);
        return;
    }
    T ligne;
    InitialiserLigneEtudiant(AEleve, ligne);
    ligne.FNiveauCumul = NiveauLigneDeRubrique;
    ligne.FNumeroRubrique = ARubrique;
    ligne.FArticleCumulRub = numeroEntete;
    ligne.FRubriqueDeployee = FMonde.RubriqueDeployee(ARubrique);
    ligne.CleRubrique = AEntete->Contenu.CleRubrique;
    CreerLigne(ligne);
    if (const TArticle<T>* entete = GetArticle(numeroEntete)) {
        T copie = entete->Contenu;
        ++copie.FNombreFils;
        ModifierArticle(numeroEntete, copie);
    }
}

void TAffichageListeEtudiant::MettreAJourEtudiantsDeLaRubriquePourAffichage(uint32_t ARubrique,
                                                                              const QByteArray& ACleRubrique)
{
    for (uint32_t n : GetArticlesDeNiveau2EtNumeroRubrique(ARubrique)) {
        T copie;
        if (!TryGet(n, copie))
            continue;
        copie.EstCalcule = false;
        copie.CleRubrique = ACleRubrique;
        ModifierArticle(n, copie);
    }
}

void TAffichageListeEtudiant::SupprimerLigne(const TArticle<T>* AArticle)
{
    if (!AArticle)
        return;
    const uint32_t numeroEntete = AArticle->Contenu.FArticleCumulRub;
    const uint32_t rubrique = AArticle->Contenu.FNumeroRubrique;
    DetruireLigne(AArticle);
    const TArticle<T>* entete = numeroEntete != 0 ? GetArticle(numeroEntete) : nullptr;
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

TArticle<TypeAffichageListeEtudiant>* TAffichageListeEtudiant::CreerLigne(const T& ALigne)
{
    TArticle<T>* a = CreerArticle(ALigne);
    Reperer(a);
    return a;
}

void TAffichageListeEtudiant::DetruireLigne(const TArticle<T>* AArticle)
{
    if (!AArticle)
        return;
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
        ligne.FNumeroLigne = a->Contenu.FNumeroLigne;
        ligne.FVisible = a->Contenu.FVisible;
        ModifierArticle(n, ligne);
    }
}

// ---- Lookups

TArticle<TypeAffichageListeEtudiant>* TAffichageListeEtudiant::GetArticleDeNiveauNumeroRubriqueEtEtudiant(
    uint8_t ANiveau, uint32_t ARubrique, uint32_t AEleve)
{
    if (FRepere && (ANiveau == NiveauEnteteRubrique || ANiveau == NiveauLigneDeRubrique)) {
        const auto& repere = ANiveau == NiveauEnteteRubrique ? FRepere->Entetes : FRepere->LignesDeRubrique;
        const auto it = repere.find(ANiveau == NiveauEnteteRubrique ? uint64_t(ARubrique) : CleRepere(ARubrique, AEleve));
        return it == repere.end() ? nullptr : GetArticle(it->second);
    }
    T masque;
    masque.FNiveauCumul = ANiveau;
    masque.FNumeroRubrique = ARubrique;
    masque.Numero = AEleve;
    return IndexNiveauRubriqueEtEtudiant->TrouverArticle(masque);
}

std::vector<uint32_t> TAffichageListeEtudiant::GetArticlesDeNiveau2EtNumeroRubrique(uint32_t ARubrique)
{
    std::vector<uint32_t> r;
    T masque;
    masque.FNiveauCumul = NiveauLigneDeRubrique;
    masque.FNumeroRubrique = ARubrique;
    masque.Numero = 0;
    for (uint32_t rang = std::max<uint32_t>(1, IndexNiveauRubriqueEtEtudiant->RangDuContenu(masque));
         rang <= IndexNiveauRubriqueEtEtudiant->Count(); ++rang) {
        const TArticle<T>* a = IndexNiveauRubriqueEtEtudiant->ArticleDuRang(rang);
        if (!a || a->Contenu.FNiveauCumul != NiveauLigneDeRubrique || a->Contenu.FNumeroRubrique != ARubrique)
            break;
        r.push_back(a->FNumero);
    }
    return r;
}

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
    return ComparerValeursEtudiant(A.FNumeroLigne, B.FNumeroLigne);
}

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
    if (!FAffichageParCumul)
        return selonColonnes(A, B);
    // The heading of rubric 0 and its rows come last.
    if (const int32_t r = CompareRubriqueZeroEnDernier(A, B); r != 0)
        return r;
    if (A.FNiveauCumul == B.FNiveauCumul)
        return selonColonnes(A, B);
    return A.FNiveauCumul == NiveauEnteteRubrique && B.FNiveauCumul == NiveauLigneDeRubrique ? -1 : 1;
}

void TAffichageListeEtudiant::NumeroterLignes()
{
    if (FEnEdition)
        return;
    // Every row, folded ones included, is checked: a row made or changed under a folded heading
    // must be in its place when the heading opens.
    const std::vector<uint32_t> actuel = IndexTriSansDeploiement->NumerosArticles();
    bool perime = false;
    for (size_t i = 0; i < actuel.size() && !perime; ++i) {
        const TArticle<T>* a = GetArticle(actuel[i]);
        if (a->Contenu.FNumeroLigne == 0)
            perime = true;
        else if (i + 1 < actuel.size() && CompareOrdreAffichage(a->Contenu, GetArticle(actuel[i + 1])->Contenu) > 0)
            perime = true;
    }
    if (!perime)
        return;
    const std::vector<uint32_t> ordre =
        TrierNumeros(NumerosArticles(), [this](const T& A, const T& B) { return CompareOrdreAffichage(A, B); });
    IndexTri->SetEnabled(false);
    IndexTriSansDeploiement->SetEnabled(false);
    for (size_t i = 0; i < ordre.size(); ++i) {
        const TArticle<T>* a = GetArticle(ordre[i]);
        if (a->Contenu.FNumeroLigne == int32_t(i + 1))
            continue;
        T copie = a->Contenu;
        copie.FNumeroLigne = int32_t(i + 1);
        ModifierArticle(ordre[i], copie);
    }
    IndexTriSansDeploiement->SetEnabled(true);
    IndexTri->SetEnabled(true);
}

void TAffichageListeEtudiant::SetColTri1(TypeColonneEleve AColonne)
{
    TMere::SetColTri1(AColonne);
    NumeroterLignes();
}

void TAffichageListeEtudiant::SetColTri2(TypeColonneEleve AColonne)
{
    TMere::SetColTri2(AColonne);
    NumeroterLignes();
}

// ---- Visibility, folding, edit mode

void TAffichageListeEtudiant::MettreAJourVisibilite()
{
    for (uint32_t n : NumerosArticles()) {
        const TArticle<T>* a = GetArticle(n);
        bool visible = true;
        if (a->Contenu.FNiveauCumul == NiveauLigneDeRubrique) {
            const TArticle<T>* entete = GetArticle(a->Contenu.FArticleCumulRub);
            visible = entete && entete->Contenu.FNiveauCumul == NiveauEnteteRubrique
                      && entete->Contenu.FNumeroRubrique == a->Contenu.FNumeroRubrique
                      && entete->Contenu.FRubriqueDeployee;
        }
        if (visible != a->Contenu.FVisible) {
            T copie = a->Contenu;
            copie.FVisible = visible;
            ModifierArticle(n, copie);
        }
    }
}

void TAffichageListeEtudiant::PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool AEstDeploye)
{
    const TArticle<T>* entete = GetArticleDeNiveauNumeroRubriqueEtEtudiant(NiveauEnteteRubrique, ANumero, 0);
    if (!entete)
        return;
    T copie = entete->Contenu;
    copie.FRubriqueDeployee = AEstDeploye;
    ModifierArticle(entete->FNumero, copie);
    MettreAJourVisibilite();
    FMonde.DefinirDeployee(ANumero, AEstDeploye);
    if (!AEstDeploye)
        EnleverLignesInvisiblesDeLaSelection();
}

void TAffichageListeEtudiant::DeployerToutesLesRubriques(bool ASauverDsParamUtil)
{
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
    const std::vector<uint32_t> numeros = Selection().Numeros();
    for (auto it = numeros.rbegin(); it != numeros.rend(); ++it) {
        const TArticle<T>* a = GetArticle(*it);
        if (a && !a->Contenu.FVisible)
            Selection().EnleverNumero(*it);
    }
}

void TAffichageListeEtudiant::SetModeEdition(bool AEnEdition)
{
    FEnEdition = AEnEdition;
}

// ---- Counting and selection

uint32_t TAffichageListeEtudiant::NombreEtudiantsVisibles() const
{
    std::set<uint32_t> eleves;
    for (uint32_t n : NumerosArticles()) {
        const TArticle<T>* a = GetArticle(n);
        if (a->Contenu.FNiveauCumul != NiveauEnteteRubrique && a->Contenu.Numero != 0)
            eleves.insert(a->Contenu.Numero);
    }
    return uint32_t(eleves.size());
}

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
    for (uint32_t rubrique : RubriquesPlieesDeLaSelection(entete)) {
        const TArticle<T>* e = entete(rubrique);
        T copie = e->Contenu;
        copie.FRubriqueDeployee = true;
        ModifierArticle(e->FNumero, copie);
        FMonde.DefinirDeployee(copie.FNumeroRubrique, true);
        deploye = true;
    }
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
