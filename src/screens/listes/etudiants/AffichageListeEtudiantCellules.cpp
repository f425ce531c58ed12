// The cells of the student list: the sort and display values of each column, the comparison of
// one column, the hints and the type-ahead search.

#include "screens/listes/etudiants/AffichageListeEtudiant.h"

#include "data/lignes/CleTriTexte.h"
#include "data/lignes/ClesOrdreLignes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtFormat.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"

namespace orv {

namespace {

using ColE = TypeColonneEleve;

// Three-way result built from operator< alone: 3 against 5 gives -1, 5 against 3 gives 1, and
// values where neither is less give 0. For flags, false comes before true.
template <class N>
int32_t ComparerValeursCellule(N A, N B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

// The text of a column as the row shows it (from its display block, the sub-families from the
// row); none for the columns that are not texts.
const QString* TexteAffiche(const TypeAffichageListeEtudiant& L, ColE C)
{
    // The pointer returned leads into the row, into its display block or into the shared empty
    // block of Affiche(). It is good only while the row lives and keeps that block:
    // DessinModifiable may replace the block with a copy.
    const TypeAffichageEtudiantDessine& d = L.Affiche();
    switch (C) {
    case ColE::ColEleveClasse:
        return &d.Classes;
    case ColE::ColEleveTD:
        return &d.TDs;
    case ColE::ColEleveOption:
        return &d.Options;
    case ColE::ColEleveMajeur:
        return &d.Majorite;
    case ColE::ColEleveNoNation:
        return &d.Etudiant.NumeroNational;
    case ColE::ColEleveFamille:
        // This text sits in the row and not in the display block because the sort reads it too:
        // CompareIndexTriSelonColonne tests whether it is empty.
        return &L.Rubriques;
    case ColE::ColEleveGroupes:
        return &d.Groupes;
    case ColE::ColEleveProprietaire:
        return &d.NomProprietaire;
    case ColE::ColEleveProfil:
        return &d.ProfilUtilisateur;
    case ColE::ColEleveEmail:
        return &d.Etudiant.Email;
    case ColE::ColEleveIdentifiant:
        return &d.Etudiant.Identifiant;
    case ColE::ColEleveIdentifiantCAS:
        return &d.Etudiant.IdentifiantCAS;
    case ColE::ColEleveIdentifiantConnexion:
        return &d.Etudiant.IdentifiantConnexion;
    case ColE::ColEleveCivilite:
        return &d.Civilite;
    default:
        return nullptr;
    }
}

// The columns sorted on a text read from the student record.
const QString* TexteDuDossier(const TypeEleve& E, ColE C)
{
    // The pointer leads into E, so the caller must keep that record alive while it reads the text.
    // Null means that the column has no text in the record, and ColonneSansValeurDeTri relies on
    // that answer.
    switch (C) {
    case ColE::ColEleveNoNation:
        return &E.NumeroNational;
    case ColE::ColEleveEmail:
        return &E.Email;
    case ColE::ColEleveIdentifiant:
        return &E.Identifiant;
    case ColE::ColEleveIdentifiantCAS:
        return &E.IdentifiantCAS;
    case ColE::ColEleveIdentifiantConnexion:
        return &E.IdentifiantConnexion;
    default:
        return nullptr;
    }
}

// The columns sorted on a text's collation key (kept in the row's ClesTri).
bool ColonneTexte(ColE C);

// The columns sorted on a text the world computes.
bool TexteCalcule(ColE C)
{
    // ColEleveFamille is left out on purpose: its text also comes from TexteEleve, but ValeurDeTri
    // has to keep the text as well as the key, so it has a case of its own there.
    switch (C) {
    case ColE::ColEleveClasse:
    case ColE::ColEleveTD:
    case ColE::ColEleveOption:
    case ColE::ColEleveMajeur:
    case ColE::ColEleveGroupes:
    case ColE::ColEleveProprietaire:
    case ColE::ColEleveProfil:
    case ColE::ColEleveCivilite:
        return true;
    default:
        return false;
    }
}

// A column accepted here is compared through the key that NoterCleTexte stored. If no key was
// stored for a row, CleTexte gives an empty one, so a new text column also needs a source in
// ValeurDeTri.
bool ColonneTexte(ColE C)
{
    switch (C) {
    case ColE::ColEleveFamille:
    case ColE::ColEleveNoNation:
    case ColE::ColEleveEmail:
    case ColE::ColEleveIdentifiant:
    case ColE::ColEleveIdentifiantCAS:
    case ColE::ColEleveIdentifiantConnexion:
        return true;
    default:
        return TexteCalcule(C);
    }
}

// The columns whose sort value ValeurDeTri leaves alone: the names' keys are made with the row,
// the other columns sort on nothing of their own.
bool ColonneSansValeurDeTri(ColE C)
{
    // These columns each have a case in ValeurDeTri. The two lists must stay in step: a column
    // given a case there but not named here would be taken for one without a sort value, and
    // skipped whenever no record is passed.
    switch (C) {
    case ColE::ColEleveNaissance:
    case ColE::ColEleveSexe:
    case ColE::ColElevePubliable:
    case ColE::ColEleveSMS:
    case ColE::ColEleveFamille:
    case ColE::ColEleveNbJoursPresent:
    case ColE::ColElevePresents:
    case ColE::ColEleveVisible:
    case ColE::ColEleveDateEntree:
    case ColE::ColEleveDateSortie:
        return false;
    default: {
        // The empty record only serves to ask TexteDuDossier which columns it knows; its content
        // is not read. ColEleveEmail gives the address of a field, so the result is false, while
        // ColEleveNom gives null and is not computed either, so the result is true.
        static const TypeEleve vide{};
        return !TexteCalcule(C) && TexteDuDossier(vide, C) == nullptr;
    }
    }
}

} // namespace

// A row without a display block reads as one with default values, so callers can use the reference
// without a test. The empty block is shared by all such rows and must stay unchanged, hence the
// separate DessinModifiable for writing.
const TypeAffichageEtudiantDessine& TypeAffichageListeEtudiant::Affiche() const
{
    static const TypeAffichageEtudiantDessine vide{};
    return Dessin ? *Dessin : vide;
}

// An empty key is returned both for a column never noted and for one whose key is itself empty;
// callers can't tell the two apart.
QByteArray TAffichageListeEtudiant::CleTexte(const T& ALigne, TypeColonneEleve AColonne)
{
    for (const auto& [colonne, cle] : ALigne.ClesTri)
        if (colonne == AColonne)
            return cle;
    return {};
}

// Replaces the key in place when the column already has one, so ClesTri holds at most one entry
// per column and the first match found by CleTexte is the right one.
void TAffichageListeEtudiant::NoterCleTexte(T& ALigne, TypeColonneEleve AColonne, const QString& ATexte)
{
    for (auto& [colonne, cle] : ALigne.ClesTri)
        if (colonne == AColonne) {
            cle = CleTriTexte(ATexte);
            return;
        }
    ALigne.ClesTri.emplace_back(AColonne, CleTriTexte(ATexte));
}

// Gives a block that can be written without changing what other copies of the row show. The
// reference must be used before the row is copied again, since a later write through it would then
// reach both copies. The count test also supposes that no other thread copies the pointer
// meanwhile.
TypeAffichageEtudiantDessine& TAffichageListeEtudiant::DessinModifiable(T& ALigne)
{
    // Copied only while another copy of the row (the table's, a caller's) shares it; a block
    // this row alone holds is written in place.
    if (!ALigne.Dessin)
        ALigne.Dessin = std::make_shared<TypeAffichageEtudiantDessine>();
    else if (ALigne.Dessin.use_count() > 1)
        ALigne.Dessin = std::make_shared<TypeAffichageEtudiantDessine>(*ALigne.Dessin);
    // Casting const away is allowed because the blocks made here are created as non-const objects.
    // A block created as a const object elsewhere and put in Dessin would make writes undefined.
    return const_cast<TypeAffichageEtudiantDessine&>(*ALigne.Dessin);
}

// With no record passed, ValeurDeTri reads one itself, and only if the column needs it.
void TAffichageListeEtudiant::InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneEleve AColonne)
{
    ValeurDeTri(ALigne, AColonne, nullptr);
}

// Lets the rest of the class ask the question answered by the local function of this source.
bool TAffichageListeEtudiant::SansValeurDeTriPropre(TypeColonneEleve AColonne) const
{
    return ColonneSansValeurDeTri(AColonne);
}

// AEleve spares a read when the caller already holds the record; null means that it is read here.
// EstCalcule is cleared before the early returns, so even a row whose sort value stays as it was
// is completed again.
void TAffichageListeEtudiant::ValeurDeTri(T& ALigne, TypeColonneEleve AColonne, const TypeEleve* AEleve)
{
    // The row must be completed again for drawing.
    ALigne.EstCalcule = false;
    // A rubric header is not a student line, so it gets no student value.
    if (ALigne.FNiveauCumul == NiveauEnteteRubrique)
        return;
    // A sort on the names reads no record: a copy of every student's record made each change
    // of sort cost more than the sort.
    if (!AEleve && ColonneSansValeurDeTri(AColonne))
        return;
    // Nothing is computed for a student gone.
    TypeEleve lu;
    if (!AEleve) {
        if (!FMonde.Eleve(ALigne.Numero, lu))
            return;
        // The record read is declared outside this block so that the pointer stays valid for the
        // whole switch below.
        AEleve = &lu;
    }
    const uint32_t s = ALigne.Numero;
    switch (AColonne) {
    case ColE::ColEleveNaissance:
        ALigne.DateNaissanceTri = AEleve->InfoNaissance.Date;
        break;
    case ColE::ColEleveSexe:
        ALigne.SexeTri = AEleve->InfoNaissance.Sexe;
        break;
    case ColE::ColElevePubliable:
        ALigne.EstPublieTri = AEleve->EstPublie;
        break;
    case ColE::ColEleveSMS:
        ALigne.AvecReceptionSMSTri = AEleve->AvecReceptionSMS;
        break;
    case ColE::ColEleveFamille:
        // The text is kept beside its key because the comparison first separates rows with and
        // without rubric text, before it looks at the keys.
        ALigne.Rubriques = FMonde.TexteEleve(AColonne, s, DateReference());
        NoterCleTexte(ALigne, AColonne, ALigne.Rubriques);
        break;
    case ColE::ColEleveNbJoursPresent:
    case ColE::ColElevePresents:
        // Both columns sort on the number of days, although ColElevePresents is drawn from a
        // domain of presence.
        ALigne.NbJoursPresence = FMonde.NombreJoursDePresence(s);
        break;
    case ColE::ColEleveVisible:
        ALigne.Visible = FMonde.EleveEstVisible(s);
        break;
    case ColE::ColEleveDateEntree:
        // The date depends on a resource, and only the first selected one counts. With nothing
        // selected the row keeps the date it had.
        if (!FRessourcesSelectionnees.empty())
            ALigne.DateEntree = FMonde.DerniereDateEntree(s, FRessourcesSelectionnees.front());
        break;
    case ColE::ColEleveDateSortie:
        if (!FRessourcesSelectionnees.empty())
            ALigne.DateSortie = FMonde.DerniereDateSortie(s, FRessourcesSelectionnees.front());
        break;
    // Computed texts are tried first, then those of the record. A column in neither group changes
    // nothing: ColEleveNom comes here when the caller passes a record, and its key stays the one
    // made with the row.
    default:
        // A text sort value keeps its key only; its text is shown from the display block.
        if (TexteCalcule(AColonne))
            NoterCleTexte(ALigne, AColonne, FMonde.TexteEleve(AColonne, s, DateReference()));
        else if (const QString* texte = TexteDuDossier(*AEleve, AColonne))
            NoterCleTexte(ALigne, AColonne, *texte);
        break;
    }
}

void TAffichageListeEtudiant::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    // The block is made writable before the read because the record is read straight into it.
    TypeAffichageEtudiantDessine& d = DessinModifiable(ALigne);
    // A student gone keeps its last values and an empty copy.
    if (!FMonde.Eleve(ALigne.Numero, d.Etudiant)) {
        d.Etudiant = TypeEleve();
        return;
    }
    d.NomComplet = FMonde.NomEtudiant(ALigne.Numero);
}

