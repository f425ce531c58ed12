// The course list's display values (computed when a row is first drawn), its cell hints and
// its type-ahead search.

#include "screens/cours/lignes/AffichageListeCours.h"

#include "business/parcours/GardeCurseur.h"
#include "data/lignes/CleTriTexte.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/textes/StrCours.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SousFamilles.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuCours.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using KC = TypeColonneCours;

// A memo shows its first two lines.
constexpr int32_t LignesMemoAffichees = 2;

// Half-places as hours and minutes ("12h30").
QString TexteDemiPlaces(int32_t ADemiPlaces, uint32_t APlacesParHeure)
{
    // Without a number of places per hour there is no way to turn places into time, and the
    // division below would be by zero, so the bare count is shown.
    if (APlacesParHeure == 0)
        return QString::number(ADemiPlaces);
    // A place is two half-places: at 1 place an hour, 25 half-places are 25 * 60 / 2 = 750
    // minutes, "12h30". The product is taken in 64 bits so that a large count does not overflow,
    // and a fraction of a minute is cut off.
    const int64_t minutes = int64_t(ADemiPlaces) * 60 / (2 * int64_t(APlacesParHeure));
    // Minutes are padded to two digits: 65 minutes read "1h05".
    return QStringLiteral("%1h%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// "8", "8h" or "8h30" as minutes; -1 for another text.
int32_t MinutesDeTexte(const QString& ATexte)
{
    // Minutes are read only after an h: "830" means 830 hours, and "8h5" means 8h05, not 8h50.
    // Being static, the expression is compiled once for all calls.
    static const QRegularExpression heure(QStringLiteral("^\\s*(\\d{1,3})\\s*(?:[hH]\\s*(\\d{0,2}))?\\s*$"));
    const QRegularExpressionMatch m = heure.match(ATexte);
    if (!m.hasMatch())
        return -1;
    // The second group is empty for "8" as for "8h"; both mean no minutes.
    const int32_t minutes = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    // The pattern lets two digits up to 99 through, so "8h75" is refused here, while "8h30" gives
    // 8 * 60 + 30 = 510.
    return minutes >= 60 ? -1 : m.captured(1).toInt() * 60 + minutes;
}

// Asks the processor for a row's memory ahead of its reading (a hint: nothing changes if it is
// ignored).
template <class A>
void PrechargerLigne(const A& AArticle)
{
    const char* debut = reinterpret_cast<const char*>(&AArticle);
    // Covers the record itself in steps of 64 bytes. What its strings or vectors point to lies
    // elsewhere and is not asked for.
    for (size_t decalage = 0; decalage < sizeof(A); decalage += 64)
        __builtin_prefetch(debut + decalage);
}

// Columns searched by the collation key of their text; the others are searched by number or not at
// all. GetRangPourParseur uses this list twice: to accept a sort column and to choose how its
// lines are compared.
bool EstColonneTexteRecherche(KC AColonne)
{
    switch (AColonne) {
    case KC::ColCoursRegroupement:
    case KC::ColCoursTypologie:
    case KC::ColCoursFamille:
    case KC::ColCoursMatiere:
    case KC::ColCoursProf:
    case KC::ColCoursClasse:
    case KC::ColCoursSalle:
    case KC::ColCoursSite:
    case KC::ColCoursProprietaire:
    case KC::ColCoursMemo:
    case KC::ColCoursCreateur:
    case KC::ColCoursDernierModifiant:
    case KC::ColCoursCursus: return true;
    default: return false;
    }
}

} // namespace

// ---- Values

void TAffichageListeCours::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    // A row whose course no longer exists keeps the values it has.
    if (!ArticleExiste(ALigne.Numero))
        return;
    // The protection test is an optional callback; when it is not set, no course counts as
    // protected.
    ALigne.EstProtege = FContexte.CoursProtege && FContexte.CoursProtege(ALigne.Numero);
    // Sharing part of the displayed domain is enough; the course need not lie wholly inside it.
    ALigne.EstDansDomaineAffichage = !(ALigne.Cours.DomaineCours & FContexte.Parametres.DomaineAffichage()).EstVide();
}

