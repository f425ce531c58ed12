/*
 * Fills, sorts, folds and selects the rows of the sent letters list, either flat with one row per
 * letter or cumulative with class rows, student rows and letter rows. RemplirLignes picks the view
 * and sets FVueCumulee, which the later updates, comparisons and searches follow. In the
 * cumulative view FLignesCumul finds a counting row by level, class and student, and
 * FLignesDeClasse holds the row numbers of each class; both must change together with the rows.
 * Folding flips the open state of counting rows and then derives the visibility of the whole class
 * from it. Selection works by letter, so the rows of one letter are selected together.
 */
#include "screens/messagerie/archives/AffichageListeLettresEnvoyees.h"

#include "data/lignes/CleTriTexte.h"
#include "platform/rtl/DateTime.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/archives/LettresEnvoyeesAffichees.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;
using Col = TypeColonneArchiveCourrier;

// Compared rather than subtracted: the numbers are unsigned, and 3 - 5 would wrap to a large
// positive value.
int32_t Comparer(uint32_t A, uint32_t B) { return A < B ? -1 : (A > B ? 1 : 0); }
int32_t ComparerReels(double A, double B) { return A < B ? -1 : (A > B ? 1 : 0); }

// A letter's row has level 0 in the flat view and NiveauCumulLettre in the cumulative one.
bool EstNiveauLettre(int32_t ANiveau) { return ANiveau == 0 || ANiveau == NiveauCumulLettre; }

} // namespace

// The sort columns arrive second first and are handed to the base in the order first, second. The
// level is clamped, so -1 becomes 0, the flat view, and a value that is too large becomes the
// letter level.
TAffichageListeLettresEnvoyees::TAffichageListeLettresEnvoyees(ILettresEnvoyeesAffichees& ALettres, G AGenreDestinataire,
                                                               int32_t ANiveau,
                                                               const TEnsembleColonnesLignes& AColonnesVisibles,
                                                               C AColTri2, C AColTri1)
    : TMere(AColTri1, AColTri2, AColonnesVisibles, NombreColonnesArchiveCourrier), FLettres(ALettres),
      FGenre(AGenreDestinataire), FNiveau(std::clamp(ANiveau, 0, NiveauCumulLettre))
{
    CalculerNouvellesColonnesPartout();
}

// ---- filling

void TAffichageListeLettresEnvoyees::Initialiser(int32_t ANiveau, double ADateDebut, double ADateFin)
{
    FNiveau = std::clamp(ANiveau, 0, NiveauCumulLettre);
    FDateDebut = ADateDebut;
    FDateFin = ADateFin;
    FNumerosImposes.reset();
    TMere::Initialiser(false);
}

// The imposed numbers are held only while the base fills the table. Once they are reset, a later
// fill goes back to the dates and level of the other overload.
void TAffichageListeLettresEnvoyees::Initialiser(const std::vector<uint32_t>& ANumeros)
{
    FNumerosImposes = ANumeros;
    TMere::Initialiser(false);
    FNumerosImposes.reset();
}

std::vector<uint32_t> TAffichageListeLettresEnvoyees::NumerosArticlesMetier(bool AExtraits)
{
    if (!AExtraits)
        return {};
    return FLettres.NumerosLettresEnvoyeesEntreDeuxDates(FGenre, FDateDebut, FDateFin);
}