// Completes one column of one row for drawing, and refreshes its sort key when the list is sorted
// on it, so that the shown text and the order agree.
void TAffichageListeEtudiant::InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneEleve AColonne)
{
    if (ALigne.FNiveauCumul == NiveauEnteteRubrique)
        return;
    // This reference stays good to the end of the method: the steps below change the row's own
    // fields and its keys, but don't replace the block.
    TypeAffichageEtudiantDessine& d = DessinModifiable(ALigne);
    // The record was read when the row was completed; an empty one is read again (a column
    // shown later), and nothing is computed for a student gone.
    if (d.Etudiant.Ident == 0 && !FMonde.Eleve(ALigne.Numero, d.Etudiant))
        return;
    const uint32_t s = ALigne.Numero;
    const TDateTime date = DateReference();
    // Columns that are plain texts only choose a destination here; the single call after the
    // switch fills it. Columns that need something else do their work in their case and leave this
    // null.
    QString* texte = nullptr;
    switch (AColonne) {
    case ColE::ColEleveNom:
        // The name itself is already in the record; only the flag for a student in no class or
        // part has to be computed.
        ALigne.AucuneClasse = FMonde.EleveSansClasseNiPartie(s);
        break;
    case ColE::ColEleveNaissance:
        d.DateNaissance = FMonde.TexteEleve(AColonne, s, date);
        break;
    case ColE::ColEleveClasse:
        texte = &d.Classes;
        break;
    case ColE::ColEleveTD:
        texte = &d.TDs;
        break;
    case ColE::ColEleveOption:
        texte = &d.Options;
        break;
    case ColE::ColEleveMajeur:
        texte = &d.Majorite;
        break;
    case ColE::ColEleveFamille:
        texte = &ALigne.Rubriques;
        break;
    case ColE::ColEleveGroupes:
        texte = &d.Groupes;
        break;
    case ColE::ColEleveProprietaire:
        texte = &d.NomProprietaire;
        break;
    case ColE::ColEleveProfil:
        texte = &d.ProfilUtilisateur;
        break;
    case ColE::ColEleveCivilite:
        texte = &d.Civilite;
        break;
    case ColE::ColEleveNbJoursPresent:
        ALigne.NbJoursPresence = FMonde.NombreJoursDePresence(s);
        break;
    case ColE::ColElevePresents:
        d.DomainePresence = FMonde.DomaineDePresence(s);
        break;
    case ColE::ColEleveVisible:
        ALigne.Visible = FMonde.EleveEstVisible(s);
        break;
    case ColE::ColEleveMotDePasse:
        d.MotDePasse = FMonde.TexteEleve(AColonne, s, date);
        break;
    case ColE::ColEleveDateEntree:
        if (!FRessourcesSelectionnees.empty()) {
            // The text is for display and the date for comparison. Both are taken from the same
            // resource, so the order matches what the cell shows.
            d.StrDateEntree = FMonde.StrDerniereDateEntree(s, FRessourcesSelectionnees.front());
            ALigne.DateEntree = FMonde.DerniereDateEntree(s, FRessourcesSelectionnees.front());
        }
        break;
    case ColE::ColEleveDateSortie:
        if (!FRessourcesSelectionnees.empty()) {
            d.StrDateSortie = FMonde.StrDerniereDateSortie(s, FRessourcesSelectionnees.front());
            ALigne.DateSortie = FMonde.DerniereDateSortie(s, FRessourcesSelectionnees.front());
        }
        break;
    default:
        break;
    }
    // The text must be stored before the key is made, since the key is taken from the stored text.
    // For a record column such as ColEleveEmail there is no destination, but TexteAffiche still
    // finds the text in the record, so its key is refreshed too.
    if (texte)
        *texte = FMonde.TexteEleve(AColonne, s, date);
    // A sort column's key follows its new text.
    if (AColonne == ColTri1() || AColonne == ColTri2())
        if (const QString* t = TexteAffiche(ALigne, AColonne))
            NoterCleTexte(ALigne, AColonne, *t);
}