// Fills in L just the fields that one column needs and leaves the others alone, so that a search
// can pay for a single column. TexteColonne only reads these fields, so this has to run for a
// column before its text is asked for.
void TAffichageListeCours::InitialiserValeursNecessairesPourAffichage(T& L, TypeColonneCours AColonne)
{
    TBaseXiOV& base = FContexte.Base;
    const uint32_t n = L.Numero;
    // A heading (number 0) and a deleted course leave L as it is.
    if (n == 0 || !ArticleExiste(n))
        return;
    // Declared before the queries so that its scope covers them all; it ends on every way out, an
    // exception included.
    TGardeCurseur garde(base.XiCours()->_Courant());
    const TStrCours textes(base, FContexte.Parametres);
    const TypeDomaine affichage = FContexte.Parametres.DomaineAffichage();
    // A reference into L, not a copy: a write to L.Cours further down is seen through c.
    const TypeCours& c = L.Cours;
    // 0 when the base has no time parameters; TexteDemiPlaces then writes the bare count.
    const uint32_t placesParHeure = base.ParametresTemps() ? base.ParametresTemps()->PlacesParHeure() : 0;
    // Gives an empty name for number 0 and for a copy the base does not find.
    auto nomCopieUtilisateur = [&](uint32_t ACopie) {
        TypeCopieUtilisateur copie;
        return ACopie != 0 && base.XiCopieUtilisateur()->TryGet(ACopie, copie) ? copie.Nom : QString();
    };
    auto texteModifiant = [&](TypeGenreModifiant AGenre, uint32_t ANumero) {
        if (ANumero == 0)
            return QString();
        // The kind decides what the number refers to: for dmUtilisateur it is a user copy, named
        // straight from the base; any other kind goes to the label query, the only part guarded
        // against an exception.
        if (AGenre == TypeGenreModifiant::dmUtilisateur)
            return nomCopieUtilisateur(ANumero);
        try {
            return base.RequetesVisuCours()->StrModifiant(
                AGenre, ANumero,
                LireChampsLibelleAffichage(FContexte.Parametres.LibellesAffichage(),
                                           TypeCategorieRessource::CR_Enseignants, TypeGenreAffichage::GA_Liste));
        } catch (const Exception&) {
            // A teacher deleted since: the cell stays empty rather than failing the drawing.
            return QString();
        }
    };
    switch (AColonne) {
    case KC::ColCoursRegroupement:
        L.Regroupement = base.RequetesCours()->NomRegroupementDeCoursNumero(n);
        // The course's own colour, which stays unless the sort by grouping gives another below.
        L.CouleurRegroupement = c.CouleurRegroupement;
        // Sorted by grouping first, the row's colour follows the lines above it.
        if (ColTri1() == KC::ColCoursRegroupement) {
            // The colours depend on neighbouring lines, so they are computed for the list, and
            // only when the flag says they are out of date.
            if (!FCouleursRegroupementAJour)
                CalculerCouleursRegroupement();
            // L can be a copy of the row, as in the search, so the computed colour is fetched from
            // the table's own row. Level and heading are part of the key because one course can
            // stand under several headings. If no row is found, the course's own colour stays.
            if (const TArticle<T>* a = GetArticleDeNiveauNumeroRubriqueEtCours(L.FNiveauCumul, L.FNumeroRubrique, n)) {
                L.CouleurRegroupement = a->Contenu.CouleurRegroupement;
                L.Cours.CouleurRegroupement = a->Contenu.CouleurRegroupement;
            }
        }
        break;
    case KC::ColCoursDuree:
        L.Duree = base.RequetesVisuCours()->StrDureeDuCours(n);
        L.TousLesFreresOuFilsOntLaMemeDuree = base.RequetesCours()->TousLesFreresOuFilsDuCoursNumeroOntLaMemeDuree(n);
        break;
    case KC::ColCoursDureePlaceeSurPeriode:
        // Kept as a number, in half-places, beside the text: the search compares this value and
        // not the displayed string.
        L.ValeurDureePlaceeSurPeriode = int32_t(base.RequetesCours()->DureePlaceeDuCoursNumeroSurDomaine(n, affichage));
        L.DureePlaceeSurPeriode = TexteDemiPlaces(L.ValeurDureePlaceeSurPeriode, placesParHeure);
        break;
    case KC::ColCoursDureeAnnuelle:
        L.ValeurDureeAnnuelle = int32_t(base.RequetesCours()->DureeAnnuelleDuCoursNumero(n));
        L.DureeAnnuelle = TexteDemiPlaces(L.ValeurDureeAnnuelle, placesParHeure);
        break;
    case KC::ColCoursPeriode: L.Periode = base.RequetesVisuCours()->StrDebutDateDuCours(n, affichage); break;
    case KC::ColCoursPeriodeAnnuelle:
        // Same query as the period column, but over the full domain instead of the displayed one.
        L.PeriodeAnnuelle = base.RequetesVisuCours()->StrDebutDateDuCours(n, DomainePlein);
        break;
    case KC::ColCoursJourHeure: L.JourHeure = textes.StrJourEtHeureDuCours(n, false); break;
    case KC::ColCoursNbSeance: L.NbSeance = QString::number(c.NombreSemaines); break;
    case KC::ColCoursEtat: L.RaisonEchec = textes.StrRaisonEchecCoursNumero(n); break;
    case KC::ColCoursTypologie: {
        TypeTypologieCours typologie;
        // When the typology is not found, name and colour stay as they were in L.
        if (base.XiTypologieCours()->TryGet(c.NumeroTypologie, typologie)) {
            L.NomTypologie = typologie.Nom;
            L.CouleurTypologie = typologie.Couleur;
        }
        L.TousLesFreresOuFilsOntLaMemeTypologie =
            base.RequetesCours()->TousLesFreresOuFilsDuCoursNumeroOntLaMemeTypologie(n);
        break;
    }
    case KC::ColCoursFamille:
        // Computed for the family that is current now; the text does not hold for another family.
        L.Rubriques = TexteSousFamillesDeRessource(base, FRangFamilleCourante, n, TypeGenreFamilles::GF_Cours, false);
        break;
    // Both columns need the subject's colours, but the subject's name is built only for the
    // subject column.
    case KC::ColCoursCouleur:
    case KC::ColCoursMatiere: {
        TypeMatiere matiere;
        if (base.XiMatiere()->TryGet(c.NumeroMatiere, matiere)) {
            L.Couleur = matiere.CouleurMatiere;
            L.CouleurMatiere = matiere.CouleurMatiere;
        }
        if (AColonne == KC::ColCoursMatiere)
            L.NomMatiere = textes.StrMatiereDuCours(n, TypeGenreAffichage::GA_Liste);
        break;
    }
    case KC::ColCoursProf:
        L.Professeurs = textes.StrProfesseursDuCours(n, affichage, TypeGenreAffichage::GA_Liste);
        break;
    case KC::ColCoursClasse: L.Classes = textes.StrClassesDuCours(n, TypeGenreAffichage::GA_Liste); break;
    case KC::ColCoursSalle:
        L.Salles = textes.StrSallesDuCours(n, L.SallesProtegees, false, TypeGenreAffichage::GA_Liste);
        break;
    case KC::ColCoursEff:
        L.Effectif = base.RequetesVisuCours()->StrEffectifSaisiDuCours(n);
        L.TousLesFreresOuFilsOntLeMemeEffectifSaisi =
            base.RequetesCours()->TousLesFreresOuFilsDuCoursNumeroOntLeMemeEffectifSaisi(n);
        break;
    case KC::ColCoursEffCalcule: L.EffectifCalcule = textes.StrEffectifCalculeDuCours(n, affichage, L.ValeurEffCalcule); break;
    case KC::ColCoursPond: {
        TypePonderation ponderation;
        // A weighting that is not found counts as 0: the cell shows "0" instead of staying empty,
        // and the search compares that 0.
        L.ValeurPond = base.XiPonderation()->TryGet(c.NumeroPonderation, ponderation) ? int32_t(ponderation.Valeur) : 0;
        L.Ponderation = QString::number(L.ValeurPond);
        L.TousLesFreresOuFilsOntLaMemePonderation =
            base.RequetesCours()->TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderation(n);
        break;
    }
    case KC::ColCoursPondT2: {
        TypePonderation ponderation;
        L.ValeurPondT2 =
            base.XiPonderation()->TryGet(c.NumeroPonderationT2, ponderation) ? int32_t(ponderation.Valeur) : 0;
        L.PonderationT2 = textes.StrPonderationT2DuCours(n);
        L.TousLesFreresOuFilsOntLaMemePonderationT2 =
            base.RequetesCours()->TousLesFreresOuFilsDuCoursNumeroOntLaMemePonderationT2(n);
        break;
    }
    case KC::ColCoursProprietaire: L.NomProprietaire = nomCopieUtilisateur(c.Proprietaire); break;
    case KC::ColCoursProfil: {
        // Cleared first because the chain below can stop at a child course, a missing owner, an
        // owner's copy not found or a group not found; each of these must leave the cell empty,
        // not with an earlier name.
        L.ProfilUtilisateur.clear();
        TypeCopieUtilisateur copie;
        TypeCopieGroupeUtilisateur groupe;
        // The order of the tests matters: copie.NoCopieGroupe is read only once the owner's copy
        // has been found.
        if (L.ParenteCours != TypeParenteCours::CoursFils && c.Proprietaire != 0
            && base.XiCopieUtilisateur()->TryGet(c.Proprietaire, copie)
            && base.XiCopieGroupeUtilisateur()->TryGet(copie.NoCopieGroupe, groupe))
            L.ProfilUtilisateur = groupe.Nom;
        break;
    }
    case KC::ColCoursMemo: {
        TypeMemoCours memo;
        L.MemoComplet = c.NumeroMemo != 0 && base.XiMemoCOurs()->TryGet(c.NumeroMemo, memo) ? memo.Texte : QString();
        // A memo "a\nb\nc" splits into three lines: it is marked as truncated and the cell gets
        // "a\nb", while MemoComplet keeps the whole for the hint. A closing line break counts as
        // one more, empty line, so "a\nb\n" is truncated too; an empty memo is one empty line and
        // is not.
        const QStringList lignes = L.MemoComplet.split(QLatin1Char('\n'));
        L.MemoEstTronque = lignes.size() > LignesMemoAffichees;
        L.Memo = L.MemoEstTronque ? lignes.mid(0, LignesMemoAffichees).join(QLatin1Char('\n')) : L.MemoComplet;
        L.TousLesFreresOuFilsOntLeMemeMemo = base.RequetesCours()->TousLesFreresOuFilsDuCoursNumeroOntLeMemeMemo(n);
        break;
    }
    case KC::ColCoursDemandeReservation:
        L.LieADemandeReservation = base.RequetesDemandeReservation()->EstLieAUneDemandeDeReservation({n});
        break;
    case KC::ColCoursCreateur: L.Createur = texteModifiant(c.GenreCreateur, c.Createur); break;
    case KC::ColCoursDernierModifiant:
        L.DernierModifiant = texteModifiant(c.GenreDernierModifiant, c.DernierModifiant);
        break;
    case KC::ColCoursDateModif: L.DateModif = base.RequetesVisuCours()->StrDateModifDuCours(n); break;
    case KC::ColCoursDerniereModif: L.DerniereModif = textes.StrDerniereModifDuCours(n); break;
    case KC::ColCoursAppelOblig:
        // A course that is not a parent answers for itself; a parent sums up its children below.
        if (L.ParenteCours != TypeParenteCours::CoursPere) {
            L.TypeAppelOblig = c.AppelOblig ? TypeAffAppelOblig::aoOui : TypeAffAppelOblig::aoNo;
            break;
        }
        {
            // The first child read sets the value and a later one that differs turns it into
            // aoMixed: yes, yes gives aoOui; yes, no, yes gives aoMixed. Nothing turns aoMixed
            // back, since only the first child writes a plain value. A parent without a readable
            // child keeps the value already in L.
            bool premier = true;
            bool valeur = false;
            for (uint32_t f : base.RequetesCours()->ListeFils(n)) {
                TypeCours fils;
                // A child that cannot be read is passed over and does not count as the first one.
                if (!base.XiCours()->TryGet(f, fils))
                    continue;
                if (premier) {
                    valeur = fils.AppelOblig;
                    premier = false;
                    L.TypeAppelOblig = valeur ? TypeAffAppelOblig::aoOui : TypeAffAppelOblig::aoNo;
                } else if (fils.AppelOblig != valeur)
                    L.TypeAppelOblig = TypeAffAppelOblig::aoMixed;
            }
        }
        break;
    case KC::ColCoursCursus: L.Cursus = textes.StrCursusDuCours(n); break;
    default: break;
    }
}

