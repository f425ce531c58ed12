/*
 * Makes the rows of the subject list and gives them their sort order, search key, cell text and
 * hint. InitialiserLigne loads a subject with its name and code keys; CalculerColonne then works
 * out the texts that are not in the record, both before a sort and before a paint. For a sort,
 * those values become a text key or a number, which the comparison reads and which MasqueRecherche
 * fills in the same form for typed text. TexteColonne and GetHint read what the row already holds,
 * so a column must have been calculated before they are asked about it. Optional functions of the
 * context may be absent, and each use has its own answer for that.
 */
#include "screens/listes/matieres/AffichageListeMatiere.h"

#include "data/basexi/ListeNetBases.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Format.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/SousFamilles.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "screens/listes/ressources/FormaterHeuresMinutesSaisies.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <QLocale>

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneMatiere;

// Gives -1, 0 or 1 by comparing, because a difference of two 64-bit values could overflow or lose
// its sign when cut to 32 bits.
int32_t ComparerEntiersMatiere(int64_t A, int64_t B)
{
    return A < B ? -1 : (A > B ? 1 : 0);
}

// The subjects' visibility table of the base the list shows, none when that base has no user's
// settings in the list of open bases.
TVisibiliteElements* VisibiliteMatieresDeLaBase(const TBaseXiOV& ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? TableVisibiliteElements(*net, TypeElementVisible::Matiere) : nullptr;
}

// The coefficient as the list writes it: hundredths as a decimal text.
QString TexteCoeffMatiere(uint32_t ACoeff)
{
    // French writing with two decimals kept in all cases: 150 gives "1,50" and 100 gives "1,00".
    return QLocale(QLocale::French).toString(double(ACoeff) / 100.0, 'f', 2);
}

} // namespace

// Fills in what the caller left unset, so a function supplied beforehand, by a test for instance,
// is kept.
void CompleterContexteAffichageListeMatiere(TContexteAffichageListeMatiere& C)
{
    TBaseXiOV& base = C.Matieres.Base;
    // The capture refers to the base itself and not to C, so the function stays usable after C has
    // been copied, as long as the base lives.
    if (!C.MatiereVisible)
        C.MatiereVisible = [&base](uint32_t AMatiere) {
            // Looked up again at each call, so user settings attached to the base later are taken
            // into account. Without a table every subject counts as not visible.
            const TVisibiliteElements* v = VisibiliteMatieresDeLaBase(base);
            return v != nullptr && v->EstVisible(AMatiere);
        };
    CompleterContexteFamillesListe(C, base, TypeGenreFamilles::GF_Matieres);
}

TAffichageListeMatiere::TAffichageListeMatiere(TypeColonneMatiere AColTri,
                                               const TEnsembleColonnesLignes& AColMatieresVisibles,
                                               const TContexteAffichageListeMatiere& AContexte)
    : TMere(AColTri, AColMatieresVisibles, NombreColonnesMatiere), FContexte(AContexte)
{
    RubriquesDeployees = FContexte.Rubriques;
    RubriqueEstDeployee = FContexte.RubriqueDeployee;
    // While a cell is edited the rows stay where they were shown: a frozen copy of the order.
    EditerParListeFigee();
    ReinitialiserMatiereSaisie();
}

// The entered subject is emptied before the table prepares it, so nothing typed for an earlier
// creation remains. The constructor calls it last, since it needs FContexte.
void TAffichageListeMatiere::ReinitialiserMatiereSaisie()
{
    FMatiereSaisie = TypeMatiere();
    FContexte.Matieres.Base.XiMatiere()->InitialiserArticle(FMatiereSaisie);
}

void TAffichageListeMatiere::Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                         bool AAfficherParCumul, bool AAvecNonExtrait)
{
    // Stored before the rows are built, because CalculerColonne reads this rank for the family
    // column; set afterwards, a list sorted on that column could be ordered by the previous
    // family's texts.
    FRangFamilleCourante = ARangFamilleCourante;
    // The caller gives the family's identifier while the rubrics work with its number. Without a
    // conversion function the number is 0.
    const uint32_t famille = FContexte.NumeroFamilleDIdent ? FContexte.NumeroFamilleDIdent(AIdentFamillePourCumul) : 0;
    InitialiserRubriques(famille, AAfficherParCumul, AAvecNonExtrait);
}

