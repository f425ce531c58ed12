/*
 * Converts a solver diagnostic between a table position, a TypeDiagnosticAbs value and an XML
 * element whose tag is the diagnostic's name. Writing goes from a position through
 * TableGenresDiagnostics to EcrireGenreDiagnostic; reading goes through LireGenreDiagnostic and
 * then PositionDiagnostic, which searches the same table. The text arrays are indexed by the enum
 * values, so their order has to follow the enums. Position 0 doubles as the answer for a kind the
 * table does not hold, so a caller cannot tell the two apart.
 */
#include "selftest/basexml/GenresDiagnostics.h"

#include "solver/diagnostic/Symptomes.h"

#include <QDomDocument>

#include <array>

namespace orv {

namespace {

// The index of a name is the value of its enumerator, and both conversion functions cast between
// the two. A name inserted here needs its enumerator at the same place. A missing name at the end
// would still compile and leave a null pointer in the last slot.
constexpr std::array<const char*, NombreGenresDiagnostics> KNomsGenres{
    "Aucun", "VoeuCours", "VoeuRessource", "RepartitionQuinzaine", "MaximumHoraireRessource",
    "PlageHoraireGarantie", "DemiJourneeTravaillee", "SuccessionMatiere", "OrdreHebdo", "MatieresIncompatibles",
    "Recreation", "MaximumHoraireMatiere", "IndisponibiliteSouple", "PoidsPedagogiques", "SitesIncompatibles",
    "DemiPensionPasDeService", "DemiPensionMaximaDepasses", "IndisponibiliteCours", "IndisponibiliteRessource",
    "ChoixSemaineCours", "IndisponibiliteDureRessource", "PicOccupation", "OccupeCoursPrioritaire", "Occupe",
    "OccupeVerrouilleDure", "OccupeVerrouilleSouple", "OccupeProtege", "GroupeSature", "EspacementCours",
    "Reutilisable", "VerrouilleDure", "ProblemeSurSalle", "PeriodeCloturee", "IndisponibiliteEtablissement",
    "HorsGrille", "JoursEcourtesGarantis", "AbsenceRessource", "Remplacement", "JourFerie",
    "MaxJoursAnnuelsRessource", "MaxJoursTravailles", "MaxDemiJoursTravailles"};
// In the order of TypeMomentIncompatibilite. The first text, "journee", is the default moment,
// which EcrireGenreDiagnostic leaves out of the element.
constexpr std::array<const char*, 6> KTextesMoments{"journee", "matin", "soir", "matinousoir", "deuxjours", "semaine"};
constexpr std::array<const char*, 5> KTextesSites{"heuretransition", "dureetrajet", "nbtransitions", "interdiction",
                                                  "incoherence"};

// Exact, case-sensitive search whose index becomes the enum value: "semaine" is found at 5 and
// gives ICSemaine. An unknown or empty text falls through to value 0, with no signal to the
// caller.
template <class E, size_t N>
E ValeurDeTexte(const std::array<const char*, N>& ATextes, const QString& ATexte)
{
    for (size_t i = 0; i < N; ++i)
        if (ATexte == QLatin1String(ATextes[i]))
            return static_cast<E>(i);
    return static_cast<E>(0);
}

// The fields left at their defaults matter, because operator== compares them too: a table entry
// matches a kind read from XML only if both hold "Professeur", the day moment and Abs_AB.
TypeDiagnosticAbs Genre(TypeGenreDiagnosticAbs ADiag)
{
    TypeDiagnosticAbs g;
    g.Diag = ADiag;
    return g;
}

TypeDiagnosticAbs GenreSites(TypeImcompatibiliteSites ASites)
{
    TypeDiagnosticAbs g = Genre(TypeGenreDiagnosticAbs::SitesIncompatibles);
    g.Sites = ASites;
    return g;
}

// The week moment is what separates the weekly maximum from the daily one under the same name, as
// at positions 13 and 12.
TypeDiagnosticAbs GenreSemaine(TypeGenreDiagnosticAbs ADiag)
{
    TypeDiagnosticAbs g = Genre(ADiag);
    g.Moment = TypeMomentIncompatibilite::ICSemaine;
    return g;
}

// The order of the entries is the contract: each must stand at the number of its cause, since
// stored positions index this vector directly.
std::vector<TypeDiagnosticAbs> CreerTable()
{
    using G = TypeGenreDiagnosticAbs;
    using S = TypeImcompatibiliteSites;
    std::vector<TypeDiagnosticAbs> t{
        Genre(G::Aucun),                         // DAucune
        Genre(G::Occupe),                        // DOccupe
        Genre(G::OccupeVerrouilleDure),          // DOccupeVerrouille
        Genre(G::OccupeVerrouilleSouple),        // DOccupeVerrouilleSouple
        Genre(G::OccupeProtege),                 // DOccupeProtege
        Genre(G::GroupeSature),                  // DGroupeSature
        Genre(G::EspacementCours),               // DEspacementCours
        Genre(G::IndisponibiliteCours),          // DIndispoCours
        Genre(G::IndisponibiliteRessource),      // DIndispoRessource
        Genre(G::VoeuCours),                     // DVoeuCours
        Genre(G::VoeuRessource),                 // DVoeuRessource
        Genre(G::MatieresIncompatibles),         // DMatieresIncompatibles
        Genre(G::MaximumHoraireMatiere),         // DMaxHeureJourMatiere
        GenreSemaine(G::MaximumHoraireMatiere),  // DMaxHeureHebdoMatiere
        Genre(G::DemiPensionPasDeService),       // DDemiPension
        Genre(G::JourFerie),                     // DJourFerie
        Genre(G::MaximumHoraireRessource),       // DMaxHeureJourRessource
        GenreSemaine(G::MaximumHoraireRessource), // DMaxHeureHebdoRessource
        Genre(G::HorsGrille),                    // DHorsGrille
        GenreSites(S::IS_HeureTransition),       // DSitesHeureTransition
        GenreSites(S::IS_DureeTrajet),           // DSitesDureeTrajet
        GenreSites(S::IS_NbTransitions),         // DSitesNbTransitions
        GenreSites(S::IS_Interdiction),          // DSitesInterdiction
        GenreSites(S::IS_Incoherence),           // DSitesIncoherence
        Genre(G::MaxJoursAnnuelsRessource),      // DMaxJoursAnnuelsRessource
        Genre(G::MaxJoursTravailles),            // DMaxJoursTravailles
        Genre(G::MaxDemiJoursTravailles),        // DMaxDemiJoursTravailles
        Genre(G::Recreation),                    // DPauses
    };
    return t;
}

} // namespace

// Decides what PositionDiagnostic finds. Fields outside the comparison may differ without effect,
// such as Sites on a kind that is not about sites.
bool operator==(const TypeDiagnosticAbs& A, const TypeDiagnosticAbs& B)
{
    if (A.Diag != B.Diag)
        return false;
    if (A.Diag == TypeGenreDiagnosticAbs::SitesIncompatibles)
        return A.Sites == B.Sites;
    return A.Genre == B.Genre && A.Moment == B.Moment && A.Semaines == B.Semaines;
}

// A value beyond the names gives a null string instead of reading past the array.
QString NomGenreDiagnostic(TypeGenreDiagnosticAbs AGenre)
{
    const auto i = static_cast<size_t>(AGenre);
    return i < KNomsGenres.size() ? QString::fromLatin1(KNomsGenres[i]) : QString();
}

// On failure AGenre keeps the value the caller put in it.
bool GenreDiagnosticDeNom(const QString& ANom, TypeGenreDiagnosticAbs& AGenre)
{
    for (size_t i = 0; i < KNomsGenres.size(); ++i)
        if (ANom == QLatin1String(KNomsGenres[i])) {
            AGenre = static_cast<TypeGenreDiagnosticAbs>(i);
            return true;
        }
    return false;
}

// The index is not checked, so AMoment has to be one of the declared enumerators.
QString TexteMoment(TypeMomentIncompatibilite AMoment)
{
    return QString::fromLatin1(KTextesMoments[static_cast<size_t>(AMoment)]);
}

TypeMomentIncompatibilite MomentDeTexte(const QString& ATexte)
{
    return ValeurDeTexte<TypeMomentIncompatibilite>(KTextesMoments, ATexte);
}

QString TexteSites(TypeImcompatibiliteSites ASites)
{
    return QString::fromLatin1(KTextesSites[static_cast<size_t>(ASites)]);
}

TypeImcompatibiliteSites SitesDeTexte(const QString& ATexte)
{
    return ValeurDeTexte<TypeImcompatibiliteSites>(KTextesSites, ATexte);
}

const std::vector<TypeDiagnosticAbs>& TableGenresDiagnostics()
{
    // Built on the first call and kept for the whole run, so references handed out stay valid.
    static const std::vector<TypeDiagnosticAbs> table = CreerTable();
    // Breaks the build when the solver gains or loses a cause. It checks the count alone, not the
    // length or order of what CreerTable returns.
    static_assert(NombreSymptomes == 28, "one kind per cause of the solver");
    return table;
}

// Returns the first equal entry, so two equal entries would hide the second one.
uint32_t PositionDiagnostic(const TypeDiagnosticAbs& AGenre)
{
    const std::vector<TypeDiagnosticAbs>& table = TableGenresDiagnostics();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == AGenre)
            return static_cast<uint32_t>(i);
    return 0;
}

