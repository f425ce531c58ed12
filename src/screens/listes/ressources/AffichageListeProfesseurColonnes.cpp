// The columns of the teacher list: the sort value of the sort column, the texts of the shown
// columns when a row is first drawn, the hints and the type-ahead search.

#include "screens/listes/ressources/AffichageListeProfesseur.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/textes/Civilites.h"
#include "business/textes/TextesRessource.h"
#include "data/lignes/CleTriTexte.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/ressources/FormaterHeuresMinutesSaisies.h"
#include "screens/listes/ressources/RequetesListesRessources.h"
#include "screens/listes/ressources/TextesListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "business/parcours/BaseCourante.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/requetes/RequetesRessourcesCours.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "values/temps/CustomTime.h"

#include <array>

namespace orv {

namespace R = RequetesListesRessources;
using CP = TypeColonneProf;

namespace {

// Decides which sort field CompareIndexTriSelonColonne reads: CleTri for Texte, ValeurTri for
// Nombre. With Aucune the comparison returns 0, so rows are equal as far as that column goes.
enum class TypeCleProf : uint8_t { Aucune, Texte, Nombre };

// How a column sorts and what the type-ahead probe takes.
enum class TypeSondeProf : uint8_t { Aucune, Texte, Heures, MinutesSaisies, CentiemesSaisis, Entier };

// One entry drives sorting, type-ahead and hints together. A new column also needs a case in the
// sort switch, the display switch and TexteColonne, since the table says how the value is used but
// not where it comes from.
struct TypeDescriptionColonneProf
{
    CP Colonne;
    // Matched exactly, case included, by ColonneDeNom, so it must stay equal to the name that
    // callers pass even where the identifier differs.
    const char* Nom;
    TypeCleProf Cle;
    // Must agree with Cle: Texte and Heures write the probe into CleTri, while MinutesSaisies,
    // CentiemesSaisis and Entier write it into ValeurTri. A mismatch would compare the typed value
    // with a field the column does not sort on.
    TypeSondeProf Sonde;
    // When false, TexteColonne returns an empty text before reaching its switch, whatever the row
    // holds.
    bool Hint;
};

using K = TypeCleProf;
using S = TypeSondeProf;

// The columns with a sort key, a probe or a hint; every other column has none of them.
constexpr TypeDescriptionColonneProf DescriptionsColonnesProf[] = {
    {CP::ColProfCivilite, "ColProfCivilite", K::Texte, S::Texte, true},
    {CP::ColProfCode, "ColProfCode", K::Texte, S::Texte, true},
    {CP::ColProfNom, "ColProfNom", K::Texte, S::Texte, true},
    {CP::ColProfNomComplet, "ColProfNomComplet", K::Texte, S::Texte, false},
    {CP::ColProfPrenom, "ColProfPrenom", K::Texte, S::Texte, true},
    {CP::ColProfEmail, "ColProfEmail", K::Texte, S::Texte, true},
    {CP::ColProfFamille, "ColProfFamille", K::Texte, S::Texte, true},
    {CP::ColProfMHJ, "ColProfMHJ", K::Texte, S::Heures, true},
    {CP::ColProfMHH, "ColProfMHH", K::Texte, S::Heures, true},
    {CP::ColProfApportAnnuel, "ColProfApportAnnuel", K::Nombre, S::CentiemesSaisis, true},
    {CP::ColProfOccAnnuel, "ColProfOccAnnuel", K::Nombre, S::Aucune, true},
    {CP::ColProfPond, "ColProfPond", K::Nombre, S::MinutesSaisies, true},
    {CP::ColProfOccPond, "ColProfOccPond", K::Nombre, S::MinutesSaisies, true},
    {CP::ColProfEcartAnnuel, "ColProfEcartAnnuel", K::Nombre, S::CentiemesSaisis, true},
    {CP::ColProfOccPeriode, "ColProfOccPeriode", K::Nombre, S::Aucune, true},
    {CP::ColProfNbJoursPresent, "ColProfNbJoursPresent", K::Nombre, S::Entier, true},
    {CP::ColProfPresents, "ColProfPresents", K::Nombre, S::Entier, false},
    {CP::ColProfMotDePasse, "ColProfMotDePasse", K::Aucune, S::Aucune, false},
    {CP::ColProfT1Periode, "ColProfT1Periode", K::Nombre, S::MinutesSaisies, true},
    {CP::ColProfT2ThPeriode, "ColProfT2ThPeriode", K::Nombre, S::MinutesSaisies, true},
    {CP::ColProfT2ThRealisePeriode, "ColProfT2ThRealisePeriode", K::Nombre, S::MinutesSaisies, true},
    {CP::ColProfT3RealisePeriode, "ColProfT3RealisePeriode", K::Nombre, S::MinutesSaisies, true},
    {CP::ColProfProprietaire, "ColProfProprietaire", K::Texte, S::Texte, true},
    {CP::ColProfProfil, "ColProfProfil", K::Texte, S::Texte, true},
    {CP::ColProfMatiere, "ColProfMatiere", K::Texte, S::Texte, true},
    {CP::ColProfVisible, "ColProfVisible", K::Nombre, S::Aucune, false},
    {CP::ColProfPubliable, "ColProfPubliable", K::Nombre, S::Aucune, false},
    {CP::ColProfIdentifiant, "ColProfIdentifiant", K::Texte, S::Texte, true},
    {CP::ColProfIdentifiantCAS, "ColProfIdentifiantCAS", K::Texte, S::Texte, true},
    {CP::ColProfIdentifiantConnexion, "ColProfIdentifiantConnexion", K::Texte, S::Texte, true},
    {CP::ColProfJoursParAnMaximum, "ColProfJoursParAnMaximum", K::Nombre, S::Entier, true},
    {CP::ColProfJoursParSemaineMaximum, "ColProfJoursParSemaineMaximum", K::Nombre, S::Entier, true},
    // The catalogue's name of this column is shorter than its identifier.
    {CP::ColProfDemiJoursParSemaineMaximum, "ColProfDemiJoursParSemaineMaxi", K::Nombre, S::Entier, true},
    {CP::ColProfDiplomes, "ColProfDiplomes", K::Texte, S::Texte, true},
    {CP::ColProfSMS, "ColProfSMS", K::Nombre, S::Aucune, false},
};

// Null means the column is not in the table. The callers take that as no sort key, no probe and no
// hint text, so they must test the result before reading it.
const TypeDescriptionColonneProf* DescriptionProf(CP AColonne)
{
    // The scan stops at the first match, so a second entry for the same column would have no
    // effect.
    for (const TypeDescriptionColonneProf& d : DescriptionsColonnesProf)
        if (d.Colonne == AColonne)
            return &d;
    return nullptr;
}

QString EntierSiPositif(int32_t AValeur)
{
    // Zero and negative values give an empty cell: 3 is written "3", 0 is written as nothing.
    return AValeur > 0 ? QString::number(AValeur) : QString();
}

// The annual gap: weighted occupation (minutes) less the service quota (centihours), in
// centihours.
double EcartAnnuelCentiemes(const TypeRessource& AProf)
{
    // The minutes are converted before the subtraction because the two operands have different
    // units. With 90 weighted minutes (150 centihours) and a quota of 100, the gap is 50; with a
    // quota of 200 it is -50. A positive result means more occupation than quota, which GetHint
    // relies on.
    return double(TCustomTime::MinuteToCentihour(AProf.OccupationPondere1) - AProf.QuotiteService);
}

// Hours and minutes of the maxima of the record (places of the time grid), hours on "#0".
QString TexteMaxHeuresJour(TBaseXiOV& ABase, uint32_t AProf)
{
    // The same text serves for the cell and for the sort key, so the order follows what is
    // displayed.
    QString t;
    MaxHeuresJourTexte(ABase, AProf, false, true, QString(), t);
    return t;
}
QString TexteMaxHeuresHebdo(TBaseXiOV& ABase, uint32_t AProf)
{
    QString t;
    MaxHeuresHebdoTexte(ABase, AProf, false, true, QString(), t);
    return t;
}

QString TexteDureeSignee(int32_t AMinutes)
{
    // The sign is handled here, so TexteDureeMinutes receives strictly positive values only: -90
    // becomes a minus sign followed by the text for 90, and 0 leaves the cell empty.
    if (AMinutes == 0)
        return {};
    return AMinutes < 0 ? QLatin1Char('-') + R::TexteDureeMinutes(-AMinutes) : R::TexteDureeMinutes(AMinutes);
}


int32_t JoursDePresence(TBaseXiOV& ABase, uint32_t AProf, const TypeDomaine& ADomaine)
{
    // The domain limits the count, so the figure depends on the display domain of the context and
    // not just on the teacher.
    return int32_t(ABase.RequetesRessourcesCours()->NombreJoursDePresenceRessourceDansDomaine(AProf, ADomaine));
}

} // namespace

void TAffichageListeProfesseur::SetColTri(TypeColonneProf AColonne)
{
    // The second order index sorts once, after every row has its new value.
    IndexTriSansDeploiement->SetEnabled(false);
    // Must run between the two SetEnabled calls: with the index active, rows would be ordered
    // while some still carry the value of the former column.
    SetColTri1(AColonne);
    IndexTriSansDeploiement->SetEnabled(true);
}

// Works from the copy of the record in ALigne.Professeur for the plain fields and the occupation
// figures, so that copy must be current before the call; InitialiserValeursCommunesPourAffichage
// is what refreshes it.
void TAffichageListeProfesseur::InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneProf AColonne)
{
    const TypeDescriptionColonneProf* d = DescriptionProf(AColonne);
    // All three sort fields are reset before any early return. Otherwise a row would keep the key
    // of the previous sort column, for example a name key while the list is sorted on a number.
    ALigne.CleTri.clear();
    ALigne.ValeurTri = 0;
    ALigne.CleTriVide = false;
    // Rubric rows carry no teacher, and a teacher may have left the base since the row was made.
    // Both keep the neutral values set just above.
    if (!d || d->Cle == K::Aucune || ALigne.FNiveauCumul == NiveauEnteteRubrique || !R::RessourceExiste(BaseListe(), ALigne.Numero))
        return;
    const TypeRessource& p = ALigne.Professeur;
    // Sets the key and its empty flag together so that they cannot disagree. The flag changes the
    // order for the rubric column only; elsewhere an empty text is compared through its key.
    auto texte = [&](const QString& ATexte) {
        ALigne.CleTri = CleTriTexte(ATexte);
        ALigne.CleTriVide = ATexte.isEmpty();
    };
    switch (AColonne) {
    // Here, as for the other computed texts, the sort value comes from the base and not from the
    // display string of the row, which may not have been filled yet.
    case CP::ColProfCivilite: {
        QString t;
        CiviliteRessource(BaseListe(), ALigne.Numero, t);
        texte(t);
        break;
    }
    case CP::ColProfCode: texte(p.Code); break;
    case CP::ColProfNom: texte(p.Nom); break;
    case CP::ColProfPrenom: texte(p.Prenom); break;
    case CP::ColProfEmail: texte(p.Email); break;
    case CP::ColProfNomComplet: texte(NomEnseignantSelonLibelles(FContexte, ALigne.Numero)); break;
    // The text is built for the rubric family of the context, so a change of that family makes the
    // keys of this column stale.
    case CP::ColProfFamille:
        texte(R::StrRubriquesRessource(BaseListe(), FContexte.NumeroFamilleRubriques, ALigne.Numero, TypeGenreFamilles::GF_Professeurs));
        break;
    case CP::ColProfMHJ: texte(TexteMaxHeuresJour(BaseListe(), ALigne.Numero)); break;
    case CP::ColProfMHH: texte(TexteMaxHeuresHebdo(BaseListe(), ALigne.Numero)); break;
    case CP::ColProfProprietaire: texte(NomProprietaireRessource(BaseListe(), ALigne.Numero)); break;
    case CP::ColProfProfil: texte(NomGroupeProprietaireRessource(BaseListe(), ALigne.Numero)); break;
    case CP::ColProfMatiere: texte(MatieresRessource(BaseListe(), ALigne.Numero)); break;
    case CP::ColProfIdentifiant: texte(p.Identifiant); break;
    case CP::ColProfIdentifiantCAS: texte(p.IdentifiantCAS); break;
    case CP::ColProfIdentifiantConnexion: texte(p.IdentifiantConnexion); break;
    case CP::ColProfDiplomes: texte(StrDiplomesProfesseur(FContexte, ALigne.Numero)); break;
    case CP::ColProfApportAnnuel: ALigne.ValeurTri = p.QuotiteService; break;
    case CP::ColProfOccAnnuel: ALigne.ValeurTri = p.TauxOccupation1; break;
    // The weighting is the difference between weighted and raw occupation, in minutes: 600
    // weighted against 540 raw gives 60. It is negative when the weighting lowers the total.
    case CP::ColProfPond:
        ALigne.ValeurPond = p.OccupationPondere1 - p.TauxOccupation1;
        ALigne.ValeurTri = ALigne.ValeurPond;
        break;
    case CP::ColProfOccPond: ALigne.ValeurTri = p.OccupationPondere1; break;
    // Sorted on the exact centihours, not on the displayed text, which is rounded to the minute.
    case CP::ColProfEcartAnnuel:
        ALigne.ValeurEcartAnnuel = EcartAnnuelCentiemes(p);
        ALigne.ValeurTri = ALigne.ValeurEcartAnnuel;
        break;
    case CP::ColProfOccPeriode:
        ALigne.ValeurOccPeriode = p.TauxOccupation2;
        ALigne.ValeurTri = ALigne.ValeurOccPeriode;
        break;
    // Both columns share one count and therefore sort alike.
    case CP::ColProfNbJoursPresent:
    case CP::ColProfPresents:
        ALigne.NbJoursPresence = JoursDePresence(BaseListe(), ALigne.Numero, FContexte.DomaineAffichage);
        ALigne.ValeurTri = ALigne.NbJoursPresence;
        break;
    // Booleans become 0 or 1, so in ascending order the rows that are not visible come first.
    case CP::ColProfVisible:
        ALigne.Visible = RessourceVisibleListe(FContexte, ALigne.Numero);
        ALigne.ValeurTri = ALigne.Visible ? 1 : 0;
        break;
    case CP::ColProfPubliable: ALigne.ValeurTri = p.EstPublie ? 1 : 0; break;
    case CP::ColProfJoursParAnMaximum: ALigne.ValeurTri = p.JoursParAnMaximum; break;
    case CP::ColProfJoursParSemaineMaximum: ALigne.ValeurTri = p.JoursParSemaineMaximum; break;
    case CP::ColProfDemiJoursParSemaineMaximum: ALigne.ValeurTri = p.DemiJoursParSemaineMaximum; break;
    case CP::ColProfSMS: ALigne.ValeurTri = p.AvecReceptionSMS ? 1 : 0; break;
    default: break;
    }
}