// The position of a name in TColonnesCours::Noms becomes the enum value, so that table must follow
// the order of TypeColonneCours. The comparison is exact, case included. When the name is unknown,
// AColonne keeps what the caller put there.
bool TAffichageListeCours::ColonneDeNom(const QString& ANom, TypeColonneCours& AColonne) const
{
    for (int32_t c = 0; c < TColonnesCours::Nombre; ++c)
        if (ANom == QLatin1String(TColonnesCours::Noms[size_t(c)])) {
            AColonne = TypeColonneCours(c);
            return true;
        }
    return false;
}

// Reads the row without computing anything: a column whose values were not filled beforehand gives
// whatever L holds, and a column without a case here gives an empty text.
QString TAffichageListeCours::TexteColonne(const T& L, TypeColonneCours AColonne) const
{
    switch (AColonne) {
    case KC::ColCoursRegroupement: return L.Regroupement;
    case KC::ColCoursDuree: return L.Duree;
    case KC::ColCoursDureePlaceeSurPeriode: return L.DureePlaceeSurPeriode;
    case KC::ColCoursDureeAnnuelle: return L.DureeAnnuelle;
    case KC::ColCoursPeriode: return L.Periode;
    case KC::ColCoursPeriodeAnnuelle: return L.PeriodeAnnuelle;
    case KC::ColCoursJourHeure: return L.JourHeure;
    case KC::ColCoursNbSeance: return L.NbSeance;
    case KC::ColCoursEtat: return L.RaisonEchec;
    case KC::ColCoursTypologie: return L.NomTypologie;
    case KC::ColCoursFamille: return L.Rubriques;
    case KC::ColCoursMatiere: return L.NomMatiere;
    case KC::ColCoursProf: return L.Professeurs;
    case KC::ColCoursClasse: return L.Classes;
    case KC::ColCoursSalle: return L.Salles;
    case KC::ColCoursEff: return L.Effectif;
    case KC::ColCoursEffCalcule: return L.EffectifCalcule;
    case KC::ColCoursPond: return L.Ponderation;
    case KC::ColCoursPondT2: return L.PonderationT2;
    case KC::ColCoursProprietaire: return L.NomProprietaire;
    case KC::ColCoursProfil: return L.ProfilUtilisateur;
    case KC::ColCoursMemo: return L.Memo;
    case KC::ColCoursCreateur: return L.Createur;
    case KC::ColCoursDernierModifiant: return L.DernierModifiant;
    case KC::ColCoursDateModif: return L.DateModif;
    case KC::ColCoursDerniereModif: return L.DerniereModif;
    case KC::ColCoursCursus: return L.Cursus;
    default: return {};
    }
}