// The same preparation for subjects chosen by the caller. The rank is again stored before the rows
// are built.
void TAffichageListeMatiere::Initialiser(const std::vector<uint32_t>& ANumerosMatiere, uint32_t AIdentFamillePourCumul,
                                         uint32_t ARangFamilleCourante, bool AAfficherParCumul)
{
    FRangFamilleCourante = ARangFamilleCourante;
    const uint32_t famille = FContexte.NumeroFamilleDIdent ? FContexte.NumeroFamilleDIdent(AIdentFamillePourCumul) : 0;
    InitialiserRubriques(ANumerosMatiere, famille, AAfficherParCumul);
}

bool TAffichageListeMatiere::PasseLeFiltre(uint32_t ANumero) const
{
    // No filter function means that every subject passes.
    return !FContexte.Matieres.VisibleSelonFiltrage || FContexte.Matieres.VisibleSelonFiltrage(ANumero);
}

bool TAffichageListeMatiere::EstExtraite(uint32_t ANumero) const
{
    // Extraction is asked of the user's parameters, not read from the subject's record.
    return FContexte.Matieres.Parametres.EstExtrait(TypeEnsembleExtraits::Matieres, ANumero);
}

std::vector<uint32_t> TAffichageListeMatiere::NumerosArticlesMetier(bool AExtraits)
{
    return ListerNumerosMatieres(FContexte.Matieres,
                                 AExtraits ? TypeListeMatieres::Extraites : TypeListeMatieres::NonExtraites);
}

bool TAffichageListeMatiere::ArticleExiste(uint32_t ANumero)
{
    // Zero and the table's own empty record are turned away before the look-up, so neither can
    // become a row.
    return ANumero != 0 && ANumero != FContexte.Matieres.Base.XiMatiere()->FNumeroArticleVide
           && FContexte.Matieres.Base.XiMatiere()->Existe(ANumero);
}

bool TAffichageListeMatiere::ArticleQualifie(uint32_t ANumero)
{
    // A subject that is not extracted qualifies only while the list includes such subjects; one
    // that is extracted still has to exist and pass the filter.
    return ArticleExiste(ANumero) && PasseLeFiltre(ANumero) && (AvecNonExtrait() || EstExtraite(ANumero));
}

bool TAffichageListeMatiere::InitialiserLigne(uint32_t ANumero, T& ALigne)
{
    // On failure the number and the keys are left as they were, and the caller must not use the
    // row.
    if (!ArticleExiste(ANumero) || !FContexte.Matieres.Base.XiMatiere()->TryGet(ANumero, ALigne.Matiere))
        return false;
    ALigne.Numero = ANumero;
    // Both keys are made whatever the sort column is, because CompareChaineFixe uses them to
    // separate rows that the column finds equal.
    ALigne.CleLibelle = CleTriTexte(ALigne.Matiere.Libelle);
    ALigne.CleCode = CleTriTexte(ALigne.Matiere.CodeMatiere);
    return true;
}