void TAffichageListeProfesseur::InitialiserValeursCommunesPourAffichage(T& ALigne)
{
    // Must precede the read: it updates the figures of the stored record if they are marked as
    // pending, and the copy taken next would otherwise hold the old occupations.
    MettreAJourRessourceSiMarquee(BaseListe(), ALigne.Numero);
    R::LireRessource(BaseListe(), ALigne.Numero, ALigne.Professeur);
}

void TAffichageListeProfesseur::InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneProf AColonne)
{
    // The record is read into a local first, so that a failed read leaves the row with its
    // previous record and texts.
    TypeRessource p;
    if (!R::LireRessource(BaseListe(), ALigne.Numero, p))
        return;
    // The whole record is replaced, even though a single column is asked for, because code, name
    // and similar columns are taken straight from it by TexteColonne.
    ALigne.Professeur = p;
    switch (AColonne) {
    case CP::ColProfCivilite: CiviliteRessource(BaseListe(), ALigne.Numero, ALigne.Civilite); break;
    case CP::ColProfNomComplet: ALigne.NomComplet = NomEnseignantSelonLibelles(FContexte, ALigne.Numero); break;
    case CP::ColProfFamille:
        ALigne.Rubriques =
            R::StrRubriquesRessource(BaseListe(), FContexte.NumeroFamilleRubriques, ALigne.Numero, TypeGenreFamilles::GF_Professeurs);
        break;
    case CP::ColProfMHJ: ALigne.MaxHeuresJour = TexteMaxHeuresJour(BaseListe(), ALigne.Numero); break;
    case CP::ColProfMHH: ALigne.MaxHeuresHebdo = TexteMaxHeuresHebdo(BaseListe(), ALigne.Numero); break;
    case CP::ColProfApportAnnuel: QuotiteServiceTexte(BaseListe(), ALigne.Numero, false, false, QString(),
                                                      ALigne.ApportAnnuel); break;
    // The annual occupation is written over the full domain, whereas the periodic one further down
    // uses the display domain of the context. Swapping the domains would pair a figure with the
    // wrong period.
    case CP::ColProfOccAnnuel:
        ALigne.OccAnnuelle = TexteOccupationListe(FContexte, ALigne.Numero, p.TauxOccupation1, DomainePlein);
        break;
    // Recomputed here because the sort step sets ValeurPond only when this is the sort column.
    case CP::ColProfPond:
        ALigne.ValeurPond = p.OccupationPondere1 - p.TauxOccupation1;
        ALigne.Ponderation = TexteDureeSignee(ALigne.ValeurPond);
        break;
    case CP::ColProfOccPond: ALigne.TotalOccupation = R::TexteDureeMinutes(p.OccupationPondere1); break;
    case CP::ColProfEcartAnnuel:
        ALigne.ValeurEcartAnnuel = EcartAnnuelCentiemes(p);
        // To the nearest minute, as the quota itself is written.
        ALigne.EcartAnnuel = TexteDureeSignee(TCustomTime::CentihourToMinute(int32_t(ALigne.ValeurEcartAnnuel)));
        break;
    case CP::ColProfOccPeriode:
        ALigne.ValeurOccPeriode = p.TauxOccupation2;
        ALigne.OccupationPeriodique =
            TexteOccupationListe(FContexte, ALigne.Numero, p.TauxOccupation2, FContexte.DomaineAffichage);
        break;
    // The count and its text are stored separately: a count of 0 stays usable as a number while
    // the cell is left blank.
    case CP::ColProfNbJoursPresent:
    case CP::ColProfPresents:
        ALigne.NbJoursPresence = JoursDePresence(BaseListe(), ALigne.Numero, FContexte.DomaineAffichage);
        ALigne.StrNbJoursPresence = EntierSiPositif(ALigne.NbJoursPresence);
        break;
    case CP::ColProfProprietaire: ALigne.NomProprietaire = NomProprietaireRessource(BaseListe(), ALigne.Numero); break;
    case CP::ColProfProfil: ALigne.ProfilUtilisateur = NomGroupeProprietaireRessource(BaseListe(),
                                                                                      ALigne.Numero); break;
    // Two forms of the same subjects: the plain text serves the hint, the coloured list serves the
    // drawing. They must be refreshed together or the hint would differ from the cell.
    case CP::ColProfMatiere:
        ALigne.Matieres = MatieresRessource(BaseListe(), ALigne.Numero);
        NomsEtCouleursMatieresRessource(FContexte, ALigne.Numero, ALigne.NomsEtCouleursMatieres);
        break;
    case CP::ColProfMotDePasse:
        // Masked: the list never shows a password in clear.
        ALigne.MotDePasse = BaseListe().RequetesVisuProfesseur()->StrMotDePasse(ALigne.Numero, true);
        break;
    case CP::ColProfVisible: ALigne.Visible = RessourceVisibleListe(FContexte, ALigne.Numero); break;
    case CP::ColProfDiplomes: ALigne.Promotions = StrDiplomesProfesseur(FContexte, ALigne.Numero); break;
    case CP::ColProfJoursParAnMaximum: ALigne.JoursParAnMaximum = EntierSiPositif(p.JoursParAnMaximum); break;
    case CP::ColProfJoursParSemaineMaximum: ALigne.JoursParSemaineMaximum = EntierSiPositif(p.JoursParSemaineMaximum); break;
    case CP::ColProfDemiJoursParSemaineMaximum:
        ALigne.DemiJoursParSemaineMaximum = EntierSiPositif(p.DemiJoursParSemaineMaximum);
        break;
    // Columns read directly from the record, such as the code or the e-mail, need no text of their
    // own once Professeur has been replaced.
    default: break;
    }
}