void TAffichageListeLettresEnvoyees::RemplirLignes()
{
    // The sort index stays off while rows are added. An interrupted fill leaves the loop by break,
    // so it still reaches the line that turns the index on again.
    IndexTri->SetEnabled(false);
    FLignesCumul.clear();
    FLignesDeClasse.clear();
    const bool imposes = FNumerosImposes.has_value();
    // Imposed letters and teacher recipients are shown flat whatever the level. This is decided
    // before the loop because both the adding of rows and their comparison depend on it.
    FVueCumulee = !imposes && FGenre != G::GIM_Enseignant && FNiveau > 0;
    const std::vector<uint32_t> numeros = imposes ? *FNumerosImposes : NumerosArticlesMetier(true);
    // The count is that of the numbers received, before missing letters and repeated numbers are
    // dropped below.
    DefinirNombreExtraitEtNonExtrait(uint32_t(numeros.size()));
    // The table starts empty: a letter already has its rows when its number came before. Asking
    // the index by number instead would place each new row in it one at a time, a search in a
    // growing index for every letter, where its next read sorts them all at once.
    std::unordered_set<uint32_t> dejaVues;
    dejaVues.reserve(numeros.size());
    for (uint32_t n : numeros) {
        if (Interrompu())
            break;
        // The existence test comes first, so only existing letters enter the set. For 5, 8, 5 the
        // second 5 fails to insert and is skipped, which keeps the cumulative counts from
        // including it twice.
        if (!FLettres.LettreEnvoyeeExiste(n) || !dejaVues.insert(n).second)
            continue;
        if (FVueCumulee)
            AjouterDansVueCumulee(n);
        else
            AjouterLigne(n);
    }
    IndexTri->SetEnabled(true);
}

bool TAffichageListeLettresEnvoyees::ArticleExiste(uint32_t ANumero) { return FLettres.LettreEnvoyeeExiste(ANumero); }

// Sets only the letter and its recipient; the texts and sort keys are worked out column by column
// in the Initialiser methods further down.
bool TAffichageListeLettresEnvoyees::InitialiserLigne(uint32_t ANumero, T& ALigne)
{
    ALigne.Numero = ANumero;
    ALigne.LettreEnvoyee = FLettres.LettreEnvoyee(ANumero);
    ALigne.NumeroRessource = ALigne.LettreEnvoyee.NumeroDestinataire;
    return true;
}

TArticle<TypeAffichageListeLettresEnvoyees>* TAffichageListeLettresEnvoyees::ArticleCumul(int32_t ANiveau,
                                                                                           uint32_t AClasse,
                                                                                           uint32_t ARessource)
{
    // A class row is stored under resource 0, so the resource is replaced by 0 at that level. This
    // lets RetirerDeVueCumulee pass the letter's student for both levels.
    const auto it = FLignesCumul.find({ANiveau, AClasse, ANiveau == NiveauCumulClasse ? 0 : ARessource});
    return it == FLignesCumul.end() ? nullptr : this->GetArticle(it->second);
}

// Counts one more letter in the row of this level, class and student, creating the row on the
// first letter. The result is whether that row is open, which the caller needs for the visibility
// of the rows beneath it.
bool TAffichageListeLettresEnvoyees::CompterDansCumul(int32_t ANiveau, uint32_t AClasse, uint32_t ARessource,
                                                     bool ADeploye, bool AVisible, const std::function<T()>& ANouvelle)
{
    // An existing row keeps its own open state and visibility: ADeploye and AVisible serve only
    // for a new row. A letter added after the user folded a class therefore arrives hidden.
    // ANouvelle is not called here, so the texts and keys are built once per row.
    if (TArticle<T>* a = ArticleCumul(ANiveau, AClasse, ARessource)) {
        T l = a->Contenu;
        ++l.Cumul;
        l.EstCalcule = false;
        const bool deploye = l.EstDeploye;
        this->ModifierArticle(a, l);
        return deploye;
    }
    T l = ANouvelle();
    l.Niveau = ANiveau;
    l.NumeroClasse = AClasse;
    l.Cumul = 1;
    l.EstDeploye = ADeploye;
    l.EstLigneCumul = true;
    l.FVisible = AVisible;
    const uint32_t ligne = this->CreerArticle(l)->FNumero;
    // Both maps must learn the new row: the first so that the next letter finds it instead of
    // making a second one, the second so that folding reaches it.
    FLignesCumul[{ANiveau, AClasse, ARessource}] = ligne;
    FLignesDeClasse[AClasse].insert(ligne);
    return ADeploye;
}