void TAffichageListeMatiere::InitialiserValeurNecessairePourColTri(T& L, TypeColonneMatiere AColonne)
{
    // Must come first: the family, hours, owner, profile and visibility cases below take their key
    // from what this call has just put in the row.
    CalculerColonne(L, AColonne);
    // The previous column's key is wiped, so a row sorted again on another column does not carry
    // it over.
    L.CleTri.clear();
    L.ValeurTri = 0;
    L.CleTriVide = false;
    const TypeMatiere& m = L.Matiere;
    switch (AColonne) {
    case Col::ColMatiereCouleur:
        // Colours are ordered by their numeric value read as a signed integer, which brings equal
        // colours together without giving a visual order.
        L.ValeurTri = int32_t(m.CouleurMatiere);
        break;
    case Col::ColMatiereFamille:
        L.CleTri = CleTriTexte(L.Rubriques);
        // Emptiness is kept apart from the key, so that the comparison can place these rows last
        // rather than first.
        L.CleTriVide = L.Rubriques.isEmpty();
        break;
    case Col::ColMatiereImprimable:
        // The record holds the opposite of the column, so a printable subject gets 0 and comes
        // before the others. The visible and publishable columns go the other way: there a true
        // value gets 1 and comes after.
        L.ValeurTri = m.NonImprimable ? 1 : 0;
        break;
    case Col::ColMatiereCoeff:
        L.ValeurTri = m.CoeffCCCA;
        break;
    case Col::ColMatiereMHJ:
        L.CleTri = CleTriTexte(L.MaxHeuresJour);
        break;
    case Col::ColMatiereMHH:
        L.CleTri = CleTriTexte(L.MaxHeuresHebdo);
        break;
    case Col::ColMatiereLibelleLong:
        L.CleTri = CleTriTexte(m.NomComplet);
        break;
    case Col::ColMatiereProprietaire:
        L.CleTri = CleTriTexte(L.NomProprietaire);
        break;
    case Col::ColMatiereProfil:
        L.CleTri = CleTriTexte(L.ProfilUtilisateur);
        break;
    case Col::ColMatiereVisible:
        L.ValeurTri = L.Visible ? 1 : 0;
        break;
    case Col::ColMatierePubliable:
        L.ValeurTri = m.EstPublie ? 1 : 0;
        break;
    case Col::ColMatiereIdentifiant:
        L.CleTri = CleTriTexte(m.Identifiant);
        break;
    // Code and name need nothing here, as their keys were made by InitialiserLigne.
    default:
        break;
    }
}

void TAffichageListeMatiere::InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneMatiere AColonne)
{
    CalculerColonne(ALigne, AColonne);
}

void TAffichageListeMatiere::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    // The record read again: the subject may have changed since the row was made.
    TypeMatiere matiere;
    // If the subject can no longer be read, the row keeps its last known record. The name and code
    // keys are not rebuilt here, so a renamed subject shows its new name without its sort keys
    // changing.
    if (ALigne.Numero != 0 && FContexte.Matieres.Base.XiMatiere()->TryGet(ALigne.Numero, matiere))
        ALigne.Matiere = matiere;
}

void TAffichageListeMatiere::CalculerColonne(T& L, TypeColonneMatiere AColonne)
{
    TBaseXiOV& base = FContexte.Matieres.Base;
    // A rubric's header row stands for no subject, and a subject may have been deleted since its
    // row was made; in both cases the row's values stay untouched.
    if (L.FNiveauCumul == NiveauEnteteRubrique || !base.XiMatiere()->Existe(L.Numero))
        return;
    switch (AColonne) {
    case Col::ColMatiereFamille:
        // The text depends on the current family's rank as well as on the subject, so changing
        // family makes the texts already calculated out of date.
        L.Rubriques = FContexte.TexteSousFamilles ? FContexte.TexteSousFamilles(FRangFamilleCourante, L.Numero) : QString();
        break;
    case Col::ColMatiereMHJ:
        L.MaxHeuresJour = DonnerTexteMaxHeuresJour(base, L.Numero, false, true, QString());
        break;
    case Col::ColMatiereMHH:
        L.MaxHeuresHebdo = DonnerTexteMaxHeuresHebdo(base, L.Numero, false, true, QString());
        break;
    case Col::ColMatiereProprietaire:
        L.NomProprietaire = DonnerNomProprietaireMatiere(base, L.Numero);
        break;
    case Col::ColMatiereProfil:
        L.ProfilUtilisateur = DonnerNomProfilProprietaireMatiere(base, L.Numero);
        break;
    case Col::ColMatiereVisible:
        // Without a visibility function the subject is shown as not visible.
        L.Visible = FContexte.MatiereVisible && FContexte.MatiereVisible(L.Numero);
        break;
    // The other columns are read straight from the record and need no calculation.
    default:
        break;
    }
}