// Compares on one column only and leaves ties at 0. It is also used by GetRangPourParseur, where
// the second row is a search mask and not a real row, so it must depend on nothing but the sort
// fields.
int32_t TAffichageListeProfesseur::CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneProf AColonne) const
{
    const TypeDescriptionColonneProf* d = DescriptionProf(AColonne);
    if (!d || d->Cle == K::Aucune)
        return 0;
    // Compared rather than subtracted, because the values are doubles and an int result would turn
    // a difference of 0.5 into equality.
    if (d->Cle == K::Nombre)
        return A.ValeurTri < B.ValeurTri ? -1 : (A.ValeurTri > B.ValeurTri ? 1 : 0);
    // Applies only when exactly one of the two is empty; two empty texts fall through to the key
    // comparison.
    if (AColonne == CP::ColProfFamille && A.CleTriVide != B.CleTriVide)
        // Teachers without a rubric text come after the others.
        return A.CleTriVide ? 1 : -1;
    return ComparerClesTri(A.CleTri, B.CleTri);
}

bool TAffichageListeProfesseur::ColonneDeNom(const QString& ANom, TypeColonneProf& AColonne) const
{
    // On failure AColonne is left untouched, so the caller must rely on the returned value and not
    // on the column.
    for (const TypeDescriptionColonneProf& d : DescriptionsColonnesProf)
        if (ANom == QLatin1String(d.Nom)) {
            AColonne = d.Colonne;
            return true;
        }
    return false;
}

