#pragma once
// The kinds of solver diagnostics in an XML test base: a kind (`TypeDiagnosticAbs`) is the
// element name of the diagnostic (`TypeGenreDiagnosticAbs`, 42 names) with the resource kind,
// moment, weeks and sites that tell apart the solver's causes sharing a name. The kinds table
// holds at position i the kind of the solver's cause i (TypeSymptome, 28 causes); a diagnostic
// container stores positions, and a document carries the kinds.
//
//   const uint32_t p = PositionDiagnostic(kind);          // 0 when the table lacks it
//   EcrireGenreDiagnostic(element, TableGenresDiagnostics()[p]);
//
// Every kind of the table survives writing and reading back: the two site causes that have no
// text of their own elsewhere ("interdiction", "incoherence") are written under those names,
// not as an empty text that would read back as the transition-hour cause.

#include <QDomElement>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

enum class TypeGenreDiagnosticAbs : uint8_t {
    Aucun,
    VoeuCours,
    VoeuRessource,
    RepartitionQuinzaine,
    MaximumHoraireRessource,
    PlageHoraireGarantie,
    DemiJourneeTravaillee,
    SuccessionMatiere,
    OrdreHebdo,
    MatieresIncompatibles,
    Recreation,
    MaximumHoraireMatiere,
    IndisponibiliteSouple,
    PoidsPedagogiques,
    SitesIncompatibles,
    DemiPensionPasDeService,
    DemiPensionMaximaDepasses,
    IndisponibiliteCours,
    IndisponibiliteRessource,
    ChoixSemaineCours,
    IndisponibiliteDureRessource,
    PicOccupation,
    OccupeCoursPrioritaire,
    Occupe,
    OccupeVerrouilleDure,
    OccupeVerrouilleSouple,
    OccupeProtege,
    GroupeSature,
    EspacementCours,
    Reutilisable,
    VerrouilleDure,
    ProblemeSurSalle,
    PeriodeCloturee,
    IndisponibiliteEtablissement,
    HorsGrille,
    JoursEcourtesGarantis,
    AbsenceRessource,
    Remplacement,
    JourFerie,
    MaxJoursAnnuelsRessource,
    MaxJoursTravailles,
    MaxDemiJoursTravailles,
};
inline constexpr int NombreGenresDiagnostics = 42;

enum class TypeMomentIncompatibilite : uint8_t { ICJournee, ICMatin, ICSoir, ICMatinOuSoir, ICDeuxJours, ICSemaine };
enum class TypeImcompatibiliteSites : uint8_t {
    IS_HeureTransition,
    IS_DureeTrajet,
    IS_NbTransitions,
    IS_Interdiction,
    IS_Incoherence
};
enum class TypeSemaineAbs : uint8_t { Abs_Q, Abs_AB };

struct TypeDiagnosticAbs
{
    TypeGenreDiagnosticAbs Diag = TypeGenreDiagnosticAbs::Aucun;
    QString Genre = QStringLiteral("Professeur");
    TypeMomentIncompatibilite Moment = TypeMomentIncompatibilite::ICJournee;
    TypeSemaineAbs Semaines = TypeSemaineAbs::Abs_AB;
    TypeImcompatibiliteSites Sites = TypeImcompatibiliteSites::IS_HeureTransition;
};
// Site kinds compare on their sites alone, the others on resource kind, moment and weeks.
bool operator==(const TypeDiagnosticAbs& A, const TypeDiagnosticAbs& B);

QString NomGenreDiagnostic(TypeGenreDiagnosticAbs AGenre);
// False when the name is none of the 42.
bool GenreDiagnosticDeNom(const QString& ANom, TypeGenreDiagnosticAbs& AGenre);
QString TexteMoment(TypeMomentIncompatibilite AMoment);
// An unknown text reads as the first value.
TypeMomentIncompatibilite MomentDeTexte(const QString& ATexte);
QString TexteSites(TypeImcompatibiliteSites ASites);
TypeImcompatibiliteSites SitesDeTexte(const QString& ATexte);

// Position i: the kind of the solver's cause i.
const std::vector<TypeDiagnosticAbs>& TableGenresDiagnostics();
uint32_t PositionDiagnostic(const TypeDiagnosticAbs& AGenre);

// The element of a diagnostic named by its kind, with "semaines", "moment", "genre" and
// "sites" as they apply (the places are the container's).
QDomElement EcrireGenreDiagnostic(QDomElement& AParent, const TypeDiagnosticAbs& AGenre);
// The kind of an element whose name is a diagnostic name (false otherwise).
bool LireGenreDiagnostic(const QDomElement& AElement, TypeDiagnosticAbs& AGenre);

} // namespace orv