// Compares only values already stored in the rows and asks the world nothing. ValeurDeTri must
// therefore have run on both rows for this column, except for the names, whose keys come with the
// row. The result is negative, zero or positive.
int32_t TAffichageListeEtudiant::CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneEleve AColonne) const
{
    switch (AColonne) {
    case ColE::ColEleveNom:
    // The password column is ordered by name; the passwords themselves are not compared.
    case ColE::ColEleveMotDePasse:
        return ComparerClesTri(A.CleNom, B.CleNom);
    case ColE::ColElevePrenom:
        return ComparerClesTri(A.ClePrenom, B.ClePrenom);
    case ColE::ColEleveNaissance:
        return ComparerValeursCellule(A.DateNaissanceTri.Valeur(), B.DateNaissanceTri.Valeur());
    case ColE::ColEleveSexe:
        return ComparerValeursCellule(A.SexeTri, B.SexeTri);
    // With A empty and B "Sport" the result is 1, so A goes after B. When both have text, or
    // neither does, the keys decide below.
    case ColE::ColEleveFamille:
        // A student without rubric text comes after every one with some.
        if (A.Rubriques.isEmpty() != B.Rubriques.isEmpty())
            return A.Rubriques.isEmpty() ? 1 : -1;
        break;
    case ColE::ColEleveNbJoursPresent:
    case ColE::ColElevePresents:
        return ComparerValeursCellule(A.NbJoursPresence, B.NbJoursPresence);
    case ColE::ColEleveVisible:
        return ComparerValeursCellule(A.Visible, B.Visible);
    case ColE::ColElevePubliable:
        return ComparerValeursCellule(A.EstPublieTri, B.EstPublieTri);
    case ColE::ColEleveSMS:
        return ComparerValeursCellule(A.AvecReceptionSMSTri, B.AvecReceptionSMSTri);
    case ColE::ColEleveDateEntree:
        return ComparerValeursCellule(A.DateEntree.Valeur(), B.DateEntree.Valeur());
    case ColE::ColEleveDateSortie:
        return ComparerValeursCellule(A.DateSortie.Valeur(), B.DateSortie.Valeur());
    default:
        break;
    }
    // A column with nothing to sort on makes all rows equal, so it has no effect on the order.
    if (!ColonneTexte(AColonne))
        return 0;
    return ComparerClesTri(CleTexte(A, AColonne), CleTexte(B, AColonne));
}