// Adds the letter once under each class of its student. A student in two classes gets a class row,
// a student row and a letter row in each, and the letter counts 1 in both classes, so the class
// counts can add up to more than the number of letters.
void TAffichageListeLettresEnvoyees::AjouterDansVueCumulee(uint32_t ANumero)
{
    const TypeLettreEnvoyee lettre = FLettres.LettreEnvoyee(ANumero);
    const uint32_t eleve = lettre.NumeroDestinataire;
    std::vector<TypeClasseDeLEleve> classes = FLettres.ClassesDeLEleve(eleve);
    // Without this default entry the loop would not run, and the letter of a student without a
    // class would be missing from the list.
    if (classes.empty())
        classes.push_back({});
    const QString nomEleve = NomDestinataire(lettre, false);
    const QString strClasses = TexteClassesEleve(eleve);
    for (const TypeClasseDeLEleve& classe : classes) {
        const auto cumulClasse = [&] {
            T l;
            l.Classe = l.StrClasses = classe.Nom;
            l.CleClasse = CleTriTexte(l.Classe);
            return l;
        };
        // A new class row is open when the requested level goes beyond the class. At the student
        // level, classes start open and students folded; at the letter level, both start open.
        const bool classeDeployee =
            CompterDansCumul(NiveauCumulClasse, classe.Numero, 0, FNiveau > NiveauCumulClasse, true, cumulClasse);
        const auto cumulEleve = [&] {
            T l;
            l.NumeroRessource = eleve;
            l.Classe = classe.Nom;
            l.StrClasses = strClasses;
            l.Destinataire = nomEleve;
            l.CleClasse = CleTriTexte(l.Classe);
            l.CleDestinataire = CleTriTexte(l.Destinataire);
            return l;
        };
        // The class must be counted before the student, because a new student row is visible only
        // if its class row is open.
        const bool eleveDeploye =
            CompterDansCumul(NiveauCumulEleve, classe.Numero, eleve, FNiveau > NiveauCumulEleve, classeDeployee, cumulEleve);
        // The letter's row under its student's: the same class and student.
        T l = cumulEleve();
        l.Numero = ANumero;
        l.LettreEnvoyee = lettre;
        l.Niveau = NiveauCumulLettre;
        l.NumeroClasse = classe.Numero;
        l.Modele = FLettres.LibelleLettreType(ANumero);
        l.Categorie = FLettres.CategorieLettreEnvoyee(ANumero);
        l.FVisible = classeDeployee && eleveDeploye;
        FLignesDeClasse[classe.Numero].insert(this->CreerArticle(l)->FNumero);
    }
}

// Removes one letter row and takes it off the counts of its student and class. With a student
// counting 1 in a class counting 3, the student's row is destroyed and the class drops to 2. A
// letter under several classes needs one call per row.
void TAffichageListeLettresEnvoyees::RetirerDeVueCumulee(TArticle<T>* ALigne)
{
    // Copied because the class and student are still needed while rows are being changed and
    // destroyed.
    const T ligne = ALigne->Contenu;
    this->Selection().Enlever(ALigne);
    for (const int32_t niveau : {NiveauCumulEleve, NiveauCumulClasse})
        if (TArticle<T>* a = ArticleCumul(niveau, ligne.NumeroClasse, ligne.NumeroRessource)) {
            T l = a->Contenu;
            if (--l.Cumul <= 0) {
                // The row leaves both maps before it is destroyed, since its number is read from
                // it and a number left behind would point to no row.
                FLignesDeClasse[ligne.NumeroClasse].erase(a->FNumero);
                FLignesCumul.erase({niveau, ligne.NumeroClasse, niveau == NiveauCumulClasse ? 0 : ligne.NumeroRessource});
                this->DetruireArticle(a);
            } else {
                l.EstCalcule = false;
                this->ModifierArticle(a, l);
            }
        }
    FLignesDeClasse[ligne.NumeroClasse].erase(ALigne->FNumero);
    // The brackets above create an entry when there is none, so an empty set is dropped rather
    // than left for a class without rows.
    if (FLignesDeClasse[ligne.NumeroClasse].empty())
        FLignesDeClasse.erase(ligne.NumeroClasse);
    this->DetruireArticle(ALigne);
}

