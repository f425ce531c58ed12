/*
 * Gives the shared table its behaviour for either kind, asking TGenre for what differs and the
 * context's functions for families, headings and visibility. Initialiser turns a family ident into
 * a number and hands the building of rows to the base class. CalculerColonne is where column
 * values are read, for sorting as well as for display; comparisons and the type-ahead then work on
 * the values and keys stored in the row. A new column therefore needs matching branches in the
 * calculation, the comparison, the text and, if searchable, the search mask.
 */
#pragma once
// The members of TAffichageListeCursusModules<TGenre>, included by the source file of each kind
// (AffichageListeCursus.cpp, AffichageListeModule.cpp) after its traits.

#include "screens/cursus/listes/AffichageListeCursusModules.h"

#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Format.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/CustomTime.h"

namespace orv {

namespace cursusmodules {

// Compares instead of subtracting, as a difference narrowed to 32 bits could overflow and change
// sign.
inline int32_t ComparerEntiers(int64_t A, int64_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

// The typed duration of the type-ahead, a clock time ("1:30", "1h30", "2"), in minutes; false
// when it is not one.
bool LireDureeTapee(const QString& AChaine, int32_t& AMinutes);

// The name of the profile (user group) of the record's owner; empty without owner, user copy or
// group.
QString NomProfilDuProprietaire(TBaseXiOV& ABase, uint32_t AProprietaire);

} // namespace cursusmodules

// The context is copied, but the TContexteCursus inside it is a reference and must outlive the
// table. The base class receives 9, the last column's place 8 plus one, so that place 0 is counted
// too.
template <class TGenre>
TAffichageListeCursusModules<TGenre>::TAffichageListeCursusModules(TCol AColTri,
                                                                   const TEnsembleColonnesLignes& AColonnesVisibles,
                                                                   const typename TGenre::TContexte& AContexte)
    : TMere(AColTri, AColonnesVisibles, int32_t(TGenre::ColVisible) + 1), FContexte(AContexte)
{
    this->RubriquesDeployees = FContexte.Rubriques;
    this->RubriqueEstDeployee = FContexte.RubriqueDeployee;
}

template <class TGenre>
void TAffichageListeCursusModules<TGenre>::Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                                       bool AAfficherParCumul, bool AAvecNonExtrait)
{
    // Set before the rows are built, since CalculerColonne reads this rank whenever it computes
    // the family column.
    FRangFamilleCourante = ARangFamilleCourante;
    // Without a resolver the family is 0, and the rows are still built.
    const uint32_t famille = FContexte.NumeroFamilleDIdent ? FContexte.NumeroFamilleDIdent(AIdentFamillePourCumul) : 0;
    this->InitialiserRubriques(famille, AAfficherParCumul, AAvecNonExtrait);
}

template <class TGenre>
void TAffichageListeCursusModules<TGenre>::Initialiser(const std::vector<uint32_t>& ANumeros,
                                                       uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante,
                                                       bool AAfficherParCumul)
{
    FRangFamilleCourante = ARangFamilleCourante;
    const uint32_t famille = FContexte.NumeroFamilleDIdent ? FContexte.NumeroFamilleDIdent(AIdentFamillePourCumul) : 0;
    this->InitialiserRubriques(ANumeros, famille, AAfficherParCumul);
}

template <class TGenre>
std::vector<uint32_t> TAffichageListeCursusModules<TGenre>::NumerosArticlesMetier(bool AExtraits)
{
    // Maps the flag to the extraction codes: true asks for 0, the extracted records, and false for
    // 1, the others.
    return TGenre::NumerosSelonExtraction(FContexte, AExtraits ? 0 : 1);
}

template <class TGenre>
bool TAffichageListeCursusModules<TGenre>::ArticleQualifie(uint32_t ANumero)
{
    // The existence test comes first and spares the filters a deleted number. The extraction is
    // checked only when the table was not asked to include the other records.
    return ArticleExiste(ANumero) && TGenre::VisibleSelonFiltrage(FContexte, ANumero)
           && (this->AvecNonExtrait() || FContexte.Cursus.Parametres.EstExtrait(TGenre::EnsembleExtraits(), ANumero));
}

template <class TGenre>
bool TAffichageListeCursusModules<TGenre>::ArticleExiste(uint32_t ANumero)
{
    return ANumero != 0 && TGenre::Existe(FContexte.Cursus.Base, ANumero);
}

template <class TGenre>
bool TAffichageListeCursusModules<TGenre>::InitialiserLigne(uint32_t ANumero, T& ALigne)
{
    if (!TGenre::Lire(FContexte.Cursus.Base, ANumero, TGenre::Element(ALigne)))
        return false;
    ALigne.Numero = ANumero;
    // These two keys are made for every row, whatever the sort column, because CompareChaineFixe
    // uses them to break ties.
    ALigne.CleLibelle = CleTriTexte(TGenre::Element(ALigne).Libelle);
    ALigne.CleCode = CleTriTexte(TGenre::Element(ALigne).Code);
    return true;
}

template <class TGenre>
void TAffichageListeCursusModules<TGenre>::InitialiserValeurNecessairePourColTri(T& ALigne, TCol AColonne)
{
    // Computes the value without its display-only parts. Only the text columns below need a
    // collation key made here: code and name have theirs already, duration and visibility compare
    // as numbers.
    CalculerColonne(ALigne, AColonne, false);
    if (AColonne == TGenre::ColFamille) {
        ALigne.CleTri = CleTriTexte(ALigne.Rubriques);
        // Kept apart from the key so that records of no sub-family can be placed last, wherever an
        // empty key would sort.
        ALigne.CleTriVide = ALigne.Rubriques.isEmpty();
    } else if (AColonne == TGenre::ColAutre) {
        ALigne.CleTri = CleTriTexte(TGenre::Autre(ALigne));
    } else if (AColonne == TGenre::ColProprietaire) {
        ALigne.CleTri = CleTriTexte(ALigne.NomProprietaire);
    } else if (AColonne == TGenre::ColProfil) {
        ALigne.CleTri = CleTriTexte(ALigne.ProfilUtilisateur);
    }
}

template <class TGenre>
void TAffichageListeCursusModules<TGenre>::InitialiserValeursNecessairesPourAffichage(T& ALigne, TCol AColonne)
{
    CalculerColonne(ALigne, AColonne, true);
}

template <class TGenre>
void TAffichageListeCursusModules<TGenre>::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    // The record read again: it may have changed since the row was made.
    typename TGenre::TElement element;
    // Read into a local so that a failed read leaves the row's record intact. The sort keys are
    // not recomputed here.
    if (ALigne.Numero != 0 && TGenre::Lire(FContexte.Cursus.Base, ALigne.Numero, element))
        TGenre::Element(ALigne) = element;
}

