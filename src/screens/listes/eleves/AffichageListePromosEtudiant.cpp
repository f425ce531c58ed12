/*
 * Holds the rows of the promotions, TDs and options offered for the selected students, either flat
 * (level 0) or as rows (level 2) under rubric headings (level 1). Initialiser builds them from the
 * source, promotions before parts, and each part carries a copy of its promotion's sort keys in
 * ClesPromo. The folding and ticking methods change the rows, spread the copied keys and then sort
 * again, in that order. Reading goes by rank through FIndexTri, which leaves out folded rows, and
 * the display texts are computed when a row is first asked for in full. GetEtatCoches and
 * RestaurerEtatCoches carry the user's marks across a rebuild.
 */
#include "screens/listes/eleves/AffichageListePromosEtudiant.h"

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Locale.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/eleves/SourcePromosEtudiant.h"

#include <algorithm>

namespace orv {

namespace {


bool EstLignePromo(const TypeAffichageListePromosEtudiant& ALigne)
{
    return ALigne.GenreRessource == TypeGenreRessource::Classe;
}

int32_t SignePromos(int32_t AValeur)
{
    return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0);
}

// Compares instead of subtracting: the difference of two unsigned numbers would wrap, so that 1 -
// 2 would come out large and positive.
template <class N>
int32_t ComparerNombresPromos(N A, N B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// Coche first, then Mixte, then Decoche.
int32_t RangCochePromo(TypeEtatCochePromoEtudiant AEtat)
{
    switch (AEtat) {
    case TypeEtatCochePromoEtudiant::Coche: return 0;
    case TypeEtatCochePromoEtudiant::Mixte: return 1;
    case TypeEtatCochePromoEtudiant::Decoche: return 2;
    }
    // Reached only by a value outside the enumeration, which then sorts with the unticked rows.
    return 2;
}

// The row's own keys (a TD's or option's within its promotion).
TypeClesPromoEtudiant ClesPromoDeLigne(const TypeAffichageListePromosEtudiant& ALigne)
{
    // This is a copy, not a link: when a promotion's tick or folding changes, it has to be taken
    // again and passed on to the parts by PropagerClesPromo.
    TypeClesPromoEtudiant c;
    c.Existe = true;
    c.NumeroClasse = ALigne.NumeroClasse;
    c.Deployee = ALigne.PromotionEstDeployee;
    c.EtatCoche = ALigne.EtatCoche;
    c.EffectifTri = ALigne.EffectifTri;
    c.NomPromo = ALigne.NomPromo;
    c.CodePromo = ALigne.CodePromo;
    return c;
}

// The key of the rows of one resource at one level and heading.
TypeAffichageListePromosEtudiant CleNiveauRubriquePromo(uint32_t ANiveau, uint32_t ARubrique, uint32_t ARessource)
{
    // Only the three fields read by the index's comparison are filled. Headings are stored with
    // resource 0, so (1, rubric, 0) finds a heading and (2, rubric, resource) a row under it.
    TypeAffichageListePromosEtudiant cle;
    cle.NiveauCumul = ANiveau;
    cle.NumeroRubrique = ARubrique;
    cle.NumeroRessource = ARessource;
    return cle;
}

void InsererRubriquesPromo(std::set<uint32_t>& AEnsemble, const std::vector<uint32_t>& ANumeros)
{
    AEnsemble.insert(ANumeros.begin(), ANumeros.end());
}

} // namespace

TAffichageListePromosEtudiant::TAffichageListePromosEtudiant(ISourcePromosEtudiant& ASource,
                                                             std::vector<uint32_t> AEtudiantsSelectionnes,
                                                             TypeLimitesPromosEtudiant ALimites)
    : FSource(ASource), FEtudiantsSelectionnes(std::move(AEtudiantsSelectionnes)), FLimites(ALimites),
      FColTri(QString::fromUtf16(KColCocheVerte))
{
    // The comparison reads the sort column and the display mode from the object each time, so
    // changing either makes the existing order stale until Retrier runs.
    const auto comparer = [this](const T& A, const T& B) { return ComparerAffichage(A, B); };
    // Ranks on screen come from this partial index, which holds just the rows EstAffichable
    // accepts.
    FIndexTri = CreerIndexPartiel(false, comparer, [this](const T& ALigne) { return EstAffichable(ALigne); });
    FIndexTriSansDeploiement = CreerIndex(false, comparer);
    // Serves to find a row by its key, not to show it; it takes in folded rows too.
    FIndexNiveauRubriqueEtPromotion = CreerIndex(false, [](const T& A, const T& B) {
        if (const int32_t c = ComparerNombresPromos(A.NiveauCumul, B.NiveauCumul))
            return c;
        if (const int32_t c = ComparerNombresPromos(A.NumeroRubrique, B.NumeroRubrique))
            return c;
        return ComparerNombresPromos(A.NumeroRessource, B.NumeroRessource);
    });
}

TAffichageListePromosEtudiant::~TAffichageListePromosEtudiant() = default;

// ---- Order and filter ----

int32_t TAffichageListePromosEtudiant::ComparerSelonColonne(const TypeClesPromoEtudiant& A,
                                                           const TypeClesPromoEtudiant& B) const
{
    // Under the rubrics of a family the rows of a heading share its title: they go by name.
    if (FNumeroFamillePourCumul == 0) {
        // Stays 0 for a column not named here or for equal values; name, code and number then
        // decide.
        int32_t c = 0;
        if (FColTri == QLatin1String("ColCocheVerte"))
            c = ComparerNombresPromos(RangCochePromo(A.EtatCoche), RangCochePromo(B.EtatCoche));
        else if (FColTri == QLatin1String("ColPromotion"))
            c = SignePromos(CompareTextFr(A.NomPromo, B.NomPromo));
        else if (FColTri == QLatin1String("ColNbEtudiant"))
            c = ComparerNombresPromos(A.EffectifTri, B.EffectifTri);
        if (c != 0)
            return c;
    }
    if (const int32_t c = SignePromos(CompareTextFr(A.NomPromo, B.NomPromo)))
        return c;
    if (const int32_t c = SignePromos(CompareTextFr(A.CodePromo, B.CodePromo)))
        return c;
    // Two promotions of equal keys stay apart, so that their TD never mix.
    return ComparerNombresPromos(A.NumeroClasse, B.NumeroClasse);
}

int32_t TAffichageListePromosEtudiant::ComparerPromotionsTDOptions(const T& A, const T& B) const
{
    const bool promoA = EstLignePromo(A), promoB = EstLignePromo(B);
    const auto promotions = [this](const T& X, const T& Y) {
        // A row whose keys were never filled compares as equal here, for lack of a promotion to
        // place it by.
        return X.ClesPromo.Existe && Y.ClesPromo.Existe ? ComparerSelonColonne(X.ClesPromo, Y.ClesPromo) : 0;
    };
    if (promoA && promoB)
        return ComparerSelonColonne(A.ClesPromo, B.ClesPromo);
    // One row is a promotion and the other a part. A promotion comes just before its own parts;
    // otherwise it is compared with the part's promotion, and sens turns the result round when A
    // is the part. For A a TD of 6B and B the promotion 6A, sorted by name, the keys give -1, sens
    // is -1 and the result 1 puts A after B.
    if (promoA != promoB) {
        const T& promo = promoA ? A : B;
        const T& partie = promoA ? B : A;
        const int32_t sens = promoA ? 1 : -1;
        if (partie.NumeroClasse == promo.NumeroRessource)
            return -sens;
        return sens * promotions(promo, partie);
    }
    // Parts of different promotions follow the order of their promotions, which keeps each part in
    // its promotion's block.
    if (A.NumeroClasse != B.NumeroClasse)
        return promotions(A, B);
    // Within one promotion the TDs come before the options.
    if (A.GenreRessource != B.GenreRessource)
        return A.GenreRessource == TypeGenreRessource::TD ? -1 : 1;
    // TDs are grouped by partition before their own keys count; two partitions of the same name
    // stay apart by number.
    if (A.GenreRessource == TypeGenreRessource::TD && A.NumeroPartition != B.NumeroPartition) {
        if (const int32_t c = SignePromos(CompareTextFr(A.NomPartition, B.NomPartition)))
            return c;
        return ComparerNombresPromos(A.NumeroPartition, B.NumeroPartition);
    }
    // Here the rows' own tick, headcount and name are compared, not those copied from the
    // promotion.
    return ComparerSelonColonne(ClesPromoDeLigne(A), ClesPromoDeLigne(B));
}

int32_t TAffichageListePromosEtudiant::ComparerAffichage(const T& A, const T& B) const
{
    // Rubrics are compared before all else, by the title stored in each row. A row must therefore
    // hold the same title as its heading, or it would sort away from it.
    if (FAffichageParCumulRubriques) {
        if (A.NumeroRubrique != B.NumeroRubrique) {
            // The heading without rubric comes last; two rubrics of one title stay apart.
            if (A.NumeroRubrique == 0 || B.NumeroRubrique == 0)
                return A.NumeroRubrique == 0 ? 1 : -1;
            if (const int32_t c = SignePromos(CompareTextFr(A.Rubriques, B.Rubriques)))
                return c;
            return ComparerNombresPromos(A.NumeroRubrique, B.NumeroRubrique);
        }
        // Under one rubric the heading (level 1) stands above its rows (level 2).
        if (A.NiveauCumul != B.NiveauCumul)
            return A.NiveauCumul == 1 ? -1 : 1;
        if (A.NiveauCumul == 1)
            return 0;
    }
    return ComparerPromotionsTDOptions(A, B);
}

// A heading always shows. A row under a rubric needs that rubric unfolded, and a part needs its
// promotion unfolded as well; a part without promotion keys is not hidden by the second test.
bool TAffichageListePromosEtudiant::EstAffichable(const T& ALigne) const
{
    if (ALigne.NiveauCumul == 1)
        return true;
    if (ALigne.NiveauCumul == 2 && !ALigne.RubriqueDeployee)
        return false;
    if (!EstLignePromo(ALigne) && ALigne.ClesPromo.Existe)
        return ALigne.ClesPromo.Deployee;
    return true;
}

// ---- Building ----

TypeEtatCochePromoEtudiant TAffichageListePromosEtudiant::EtatCocheDe(uint32_t ARessource)
{
    // The stronger test goes first: if all the students are there, at least one normally is too,
    // and Coche would be lost to Mixte.
    if (FSource.TousPresents(FEtudiantsSelectionnes, ARessource, FDateChoisie))
        return TypeEtatCochePromoEtudiant::Coche;
    if (FSource.AuMoinsUnPresent(FEtudiantsSelectionnes, ARessource, FDateChoisie))
        return TypeEtatCochePromoEtudiant::Mixte;
    return TypeEtatCochePromoEtudiant::Decoche;
}

bool TAffichageListePromosEtudiant::RemplirArticleRessource(uint32_t ARessource, bool ADeploye, T& ALigne)
{
    TypeRessourcePromoEtudiant r;
    if (!FSource.Ressource(ARessource, r))
        return false;
    // Level 0 is the flat display; AjouterRessourceDansRubrique overwrites it, with the rubric
    // fields, after this call.
    ALigne.NiveauCumul = 0;
    ALigne.NumeroRessource = ARessource;
    // A promotion counts as its own class, so a promotion and its parts share one NumeroClasse.
    ALigne.NumeroClasse = r.Genre == TypeGenreRessource::Classe ? ARessource : r.NumeroClasse;
    ALigne.NumeroRelationRessources = r.NumeroRelation;
    ALigne.EstExtrait = r.NumeroRelation != 0 && r.EstExtrait;
    ALigne.GenreRessource = r.Genre;
    ALigne.NomPromo = r.Nom;
    ALigne.CodePromo = r.Code;
    ALigne.EtatChangement = TypeEtatChangementAffectation::ECA_Aucun;
    ALigne.RubriqueDeployee = true;
    if (r.Genre != TypeGenreRessource::Classe) {
        ALigne.NumeroPartition = r.NumeroPartition;
        ALigne.NomPartition = r.NomPartition.isEmpty() ? Txt_(u"SupConstOptions1") : r.NomPartition;
    }
    ALigne.PromotionEstDeployee = ADeploye;
    // The starting tick is kept beside the current one: a difference between the two is what marks
    // a change made by the user.
    ALigne.EtatCocheDepart = EtatCocheDe(ARessource);
    ALigne.EtatCoche = ALigne.EtatCocheDepart;
    // The headcount is asked from the source only when it is the sort key. With another column the
    // 0 does no harm, as the comparison does not read it.
    ALigne.EffectifTri = FColTri == QLatin1String("ColNbEtudiant") ? FSource.EffectifSemainesAffichees(ARessource) : 0;
    ALigne.EstCalcule = false;
    return true;
}

void TAffichageListePromosEtudiant::AjouterArticleRessource(uint32_t ARessource)
{
    TypeRessourcePromoEtudiant r;
    if (!FSource.Ressource(ARessource, r))
        return;
    const bool promo = r.Genre == TypeGenreRessource::Classe;
    // A promotion shows its parts when one of them holds one of the students today.
    const bool deploye = promo && FSource.UnePartieAffectee(FEtudiantsSelectionnes, ARessource, Date());
    // A resource without a name gets no row.
    T ligne;
    if (!RemplirArticleRessource(ARessource, deploye, ligne) || ligne.NomPromo.isEmpty())
        return;
    if (promo) {
        ligne.ClesPromo = ClesPromoDeLigne(ligne);
    } else if (const TArticle<T>* p = FIndexNiveauRubriqueEtPromotion->TrouverArticle(CleNiveauRubriquePromo(0, 0, ligne.NumeroClasse))) {
        // The promotion's row must already exist to be found here, which is why Initialiser adds
        // all promotions before any part.
        ligne.ClesPromo = p->Contenu.ClesPromo;
    }
    CreerArticle(ligne);
}

TArticle<TypeAffichageListePromosEtudiant>* TAffichageListePromosEtudiant::LigneDeRessourceSousRubrique(uint32_t ARessource, uint32_t ARubrique)
{
    return FIndexNiveauRubriqueEtPromotion->TrouverArticle(CleNiveauRubriquePromo(2, ARubrique, ARessource));
}

TArticle<TypeAffichageListePromosEtudiant>* TAffichageListePromosEtudiant::DonnerArticleRubrique(uint32_t ARubrique)
{
    const QString nom = ARubrique != 0 ? FSource.NomRubrique(ARubrique) : QString();
    // Rubric 0, or one whose name is empty, takes the translated title for rows without rubric.
    const QString titre = nom.isEmpty() ? Txt_(u"SupConstSans_rubrique2") : nom;
    if (TArticle<T>* existant = FIndexNiveauRubriqueEtPromotion->TrouverArticle(CleNiveauRubriquePromo(1, ARubrique, 0))) {
        // A rubric renamed since its heading was made has to be changed in the heading and in all
        // its rows, because the sort compares the stored titles.
        if (existant->Contenu.Rubriques != titre) {
            T entete = existant->Contenu;
            entete.Rubriques = titre;
            const uint32_t numero = ModifierArticle(existant, entete);
            // The rows under it take the new title and compute their texts again.
            for (auto it = Numeros(); it.Suivant();) {
                T l;
                if (TryGet(it.Courant(), l) && l.NiveauCumul == 2 && l.NumeroRubrique == ARubrique) {
                    l.Rubriques = titre;
                    l.EstCalcule = false;
                    ModifierArticle(it.Courant(), l);
                }
            }
            // Looked up again by the number the change returned, rather than through the pointer
            // held before it.
            return GetArticle(numero);
        }
        return existant;
    }
    T entete = CleNiveauRubriquePromo(1, ARubrique, 0);
    entete.RubriqueDeployee = FSource.RubriqueDeployee(ARubrique);
    entete.EstExtrait = true;
    entete.Rubriques = titre;
    return CreerArticle(entete);
}

TArticle<TypeAffichageListePromosEtudiant>* TAffichageListePromosEtudiant::AjouterRessourceDansRubrique(uint32_t ARessource, uint32_t ARubrique,
                                                                         TArticle<T>* ARubriqueLigne)
{
    if (!ARubriqueLigne)
        return nullptr;
    TypeRessourcePromoEtudiant r;
    if (!FSource.Ressource(ARessource, r))
        return nullptr;
    // A TD or option stands under its promotion's row of the same heading, made first.
    TArticle<T>* promo = nullptr;
    // The call goes one step up, from the part to its promotion, and stops there since a promotion
    // skips it. The row it returns supplies the keys copied below.
    if (r.Genre != TypeGenreRessource::Classe)
        promo = AjouterRessourceDansRubrique(r.NumeroClasse, ARubrique, ARubriqueLigne);
    // A promotion comes back here once for itself and again for each of its parts; its row is then
    // refreshed instead of doubled. The refresh leaves the tick as it is and has the texts
    // computed again.
    if (TArticle<T>* existant = LigneDeRessourceSousRubrique(ARessource, ARubrique)) {
        T l = existant->Contenu;
        l.EstCalcule = false;
        l.NumeroRelationFamille = FSource.RelationFamille(ARubrique, ARessource);
        if (promo)
            l.ClesPromo = promo->Contenu.ClesPromo;
        return GetArticle(ModifierArticle(existant, l));
    }
    T ligne;
    // Under rubrics the folding comes from the state kept in the base, not from the students'
    // parts as in the flat display.
    if (!RemplirArticleRessource(ARessource, FSource.PromotionDeployeeDansBase(r.Genre == TypeGenreRessource::Classe ? ARessource : r.NumeroClasse), ligne))
        return nullptr;
    const T& entete = ARubriqueLigne->Contenu;
    ligne.NiveauCumul = 2;
    ligne.NumeroRubrique = ARubrique;
    ligne.Rubriques = entete.Rubriques;
    ligne.RubriqueDeployee = entete.RubriqueDeployee;
    // Rubric 0 has no relation with a family, hence the 0.
    ligne.NumeroRelationFamille = ARubrique != 0 ? FSource.RelationFamille(ARubrique, ARessource) : 0;
    if (r.Genre == TypeGenreRessource::Classe)
        ligne.ClesPromo = ClesPromoDeLigne(ligne);
    else if (promo)
        ligne.ClesPromo = promo->Contenu.ClesPromo;
    return CreerArticle(ligne);
}

void TAffichageListePromosEtudiant::AjouterRessourcesParRubriques(const std::vector<uint32_t>& ARessources)
{
    const uint32_t famille = FNumeroFamillePourCumul;
    for (const uint32_t n : ARessources) {
        TypeRessourcePromoEtudiant r;
        if (!FSource.RessourceVisible(n) || !FSource.Ressource(n, r))
            continue;
        // A set, so that a rubric reached both by the promotion and by its parts gives one row,
        // not two.
        std::set<uint32_t> rubriques;
        InsererRubriquesPromo(rubriques, FSource.RubriquesDeRessource(famille, n));
        // A part without rubric of its own takes those of its promotion.
        if (rubriques.empty() && r.Genre != TypeGenreRessource::Classe)
            InsererRubriquesPromo(rubriques, FSource.RubriquesDeRessource(famille, r.NumeroClasse));
        // Done before the parts' rubrics are added: a promotion without rubric whose visible TD is
        // under rubric 5 gets {0, 5} and stands under both headings.
        if (rubriques.empty())
            rubriques.insert(0);
        // A promotion stands under every rubric of its shown TD and options too.
        if (r.Genre == TypeGenreRessource::Classe)
            for (const uint32_t partie : FSource.TDsOptionsDePromotion(n))
                if (FSource.RessourceVisible(partie))
                    InsererRubriquesPromo(rubriques, FSource.RubriquesDeRessource(famille, partie));
        for (const uint32_t rubrique : rubriques)
            AjouterRessourceDansRubrique(n, rubrique, DonnerArticleRubrique(rubrique));
    }
}

void TAffichageListePromosEtudiant::Initialiser(bool AAvecNonExtrait, const QString& AColTri, uint32_t ANoFamilleCumul,
                                                TDateTime ADateChoisie, bool AConserverSelection)
{
    // Marks and unfolded rows must be read before Clear, which empties the rows they come from.
    TypeEtatCochesPromos marques;
    if (AConserverSelection)
        marques = GetEtatCoches();
    std::set<uint32_t> promosDeployees, rubriquesDeployees;
    for (auto it = Numeros(); it.Suivant();) {
        T l;
        if (!TryGet(it.Courant(), l))
            continue;
        // Headings are remembered by rubric and promotions by resource, because the row numbers do
        // not outlive the rebuild.
        if (l.NiveauCumul == 1 && l.RubriqueDeployee)
            rubriquesDeployees.insert(l.NumeroRubrique);
        else if (l.NiveauCumul != 1 && EstLignePromo(l) && l.PromotionEstDeployee)
            promosDeployees.insert(l.NumeroRessource);
    }

    Clear();
    // The selection is held as a row number, which means nothing once the rows are cleared.
    FArticleSelectionne = 0;
    FDateChoisie = ADateChoisie.PartieDate();
    FAvecNonExtrait = AAvecNonExtrait;
    FColTri = AColTri;
    FNumeroFamillePourCumul = ANoFamilleCumul;
    // Without an existing family the display falls back to the flat one. The number is then put
    // back to 0, since ComparerSelonColonne ignores the sort column as long as it is not 0.
    FAffichageParCumulRubriques = ANoFamilleCumul != 0 && FSource.FamilleDePromotionsExiste(ANoFamilleCumul);
    if (!FAffichageParCumulRubriques)
        FNumeroFamillePourCumul = 0;
    FNiveauActuel = FAffichageParCumulRubriques ? 2 : 0;

    // The first list holds the extracted promotions; the others follow on request, and the final
    // sort decides the order shown.
    std::vector<uint32_t> promos = FSource.Promotions(true);
    if (FAvecNonExtrait) {
        const std::vector<uint32_t> autres = FSource.Promotions(false);
        promos.insert(promos.end(), autres.begin(), autres.end());
    }
    std::vector<uint32_t> parties;
    for (const uint32_t p : promos) {
        const std::vector<uint32_t> siennes = FSource.TDsOptionsDePromotion(p);
        parties.insert(parties.end(), siennes.begin(), siennes.end());
    }
    if (FAffichageParCumulRubriques) {
        AjouterRessourcesParRubriques(promos);
        AjouterRessourcesParRubriques(parties);
    } else {
        for (const uint32_t p : promos)
            AjouterArticleRessource(p);
        for (const uint32_t p : parties)
            AjouterArticleRessource(p);
    }
    // Marks are put back once all rows exist, as a mark is written to every row of its resource.
    if (AConserverSelection)
        RestaurerEtatCoches(marques);
    // Only unfolding is replayed: a row that was folded before takes the state its construction
    // gave it.
    for (const uint32_t r : rubriquesDeployees)
        PloyerOuDeployerLaRubriqueNumero(r, true);
    for (const uint32_t p : promosDeployees)
        PloyerOuDeployerRessourceNumero(p, true);
    Retrier();
}

// ---- Rows of a resource ----

void TAffichageListePromosEtudiant::ModifierLignesDeRessource(uint32_t ARessource, const std::function<bool(T&)>& AModifier)
{
    // A resource can have several rows, one for each rubric it stands under, so all rows are
    // searched. AModifier answers false to leave a row as it was, and nothing is stored then.
    for (auto it = Numeros(); it.Suivant();) {
        T l;
        if (TryGet(it.Courant(), l) && l.NiveauCumul != 1 && l.NumeroRessource == ARessource && AModifier(l)) {
            // The promotion's own keys are renewed here, but not the copies in its parts: a caller
            // that changes a tick or the folding must call PropagerClesPromo next.
            if (EstLignePromo(l))
                l.ClesPromo = ClesPromoDeLigne(l);
            ModifierArticle(it.Courant(), l);
        }
    }
}

void TAffichageListePromosEtudiant::PropagerClesPromo(uint32_t APromotion)
{
    for (auto it = Numeros(); it.Suivant();) {
        T l;
        if (!TryGet(it.Courant(), l) || l.NiveauCumul == 1 || EstLignePromo(l) || l.NumeroClasse != APromotion)
            continue;
        // The promotion is looked up at the same level and rubric, so a part takes the keys of the
        // row it stands under. Without such a row it keeps the keys it has.
        const TArticle<T>* promo =
            FIndexNiveauRubriqueEtPromotion->TrouverArticle(CleNiveauRubriquePromo(l.NiveauCumul, l.NumeroRubrique, APromotion));
        if (!promo)
            continue;
        l.ClesPromo = promo->Contenu.ClesPromo;
        ModifierArticle(it.Courant(), l);
    }
}

void TAffichageListePromosEtudiant::PloyerOuDeployerRessourceNumero(uint32_t ANumeroClasse, bool ADeployer)
{
    ModifierLignesDeRessource(ANumeroClasse, [ADeployer](T& ALigne) {
        ALigne.PromotionEstDeployee = ADeployer;
        return true;
    });
    // Must come between the change and the sort: the filter reads the folding of a part in the
    // copied keys.
    PropagerClesPromo(ANumeroClasse);
    Retrier();
}

void TAffichageListePromosEtudiant::PloyerOuDeployerLaRubriqueNumero(uint32_t ANumero, bool ADeployer)
{
    for (auto it = Numeros(); it.Suivant();) {
        T l;
        // Level 0 rows have no heading. The heading and its rows are changed together, since the
        // filter tests the flag on each row.
        if (TryGet(it.Courant(), l) && l.NiveauCumul != 0 && l.NumeroRubrique == ANumero) {
            l.RubriqueDeployee = ADeployer;
            ModifierArticle(it.Courant(), l);
        }
    }
    Retrier();
}

void TAffichageListePromosEtudiant::CocherOuDecocherLaPromoNumero(uint32_t ANumero)
{
    // A row with a change marked at the date keeps its tick.
    ModifierLignesDeRessource(ANumero, [](T& ALigne) {
        if (ALigne.EtatChangement != TypeEtatChangementAffectation::ECA_Aucun)
            return false;
        // A mixed row becomes ticked at the first click; Decoche follows at the second, and Mixte
        // does not come back this way.
        ALigne.EtatCoche = ALigne.EtatCoche == TypeEtatCochePromoEtudiant::Coche ? TypeEtatCochePromoEtudiant::Decoche : TypeEtatCochePromoEtudiant::Coche;
        return true;
    });
    // For a TD or option this finds no row to change, as parts refer to their promotion's number.
    PropagerClesPromo(ANumero);
    Retrier();
}

void TAffichageListePromosEtudiant::EditerEntreeouSortie(uint32_t ANumero, const TChoixChangement& AChoisirChangement)
{
    // A mixed row without a change asks once for every row of the resource.
    bool demande = false, choisi = false, entrer = true;
    ModifierLignesDeRessource(ANumero, [&](T& ALigne) {
        // A tick already changed for the whole year excludes a dated entry or exit on the same
        // row.
        if (ALigne.EtatCoche != ALigne.EtatCocheDepart)
            return false;
        switch (ALigne.EtatCoche) {
        case TypeEtatCochePromoEtudiant::Coche:
            // A ticked row can only be left: the first call marks an exit, the next one removes
            // it. An unticked row does the same with an entry.
            ALigne.EtatChangement = ALigne.EtatChangement == TypeEtatChangementAffectation::ECA_Aucun ? TypeEtatChangementAffectation::ECA_Sortie : TypeEtatChangementAffectation::ECA_Aucun;
            return true;
        case TypeEtatCochePromoEtudiant::Decoche:
            ALigne.EtatChangement = ALigne.EtatChangement == TypeEtatChangementAffectation::ECA_Aucun ? TypeEtatChangementAffectation::ECA_Entree : TypeEtatChangementAffectation::ECA_Aucun;
            return true;
        case TypeEtatCochePromoEtudiant::Mixte:
            if (ALigne.EtatChangement != TypeEtatChangementAffectation::ECA_Aucun) {
                ALigne.EtatChangement = TypeEtatChangementAffectation::ECA_Aucun;
                return true;
            }
            if (!demande) {
                demande = true;
                // Without a callback, or when the user gives up, choisi stays false and the mixed
                // rows are left alone. No sort follows this method because no comparison reads
                // EtatChangement.
                choisi = AChoisirChangement && AChoisirChangement(FDateChoisie, entrer);
            }
            if (!choisi)
                return false;
            ALigne.EtatChangement = entrer ? TypeEtatChangementAffectation::ECA_Entree : TypeEtatChangementAffectation::ECA_Sortie;
            return true;
        }
        return false;
    });
}

TypeEtatCochesPromos TAffichageListePromosEtudiant::GetEtatCoches()
{
    TypeEtatCochesPromos etat;
    for (auto it = Numeros(); it.Suivant();) {
        T l;
        if (!TryGet(it.Courant(), l) || l.NiveauCumul == 1)
            continue;
        // An unchanged tick yields a dated entry, a dated exit or nothing; a changed one counts
        // for the whole year. From Mixte, a row now ticked goes to the additions and a row now
        // unticked to the removals. The sets keep one number for a resource shown under several
        // rubrics.
        if (l.EtatCoche == l.EtatCocheDepart) {
            if (l.EtatChangement == TypeEtatChangementAffectation::ECA_Entree)
                etat.PromosEntree.insert(l.NumeroRessource);
            else if (l.EtatChangement == TypeEtatChangementAffectation::ECA_Sortie)
                etat.PromosSortie.insert(l.NumeroRessource);
        } else if (l.EtatCoche == TypeEtatCochePromoEtudiant::Coche) {
            etat.PromosAAjouterSurAnnee.insert(l.NumeroRessource);
        } else {
            etat.PromosASupprimerSurAnnee.insert(l.NumeroRessource);
        }
    }
    return etat;
}

void TAffichageListePromosEtudiant::RestaurerEtatCoches(const TypeEtatCochesPromos& AEtat)
{
    // Collects every resource marked, so that the keys are spread once each after all four sets
    // are applied.
    std::set<uint32_t> promos;
    const auto marquer = [&](const std::set<uint32_t>& ARessources, const std::function<void(T&)>& AMarque) {
        for (const uint32_t r : ARessources) {
            ModifierLignesDeRessource(r, [&AMarque](T& ALigne) {
                AMarque(ALigne);
                return true;
            });
            promos.insert(r);
        }
    };
    // The starting tick is left as rebuilt. If it has meanwhile become Coche too, the row no
    // longer counts as changed in GetEtatCoches. Numbers without a row are passed over.
    marquer(AEtat.PromosAAjouterSurAnnee, [](T& L) { L.EtatCoche = TypeEtatCochePromoEtudiant::Coche; });
    marquer(AEtat.PromosASupprimerSurAnnee, [](T& L) { L.EtatCoche = TypeEtatCochePromoEtudiant::Decoche; });
    marquer(AEtat.PromosEntree, [](T& L) { L.EtatChangement = TypeEtatChangementAffectation::ECA_Entree; });
    marquer(AEtat.PromosSortie, [](T& L) { L.EtatChangement = TypeEtatChangementAffectation::ECA_Sortie; });
    for (const uint32_t p : promos)
        PropagerClesPromo(p);
    Retrier();
}

// ---- Reading ----

void TAffichageListePromosEtudiant::MettreAJourLignes(const std::vector<uint32_t>& ANumeros)
{
    if (ANumeros.empty())
        return;
    // Above the limit the sort runs inside the waiting display, if one was given; otherwise it
    // runs directly.
    if (ANumeros.size() > FLimites.NombrePourPatience && AvecPatience)
        AvecPatience([this] { Retrier(); });
    else
        Retrier();
}

void TAffichageListePromosEtudiant::Retrier()
{
    // Both indexes share one comparison, so they are recomputed together to keep the same order.
    FIndexTri->Recalculer();
    FIndexTriSansDeploiement->Recalculer();
}

uint32_t TAffichageListePromosEtudiant::NombreArticlesAffiches()
{
    return FIndexTri->Count();
}

void TAffichageListePromosEtudiant::CalculerAffichageArticle(T& ALigne)
{
    TypeRessourcePromoEtudiant r;
    if (ALigne.NiveauCumul != 1 && FSource.Ressource(ALigne.NumeroRessource, r)) {
        if (EstLignePromo(ALigne))
            ALigne.AfficherTriangleDeploiement = r.AvecParties;
        else
            ALigne.CouleurPartie = r.NumeroPartition != 0 ? r.CouleurPartie : 0;
        ALigne.EffectifCalcule = FSource.Effectif(ALigne.NumeroRessource, FDateChoisie);
        ALigne.StrEffectifCalcule = QString::number(ALigne.EffectifCalcule);
        // Entry and exit dates belong to one student and stay empty when several are selected.
        if (FEtudiantsSelectionnes.size() == 1) {
            ALigne.StrDateEntree = FSource.DateEntree(FEtudiantsSelectionnes.front(), ALigne.NumeroRessource, FDateChoisie);
            ALigne.StrDateSortie = FSource.DateSortie(FEtudiantsSelectionnes.front(), ALigne.NumeroRessource, FDateChoisie);
        }
    }
    // Set even for a heading or a resource that cannot be read, so that the work is not tried
    // again at each reading.
    ALigne.EstCalcule = true;
}

bool TAffichageListePromosEtudiant::GetElementDeRang(uint32_t ARang, bool ACompleterAffichage, T& ALigne)
{
    TArticle<T>* a = FIndexTri->ArticleDuRang(ARang);
    if (!a)
        return false;
    // The texts are stored in the row, so later readings reuse them until EstCalcule is put back
    // to false.
    if (ACompleterAffichage && !a->Contenu.EstCalcule) {
        T l = a->Contenu;
        CalculerAffichageArticle(l);
        // The texts are no sort key: the row keeps its place.
        a = GetArticle(ModifierArticle(a, l));
        if (!a)
            return false;
    }
    ALigne = a->Contenu;
    return true;
}

uint32_t TAffichageListePromosEtudiant::NumeroDuRang(uint32_t ARang)
{
    const TArticle<T>* a = FIndexTri->ArticleDuRang(ARang);
    // 0 means no row at that rank, but also a heading, which is stored with resource 0.
    return a ? a->Contenu.NumeroRessource : 0;
}

QString TAffichageListePromosEtudiant::GetHint(const QString& ANomColonne, const T& ALigne) const
{
    if (ALigne.NiveauCumul == 1)
        return {};
    if (ANomColonne == QLatin1String("ColPromotion"))
        return ALigne.NomPromo;
    if (ANomColonne == QLatin1String("ColEntree"))
        return ALigne.StrDateEntree;
    if (ANomColonne == QLatin1String("ColSortie"))
        return ALigne.StrDateSortie;
    if (ANomColonne == QLatin1String("ColNbEtudiant"))
        return ALigne.StrEffectifCalcule;
    return {};
}

void TAffichageListePromosEtudiant::SetRangElementSelectionne(uint32_t ARang)
{
    const TArticle<T>* a = FIndexTri->ArticleDuRang(ARang);
    // The row's number is kept rather than its rank, so the selection follows the row when a sort
    // or a folding moves it.
    FArticleSelectionne = a ? a->FNumero : 0;
}

uint32_t TAffichageListePromosEtudiant::RangElementSelectionne()
{
    return FArticleSelectionne != 0 ? FIndexTri->RangArticle(GetArticle(FArticleSelectionne)) : 0;
}

} // namespace orv