// ---- Hints

bool TAffichageListeCours::CopieUtilisateurDisparue(uint32_t ACopie) const
{
    // Number 0 means no user, and without the callback nothing can be told; in both cases the user
    // is not reported as gone. Only a plain no from the callback does that.
    return ACopie != 0 && FContexte.CopieUtilisateurExiste && !FContexte.CopieUtilisateurExiste(ACopie);
}

// Same rule as for user copies, with the callback for groups.
bool TAffichageListeCours::CopieGroupeDisparue(uint32_t ACopie) const
{
    return ACopie != 0 && FContexte.CopieGroupeExiste && !FContexte.CopieGroupeExiste(ACopie);
}

QString TAffichageListeCours::TexteDisparu(const QString& ANom) const
{
    // The name is put into a translated sentence: "Dupont" gives "Dupont a disparu".
    return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {ANom});
}

// Goes from the course to its owner's copy and from there to the group. Gives 0 when there is no
// owner or its copy is not found, and CopieGroupeDisparue takes 0 as not gone.
uint32_t TAffichageListeCours::CopieGroupeProprietaire(const T& ALigne) const
{
    TypeCopieUtilisateur copie;
    return ALigne.Cours.Proprietaire != 0 && FContexte.Base.XiCopieUtilisateur()->TryGet(ALigne.Cours.Proprietaire, copie)
               ? copie.NoCopieGroupe
               : 0;
}