template <class TGenre>
void TAffichageListeCursusModules<TGenre>::CalculerColonne(T& L, TCol AColonne, bool APourAffichage)
{
    TBaseXiOV& base = FContexte.Cursus.Base;
    // Headings and records deleted since the row was made keep the values they have.
    if (L.FNiveauCumul == NiveauEnteteRubrique || !TGenre::Existe(base, L.Numero))
        return;
    if (AColonne == TGenre::ColLibelle) {
        // Deciding on red queries the base and has no effect on the order, so sorting skips it.
        if (APourAffichage)
            L.AvecCouleur = TGenre::EstVide(base, L.Numero);
    } else if (AColonne == TGenre::ColFamille) {
        L.Rubriques = FContexte.TexteSousFamilles ? FContexte.TexteSousFamilles(FRangFamilleCourante, L.Numero) : QString();
    } else if (AColonne == TGenre::ColDuree) {
        L.Duree = TGenre::DureeTotale(base, L.Numero);
        // 150 centi-hours become 90 minutes before formatting. Duree itself stays in centi-hours,
        // the unit that the sort and the type-ahead compare.
        if (APourAffichage)
            L.DureeEnString = TCustomTime::MinuteToString(TCustomTime::CentihourToMinute(L.Duree));
    } else if (AColonne == TGenre::ColProprietaire) {
        const uint32_t proprietaire = TGenre::Element(L).Proprietaire;
        TypeCopieUtilisateur copie;
        // A missing user copy empties the name but leaves the owner's number in the record, which
        // lets GetHint tell "no owner" from "owner unreadable".
        L.NomProprietaire =
            proprietaire != 0 && base.XiCopieUtilisateur()->TryGet(proprietaire, copie) ? copie.Nom : QString();
    } else if (AColonne == TGenre::ColAutre) {
        TGenre::Autre(L) = TGenre::TexteAutre(FContexte.Cursus, L.Numero);
    } else if (AColonne == TGenre::ColProfil) {
        L.ProfilUtilisateur = cursusmodules::NomProfilDuProprietaire(base, TGenre::Element(L).Proprietaire);
    } else if (AColonne == TGenre::ColVisible) {
        // Without a visibility function every record counts as hidden.
        L.Visible = FContexte.Visible && FContexte.Visible(L.Numero);
    }
}