void TAffichageListeLettresEnvoyees::MettreAJourLignes(const std::vector<uint32_t>& ANumeros)
{
    // The rows are updated first: the letter entered is derived from the selection, which can lose
    // rows when letters disappear.
    TMere::MettreAJourLignes(ANumeros);
    MettreAJourSaisie();
}

// Brings the rows of one letter in line with the data. No row and an existing letter means adding
// it, rows without a letter means removing them, and both means refreshing each row; with neither
// there is nothing to do.
void TAffichageListeLettresEnvoyees::MettreAJourLignesNumero(uint32_t ANumero)
{
    const std::vector<TArticle<T>*> lignes = ArticlesDuNumero(ANumero);
    const bool existe = FLettres.LettreEnvoyeeExiste(ANumero);
    if (lignes.empty()) {
        if (!existe)
            return;
        if (FVueCumulee)
            AjouterDansVueCumulee(ANumero);
        else
            AjouterLigne(ANumero);
        return;
    }
    if (!existe) {
        for (TArticle<T>* a : lignes) {
            if (FVueCumulee)
                RetirerDeVueCumulee(a);
            else
                this->DetruireArticle(a);
        }
        return;
    }
    for (TArticle<T>* a : lignes) {
        T l = a->Contenu;
        // In the cumulative view the row keeps its class, student, level and visibility, and only
        // the letter's data is replaced. The flat row is rebuilt from nothing.
        if (FVueCumulee) {
            l.LettreEnvoyee = FLettres.LettreEnvoyee(ANumero);
            l.EstCalcule = false;
        } else {
            const T ancienne = l;
            l = T();
            if (!PreparerLigne(ANumero, l))
                continue;
            // The rebuilt row would lose its visibility and its fixed rank, so both are carried
            // over from the old one.
            l.FVisible = ancienne.FVisible;
            l.FRangFige = ancienne.FRangFige;
        }
        this->ModifierArticle(a, l);
    }
}

// ---- texts

QString TAffichageListeLettresEnvoyees::TexteClassesEleve(uint32_t ANumeroEleve)
{
    QStringList noms;
    for (const TypeClasseDeLEleve& c : FLettres.ClassesDeLEleve(ANumeroEleve))
        noms << c.Nom;
    return noms.join(QStringLiteral(", "));
}

// Gives the person's present name if the person exists, otherwise the name stored in the letter. A
// parent gets the present name only for display: sort keys and the cumulative view, which pass
// false, use the stored one.
QString TAffichageListeLettresEnvoyees::NomDestinataire(const TypeLettreEnvoyee& ALettre, bool APourAffichage)
{
    const G genre = EntierStockeEnEnum<G>(ALettre._GenreDestinataire);
    const uint32_t n = ALettre.NumeroDestinataire;
    if (n == 0 || !FLettres.PersonneExiste(genre, n))
        return ALettre.NomDestinataire;
    if (genre == G::GIM_Parent && !APourAffichage)
        return ALettre.NomDestinataire;
    return FLettres.NomPersonne(genre, n);
}

QString TAffichageListeLettresEnvoyees::NomCible(const TypeLettreEnvoyee& ALettre)
{
    const uint32_t n = ALettre.NumeroCible;
    if (n == 0)
        return ALettre.NomCible;
    // Any kind of target other than a teacher is looked up as a student.
    const G genre = EntierStockeEnEnum<G>(ALettre._GenreCible) == G::GIM_Enseignant ? G::GIM_Enseignant : G::GIM_Etudiant;
    return FLettres.PersonneExiste(genre, n) ? FLettres.NomPersonne(genre, n) : ALettre.NomCible;
}

