/*
 * Fills, updates and searches a table of absences in which each row holds the record, the cell
 * texts and the sort keys of one absence. Initialiser and MettreAJourLignes decide which rows
 * exist, and both do their work inside FReconstructionAbsences.Executer. A new or changed row goes
 * through InitialiserLigneAbsence, which computes only what the current sort column and the
 * student tie-break need. The other cells are computed by
 * InitialiserValeursNecessairesPourAffichage and then read by TexteColonne. CalculerValeurColonne
 * serves both paths, so a value is the same whether computed for sorting or for drawing.
 */
#include "screens/listes/etudiants/AffichageListeGrilleAbsenceEleve.h"

#include "data/lignes/CleTriTexte.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"

#include <algorithm>

namespace orv {

namespace {

using ColG = TypeColonneGrilleAbsenceEleve;

// Three-way comparison that needs only operator<: 3 against 5 gives -1, 5 against 3 gives 1, and
// two values neither of which is below the other give 0.
template <class N>
int32_t ComparerValeursGrille(N A, N B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

// Points into the row passed in, so the result lives no longer than that row. Null means the
// column does not sort on a text key: the student, date and hour columns compare other fields, and
// callers then leave CleTri alone.
const QString* TexteDeTriGrille(const TypeAffichageListeGrilleAbsenceEleve& L, ColG C)
{
    switch (C) {
    case ColG::ColGrilleAbsenceEleveCourrier:
        return &L.ChaineLettres;
    case ColG::ColGrilleAbsenceEleveSms:
        return &L.ChaineSMS;
    case ColG::ColGrilleAbsenceEleveJustif:
        return &L.Justif;
    default:
        return nullptr;
    }
}

} // namespace

TAffichageListeGrilleAbsenceEleve::TAffichageListeGrilleAbsenceEleve(IMondeListesEtudiants& AMonde,
                                                                     TypeColonneGrilleAbsenceEleve AColTri,
                                                                     const TEnsembleColonnesLignes& AColVisibles)
    : TMere(AMonde, AColTri, AColVisibles, TColonnesGrilleAbsenceEleve::Nombre)
{
}

void TAffichageListeGrilleAbsenceEleve::Initialiser(const std::vector<uint32_t>& ANumerosEleves,
                                                    uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                    uint32_t ASemaineFin, uint32_t APlaceFin)
{
    // The lambda holds its own copies of the arguments, the vector included, so it does not depend
    // on the caller's.
    FReconstructionAbsences.Executer([=, this] {
        Clear();
        std::vector<uint32_t> eleves = ANumerosEleves;
        // Sorting first is what lets std::unique remove every duplicate, since it only drops
        // adjacent ones: {7, 3, 7} becomes {3, 7}. A student given twice would otherwise have each
        // absence added twice.
        std::sort(eleves.begin(), eleves.end());
        eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
        // Edit mode is left while the rows are replaced and entered again afterwards only if it
        // was on at the start.
        const bool edition = EnEdition();
        if (edition)
            SetModeEdition(false);
        for (uint32_t s : eleves) {
            // Overwritten for each student, so after {3, 7} NumeroEleve() answers 7, whereas the
            // period fields receive the same values each time.
            FNumeroEleve = s;
            FSemaineDebut = ASemaineDebut;
            FPlaceDebut = APlaceDebut;
            FSemaineFin = ASemaineFin;
            FPlaceFin = APlaceFin;
            IndexTri->SetEnabled(false);
            for (uint32_t a : FMonde.AbsencesDEleveSurPeriode(s, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin))
                AjouterLigneAbsence(a);
            IndexTri->SetEnabled(true);
        }
        if (edition)
            SetModeEdition(true);
    });
}

void TAffichageListeGrilleAbsenceEleve::MettreAJourLignes(const std::vector<uint32_t>& ANumeros)
{
    // Two facts choose the action: whether the base still has the absence, and whether the table
    // has a row for it. Row without absence: destroyed; both: recomputed; absence without row:
    // added; neither: nothing, so a number unknown to both is harmless.
    FReconstructionAbsences.Executer([this, ANumeros] {
        for (uint32_t n : ANumeros) {
            const bool existe = ArticleExiste(n);
            if (const TArticle<T>* a = TrouverArticleDAbsenceEleve(n)) {
                if (!existe) {
                    // The destroyed row leaves the selection with it.
                    DetruireArticle(a);
                    continue;
                }
                T ligne;
                InitialiserLigneAbsence(n, ligne);
                // The replacement row starts from defaults, so the frozen rank must be carried
                // over or the row would lose its place while editing.
                ligne.FRangFige = a->Contenu.FRangFige;
                ModifierArticle(a, ligne);
            } else if (existe)
                AjouterLigneAbsence(n);
        }
    });
}

// Asks the base, not the table; the record read is thrown away and only the answer counts.
bool TAffichageListeGrilleAbsenceEleve::ArticleExiste(uint32_t ANumero)
{
    TypeAbsenceEleve a;
    return FMonde.AbsenceEleve(ANumero, a);
}

void TAffichageListeGrilleAbsenceEleve::InitialiserLigneAbsence(uint32_t AAbsence, T& ALigne)
{
    // Resetting the whole row drops texts and keys of an earlier state. Numero must be set before
    // the next call, which reads the absence by it.
    ALigne = T();
    ALigne.Numero = AAbsence;
    InitialiserValeurNecessairePourColTri(ALigne, ColTri());
}

void TAffichageListeGrilleAbsenceEleve::AjouterLigneAbsence(uint32_t AAbsence)
{
    T ligne;
    InitialiserLigneAbsence(AAbsence, ligne);
    CreerArticle(ligne);
}

void TAffichageListeGrilleAbsenceEleve::InitialiserValeurNecessairePourColTri(T& ALigne,
                                                                              TypeColonneGrilleAbsenceEleve AColonne)
{
    // The order matters from here on: the record gives the student number, the name gives its key,
    // and the column's text must exist before CleTri is made from it. An absence that cannot be
    // read leaves a blank record rather than a stale one.
    ALigne.EstCalcule = false;
    if (!FMonde.AbsenceEleve(ALigne.Numero, ALigne.AbsenceEleve))
        ALigne.AbsenceEleve = TypeAbsenceEleve();
    // Every comparison ends on the student's name: known from the start, a row does not move
    // when it is first drawn.
    ALigne.Etudiant = FMonde.NomEtudiant(ALigne.AbsenceEleve.NumeroEleve);
    ALigne.CleEtudiant = CleTriTexte(ALigne.Etudiant);
    CalculerValeurColonne(ALigne, AColonne);
    if (const QString* texte = TexteDeTriGrille(ALigne, AColonne))
        ALigne.CleTri = CleTriTexte(*texte);
}

void TAffichageListeGrilleAbsenceEleve::InitialiserValeursNecessairesPourAffichage(
    T& ALigne, TypeColonneGrilleAbsenceEleve AColonne)
{
    // Works from the AbsenceEleve already stored in the row, without reading the absence again.
    // When the drawn column is also the sort column, its key is remade so that it matches the text
    // just computed.
    CalculerValeurColonne(ALigne, AColonne);
    if (AColonne == ColTri())
        if (const QString* texte = TexteDeTriGrille(ALigne, AColonne))
            ALigne.CleTri = CleTriTexte(*texte);
}

void TAffichageListeGrilleAbsenceEleve::CalculerValeurColonne(T& ALigne, TypeColonneGrilleAbsenceEleve AColonne) const
{
    switch (AColonne) {
    case ColG::ColGrilleAbsenceEleveEtudiant:
        ALigne.Etudiant = FMonde.NomEtudiant(ALigne.AbsenceEleve.NumeroEleve);
        ALigne.CleEtudiant = CleTriTexte(ALigne.Etudiant);
        break;
    case ColG::ColGrilleAbsenceEleveDateHeur:
        // The name and its key are refreshed here too, because the order of this column starts
        // with the student.
        ALigne.Etudiant = FMonde.NomEtudiant(ALigne.AbsenceEleve.NumeroEleve);
        ALigne.CleEtudiant = CleTriTexte(ALigne.Etudiant);
        CalculerDateEtHeure(ALigne);
        break;
    // Both hour columns share one computation.
    case ColG::ColGrilleAbsenceEleveHCours:
    case ColG::ColGrilleAbsenceEleveHOblig:
        CalculerHeures(ALigne, false);
        break;
    case ColG::ColGrilleAbsenceEleveCourrier:
        ALigne.ChaineLettres = TexteModelesMessage(FMonde, ALigne.AbsenceEleve, TypeMediaMessage::MM_Lettre, false);
        break;
    case ColG::ColGrilleAbsenceEleveSms:
        ALigne.ChaineSMS = TexteModelesMessage(FMonde, ALigne.AbsenceEleve, TypeMediaMessage::MM_SMS, false);
        break;
    case ColG::ColGrilleAbsenceEleveJustif:
        ALigne.Justif = TexteJustification(ALigne.AbsenceEleve.Reglee);
        break;
    default:
        break;
    }
}

int32_t TAffichageListeGrilleAbsenceEleve::CompareIndexTriSelonColonne(const T& A, const T& B,
                                                                       TypeColonneGrilleAbsenceEleve AColonne) const
{
    switch (AColonne) {
    case ColG::ColGrilleAbsenceEleveEtudiant:
        return ComparerClesTri(A.CleEtudiant, B.CleEtudiant);
    case ColG::ColGrilleAbsenceEleveDateHeur:
        // By student, then by the start of the absence.
        if (const int32_t c = ComparerClesTri(A.CleEtudiant, B.CleEtudiant); c != 0)
            return c;
        return ComparerValeursGrille(A.DebutAbsence.Valeur(), B.DebutAbsence.Valeur());
    case ColG::ColGrilleAbsenceEleveHCours:
        return ComparerValeursGrille(A.HCours.Valeur(), B.HCours.Valeur());
    case ColG::ColGrilleAbsenceEleveHOblig:
        return ComparerValeursGrille(A.HOblig.Valeur(), B.HOblig.Valeur());
    // A row has a single CleTri, made for the current sort column. For another text column that
    // key would describe the wrong text, so the rows are declared equal and a later criterion
    // decides.
    case ColG::ColGrilleAbsenceEleveCourrier:
    case ColG::ColGrilleAbsenceEleveSms:
    case ColG::ColGrilleAbsenceEleveJustif:
        return AColonne == ColTri() ? ComparerClesTri(A.CleTri, B.CleTri) : 0;
    default:
        return 0;
    }
}

int32_t TAffichageListeGrilleAbsenceEleve::CompareChaineFixe(const T& A, const T& B) const
{
    // Tie-break on the student's name; two absences of the same student still compare equal here.
    return ComparerClesTri(A.CleEtudiant, B.CleEtudiant);
}

int32_t TAffichageListeGrilleAbsenceEleve::GetRangPourParseur(const QString& AChaine)
{
    if (EnEdition())
        return -1;
    // A dummy row carrying only the typed value, so that the search uses the same comparison as
    // the sort.
    T masque;
    switch (ColTri()) {
    case ColG::ColGrilleAbsenceEleveDateHeur:
        masque.DateEtHeure = AChaine;
        break;
    case ColG::ColGrilleAbsenceEleveHCours:
    case ColG::ColGrilleAbsenceEleveHOblig: {
        // A number of whole days.
        bool ok = false;
        // "2" becomes a duration of two whole days; "abc" or "2.5" fails to parse and leaves the
        // default TDateTime.
        const int32_t jours = AChaine.toInt(&ok);
        (ColTri() == ColG::ColGrilleAbsenceEleveHCours ? masque.HCours : masque.HOblig) = ok ? TDateTime(jours) : TDateTime();
        break;
    }
    // These three columns are exactly those for which TexteDeTriGrille returns a pointer, so it is
    // not null here, and masque itself is not const.
    case ColG::ColGrilleAbsenceEleveCourrier:
    case ColG::ColGrilleAbsenceEleveSms:
    case ColG::ColGrilleAbsenceEleveJustif:
        *const_cast<QString*>(TexteDeTriGrille(masque, ColTri())) = AChaine;
        // The comparison reads the key, not the text, so the key has to be filled as well.
        masque.CleTri = CleTriTexte(AChaine);
        break;
    default:
        return -1;
    }
    // Ranks start at 1. The scan stops at the first row not below the typed value: with hours of
    // 1, 1 and 3 days, typing "2" gives rank 3.
    for (uint32_t rang = 1; rang <= NombreArticlesVisibles(); ++rang)
        if (const TArticle<T>* a = GetArticleDeRang(rang); a && CompareIndexTri(a->Contenu, masque) >= 0)
            return int32_t(rang);
    return -1;
}

bool TAffichageListeGrilleAbsenceEleve::ColonneDeNom(const QString& ANom, TypeColonneGrilleAbsenceEleve& AColonne) const
{
    return TColonneGrilleAbsenceEleveHelper::TrouverColonne(ANom, AColonne);
}

bool TAffichageListeGrilleAbsenceEleve::ColonneDeMessage(const QString& ANomColonne, TypeMediaMessage& AMedia) const
{
    return MediaDeColonne(ANomColonne,
                          TColonneGrilleAbsenceEleveHelper::NomColonne(ColG::ColGrilleAbsenceEleveCourrier),
                          TColonneGrilleAbsenceEleveHelper::NomColonne(ColG::ColGrilleAbsenceEleveSms), AMedia);
}

QString TAffichageListeGrilleAbsenceEleve::TexteColonne(const T& ALigne, TypeColonneGrilleAbsenceEleve AColonne) const
{
    // Computes nothing: a cell whose value has not been calculated yet comes back as an empty
    // string.
    switch (AColonne) {
    case ColG::ColGrilleAbsenceEleveEtudiant:
        return ALigne.Etudiant;
    case ColG::ColGrilleAbsenceEleveDateHeur:
        return ALigne.DateEtHeure;
    case ColG::ColGrilleAbsenceEleveHCours:
        return ALigne.StrHCours;
    case ColG::ColGrilleAbsenceEleveHOblig:
        return ALigne.StrHOblig;
    case ColG::ColGrilleAbsenceEleveCourrier:
        return ALigne.ChaineLettres;
    case ColG::ColGrilleAbsenceEleveSms:
        return ALigne.ChaineSMS;
    case ColG::ColGrilleAbsenceEleveJustif:
        return ALigne.Justif;
    default:
        return {};
    }
}

} // namespace orv