// Any change to a case of CompareIndexTriSelonColonne must be made here too, or the order given by
// written keys would differ from the order given by direct comparison.
void TAffichageListeEtudiant::EcrireCleColonne(const T& ALigne, TypeColonneEleve AColonne,
                                               TEcritureCleOrdre& ACle) const
{
    // Field for field what the comparison above reads, in the same order.
    switch (AColonne) {
    case ColE::ColEleveNom:
    case ColE::ColEleveMotDePasse:
        ACle.CleTexte(ALigne.CleNom);
        return;
    case ColE::ColElevePrenom:
        ACle.CleTexte(ALigne.ClePrenom);
        return;
    case ColE::ColEleveNaissance:
        ACle.Reel(ALigne.DateNaissanceTri.Valeur());
        return;
    case ColE::ColEleveSexe:
        ACle.Octet(ALigne.SexeTri);
        return;
    case ColE::ColEleveFamille:
        // Writes 0 for a row with rubric text and 1 for one without, which puts the empty ones
        // last as in the comparison. The case then breaks instead of returning, because the text
        // key must follow this byte.
        ACle.Octet(ALigne.Rubriques.isEmpty());
        break;
    case ColE::ColEleveNbJoursPresent:
    case ColE::ColElevePresents:
        ACle.Entier(ALigne.NbJoursPresence);
        return;
    case ColE::ColEleveVisible:
        ACle.Octet(ALigne.Visible);
        return;
    case ColE::ColElevePubliable:
        ACle.Octet(ALigne.EstPublieTri);
        return;
    case ColE::ColEleveSMS:
        ACle.Octet(ALigne.AvecReceptionSMSTri);
        return;
    case ColE::ColEleveDateEntree:
        ACle.Reel(ALigne.DateEntree.Valeur());
        return;
    case ColE::ColEleveDateSortie:
        ACle.Reel(ALigne.DateSortie.Valeur());
        return;
    default:
        break;
    }
    // A column without a sort value writes nothing, the counterpart of the 0 returned by the
    // comparison.
    if (ColonneTexte(AColonne))
        ACle.CleTexte(CleTexte(ALigne, AColonne));
}