// Prepares the text and key of one sort column, for flat rows only. Date and count have no case
// because they are compared directly from the row.
void TAffichageListeLettresEnvoyees::InitialiserValeurNecessairePourColTri(T& ALigne, C AColonne)
{
    // The cumulative view sorts on its own texts of class and student, set when its rows are made.
    if (ALigne.Numero == 0 || ALigne.Niveau != 0 || !FLettres.LettreEnvoyeeExiste(ALigne.Numero))
        return;
    const TypeLettreEnvoyee& lettre = ALigne.LettreEnvoyee;
    switch (AColonne) {
    case Col::ColArcCourrierClasse:
        ALigne.Classe = lettre.NomClasseCible;
        ALigne.CleClasse = CleTriTexte(ALigne.Classe);
        break;
    case Col::ColArcCourrierDestinataire:
        ALigne.Destinataire = NomDestinataire(lettre, false);
        ALigne.CleDestinataire = CleTriTexte(ALigne.Destinataire);
        break;
    case Col::ColArcCourrierCible:
        ALigne.Cible = NomCible(lettre);
        ALigne.CleCible = CleTriTexte(ALigne.Cible);
        break;
    case Col::ColArcCourrierModele:
        ALigne.Modele = FLettres.LibelleLettreType(ALigne.Numero);
        ALigne.CleModele = CleTriTexte(ALigne.Modele);
        break;
    case Col::ColArcCourrierCategorie:
        ALigne.Categorie = FLettres.CategorieLettreEnvoyee(ALigne.Numero);
        ALigne.CleCategorie = CleTriTexte(ALigne.Categorie);
        break;
    default:
        break;
    }
}

void TAffichageListeLettresEnvoyees::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    if (!EstNiveauLettre(ALigne.Niveau))
        return;
    ALigne.EstReferenceDansLaBase = FLettres.ArchiveEnregistree(ALigne.Numero);
    ALigne.LettreTypeExiste = FLettres.FichierLettreTypePresent(ALigne.Numero);
}

void TAffichageListeLettresEnvoyees::InitialiserValeursNecessairesPourAffichage(T& ALigne, C AColonne)
{
    const TypeLettreEnvoyee& lettre = ALigne.LettreEnvoyee;
    const bool lettreExiste = ALigne.Numero != 0 && FLettres.LettreEnvoyeeExiste(ALigne.Numero);
    switch (AColonne) {
    case Col::ColArcCourrierClasse:
        // Only flat rows are filled here; cumulative rows received their class and recipient texts
        // on creation. A student recipient shows the present classes, other recipients the class
        // name stored in the letter.
        if (ALigne.Niveau == 0)
            ALigne.StrClasses = lettre.NumeroDestinataire != 0 && FGenre == G::GIM_Etudiant
                                    ? TexteClassesEleve(lettre.NumeroDestinataire)
                                    : lettre.NomClasseCible;
        break;
    case Col::ColArcCourrierDestinataire:
        if (ALigne.Niveau == 0)
            ALigne.Destinataire = NomDestinataire(lettre, true);
        break;
    case Col::ColArcCourrierCible:
        if (ALigne.Numero != 0)
            ALigne.Cible = NomCible(lettre);
        break;
    case Col::ColArcCourrierModele:
        // A letter that no longer exists keeps the text already in its row.
        if (lettreExiste && EstNiveauLettre(ALigne.Niveau))
            ALigne.Modele = FLettres.LibelleLettreType(ALigne.Numero);
        break;
    case Col::ColArcCourrierCategorie:
        if (lettreExiste && EstNiveauLettre(ALigne.Niveau))
            ALigne.Categorie = FLettres.CategorieLettreEnvoyee(ALigne.Numero);
        break;
    case Col::ColArcCourrierCumul:
        ALigne.StrCumul = ALigne.Cumul > 0 ? QString::number(ALigne.Cumul) : QString();
        break;
    default:
        break;
    }
}

QString TAffichageListeLettresEnvoyees::TexteColonne(const T& ALigne, C AColonne) const
{
    switch (AColonne) {
    case Col::ColArcCourrierClasse:
        return ALigne.StrClasses.isEmpty() ? Txt_(u"SupConstSansDiplome") : ALigne.StrClasses;
    case Col::ColArcCourrierDestinataire:
        return ALigne.Destinataire;
    case Col::ColArcCourrierCible:
        return ALigne.Cible;
    case Col::ColArcCourrierDate:
        // Counting rows carry no letter, so their date stays blank instead of showing a default
        // date.
        return ALigne.EstLigneCumul ? QString() : DateToStr(ALigne.LettreEnvoyee.DateEnvoi, FormatSettingsFrancais());
    case Col::ColArcCourrierModele:
        return ALigne.EstLigneCumul ? QString() : ALigne.Modele;
    case Col::ColArcCourrierCategorie:
        return ALigne.EstLigneCumul ? QString() : ALigne.Categorie;
    case Col::ColArcCourrierCumul:
        return ALigne.EstLigneCumul && ALigne.Cumul > 0 ? QString::number(ALigne.Cumul) : QString();
    default:
        return {};
    }
}

