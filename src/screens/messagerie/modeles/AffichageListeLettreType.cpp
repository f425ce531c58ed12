/*
 * Builds a sorted list of standard letters, grouped under one title row per kind of recipient.
 * Filling asks FLettres for the numbers that the filter FGenres allows, InitialiserLigne turns a
 * number into a row with its sort keys, and RecalculerTitres then adds or removes titles to match
 * the rows present. CompareIndexTri relies on those keys to keep each title ahead of its letters.
 * Row updates and selection changes both end in MettreAJourSaisie, which reloads FLettreTypeSaisie
 * from the selected letter.
 */
#include "screens/messagerie/modeles/AffichageListeLettreType.h"

#include "data/lignes/CleTriTexte.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/modeles/LettresTypesAffichees.h"

#include <algorithm>
#include <map>
#include <set>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

constexpr G GenresLettres[] = {G::GIM_Enseignant, G::GIM_Etudiant, G::GIM_Parent};

// Titles take their numbers from the top of the 32-bit range, kind 0 giving 0xFFFFFFFF and kind 1
// 0xFFFFFFFE, which keeps them apart from letters numbered from the bottom.
uint32_t NumeroTitre(uint32_t AOrdinal) { return ~AOrdinal; }

QString TexteCategorieLettre(const TypeLettreType& ALettre)
{
    return TexteAffichage(EntierStockeEnEnum<CM>(ALettre._Categorie));
}

} // namespace

QString TitreGenreDestinataireLettres(TypeGenreIndividuMessage AGenre)
{
    // There is no default, so a compiler can point out a kind added later; a value outside the
    // enumeration falls through to an empty text.
    switch (AGenre) {
    case G::GIM_Enseignant:
        return Txt_(u"SupListeCourrierTitreLettresEnseignants");
    case G::GIM_Etudiant:
        return Txt_(u"SupListeCourrierTitreLettresEtudiants");
    case G::GIM_Parent:
        return Txt_(u"SupListeCourrierTitreLettresParents");
    }
    return {};
}

TAffichageListeLettreType::TAffichageListeLettreType(ILettresTypesAffichees& ALettres,
                                                     const TypeGenresIndividuMessage& AGenres,
                                                     const TEnsembleColonnesLignes& AColonnesVisibles)
    : TMere(C::ColCourrierLibelle, C::ColCourrierBidon, AColonnesVisibles, NombreColonnesCourrier), FLettres(ALettres),
      FGenres(AGenres)
{
    // While a cell is edited, the lines stand as they were shown: nothing moves under it.
    EditerParListeFigee();
}

// ---- filling

void TAffichageListeLettreType::Initialiser()
{
    // Without imposed numbers, RemplirLignes takes its candidates from the filter.
    FNumerosImposes.reset();
    TMere::Initialiser(false);
}

void TAffichageListeLettreType::Initialiser(const std::vector<uint32_t>& ANumeros)
{
    // The imposed numbers hold only during this call; they are cleared afterwards so that a later
    // filling goes back to the filter.
    FNumerosImposes = ANumeros;
    TMere::Initialiser(false);
    FNumerosImposes.reset();
}

std::vector<uint32_t> TAffichageListeLettreType::NumerosArticlesMetier(bool AExtraits)
{
    if (!AExtraits)
        return {};
    // An empty filter means every kind when GestionParEleves is true, and teachers only otherwise.
    // PasseGenre applies the same rule to a single letter, so the two must change together.
    if (FGenres.EstVide()) {
        if (FLettres.GestionParEleves())
            return FLettres.NumerosLettresTypes({G::GIM_Enseignant, G::GIM_Etudiant, G::GIM_Parent},
                                                {CM::CM_Divers, CM::CM_Absence});
        return FLettres.NumerosLettresTypes({G::GIM_Enseignant}, {CM::CM_Divers});
    }
    if (FGenres.Contient(G::GIM_Enseignant))
        return FLettres.NumerosLettresTypes({G::GIM_Enseignant}, {CM::CM_Divers});
    if (FGenres.Contient(G::GIM_Etudiant))
        return FLettres.NumerosLettresTypes({G::GIM_Etudiant}, {CM::CM_Divers, CM::CM_Absence});
    // Parents' letters are asked for by kind alone, with no list of categories.
    if (FGenres.Contient(G::GIM_Parent))
        return FLettres.NumerosLettresTypesDuGenre(G::GIM_Parent);
    return {};
}