bool TAffichageListeEtudiant::ColonneDeNom(const QString& ANom, TypeColonneEleve& AColonne) const
{
    return ColonneEleveDeNom(ANom, AColonne);
}

// Reads what the display methods stored, so the row must have been completed for this column.
// Columns not listed give an empty text, and so no hint of their own in GetHint.
QString TAffichageListeEtudiant::TexteColonne(const T& ALigne, TypeColonneEleve AColonne) const
{
    switch (AColonne) {
    case ColE::ColEleveNom:
        return ALigne.Affiche().Etudiant.Nom;
    case ColE::ColElevePrenom:
        return ALigne.Affiche().Etudiant.Prenom;
    case ColE::ColEleveNaissance:
        // A date value of 0 stands for no birth date, so the cell text is left out.
        return ALigne.Affiche().Etudiant.InfoNaissance.Date.Valeur() != 0 ? ALigne.Affiche().DateNaissance : QString();
    case ColE::ColEleveDateEntree:
        return ALigne.Affiche().StrDateEntree;
    case ColE::ColEleveDateSortie:
        return ALigne.Affiche().StrDateSortie;
    case ColE::ColEleveNbJoursPresent:
        return QString::number(ALigne.NbJoursPresence);
    case ColE::ColEleveClasse:
    case ColE::ColEleveTD:
    case ColE::ColEleveGroupes:
    case ColE::ColEleveOption:
    case ColE::ColEleveFamille:
    case ColE::ColEleveNoNation:
    case ColE::ColEleveEmail:
    case ColE::ColEleveProprietaire:
    case ColE::ColEleveProfil:
    case ColE::ColEleveIdentifiant:
    case ColE::ColEleveIdentifiantCAS:
    case ColE::ColEleveIdentifiantConnexion:
        // The pointer is used without a test: each column listed above must also have a case in
        // TexteAffiche, or this would read through null.
        return *TexteAffiche(ALigne, AColonne);
    default:
        return {};
    }
}

