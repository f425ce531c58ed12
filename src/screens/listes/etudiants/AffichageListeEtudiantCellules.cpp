// The cells of the student list: the sort and display values of each column, the comparison of
// one column, the hints and the type-ahead search.

#include "screens/listes/etudiants/AffichageListeEtudiant.h"

#include "data/lignes/CleTriTexte.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtFormat.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"

namespace orv {

namespace {

using ColE = TypeColonneEleve;

template <class N>
int32_t ComparerValeursCellule(N A, N B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

// The columns whose sort value is a text kept in the row (or in its student copy).
const QString* TexteDeTri(const TypeAffichageListeEtudiant& L, ColE C)
{
    switch (C) {
    case ColE::ColEleveClasse:
        return &L.Classes;
    case ColE::ColEleveTD:
        return &L.TDs;
    case ColE::ColEleveOption:
        return &L.Options;
    case ColE::ColEleveMajeur:
        return &L.Majorite;
    case ColE::ColEleveNoNation:
        return &L.Etudiant.NumeroNational;
    case ColE::ColEleveFamille:
        return &L.Rubriques;
    case ColE::ColEleveGroupes:
        return &L.Groupes;
    case ColE::ColEleveProprietaire:
        return &L.NomProprietaire;
    case ColE::ColEleveProfil:
        return &L.ProfilUtilisateur;
    case ColE::ColEleveEmail:
        return &L.Etudiant.Email;
    case ColE::ColEleveIdentifiant:
        return &L.Etudiant.Identifiant;
    case ColE::ColEleveIdentifiantCAS:
        return &L.Etudiant.IdentifiantCAS;
    case ColE::ColEleveIdentifiantConnexion:
        return &L.Etudiant.IdentifiantConnexion;
    case ColE::ColEleveCivilite:
        return &L.Civilite;
    default:
        return nullptr;
    }
}

} // namespace

QByteArray TAffichageListeEtudiant::CleTexte(const T& ALigne, TypeColonneEleve AColonne, const QString& ATexte)
{
    for (const auto& [colonne, cle] : ALigne.ClesTri)
        if (colonne == AColonne)
            return cle;
    return CleTriTexte(ATexte);
}

void TAffichageListeEtudiant::NoterCleTexte(T& ALigne, TypeColonneEleve AColonne, const QString& ATexte)
{
    for (auto& [colonne, cle] : ALigne.ClesTri)
        if (colonne == AColonne) {
            cle = CleTriTexte(ATexte);
            return;
        }
    ALigne.ClesTri.emplace_back(AColonne, CleTriTexte(ATexte));
}

void TAffichageListeEtudiant::InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneEleve AColonne)
{
    // The row must be completed again for drawing.
    ALigne.EstCalcule = false;
    TypeEleve eleve;
    if (ALigne.FNiveauCumul == NiveauEnteteRubrique || !FMonde.Eleve(ALigne.Numero, eleve))
        return;
    const uint32_t s = ALigne.Numero;
    switch (AColonne) {
    case ColE::ColEleveClasse:
        ALigne.Classes = FMonde.TexteEleve(AColonne, s, DateReference());
        break;
    case ColE::ColEleveTD:
        ALigne.TDs = FMonde.TexteEleve(AColonne, s, DateReference());
        break;
    case ColE::ColEleveOption:
        ALigne.Options = FMonde.TexteEleve(AColonne, s, DateReference());
        break;
    case ColE::ColEleveMajeur:
        ALigne.Majorite = FMonde.TexteEleve(AColonne, s, DateReference());
        break;
    case ColE::ColEleveFamille:
        ALigne.Rubriques = FMonde.TexteEleve(AColonne, s, DateReference());
        break;
    case ColE::ColEleveGroupes:
        ALigne.Groupes = FMonde.TexteEleve(AColonne, s, DateReference());
        break;
    case ColE::ColEleveProprietaire:
        ALigne.NomProprietaire = FMonde.TexteEleve(AColonne, s, DateReference());
        break;
    case ColE::ColEleveProfil:
        ALigne.ProfilUtilisateur = FMonde.TexteEleve(AColonne, s, DateReference());
        break;
    case ColE::ColEleveNbJoursPresent:
    case ColE::ColElevePresents:
        ALigne.NbJoursPresence = FMonde.NombreJoursDePresence(s);
        break;
    case ColE::ColEleveVisible:
        ALigne.Visible = FMonde.EleveEstVisible(s);
        break;
    case ColE::ColEleveCivilite:
        ALigne.Civilite = FMonde.TexteEleve(AColonne, s, DateReference());
        break;
    case ColE::ColEleveDateEntree:
        if (!FRessourcesSelectionnees.empty())
            ALigne.DateEntree = FMonde.DerniereDateEntree(s, FRessourcesSelectionnees.front());
        break;
    case ColE::ColEleveDateSortie:
        if (!FRessourcesSelectionnees.empty())
            ALigne.DateSortie = FMonde.DerniereDateSortie(s, FRessourcesSelectionnees.front());
        break;
    default:
        break;
    }
    if (const QString* texte = TexteDeTri(ALigne, AColonne))
        NoterCleTexte(ALigne, AColonne, *texte);
}

void TAffichageListeEtudiant::InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneEleve AColonne)
{
    if (ALigne.FNiveauCumul == NiveauEnteteRubrique)
        return;
    // The student copy is read again; a student gone keeps its last values and an empty copy.
    if (!FMonde.Eleve(ALigne.Numero, ALigne.Etudiant)) {
        ALigne.Etudiant = TypeEleve();
        return;
    }
    const uint32_t s = ALigne.Numero;
    const TDateTime d = DateReference();
    switch (AColonne) {
    case ColE::ColEleveNom:
        ALigne.AucuneClasse = FMonde.EleveSansClasseNiPartie(s);
        break;
    case ColE::ColEleveNaissance:
        ALigne.DateNaissance = FMonde.TexteEleve(AColonne, s, d);
        break;
    case ColE::ColEleveClasse:
        ALigne.Classes = FMonde.TexteEleve(AColonne, s, d);
        break;
    case ColE::ColEleveTD:
        ALigne.TDs = FMonde.TexteEleve(AColonne, s, d);
        break;
    case ColE::ColEleveOption:
        ALigne.Options = FMonde.TexteEleve(AColonne, s, d);
        break;
    case ColE::ColEleveMajeur:
        ALigne.Majorite = FMonde.TexteEleve(AColonne, s, d);
        break;
    case ColE::ColEleveFamille:
        ALigne.Rubriques = FMonde.TexteEleve(AColonne, s, d);
        break;
    case ColE::ColEleveGroupes:
        ALigne.Groupes = FMonde.TexteEleve(AColonne, s, d);
        break;
    case ColE::ColEleveProprietaire:
        ALigne.NomProprietaire = FMonde.TexteEleve(AColonne, s, d);
        break;
    case ColE::ColEleveProfil:
        ALigne.ProfilUtilisateur = FMonde.TexteEleve(AColonne, s, d);
        break;
    case ColE::ColEleveNbJoursPresent:
        ALigne.NbJoursPresence = FMonde.NombreJoursDePresence(s);
        break;
    case ColE::ColElevePresents:
        ALigne.DomainePresence = FMonde.DomaineDePresence(s);
        break;
    case ColE::ColEleveVisible:
        ALigne.Visible = FMonde.EleveEstVisible(s);
        break;
    case ColE::ColEleveMotDePasse:
        ALigne.MotDePasse = FMonde.TexteEleve(AColonne, s, d);
        break;
    case ColE::ColEleveCivilite:
        ALigne.Civilite = FMonde.TexteEleve(AColonne, s, d);
        break;
    case ColE::ColEleveDateEntree:
        if (!FRessourcesSelectionnees.empty()) {
            ALigne.StrDateEntree = FMonde.StrDerniereDateEntree(s, FRessourcesSelectionnees.front());
            ALigne.DateEntree = FMonde.DerniereDateEntree(s, FRessourcesSelectionnees.front());
        }
        break;
    case ColE::ColEleveDateSortie:
        if (!FRessourcesSelectionnees.empty()) {
            ALigne.StrDateSortie = FMonde.StrDerniereDateSortie(s, FRessourcesSelectionnees.front());
            ALigne.DateSortie = FMonde.DerniereDateSortie(s, FRessourcesSelectionnees.front());
        }
        break;
    default:
        break;
    }
    // A sort column's key follows its new text.
    if (AColonne == ColTri1() || AColonne == ColTri2())
        if (const QString* texte = TexteDeTri(ALigne, AColonne))
            NoterCleTexte(ALigne, AColonne, *texte);
}