// Gives the text of a hint whether or not it is allowed; AutoriserHint decides that separately
// with the same conditions, so a change to a case here usually concerns both.
QString TAffichageListeCours::GetHint(const QString& ANomColonne, uint32_t ALigne)
{
    T L;
    TypeColonneCours colonne = KC::ColCoursBidon;
    // The order matters: L is filled by the first call before its level is read, and colonne is
    // meaningful only once ColonneDeNom has succeeded. A rank without a line, a heading and an
    // unknown column all give an empty hint.
    if (!GetElementDeRang(ALigne, true, L) || L.FNiveauCumul == NiveauEnteteRubrique
        || !ColonneDeNom(ANomColonne, colonne))
        return {};
    const TypeCours& c = L.Cours;
    // Splitting and mobility are described only for a course that can be placed and is not a
    // child.
    const bool placableNonFils =
        L.ParenteCours != TypeParenteCours::CoursFils && c.Etat != TypeEtatCours::NonPlacable;
    switch (colonne) {
    case KC::ColCoursDureePlaceeSurPeriode:
        // Under the debug option this column stands for the course number, and the next one for
        // Ident; the search makes the same switch.
        return OptionsDebug().NumeroCoursDansColonne ? QString::number(L.Numero) : L.DureePlaceeSurPeriode;
    case KC::ColCoursDureeAnnuelle:
        return OptionsDebug().NumeroCoursDansColonne ? QString::number(c.Ident) : L.DureeAnnuelle;
    case KC::ColCoursFractionnement:
        if (!placableNonFils)
            return {};
        return Txt_(c.Fractionnement != TypeGenreFractionnement::NonFractionnable ? u"SupConstVariable"
                                                                                  : u"SupConstFixe");
    case KC::ColCoursMobile:
        if (!placableNonFils || !c.CoursMobile)
            return {};
        return Txt_(c.Fractionnement == TypeGenreFractionnement::Superposable ? u"EcrFicheCoursSeancesCumulables"
                                                                              : u"EcrFicheCoursSeancesMobiles");
    case KC::ColCoursEtat:
        // A reason is given only when the course has failed and the reason is known.
        return c.Etat == TypeEtatCours::EnEchec && c.RaisonEchec != TypeRaisonEchec::Indetermine ? L.RaisonEchec
                                                                                                  : QString();
    case KC::ColCoursProprietaire:
        return CopieUtilisateurDisparue(c.Proprietaire) ? TexteDisparu(L.NomProprietaire) : L.NomProprietaire;
    case KC::ColCoursProfil:
        // Judged on the owner's group and not on the owner: the user may still exist while the
        // group is gone.
        return CopieGroupeDisparue(CopieGroupeProprietaire(L)) ? TexteDisparu(L.ProfilUtilisateur)
                                                               : L.ProfilUtilisateur;
    // The whole memo, where the cell holds at most its first lines.
    case KC::ColCoursMemo: return L.MemoComplet;
    case KC::ColCoursCreateur:
        // The number refers to a user copy only when the kind is dmUtilisateur. For another kind
        // it must not be tested as one, as it could match an unrelated user.
        return c.GenreCreateur == TypeGenreModifiant::dmUtilisateur && CopieUtilisateurDisparue(c.Createur)
                   ? TexteDisparu(L.Createur)
                   : L.Createur;
    case KC::ColCoursDernierModifiant:
        return c.GenreDernierModifiant == TypeGenreModifiant::dmUtilisateur
                       && CopieUtilisateurDisparue(c.DernierModifiant)
                   ? TexteDisparu(L.DernierModifiant)
                   : L.DernierModifiant;
    default: return TexteColonne(L, colonne);
    }
}