// Computes nothing: it returns what InitialiserValeursNecessairesPourAffichage stored for this
// column, or a field of the record. A column that has not been prepared on this row therefore
// gives an empty text.
QString TAffichageListeProfesseur::TexteColonne(const T& ALigne, TypeColonneProf AColonne) const
{
    const TypeDescriptionColonneProf* d = DescriptionProf(AColonne);
    if (!d || !d->Hint)
        return {};
    const TypeRessource& p = ALigne.Professeur;
    switch (AColonne) {
    case CP::ColProfCivilite: return ALigne.Civilite;
    case CP::ColProfCode: return p.Code;
    case CP::ColProfNom: return p.Nom;
    case CP::ColProfPrenom: return p.Prenom;
    case CP::ColProfEmail: return p.Email;
    case CP::ColProfFamille: return ALigne.Rubriques;
    case CP::ColProfMHJ: return ALigne.MaxHeuresJour;
    case CP::ColProfMHH: return ALigne.MaxHeuresHebdo;
    case CP::ColProfApportAnnuel: return ALigne.ApportAnnuel;
    case CP::ColProfOccAnnuel: return ALigne.OccAnnuelle;
    case CP::ColProfPond: return ALigne.Ponderation;
    case CP::ColProfOccPond: return ALigne.TotalOccupation;
    case CP::ColProfEcartAnnuel: return ALigne.EcartAnnuel;
    case CP::ColProfOccPeriode: return ALigne.OccupationPeriodique;
    case CP::ColProfNbJoursPresent: return ALigne.StrNbJoursPresence;
    case CP::ColProfProprietaire: return ALigne.NomProprietaire;
    case CP::ColProfProfil: return ALigne.ProfilUtilisateur;
    case CP::ColProfMatiere: return ALigne.Matieres;
    case CP::ColProfIdentifiant: return p.Identifiant;
    case CP::ColProfIdentifiantCAS: return p.IdentifiantCAS;
    case CP::ColProfIdentifiantConnexion: return p.IdentifiantConnexion;
    case CP::ColProfJoursParAnMaximum: return ALigne.JoursParAnMaximum;
    case CP::ColProfJoursParSemaineMaximum: return ALigne.JoursParSemaineMaximum;
    case CP::ColProfDemiJoursParSemaineMaximum: return ALigne.DemiJoursParSemaineMaximum;
    case CP::ColProfDiplomes: return ALigne.Promotions;
    default: return {};
    }
}