template <class TGenre>
int32_t TAffichageListeCursusModules<TGenre>::CompareIndexTriSelonColonne(const T& A, const T& B, TCol AColonne) const
{
    if (AColonne == TGenre::ColCode)
        return ComparerClesTri(A.CleCode, B.CleCode);
    if (AColonne == TGenre::ColLibelle)
        return ComparerClesTri(A.CleLibelle, B.CleLibelle);
    if (AColonne == TGenre::ColFamille) {
        // The records of no sub-family after the others.
        if (A.CleTriVide != B.CleTriVide)
            return A.CleTriVide ? 1 : -1;
        // Two records without sub-family are equal here, which leaves their order to the name and
        // code.
        return A.CleTriVide ? 0 : ComparerClesTri(A.CleTri, B.CleTri);
    }
    if (AColonne == TGenre::ColDuree)
        return cursusmodules::ComparerEntiers(A.Duree, B.Duree);
    if (AColonne == TGenre::ColAutre || AColonne == TGenre::ColProprietaire || AColonne == TGenre::ColProfil)
        return ComparerClesTri(A.CleTri, B.CleTri);
    if (AColonne == TGenre::ColVisible)
        // The hidden records first.
        return cursusmodules::ComparerEntiers(A.Visible ? 1 : 0, B.Visible ? 1 : 0);
    return 0;
}

template <class TGenre>
int32_t TAffichageListeCursusModules<TGenre>::CompareChaineFixe(const T& A, const T& B) const
{
    // The code decides only between equal names.
    if (const int32_t c = ComparerClesTri(A.CleLibelle, B.CleLibelle); c != 0)
        return c;
    return ComparerClesTri(A.CleCode, B.CleCode);
}

template <class TGenre>
bool TAffichageListeCursusModules<TGenre>::ColonneDeNom(const QString& ANom, TCol& AColonne) const
{
    // Relies on the columns being contiguous, from 1 to 8; place 0 is never matched. AColonne is
    // left unchanged when the name is unknown.
    for (int32_t c = int32_t(TGenre::ColCode); c <= int32_t(TGenre::ColVisible); ++c)
        if (ANom == QLatin1String(TGenre::NomColonne(TCol(c)))) {
            AColonne = TCol(c);
            return true;
        }
    return false;
}

template <class TGenre>
QString TAffichageListeCursusModules<TGenre>::TexteColonne(const T& L, TCol AColonne) const
{
    if (AColonne == TGenre::ColCode)
        return TGenre::Element(L).Code;
    if (AColonne == TGenre::ColLibelle)
        return TGenre::Element(L).Libelle;
    if (AColonne == TGenre::ColFamille)
        return L.Rubriques;
    if (AColonne == TGenre::ColDuree)
        return L.DureeEnString;
    if (AColonne == TGenre::ColAutre)
        return TGenre::Autre(L);
    if (AColonne == TGenre::ColProprietaire)
        return L.NomProprietaire;
    if (AColonne == TGenre::ColProfil)
        return L.ProfilUtilisateur;
    // Reached by the visibility column, which has no text.
    return {};
}