void TAffichageListeLettreType::RemplirLignes()
{
    // The sort index is off while rows are added and on again at the end, so neither branch may
    // return early.
    IndexTri->SetEnabled(false);
    if (FNumerosImposes) {
        DefinirNombreExtraitEtNonExtrait(uint32_t(FNumerosImposes->size()));
        // Missing letters and repeated numbers are skipped: 5, 5, 9 with no letter 9 adds a single
        // row. No titles are made for imposed numbers.
        for (uint32_t n : *FNumerosImposes)
            if (FLettres.LettreTypeExiste(n) && ArticlesDuNumero(n).empty())
                AjouterLigne(n);
    } else {
        const std::vector<uint32_t> candidats = NumerosArticlesMetier(true);
        uint32_t refusees = 0;
        for (uint32_t n : candidats)
            if (!AjouterLigne(n))
                ++refusees;
        // With 12 candidates and 2 refused, 10 are counted. This comes before the titles are made,
        // so they are not part of the count.
        DefinirNombreExtraitEtNonExtrait(uint32_t(candidats.size()) - refusees);
        RecalculerTitres();
    }
    IndexTri->SetEnabled(true);
}

bool TAffichageListeLettreType::InitialiserLigne(uint32_t ANumero, T& ALigne)
{
    ALigne.Numero = ANumero;
    ALigne.LettreType = FLettres.LettreType(ANumero);
    // A letter without a label gets no row; the answer is given before the kind and the keys are
    // worked out.
    if (ALigne.LettreType.Libelle.isEmpty())
        return false;
    const G genre = EntierStockeEnEnum<G>(ALigne.LettreType._GenreDestinataire);
    ALigne.EstTitre = false;
    ALigne.NoGenreDest = uint32_t(genre);
    ALigne.GenreDestinataire = TitreGenreDestinataireLettres(genre);
    ALigne.Categorie = TexteCategorieLettre(ALigne.LettreType);
    // The keys are computed once per row, so the many comparisons of a sort don't rebuild them.
    ALigne.CleGenre = CleTriTexte(ALigne.GenreDestinataire);
    ALigne.CleCategorie = CleTriTexte(ALigne.Categorie);
    ALigne.CleLibelle = CleTriTexte(ALigne.LettreType.Libelle);
    return true;
}

void TAffichageListeLettreType::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    if (ALigne.EstTitre)
        return;
    // A letter that is gone keeps the copy already in the row. The sort keys are not recomputed
    // here, so displaying a row does not move it.
    if (FLettres.LettreTypeExiste(ALigne.Numero))
        ALigne.LettreType = FLettres.LettreType(ALigne.Numero);
    ALigne.LettreTypeExiste = FLettres.FichierPresent(ALigne.Numero);
}

bool TAffichageListeLettreType::ArticleExiste(uint32_t ANumero) { return FLettres.LettreTypeExiste(ANumero); }

bool TAffichageListeLettreType::ArticleQualifie(uint32_t ANumero)
{
    // The order matters: PasseGenre reads the letter, so its existence is checked first.
    return ArticleExiste(ANumero) && PasseGenre(ANumero);
}

bool TAffichageListeLettreType::PasseGenre(uint32_t ANumero)
{
    const G genre = EntierStockeEnEnum<G>(FLettres.LettreType(ANumero)._GenreDestinataire);
    if (FGenres.EstVide())
        return genre == G::GIM_Enseignant || FLettres.GestionParEleves();
    return FGenres.Contient(genre);
}