QDomElement EcrireGenreDiagnostic(QDomElement& AParent, const TypeDiagnosticAbs& AGenre)
{
    QDomElement e = AParent.ownerDocument().createElement(NomGenreDiagnostic(AGenre.Diag));
    AParent.appendChild(e);
    // Only departures from the defaults are written. The element is a handle on the node already
    // appended, so attributes set from here on reach the document.
    if (AGenre.Semaines == TypeSemaineAbs::Abs_Q)
        e.setAttribute(QStringLiteral("semaines"), QStringLiteral("Q"));
    if (AGenre.Moment != TypeMomentIncompatibilite::ICJournee)
        e.setAttribute(QStringLiteral("moment"), TexteMoment(AGenre.Moment));
    // For other diagnostics the resource kind is not written, and a value other than "Professeur"
    // does not survive the round trip.
    if (AGenre.Diag == TypeGenreDiagnosticAbs::IndisponibiliteSouple)
        e.setAttribute(QStringLiteral("genre"), AGenre.Genre);
    if (AGenre.Diag == TypeGenreDiagnosticAbs::SitesIncompatibles)
        e.setAttribute(QStringLiteral("sites"), TexteSites(AGenre.Sites));
    return e;
}

bool LireGenreDiagnostic(const QDomElement& AElement, TypeDiagnosticAbs& AGenre)
{
    // Filled locally and copied at the end, so a refused element leaves AGenre untouched.
    TypeDiagnosticAbs g;
    if (!GenreDiagnosticDeNom(AElement.tagName(), g.Diag))
        return false;
    // The presence of the attribute decides; its text is not looked at.
    g.Semaines = AElement.hasAttribute(QStringLiteral("semaines")) ? TypeSemaineAbs::Abs_Q : TypeSemaineAbs::Abs_AB;
    g.Moment = AElement.hasAttribute(QStringLiteral("moment")) ? MomentDeTexte(AElement.attribute(QStringLiteral("moment")))
                                                               : TypeMomentIncompatibilite::ICJournee;
    // Without the attribute, Genre becomes empty instead of keeping "Professeur".
    if (g.Diag == TypeGenreDiagnosticAbs::IndisponibiliteSouple)
        g.Genre = AElement.attribute(QStringLiteral("genre"));
    if (g.Diag == TypeGenreDiagnosticAbs::SitesIncompatibles)
        g.Sites = SitesDeTexte(AElement.attribute(QStringLiteral("sites")));
    AGenre = g;
    return true;
}

} // namespace orv