// Writes what was typed into the very fields that CompareIndexTriSelonColonne reads for that
// column, so a search orders values as the sort does. False means that the column, or the text
// typed, cannot be searched.
template <class TGenre>
bool TAffichageListeCursusModules<TGenre>::MasqueRecherche(const QString& AChaine, TCol AColonne, T& AMasque) const
{
    if (AColonne == TGenre::ColCode) {
        AMasque.CleCode = CleTriTexte(AChaine);
        return true;
    }
    if (AColonne == TGenre::ColLibelle) {
        AMasque.CleLibelle = CleTriTexte(AChaine);
        return true;
    }
    if (AColonne == TGenre::ColFamille || AColonne == TGenre::ColAutre) {
        AMasque.CleTri = CleTriTexte(AChaine);
        // A mask marked empty would rank after every record that has a sub-family, whatever its
        // key.
        AMasque.CleTriVide = false;
        return true;
    }
    if (AColonne == TGenre::ColDuree) {
        int32_t minutes = 0;
        if (!cursusmodules::LireDureeTapee(AChaine, minutes))
            return false;
        // "1h30" is read as 90 minutes and stored as 150 centi-hours, to be comparable with the
        // rows' Duree.
        AMasque.Duree = TCustomTime::MinuteToCentihour(minutes);
        return true;
    }
    // The owner, the profile and the eye are not searched.
    return false;
}

template <class TGenre>
std::vector<uint32_t> TAffichageListeCursusModules<TGenre>::RubriquesDeElement(uint32_t ANumero)
{
    // Without the function no record has a sub-family.
    return FContexte.SousFamillesDElement ? FContexte.SousFamillesDElement(this->NumeroFamillePourCumul(), ANumero)
                                          : std::vector<uint32_t>{};
}

template <class TGenre>
QString TAffichageListeCursusModules<TGenre>::TitreRubrique(uint32_t ARubrique)
{
    // Sub-family 0 and one whose name cannot be found share the same title.
    const QString nom = ARubrique != 0 && FContexte.NomSousFamille ? FContexte.NomSousFamille(ARubrique) : QString();
    return nom.isEmpty() ? Txt_(u"SupConstSans_rubrique2") : nom;
}

// ATjsAfficher is only ever set to true, so the caller must initialise it. An unknown column, a
// rank without row or a heading gives an empty hint.
template <class TGenre>
QString TAffichageListeCursusModules<TGenre>::GetHint(const QString& ANomColonne, uint32_t ALigne, bool& ATjsAfficher)
{
    TCol colonne{};
    T ligne;
    if (!ColonneDeNom(ANomColonne, colonne) || !this->GetElementDeRang(ALigne, true, ligne)
        || ligne.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    const uint32_t proprietaire = TGenre::Element(ligne).Proprietaire;
    if (colonne == TGenre::ColProprietaire) {
        // Depending on the kind, either a missing owner or an unread name suppresses the hint.
        if (TGenre::IndiceProprietaireIllisible() ? proprietaire == 0 : ligne.NomProprietaire.isEmpty())
            return {};
        if (FContexte.CopieUtilisateurExiste && FContexte.CopieUtilisateurExiste(proprietaire))
            return ligne.NomProprietaire;
        // The user copy no longer exists, or nothing can confirm it: the message wraps the name,
        // which may be empty for a kind that accepts unreadable owners.
        ATjsAfficher = true;
        return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {ligne.NomProprietaire});
    }
    if (colonne == TGenre::ColProfil) {
        if (ligne.ProfilUtilisateur.isEmpty())
            return {};
        TypeCopieUtilisateur copie;
        // The group number is not kept on the row, so it is read again through the owner's copy; 0
        // if that copy is gone.
        const uint32_t groupe =
            FContexte.Cursus.Base.XiCopieUtilisateur()->TryGet(proprietaire, copie) ? copie.NoCopieGroupe : 0;
        if (FContexte.CopieGroupeExiste && FContexte.CopieGroupeExiste(groupe))
            return ligne.ProfilUtilisateur;
        ATjsAfficher = true;
        return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {ligne.ProfilUtilisateur});
    }
    return TexteColonne(ligne, colonne);
}

} // namespace orv