int32_t TAffichageListeEtudiant::CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneEleve AColonne) const
{
    switch (AColonne) {
    case ColE::ColEleveNom:
    case ColE::ColEleveMotDePasse:
        return ComparerClesTri(A.CleNom, B.CleNom);
    case ColE::ColElevePrenom:
        return ComparerClesTri(A.ClePrenom, B.ClePrenom);
    case ColE::ColEleveNaissance:
        return ComparerValeursCellule(A.Etudiant.InfoNaissance.Date.Valeur(), B.Etudiant.InfoNaissance.Date.Valeur());
    case ColE::ColEleveSexe:
        return ComparerValeursCellule(A.Etudiant.InfoNaissance.Sexe, B.Etudiant.InfoNaissance.Sexe);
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
        return ComparerValeursCellule(A.Etudiant.EstPublie, B.Etudiant.EstPublie);
    case ColE::ColEleveSMS:
        return ComparerValeursCellule(A.Etudiant.AvecReceptionSMS, B.Etudiant.AvecReceptionSMS);
    case ColE::ColEleveDateEntree:
        return ComparerValeursCellule(A.DateEntree.Valeur(), B.DateEntree.Valeur());
    case ColE::ColEleveDateSortie:
        return ComparerValeursCellule(A.DateSortie.Valeur(), B.DateSortie.Valeur());
    default:
        break;
    }
    const QString* a = TexteDeTri(A, AColonne);
    const QString* b = TexteDeTri(B, AColonne);
    if (!a || !b)
        return 0;
    return ComparerClesTri(CleTexte(A, AColonne, *a), CleTexte(B, AColonne, *b));
}