// ---- updates

void TAffichageListeLettreType::MettreAJourLignes(const std::vector<uint32_t>& ANumeros)
{
    TMere::MettreAJourLignes(ANumeros);
    // An empty list cannot change which kinds have rows, so the titles are left alone, but the
    // letter being entered is still reloaded.
    if (!ANumeros.empty())
        RecalculerTitres();
    MettreAJourSaisie();
}

void TAffichageListeLettreType::MettreAJourLignesNumero(uint32_t ANumero)
{
    // A letter that still exists but has left the filter loses its rows here; all other cases, a
    // deleted letter included, go to the base.
    if (ArticleExiste(ANumero) && !PasseGenre(ANumero)) {
        for (TArticle<T>* a : ArticlesDuNumero(ANumero))
            this->DetruireArticle(a);
        return;
    }
    TMere::MettreAJourLignesNumero(ANumero);
}

void TAffichageListeLettreType::RecalculerTitres()
{
    // The title rows found by their numbers; the walk over the rows stops once every kind has
    // shown one (a row's update then costs about the same whatever the table's size).
    constexpr uint32_t NombreGenres = 3;
    // Maps a kind to the article number of its title, FNumero, which is what DetruireArticle is
    // given below, and not the title's own row number.
    std::map<uint32_t, uint32_t> titres;
    for (uint32_t genre = 0; genre < NombreGenres; ++genre)
        for (TArticle<T>* a : ArticlesDuNumero(NumeroTitre(genre)))
            if (a->Contenu.EstTitre)
                titres[genre] = a->FNumero;
    std::set<uint32_t> genresAvecLignes;
    for (auto it = GetEnumerator(); it.Avancer() && genresAvecLignes.size() < NombreGenres;) {
        const T& l = it.FArticle->Contenu;
        if (!l.EstTitre)
            genresAvecLignes.insert(l.NoGenreDest);
    }
    // Done after the walk has ended, so no article is destroyed under the enumerator. With titles
    // for kinds 0 and 1 but rows of kinds 1 and 2, title 0 goes here, title 2 is created below and
    // title 1 stays.
    for (const auto& [genre, article] : titres)
        if (genresAvecLignes.count(genre) == 0)
            this->DetruireArticle(article);
    for (uint32_t genre : genresAvecLignes) {
        if (titres.count(genre) != 0)
            continue;
        T titre;
        titre.Numero = NumeroTitre(genre);
        titre.EstTitre = true;
        titre.NoGenreDest = genre;
        titre.GenreDestinataire = TitreGenreDestinataireLettres(G(genre));
        // Built from the same text as in the letters' rows, so the title compares equal to them on
        // kind and lands in their group.
        titre.CleGenre = CleTriTexte(titre.GenreDestinataire);
        titre.LettreType._GenreDestinataire = int32_t(genre);
        titre.LettreType._Categorie = EnumEnEntierStocke(CM::CM_Divers);
        titre.EstCalcule = true;
        this->CreerArticle(titre);
    }
}

uint32_t TAffichageListeLettreType::NombreDeLettresTypesAffichees()
{
    uint32_t n = 0;
    for (auto it = GetEnumerator(); it.Avancer();)
        if (!it.FArticle->Contenu.EstTitre)
            ++n;
    return n;
}

// ---- order