// Builds the hint in three steps: the cell's text or a warning about its owner, then removal of a
// text that fits, then the explanation of a name drawn in red. An empty result means no hint.
QString TAffichageListeEtudiant::GetHint(const QString& ANomColonne, uint32_t ALigne,
                                         const std::function<int32_t(const QString&)>& ALargeurTexte,
                                         int32_t ALargeurCol)
{
    T ligne;
    TypeColonneEleve colonne{};
    // A rank without a row and a rubric header both give no hint.
    if (!GetElementDeRang(ALigne, true, ligne) || ligne.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    if (!ColonneEleveDeNom(ANomColonne, colonne))
        colonne = ColE::ColEleveBidon;
    // This text is dropped further down if it fits with a margin of 4: for ALargeurCol 100, a
    // width of 96 clears it and 97 keeps it. Without a measuring function it is kept.
    QString hint = colonne == ColE::ColEleveBidon ? QString() : TexteColonne(ligne, colonne);
    // An owner (a profile) gone from the users file is said whatever the width.
    bool toujours = false;
    if (colonne == ColE::ColEleveProprietaire && !ligne.Affiche().NomProprietaire.isEmpty()
        && !FMonde.CopieUtilisateurExiste(ligne.Affiche().Etudiant.Proprietaire)) {
        hint = TxtFormat_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau", {ligne.Affiche().NomProprietaire});
        toujours = true;
    } else if (colonne == ColE::ColEleveProfil && !ligne.Affiche().ProfilUtilisateur.isEmpty()
               && !FMonde.CopieGroupeDeCopieUtilisateurExiste(ligne.Affiche().Etudiant.Proprietaire)) {
        // The profile is checked through the owner's identifier, not through its own text; the
        // text only fills the message.
        hint = TxtFormat_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau", {ligne.Affiche().ProfilUtilisateur});
        toujours = true;
    }
    // A text that fits in its cell needs no hint.
    if (!toujours && !hint.isEmpty() && ALargeurTexte && ALargeurTexte(hint) <= ALargeurCol - 4)
        hint.clear();
    // The list draws in red the students without a class (in italics when they belong to
    // nothing): the hint says why.
    if (colonne == ColE::ColEleveNom && FMonde.NombreClassesDeLEleve(ligne.Numero) == 0) {
        // The explanation is added after the width test, so it appears even when the name fits.
        // The separator is needed only if the name is still in the hint.
        if (!hint.isEmpty())
            hint += QStringLiteral(" - ");
        // No class is already known here; having no TD and no option either selects the italic
        // wording.
        hint += FMonde.NombreTDsDeLEleve(ligne.Numero) == 0 && FMonde.NombreOptionsDeLEleve(ligne.Numero) == 0
                    ? Txt_(u"EcrListeEleveHintRougeItaliqueNomEleve")
                    : Txt_(u"EcrListeEleveHintRougeNomEleve");
    }
    return hint;
}

// Finds the line where typed text belongs in the current order. The result is -1 if there is no
// candidate or the first sort column can't be searched, and the number of lines if the text comes
// after every candidate.
int32_t TAffichageListeEtudiant::GetRangPourParseur(const QString& AChaine)
{
    // The candidates must be in display order, because the scan at the end stops at the first one
    // that is not before the typed text. The index gives that order; the lines of a single rubric
    // are sorted for the same reason.
    std::vector<uint32_t> candidats;
    for (uint32_t n : IndexTri->NumerosArticles())
        if (const TArticle<T>* a = GetArticle(n); a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique)
            candidats.push_back(n);
    // In rubric mode the search stays inside the rubric of the current line.
    if (FAffichageParCumul && Selection().Count() > 0)
        if (const TArticle<T>* courant = Selection().Get(0))
            candidats = TrierNumeros(GetArticlesDeNiveau2EtNumeroRubrique(courant->Contenu.FNumeroRubrique),
                                     [this](const T& A, const T& B) { return CompareOrdreAffichage(A, B); });
    if (candidats.empty())
        return -1;
    // The mask is a copy of the first candidate with only the typed column replaced. The other
    // fields the comparison may read, such as the rubric, thus hold real values instead of
    // defaults.
    T masque = GetArticle(candidats.front())->Contenu;
    const TypeColonneEleve colonne = ColTri1();
    switch (colonne) {
    case ColE::ColEleveNom:
        masque.CleNom = CleTriTexte(AChaine);
        break;
    case ColE::ColElevePrenom:
        masque.ClePrenom = CleTriTexte(AChaine);
        break;
    case ColE::ColEleveNbJoursPresent:
    case ColE::ColElevePresents: {
        bool ok = false;
        const int32_t n = AChaine.toInt(&ok);
        if (ok)
            masque.NbJoursPresence = n;
        // If the text is not a number, the mask remains equal to the first candidate and the scan
        // stops there.
        break;
    }
    case ColE::ColEleveFamille:
        // Both the text and its key must be set: the comparison looks at emptiness first, so a
        // first candidate without rubric text would otherwise make the typed text count as empty.
        masque.Rubriques = AChaine;
        NoterCleTexte(masque, colonne, AChaine);
        break;
    default:
        // Columns such as the birth date or the sex have no typed form here, so the search gives
        // up.
        if (!ColonneTexte(colonne))
            return -1;
        NoterCleTexte(masque, colonne, AChaine);
        break;
    }
    // With Adam, Bernard and Durand in ascending name order, typing "C" passes the first two and
    // stops at Durand.
    for (uint32_t n : candidats) {
        const TArticle<T>* a = GetArticle(n);
        // Equality stops the scan too, so an exact match is found itself and not the line after
        // it. The rank returned is that of the whole index, where rubric headers count, and not
        // the position among the candidates.
        if (CompareOrdreAffichage(a->Contenu, masque) >= 0)
            return int32_t(IndexTri->RangArticle(a));
    }
    // In rubric mode too, this is the count of the whole index and not the end of the rubric.
    return int32_t(IndexTri->Count());
}

} // namespace orv