int32_t TAffichageListeMatiere::CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneMatiere AColonne) const
{
    switch (AColonne) {
    case Col::ColMatiereCode:
        return ComparerClesTri(A.CleCode, B.CleCode);
    case Col::ColMatiereLibelle:
        // Name then code: the fixed chain after the column says the same.
        return ComparerClesTri(A.CleLibelle, B.CleLibelle);
    case Col::ColMatiereFamille:
        // The subjects of no sub-family after the others.
        if (A.CleTriVide != B.CleTriVide)
            return A.CleTriVide ? 1 : -1;
        // Two rows without a sub-family are equal here, which leaves their order to name and code.
        return A.CleTriVide ? 0 : ComparerClesTri(A.CleTri, B.CleTri);
    case Col::ColMatiereCouleur:
    case Col::ColMatiereImprimable:
    case Col::ColMatiereCoeff:
    case Col::ColMatiereVisible:
    case Col::ColMatierePubliable:
        return ComparerEntiersMatiere(A.ValeurTri, B.ValeurTri);
    case Col::ColMatiereMHJ:
    case Col::ColMatiereMHH:
    case Col::ColMatiereLibelleLong:
    case Col::ColMatiereProprietaire:
    case Col::ColMatiereProfil:
    case Col::ColMatiereIdentifiant:
        return ComparerClesTri(A.CleTri, B.CleTri);
    // A column without an order of its own finds all rows equal.
    default:
        return 0;
    }
}

// Separates rows that are equal on the sort column: two subjects both named "Anglais" follow their
// codes. It gives 0 only when both keys are the same.
int32_t TAffichageListeMatiere::CompareChaineFixe(const T& A, const T& B) const
{
    if (const int32_t c = ComparerClesTri(A.CleLibelle, B.CleLibelle); c != 0)
        return c;
    return ComparerClesTri(A.CleCode, B.CleCode);
}

bool TAffichageListeMatiere::ColonneDeNom(const QString& ANom, TypeColonneMatiere& AColonne) const
{
    // The temporary Latin-1 text lives until the end of this statement, so its pointer is valid
    // for the whole call. The "Bidon" column is the answer for an unknown name, and AColonne is
    // then left unchanged.
    const Col c = ColonneMatiereDeNom(ANom.toLatin1().constData());
    if (c == Col::ColMatiereBidon)
        return false;
    AColonne = c;
    return true;
}

QString TAffichageListeMatiere::TexteColonne(const T& L, TypeColonneMatiere AColonne) const
{
    switch (AColonne) {
    case Col::ColMatiereCode:
        return L.Matiere.CodeMatiere;
    case Col::ColMatiereLibelle:
        return L.Matiere.Libelle;
    case Col::ColMatiereFamille:
        return L.Rubriques;
    case Col::ColMatiereCoeff:
        return TexteCoeffMatiere(L.Matiere.CoeffCCCA);
    case Col::ColMatiereMHJ:
        return L.MaxHeuresJour;
    case Col::ColMatiereMHH:
        return L.MaxHeuresHebdo;
    case Col::ColMatiereLibelleLong:
        return L.Matiere.NomComplet;
    case Col::ColMatiereProprietaire:
        return L.NomProprietaire;
    case Col::ColMatiereProfil:
        return L.ProfilUtilisateur;
    case Col::ColMatiereIdentifiant:
        return L.Matiere.Identifiant;
    // Colour, flags and the eye have no text, so GetHint, which ends here for ordinary columns,
    // gives them an empty hint.
    default:
        return {};
    }
}