// Refuses any column without a case below, even where GetHint has a text: the owner "Dupont" has a
// hint text, but it is allowed only once that user is gone.
bool TAffichageListeCours::AutoriserHint(const QString& ANomColonne, uint32_t ALigne)
{
    T L;
    TypeColonneCours colonne = KC::ColCoursBidon;
    if (!GetElementDeRang(ALigne, true, L) || !ColonneDeNom(ANomColonne, colonne))
        return false;
    // Comes after the read above, which fills L; a heading has no course to describe.
    if (L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    const TypeCours& c = L.Cours;
    const bool placableNonFils =
        L.ParenteCours != TypeParenteCours::CoursFils && c.Etat != TypeEtatCours::NonPlacable;
    switch (colonne) {
    case KC::ColCoursFractionnement: return placableNonFils;
    case KC::ColCoursMobile: return placableNonFils && c.CoursMobile;
    case KC::ColCoursEtat: return c.Etat == TypeEtatCours::EnEchec && c.RaisonEchec != TypeRaisonEchec::Indetermine;
    case KC::ColCoursProprietaire: return CopieUtilisateurDisparue(c.Proprietaire);
    case KC::ColCoursProfil: return CopieGroupeDisparue(CopieGroupeProprietaire(L));
    case KC::ColCoursCreateur:
        return c.GenreCreateur == TypeGenreModifiant::dmUtilisateur && CopieUtilisateurDisparue(c.Createur);
    case KC::ColCoursDernierModifiant:
        return c.GenreDernierModifiant == TypeGenreModifiant::dmUtilisateur
               && CopieUtilisateurDisparue(c.DernierModifiant);
    // A memo that was not cut is already whole in its cell.
    case KC::ColCoursMemo: return L.MemoEstTronque;
    // Allowed on every course line, whatever the state of the course.
    case KC::ColCoursNbSeancesPlacables: return true;
    default: return false;
    }
}

// ---- Type-ahead search

std::vector<const TArticle<TypeAffichageListeCours>*> TAffichageListeCours::CandidatsRecherche()
{
    std::vector<const TArticle<T>*> candidats;
    // In a grouped display with a selection, the search is confined to one heading, that of the
    // first selected line, even if the selection spans several.
    if (FAffichageParCumul && Selection().Count() > 0) {
        const TArticle<T>* premier = Selection().Get(0);
        if (premier) {
            // Sorted with the comparison of the list itself: the search stops at the first line
            // that is not below the text, which means something only on lines in sort order.
            for (uint32_t n : this->TrierNumeros(GetArticlesDeNiveau2EtNumeroRubrique(premier->Contenu.FNumeroRubrique),
                                                 [this](const T& A, const T& B) { return CompareIndexTri(A, B); }))
                candidats.push_back(this->GetArticle(n));
            return candidats;
        }
    }
    // The shown lines: only the first course line is needed (the search walks them by rank).
    const uint32_t nombre = NombreArticlesVisibles();
    // Headings are skipped, so the result is the first real course line, or nothing when the list
    // has none.
    for (uint32_t r = 1; r <= nombre; ++r)
        if (const TArticle<T>* a = GetArticleDeRang(r); a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique) {
            candidats.push_back(a);
            break;
        }
    return candidats;
}

// Gives the rank of the first line that does not stand below the typed text, or the last rank when
// all do. A text that does not suit a numeric column gives the first candidate's rank. -1 means
// that there is no course line or that the sort column cannot be searched.
int32_t TAffichageListeCours::GetRangPourParseur(const QString& AChaine)
{
    const std::vector<const TArticle<T>*> candidats = CandidatsRecherche();
    if (candidats.empty())
        return -1;
    const KC colonne = ColTri1();
    const bool numeroCours = OptionsDebug().NumeroCoursDansColonne;
    const uint32_t placesParHeure =
        FContexte.Base.ParametresTemps() ? FContexte.Base.ParametresTemps()->PlacesParHeure() : 0;
    bool entier = false;
    // A failed conversion also yields 0, so this value counts only when entier is true; the switch
    // before the walk checks that.
    const int64_t valeurEntiere = AChaine.trimmed().toLongLong(&entier);
    const int32_t minutes = MinutesDeTexte(AChaine);
    // Whole places, rounded down: at 2 places an hour, "9h30" is 570 * 2 / 60 = 19 and "9h20" is
    // 18. A text that is no duration gives -1.
    const int64_t places = minutes < 0 ? -1 : int64_t(minutes) * placesParHeure / 60;
    // Made once here, as it serves for every line of a text column.
    const QByteArray cleTexte = CleTriTexte(AChaine);

    // The lines of one teacher (one room, one subject...) follow one another: a text equal to the
    // previous line's compares the same, and its collation key is not made again.
    QString textePrecedent;
    int32_t comparaisonPrecedente = 0;
    // An empty text on the first line would equal the still empty textePrecedent and take the
    // initial 0 as its result, a false match; this flag forces the first comparison to be made.
    bool avecPrecedent = false;

    // The row's own value against the typed one, a child through its parent's row, as the
    // lines are sorted: <0 while the row stands before the text.
    auto comparer = [&](const T& ALigneCandidate) -> int32_t {
        const T* pere = ALigneCandidate.ParenteCours == TypeParenteCours::CoursFils ? LignePere(ALigneCandidate) : nullptr;
        // A copy, so that computing values for the comparison leaves the rows of the table
        // untouched. A child whose parent row is not found is compared by its own values.
        T ligne = pere ? *pere : ALigneCandidate;
        // Compares instead of subtracting, so that 64-bit values far apart cannot overflow or be
        // cut when narrowed to 32 bits.
        auto entiers = [](int64_t A, int64_t B) { return A < B ? -1 : (A > B ? 1 : 0); };
        if (EstColonneTexteRecherche(colonne)) {
            InitialiserValeursNecessairesPourAffichage(ligne, colonne);
            QString texte = TexteColonne(ligne, colonne);
            // Lines reading "Durand", "Durand", "Martin" need two keys instead of three. The
            // result stays valid because column and typed text do not change during one call.
            if (!avecPrecedent || texte != textePrecedent) {
                comparaisonPrecedente = ComparerClesTri(CleTriTexte(texte), cleTexte);
                // The text is moved away only after its key has been made.
                textePrecedent = std::move(texte);
                avecPrecedent = true;
            }
            return comparaisonPrecedente;
        }
        switch (colonne) {
        // Course durations are held in whole places, the unit of places, so no factor is needed.
        case KC::ColCoursDuree: return entiers(ligne.Cours.Duree, places);
        case KC::ColCoursDureePlaceeSurPeriode:
            if (numeroCours)
                return entiers(ligne.Numero, valeurEntiere);
            InitialiserValeursNecessairesPourAffichage(ligne, colonne);
            // The computed value is in half-places, hence the doubling: a typed 19 places is
            // compared as 38.
            return entiers(ligne.ValeurDureePlaceeSurPeriode, places * 2);
        case KC::ColCoursDureeAnnuelle:
            if (numeroCours)
                return entiers(ligne.Cours.Ident, valeurEntiere);
            InitialiserValeursNecessairesPourAffichage(ligne, colonne);
            return entiers(ligne.ValeurDureeAnnuelle, places * 2);
        case KC::ColCoursNbSeance: return entiers(ligne.Cours.NombreSemaines, valeurEntiere);
        case KC::ColCoursEff: return entiers(ligne.Cours.EffectifCours, valeurEntiere);
        case KC::ColCoursEffCalcule:
            InitialiserValeursNecessairesPourAffichage(ligne, colonne);
            return entiers(ligne.ValeurEffCalcule, valeurEntiere);
        case KC::ColCoursPond:
        case KC::ColCoursPondT2:
            InitialiserValeursNecessairesPourAffichage(ligne, colonne);
            return entiers(colonne == KC::ColCoursPond ? ligne.ValeurPond : ligne.ValeurPondT2, valeurEntiere);
        default: return 0;
        }
    };

    switch (colonne) {
    case KC::ColCoursDuree:
    case KC::ColCoursDureePlaceeSurPeriode:
    case KC::ColCoursDureeAnnuelle:
        // Under the debug option the two columns that stand for numbers need an integer;
        // ColCoursDuree still needs a duration. A text of the wrong kind gives the first candidate
        // without any walk.
        if (numeroCours && colonne != KC::ColCoursDuree ? !entier : minutes < 0)
            return int32_t(IndexTri->RangArticle(candidats.front()));
        break;
    case KC::ColCoursNbSeance:
    case KC::ColCoursEff:
    case KC::ColCoursEffCalcule:
    case KC::ColCoursPond:
    case KC::ColCoursPondT2:
        // A text that is no number leaves the first line's value: the search stops there.
        if (!entier)
            return int32_t(IndexTri->RangArticle(candidats.front()));
        break;
    // No value is compared for this column: any text leads to the first candidate.
    case KC::ColCoursNbSeancesPlacables: return int32_t(IndexTri->RangArticle(candidats.front()));
    default:
        // Text columns go on to the walk; a column such as the colour has nothing to compare with
        // a text.
        if (!EstColonneTexteRecherche(colonne))
            return -1;
    }
    // Stays in scope for both walks, since comparer can query the base at each line.
    TGardeCurseur garde(FContexte.Base.XiCours()->_Courant());
    // The opposite of the test in CandidatsRecherche: here candidats holds a single line, used
    // above as a fallback rank, and the walk goes over the ranks instead.
    if (!FAffichageParCumul || Selection().Count() == 0) {
        // The shown lines in order: the rank is the position, no look-up needed. The lines come in
        // sort order, their rows and courses scattered in memory: while a line is compared, the
        // row two lines on and the course of the next one (whose row came a line ago) are
        // fetched, where reading each at its turn waited for memory at every line of a long list.
        const uint32_t nombre = NombreArticlesVisibles();
        // The look-ahead goes up to two ranks past the end; those give null instead of being asked
        // of the list.
        auto ligneDeRang = [&](uint32_t ARang) { return ARang <= nombre ? GetArticleDeRang(ARang) : nullptr; };
        const TArticle<T>* a = ligneDeRang(1);
        const TArticle<T>* suivant = ligneDeRang(2);
        if (suivant)
            PrechargerLigne(*suivant);
        for (uint32_t r = 1; r <= nombre; ++r) {
            // On turn r, a is line r, suivant is line r + 1 and apres is line r + 2; the last two
            // are null near the end.
            const TArticle<T>* apres = ligneDeRang(r + 2);
            if (apres)
                PrechargerLigne(*apres);
            if (suivant)
                if (const TArticle<TypeCours>* c = FContexte.Base.XiCours()->GetArticle(suivant->Contenu.Numero))
                    PrechargerLigne(*c);
            // Headings count in the ranks but have no value to compare: with a heading at rank 1,
            // the first possible answer is 2.
            if (a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique && comparer(a->Contenu) >= 0)
                return int32_t(r);
            // The window moves by one line; a has to take suivant before suivant is overwritten.
            a = suivant;
            suivant = apres;
        }
        // Every line is below the text. nombre is at least 1 here, as an empty list has already
        // returned -1.
        return int32_t(nombre);
    }
    for (const TArticle<T>* a : candidats)
        if (comparer(a->Contenu) >= 0)
            return int32_t(IndexTri->RangArticle(a));
    return int32_t(NombreArticlesVisibles());
}

} // namespace orv