QString TAffichageListeProfesseur::GetHint(const QString& ANomColonne, uint32_t ALigne, bool& ATjsAfficher)
{
    // Set before any return, so a value left by the caller cannot force a hint to appear.
    ATjsAfficher = false;
    TypeColonneProf colonne{};
    T ligne;
    // The order of the tests matters: ligne is filled by GetElementDeRang, so its level and its
    // teacher can be read only after that call succeeds. Rubric rows and teachers gone from the
    // base give no hint.
    if (!ColonneDeNom(ANomColonne, colonne) || !GetElementDeRang(ALigne, true, ligne)
        || ligne.FNiveauCumul == NiveauEnteteRubrique || !R::RessourceExiste(BaseListe(), ligne.Numero))
        return {};
    const QString texte = TexteColonne(ligne, colonne);
    switch (colonne) {
    // A positive gap gets an explanation after its value. The text can be empty while the gap is
    // positive, since sorting on this column sets ValeurEcartAnnuel without writing EcartAnnuel;
    // the explanation then stands alone, without the separator.
    case CP::ColProfEcartAnnuel:
        if (ligne.ValeurEcartAnnuel > 0)
            return texte.isEmpty() ? Txt_(u"EcrListeProfesseurHintRougeEcart")
                                   : texte + QStringLiteral(" - ") + Txt_(u"EcrListeProfesseurHintRougeEcart");
        return texte;
    case CP::ColProfProfil:
        // The callback is optional: when the context does not supply it, the check is skipped and
        // the plain text is returned. When it reports no copy for the owner, the text is wrapped
        // in a message and shown regardless of the cell width.
        if (!texte.isEmpty() && FContexte.CopieGroupeExiste && !FContexte.CopieGroupeExiste(ligne.Professeur.Proprietaire)) {
            ATjsAfficher = true;
            return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {texte});
        }
        return texte;
    case CP::ColProfProprietaire:
        // Same treatment as the profile column, but through the user callback instead of the group
        // one.
        if (!texte.isEmpty() && FContexte.CopieUtilisateurExiste
            && !FContexte.CopieUtilisateurExiste(ligne.Professeur.Proprietaire)) {
            ATjsAfficher = true;
            return Format(Txt_(u"SupConstUtilisateurOuProfilPasUtilisateurReseau"), {texte});
        }
        return texte;
    default: return texte;
    }
}