// Unknown columns, ranks without a row and counting rows give no hint. The class hint uses the raw
// text, so it is empty where the cell shows the wording for no class.
QString TAffichageListeLettresEnvoyees::GetHint(const QString& ANomColonne, uint32_t ARang)
{
    C colonne{};
    T ligne;
    if (!ColonneDeNom(ANomColonne, colonne) || !GetElementDeRang(ARang, true, ligne) || ligne.EstLigneCumul)
        return {};
    switch (colonne) {
    case Col::ColArcCourrierClasse:
        return ligne.StrClasses;
    case Col::ColArcCourrierDestinataire:
    case Col::ColArcCourrierCible:
    case Col::ColArcCourrierModele:
    case Col::ColArcCourrierCategorie:
        return TexteColonne(ligne, colonne);
    default:
        return {};
    }
}

// ---- order

int32_t TAffichageListeLettresEnvoyees::CompareIndexTriSelonColonne(const T& A, const T& B, C AColonne) const
{
    switch (AColonne) {
    case Col::ColArcCourrierClasse:
        return ComparerClesTri(A.CleClasse, B.CleClasse);
    case Col::ColArcCourrierDestinataire:
        return ComparerClesTri(A.CleDestinataire, B.CleDestinataire);
    case Col::ColArcCourrierCible:
        return ComparerClesTri(A.CleCible, B.CleCible);
    case Col::ColArcCourrierDate:
        return ComparerReels(A.LettreEnvoyee.DateEnvoi, B.LettreEnvoyee.DateEnvoi);
    case Col::ColArcCourrierModele:
        return ComparerClesTri(A.CleModele, B.CleModele);
    case Col::ColArcCourrierCategorie:
        return ComparerClesTri(A.CleCategorie, B.CleCategorie);
    case Col::ColArcCourrierCumul:
        return A.Cumul < B.Cumul ? -1 : (A.Cumul > B.Cumul ? 1 : 0);
    default:
        return 0;
    }
}

int32_t TAffichageListeLettresEnvoyees::CompareIndexTri(const T& A, const T& B) const
{
    // Fixed ranks come before everything else, in both views.
    if (const int32_t c = CompareRangsFiges(A, B); c != 0)
        return c;
    if (!FVueCumulee) {
        if (const int32_t c = TMere::CompareIndexTri(A, B); c != 0)
            return c;
        // The letter number settles ties, so two letters equal on the sort columns still have a
        // definite order.
        return Comparer(A.Numero, B.Numero);
    }
    // Class, then the class's own row, then student, then the student's row, then his letters.
    if (const int32_t c = ComparerClesTri(A.CleClasse, B.CleClasse); c != 0)
        return c;
    // Two classes may share a name; comparing their numbers next keeps their rows from mixing. The
    // student's number does the same for namesakes further down.
    if (const int32_t c = Comparer(A.NumeroClasse, B.NumeroClasse); c != 0)
        return c;
    if ((A.Niveau == NiveauCumulClasse) != (B.Niveau == NiveauCumulClasse))
        return A.Niveau == NiveauCumulClasse ? -1 : 1;
    if (const int32_t c = ComparerClesTri(A.CleDestinataire, B.CleDestinataire); c != 0)
        return c;
    if (const int32_t c = Comparer(A.NumeroRessource, B.NumeroRessource); c != 0)
        return c;
    if (const int32_t c = A.Niveau - B.Niveau; c != 0)
        return c < 0 ? -1 : 1;
    if (const int32_t c = ComparerReels(A.LettreEnvoyee.DateEnvoi, B.LettreEnvoyee.DateEnvoi); c != 0)
        return c;
    return Comparer(A.Numero, B.Numero);
}