int32_t TAffichageListeLettreType::CompareIndexTri(const T& A, const T& B) const
{
    // The frozen ranks come first, so during an edit the keys cannot reorder the lines shown.
    if (const int32_t c = CompareRangsFiges(A, B); c != 0)
        return c;
    if (const int32_t c = ComparerClesTri(A.CleGenre, B.CleGenre); c != 0)
        return c;
    // Must follow the kind and precede the category: a title then stands before all the letters of
    // its own kind and after those of the previous one.
    if (A.EstTitre != B.EstTitre)
        return A.EstTitre ? -1 : 1;
    if (const int32_t c = ComparerClesTri(A.CleCategorie, B.CleCategorie); c != 0)
        return c;
    if (const int32_t c = ComparerClesTri(A.CleLibelle, B.CleLibelle); c != 0)
        return c;
    // The number separates letters with identical keys. It is compared rather than subtracted,
    // because an unsigned difference would wrap around.
    return A.Numero < B.Numero ? -1 : (A.Numero > B.Numero ? 1 : 0);
}

bool TAffichageListeLettreType::ColonneDeNom(const QString& ANom, C& AColonne) const
{
    static const std::pair<const char*, C> noms[] = {{"ColCourrierLibelle", C::ColCourrierLibelle},
                                                     {"ColCourrierCategorie", C::ColCourrierCategorie},
                                                     {"ColCourrierDefaut", C::ColCourrierDefaut}};
    // AColonne is written only when the name is found; otherwise it keeps the caller's value.
    for (const auto& [nom, colonne] : noms)
        if (ANom == QLatin1String(nom)) {
            AColonne = colonne;
            return true;
        }
    return false;
}

QString TAffichageListeLettreType::TexteColonne(const T& ALigne, C AColonne) const
{
    // A title shows its text in the label column and leaves the others blank.
    if (ALigne.EstTitre)
        return AColonne == C::ColCourrierLibelle ? ALigne.GenreDestinataire : QString();
    switch (AColonne) {
    case C::ColCourrierLibelle:
        return ALigne.LettreType.Libelle;
    case C::ColCourrierCategorie:
        return ALigne.Categorie;
    default:
        return {};
    }
}

// ---- selection

void TAffichageListeLettreType::SetSelection(const std::vector<uint32_t>& ARangs)
{
    TMere::SetSelection(ARangs);
    // The selection has to be in place first, since the letter being entered is read from it.
    MettreAJourSaisie();
}

void TAffichageListeLettreType::SetSelectionSelonLettresTypes(const std::vector<uint32_t>& ANumeros)
{
    SetSelectionSelonNumeros(ANumeros);
    MettreAJourSaisie();
}

std::vector<uint32_t> TAffichageListeLettreType::GetLettresTypesSelectionnees() const
{
    std::vector<uint32_t> numeros;
    // The selection holds article numbers, which are turned into letter numbers here; titles are
    // passed over.
    for (uint32_t n : Selection().Numeros())
        if (const TArticle<T>* a = this->GetArticle(n); a && !a->Contenu.EstTitre)
            numeros.push_back(a->Contenu.Numero);
    // unique removes only neighbours, so the sort has to come first: 7, 3, 7 becomes 3, 7.
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

bool TAffichageListeLettreType::GetLettreTypeSelectionnee(T& ALigne)
{
    const std::vector<uint32_t> rangs = GetSelection();
    // Takes the first selected rank and answers false when there is none. The row may be a title,
    // which the caller can tell by EstTitre.
    return !rangs.empty() && GetElementDeRang(rangs.front(), true, ALigne);
}

void TAffichageListeLettreType::MettreAJourSaisie()
{
    // Reset first, so that no selection, several rows or a lone title all leave a blank letter.
    FLettreTypeSaisie = TypeLettreType();
    if (NombreSelectionnes() != 1)
        return;
    for (uint32_t n : Selection().Numeros())
        if (const TArticle<T>* a = this->GetArticle(n); a && !a->Contenu.EstTitre) {
            const uint32_t numero = a->Contenu.Numero;
            // The stored letter is preferred to the row's copy, which serves only when the letter
            // no longer exists.
            FLettreTypeSaisie = FLettres.LettreTypeExiste(numero) ? FLettres.LettreType(numero) : a->Contenu.LettreType;
        }
}

} // namespace orv