// Overwrites only the sort fields of AMasque, in the form the column sorts on. The return value
// says whether the column can be searched, not whether the typed text was understood.
bool TAffichageListeProfesseur::MasqueRecherche(const QString& AChaine, TypeColonneProf AColonne, T& AMasque) const
{
    const TypeDescriptionColonneProf* d = DescriptionProf(AColonne);
    if (!d)
        return false;
    switch (d->Sonde) {
    case S::Aucune: return false;
    case S::Texte:
        AMasque.CleTri = CleTriTexte(AChaine);
        // Matters on the rubric column: an empty typed text then compares as an empty rubric text,
        // so the teachers with a rubric rank below it.
        AMasque.CleTriVide = AChaine.isEmpty();
        return true;
    case S::Heures:
        // The maxima columns sort on a text key, so the typed hours are first put in the hours and
        // minutes form and then turned into a key, rather than into a number.
        AMasque.CleTri = CleTriTexte(FormaterHeuresMinutesSaisies(AChaine, true, FContexte.Limites.MinutesSaisiesMaximum));
        AMasque.CleTriVide = false;
        return true;
    case S::MinutesSaisies: AMasque.ValeurTri = TexteHeureEnMinutes(AChaine); return true;
    // The column sorts in centihours, so the typed duration needs one more conversion than the
    // minute columns: 90 minutes become 150.
    case S::CentiemesSaisis: AMasque.ValeurTri = TCustomTime::MinuteToCentihour(TexteHeureEnMinutes(AChaine)); return true;
    case S::Entier: {
        // Text that is not an integer leaves ValeurTri as it was. The mask is a copy of the first
        // candidate, so the comparison gives 0 at once and the search stays on that candidate.
        bool ok = false;
        const int32_t v = AChaine.trimmed().toInt(&ok);
        if (ok)
            AMasque.ValeurTri = v;
        return true;
    }
    }
    return false;
}