// AColonne is written only when the name is found, so the result must be tested before it is used.
bool TAffichageListeLettresEnvoyees::ColonneDeNom(const QString& ANom, C& AColonne) const
{
    static const std::pair<const char*, C> noms[] = {
        {"ColArcCourrierClasse", Col::ColArcCourrierClasse},   {"ColArcCourrierDestinataire", Col::ColArcCourrierDestinataire},
        {"ColArcCourrierCible", Col::ColArcCourrierCible},     {"ColArcCourrierDate", Col::ColArcCourrierDate},
        {"ColArcCourrierModele", Col::ColArcCourrierModele},   {"ColArcCourrierCategorie", Col::ColArcCourrierCategorie},
        {"ColArcCourrierCumul", Col::ColArcCourrierCumul}};
    for (const auto& [nom, colonne] : noms)
        if (ANom == QLatin1String(nom)) {
            AColonne = colonne;
            return true;
        }
    return false;
}

bool TAffichageListeLettresEnvoyees::MasqueRecherche(const QString& AChaine, C AColonne, T& AMasque) const
{
    // The sort key each searchable column matches in the mask.
    static const std::pair<C, QByteArray T::*> cles[] = {
        {Col::ColArcCourrierClasse, &T::CleClasse},   {Col::ColArcCourrierDestinataire, &T::CleDestinataire},
        {Col::ColArcCourrierCible, &T::CleCible},     {Col::ColArcCourrierModele, &T::CleModele},
        {Col::ColArcCourrierCategorie, &T::CleCategorie}};
    for (const auto& [colonne, membre] : cles)
        if (colonne == AColonne) {
            // The searched text goes through the same key function as the rows, so the two can be
            // compared. Date and count are not in the table above and cannot be searched.
            AMasque.*membre = CleTriTexte(AChaine);
            return true;
        }
    return false;
}

int32_t TAffichageListeLettresEnvoyees::GetRangPourParseur(const QString& AChaine)
{
    return FVueCumulee ? -1 : TMere::GetRangPourParseur(AChaine);
}

// ---- folding

void TAffichageListeLettresEnvoyees::RecalculerVisibilitesClasse(uint32_t AClasse)
{
    const auto lignes = FLignesDeClasse.find(AClasse);
    if (lignes == FLignesDeClasse.end())
        return;
    bool classeDeployee = false;
    std::set<uint32_t> elevesDeployes;
    // A first pass gathers the open states, because a letter depends on its class row and its
    // student row, and the result must not depend on the order in which the rows are met.
    for (uint32_t n : lignes->second)
        if (const TArticle<T>* a = this->GetArticle(n)) {
            if (a->Contenu.Niveau == NiveauCumulClasse)
                classeDeployee = a->Contenu.EstDeploye;
            else if (a->Contenu.Niveau == NiveauCumulEleve && a->Contenu.EstDeploye)
                elevesDeployes.insert(a->Contenu.NumeroRessource);
        }
    for (uint32_t n : lignes->second) {
        const TArticle<T>* a = this->GetArticle(n);
        if (!a)
            continue;
        const T& l = a->Contenu;
        bool visible = true;
        if (l.Niveau == NiveauCumulEleve)
            visible = classeDeployee;
        else if (l.Niveau == NiveauCumulLettre)
            visible = classeDeployee && elevesDeployes.count(l.NumeroRessource) != 0;
        // Only rows whose visibility changes are written back.
        if (visible != l.FVisible) {
            T m = l;
            m.FVisible = visible;
            this->ModifierArticle(a, m);
        }
    }
}