// Fills the one field that CompareIndexTriSelonColonne reads for that column, so the mask can be
// compared like a row. A column added to one of the two methods must be added to the other with
// the same field.
bool TAffichageListeMatiere::MasqueRecherche(const QString& AChaine, TypeColonneMatiere AColonne, T& AMasque) const
{
    switch (AColonne) {
    case Col::ColMatiereCode:
        AMasque.CleCode = CleTriTexte(AChaine);
        return true;
    case Col::ColMatiereLibelle:
        AMasque.CleLibelle = CleTriTexte(AChaine);
        return true;
    case Col::ColMatiereFamille:
        AMasque.CleTri = CleTriTexte(AChaine);
        // The mask counts as having a sub-family, so a row without one compares as 1 against it,
        // after the typed text, and is never taken for a match, even when that text is empty.
        AMasque.CleTriVide = false;
        return true;
    case Col::ColMatiereCoeff: {
        // A text that is no whole number matches nothing: the list does not move.
        bool ok = false;
        // Spaces around the number are ignored, and a number too large for 64 bits is refused like
        // any other unreadable text.
        const qlonglong valeur = AChaine.trimmed().toLongLong(&ok);
        if (!ok)
            return false;
        AMasque.ValeurTri = valeur;
        return true;
    }
    case Col::ColMatiereMHJ:
    case Col::ColMatiereMHH:
        // The rows' keys come from hours already formatted for display, so the typed text is
        // formatted before its key is made; a raw entry could differ from the same duration in the
        // list.
        AMasque.CleTri = CleTriTexte(FormaterHeuresMinutesSaisies(AChaine, true));
        return true;
    case Col::ColMatiereLibelleLong:
    case Col::ColMatiereProprietaire:
    case Col::ColMatiereProfil:
    case Col::ColMatiereIdentifiant:
        AMasque.CleTri = CleTriTexte(AChaine);
        return true;
    default:
        // The colour, the flags and the eye are not searched.
        return false;
    }
}

std::vector<uint32_t> TAffichageListeMatiere::RubriquesDeElement(uint32_t ANumero)
{
    // Uses the family chosen for the cumulation, which Initialiser receives separately from the
    // rank used by the family column; the two need not be the same family.
    return FContexte.SousFamillesDElement ? FContexte.SousFamillesDElement(NumeroFamillePourCumul(), ANumero)
                                             : std::vector<uint32_t>{};
}

QString TAffichageListeMatiere::TitreRubrique(uint32_t ARubrique)
{
    const QString nom = ARubrique != 0 && FContexte.NomSousFamille ? FContexte.NomSousFamille(ARubrique) : QString();
    // Rubric 0, a missing name function and an empty name all end in the same title for subjects
    // without a rubric.
    return nom.isEmpty() ? Txt_(u"SupConstSans_rubrique2") : nom;
}

QString TAffichageListeMatiere::GetHint(const QString& ANomColonne, uint32_t ALigne, bool& ATjsAfficher)
{
    // Reset at once, so that each early return leaves it false; it becomes true only for an owner
    // or a profile that is not found.
    ATjsAfficher = false;
    TypeColonneMatiere colonne{};
    T ligne;
    if (!ColonneDeNom(ANomColonne, colonne) || !GetElementDeRang(ALigne, true, ligne)
        || ligne.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    TBaseXiOV& base = FContexte.Matieres.Base;
    switch (colonne) {
    case Col::ColMatiereProprietaire:
        if (ligne.NomProprietaire.isEmpty())
            return {};
        // An owner found gives the plain name, shown under the usual conditions. Otherwise,
        // including when there is no function to ask, the hint becomes a message holding the name
        // and is always shown.
        if (FContexte.CopieUtilisateurExiste && FContexte.CopieUtilisateurExiste(ligne.Matiere.Proprietaire))
            return ligne.NomProprietaire;
        ATjsAfficher = true;
        return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {ligne.NomProprietaire});
    case Col::ColMatiereProfil: {
        if (ligne.ProfilUtilisateur.isEmpty())
            return {};
        TypeCopieUtilisateur copie;
        // The profile is reached through the owner: the owner's user copy gives the number of its
        // group copy, and that group is what gets checked. When the user copy cannot be read, 0 is
        // checked instead.
        const uint32_t groupe =
            base.XiCopieUtilisateur()->TryGet(ligne.Matiere.Proprietaire, copie) ? copie.NoCopieGroupe : 0;
        if (FContexte.CopieGroupeExiste && FContexte.CopieGroupeExiste(groupe))
            return ligne.ProfilUtilisateur;
        ATjsAfficher = true;
        return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {ligne.ProfilUtilisateur});
    }
    default:
        return TexteColonne(ligne, colonne);
    }
}

} // namespace orv