int32_t TAffichageListeProfesseur::GetRangPourParseur(const QString& AChaine)
{
    std::vector<TArticle<T>*> candidats;
    // The selection matters only in the grouped display, where it tells which rubric to search.
    const std::vector<uint32_t> selection = Selection().Numeros();
    const TArticle<T>* premier = selection.empty() ? nullptr : GetArticle(selection.front());
    // Without a selection, the grouped display uses the other branch and searches the shown
    // teacher rows across all rubrics.
    if (AffichageParCumul() && premier) {
        // The teacher rows of the first selected row's rubric, in the list's order.
        std::vector<uint32_t> numeros;
        // This goes through all row numbers, not just the shown ones. If the selected row is a
        // rubric row, its own teachers are searched, since the test is on the rubric number.
        for (uint32_t n : NumerosArticles())
            if (const T& l = GetArticle(n)->Contenu;
                l.FNiveauCumul == NiveauLigneDeRubrique && l.FNumeroRubrique == premier->Contenu.FNumeroRubrique)
                numeros.push_back(n);
        // The search stops at the first row that is not below the probe, so the candidates must be
        // in list order; the row numbers gathered above are sorted for that reason.
        for (uint32_t n : TrierNumeros(numeros, [this](const T& A, const T& B) { return CompareIndexTri(A, B); }))
            candidats.push_back(GetArticle(n));
    } else {
        // Ranks start at 1 and the last one is included. Rubric rows are skipped because they have
        // no sort value of their own.
        for (uint32_t r = 1; r <= NombreArticlesVisibles(); ++r)
            if (TArticle<T>* a = GetArticleDeRang(r); a && a->Contenu.FNiveauCumul != NiveauEnteteRubrique)
                candidats.push_back(a);
    }
    if (candidats.empty())
        return -1;
    // Starts from a real teacher row so that the mask is complete. Its name does not influence the
    // result, since the comparison below looks at the sort column alone.
    T masque = candidats.front()->Contenu;
    if (!MasqueRecherche(AChaine, ColTri(), masque))
        return -1;
    // With sort values 2, 5 and 9, typing 4 passes over 2 and stops at 5. The rank returned is the
    // one in IndexTri, not the position among the candidates, because rubric rows and other
    // rubrics may come before it in the list.
    for (TArticle<T>* a : candidats)
        if (CompareIndexTriSelonColonne(a->Contenu, masque, ColTri()) >= 0)
            return int32_t(IndexTri->RangArticle(a));
    // Reached when each candidate is below the probe, as with 10 typed against 2, 5 and 9. The
    // count covers the whole list, so in a grouped display it can point outside the rubric that
    // was searched.
    return int32_t(NombreArticlesVisibles());
}

} // namespace orv