// Opens or folds the counting row clicked; a letter row is ignored. The clicked level is flipped
// and the levels beneath it are closed, so a class opened again shows its students folded.
void TAffichageListeLettresEnvoyees::PloyerOuDeployerArticleDeRang(uint32_t ARang)
{
    const TArticle<T>* cliquee = GetArticleDeRang(ARang);
    if (!cliquee || !cliquee->Contenu.EstLigneCumul)
        return;
    // A copy, since the clicked row is itself modified in the loop while its level and keys are
    // still compared.
    const T ref = cliquee->Contenu;
    const auto lignes = FLignesDeClasse.find(ref.NumeroClasse);
    if (lignes == FLignesDeClasse.end())
        return;
    for (uint32_t numero : lignes->second) {
        const TArticle<T>* a = this->GetArticle(numero);
        if (!a)
            continue;
        const T& l = a->Contenu;
        const bool memeEleve = ComparerClesTri(l.CleDestinataire, ref.CleDestinataire) == 0;
        // A click on a student leaves the class's other rows as they are.
        if (ref.Niveau == NiveauCumulEleve && !memeEleve)
            continue;
        T n = l;
        if (l.Niveau == ref.Niveau)
            n.EstDeploye = !l.EstDeploye;
        else if (l.Niveau > ref.Niveau)
            n.EstDeploye = false;
        else
            continue;
        if (n.EstDeploye != l.EstDeploye)
            this->ModifierArticle(a, n);
    }
    // The loop changed only open states; visibility is derived once they are all settled.
    RecalculerVisibilitesClasse(ref.NumeroClasse);
}

// ---- selection

void TAffichageListeLettresEnvoyees::SetSelection(const std::vector<uint32_t>& ARangs)
{
    // The ranks are turned into letter numbers before the selection is emptied. Ranks that give no
    // letter, reported as 0, are dropped.
    std::vector<uint32_t> lettres;
    for (uint32_t r : ARangs)
        if (const uint32_t n = NumeroDuRang(r); n != 0)
            lettres.push_back(n);
    Selection().Vider();
    for (uint32_t n : lettres)
        for (TArticle<T>* a : ArticlesDuNumero(n))
            if (!Selection().Contient(a))
                Selection().Ajouter(a);
    MettreAJourSaisie();
}

void TAffichageListeLettresEnvoyees::SetSelectionSelonLettresEnvoyees(const std::vector<uint32_t>& ANumeros)
{
    Selection().Vider();
    for (uint32_t n : ANumeros)
        for (TArticle<T>* a : ArticlesDuNumero(n))
            if (!Selection().Contient(a))
                Selection().Ajouter(a);
    MettreAJourSaisie();
}

std::vector<uint32_t> TAffichageListeLettresEnvoyees::GetLettresEnvoyeesSelectionnees() const
{
    return GetNumerosSelectionnes();
}

bool TAffichageListeLettresEnvoyees::EstSelectionne(uint32_t ANumero) const
{
    // The selection holds row numbers, so each row is fetched to read its letter. The number 0 is
    // refused because a row without a letter would match it.
    for (uint32_t n : Selection().Numeros())
        if (const TArticle<T>* a = this->GetArticle(n); a && a->Contenu.Numero == ANumero && ANumero != 0)
            return true;
    return false;
}

uint32_t TAffichageListeLettresEnvoyees::NumeroPremiereLettreEnvoyeeSelectionnee()
{
    for (uint32_t r : GetSelection())
        if (const uint32_t n = NumeroDuRang(r); n != 0)
            return n;
    return 0;
}

// The letter entered is set only when the selection comes down to one letter; with none or several
// it stays at its default value.
void TAffichageListeLettresEnvoyees::MettreAJourSaisie()
{
    FLettreEnvoyeeSaisie = TypeLettreEnvoyee();
    // A letter shown under two classes has two selected rows and is still the one letter entered.
    const std::vector<uint32_t> lettres = GetNumerosSelectionnes();
    if (lettres.size() != 1)
        return;
    const uint32_t n = lettres.front();
    if (FLettres.LettreEnvoyeeExiste(n)) {
        FLettreEnvoyeeSaisie = FLettres.LettreEnvoyee(n);
        return;
    }
    // The letter is gone from the data but its row remains, so the copy held by the row is used.
    for (const TArticle<T>* a : ArticlesDuNumero(n))
        FLettreEnvoyeeSaisie = a->Contenu.LettreEnvoyee;
}

} // namespace orv