bool TAffichageListeEtudiant::ColonneDeNom(const QString& ANom, TypeColonneEleve& AColonne) const
{
    return ColonneEleveDeNom(ANom, AColonne);
}

QString TAffichageListeEtudiant::TexteColonne(const T& ALigne, TypeColonneEleve AColonne) const
{
    switch (AColonne) {
    case ColE::ColEleveNom:
        return ALigne.Etudiant.Nom;
    case ColE::ColElevePrenom:
        return ALigne.Etudiant.Prenom;
    case ColE::ColEleveNaissance:
        return ALigne.Etudiant.InfoNaissance.Date.Valeur() != 0 ? ALigne.DateNaissance : QString();
    case ColE::ColEleveDateEntree:
        return ALigne.StrDateEntree;
    case ColE::ColEleveDateSortie:
        return ALigne.StrDateSortie;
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
        return *TexteDeTri(ALigne, AColonne);
    default:
        return {};
    }
}

QString TAffichageListeEtudiant::GetHint(const QString& ANomColonne, uint32_t ALigne,
                                         const std::function<int32_t(const QString&)>& ALargeurTexte,
                                         int32_t ALargeurCol)
{
    T ligne;
    TypeColonneEleve colonne{};
    if (!GetElementDeRang(ALigne, true, ligne) || ligne.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    if (!ColonneEleveDeNom(ANomColonne, colonne))
        colonne = ColE::ColEleveBidon;
    QString hint = colonne == ColE::ColEleveBidon ? QString() : TexteColonne(ligne, colonne);
    // An owner (a profile) gone from the users file is said whatever the width.
    bool toujours = false;
    if (colonne == ColE::ColEleveProprietaire && !ligne.NomProprietaire.isEmpty()
        && !FMonde.CopieUtilisateurExiste(ligne.Etudiant.Proprietaire)) {
        hint = TxtFormat_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau", {ligne.NomProprietaire});
        toujours = true;
    } else if (colonne == ColE::ColEleveProfil && !ligne.ProfilUtilisateur.isEmpty()
               && !FMonde.CopieGroupeDeCopieUtilisateurExiste(ligne.Etudiant.Proprietaire)) {
        hint = TxtFormat_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau", {ligne.ProfilUtilisateur});
        toujours = true;
    }
    // A text that fits in its cell needs no hint.
    if (!toujours && !hint.isEmpty() && ALargeurTexte && ALargeurTexte(hint) <= ALargeurCol - 4)
        hint.clear();
    // The list draws in red the students without a class (in italics when they belong to
    // nothing): the hint says why.
    if (colonne == ColE::ColEleveNom && FMonde.NombreClassesDeLEleve(ligne.Numero) == 0) {
        if (!hint.isEmpty())
            hint += QStringLiteral(" - ");
        hint += FMonde.NombreTDsDeLEleve(ligne.Numero) == 0 && FMonde.NombreOptionsDeLEleve(ligne.Numero) == 0
                    ? Txt_(u"EcrListeEleveHintRougeItaliqueNomEleve")
                    : Txt_(u"EcrListeEleveHintRougeNomEleve");
    }
    return hint;
}

int32_t TAffichageListeEtudiant::GetRangPourParseur(const QString& AChaine)
{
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
    T masque = GetArticle(candidats.front())->Contenu;
    const TypeColonneEleve colonne = ColTri1();
    switch (colonne) {
    case ColE::ColEleveNom:
        masque.Etudiant.Nom = AChaine;
        masque.CleNom = CleTriTexte(AChaine);
        break;
    case ColE::ColElevePrenom:
        masque.Etudiant.Prenom = AChaine;
        masque.ClePrenom = CleTriTexte(AChaine);
        break;
    case ColE::ColEleveNbJoursPresent:
    case ColE::ColElevePresents: {
        bool ok = false;
        const int32_t n = AChaine.toInt(&ok);
        if (ok)
            masque.NbJoursPresence = n;
        break;
    }
    default: {
        const QString* champ = TexteDeTri(masque, colonne);
        if (!champ)
            return -1;
        *const_cast<QString*>(champ) = AChaine;
        NoterCleTexte(masque, colonne, AChaine);
        break;
    }
    }
    for (uint32_t n : candidats) {
        const TArticle<T>* a = GetArticle(n);
        if (CompareOrdreAffichage(a->Contenu, masque) >= 0)
            return int32_t(IndexTri->RangArticle(a));
    }
    return int32_t(IndexTri->Count());
}

} // namespace orv
