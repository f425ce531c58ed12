#pragma once
// Course types: the client wrappers of the course-type service, their texts and durations, what
// a deletion asks and the deletion itself, and the compulsory presence carried over to the
// courses' mandatory-call flag. What reads the tables reads the base handed in (ABase); the
// changes go through the services of the open base, as every client wrapper does.
//
// A course type's Duree counts two-place steps of the time grid: 3 is shown as 6 places. The
// no-type article ("Aucun") is the default type: it cannot be renamed, given a presence or
// deleted. The wrappers never raise and open no dialog: a change answers a TStatut whose failure
// carries the service's reason (what it raised, else the distinct reasons of the types it refused
// in its account), and the screen that called tells it once. The compulsory presence answers what
// it stored, the refusal, the information and the question that carry it over to the courses;
// the screens tell and ask.
//
//   if (const TStatut s = ModifierNomTypologieCours(numero, nom); !s)
//       Alerter(s.Message());
//   const QString texte = NomTypologieCours(monde.Base(), numero, false);
//
// Threads: the user-interface thread only.
//
// Course types:
// - `presentation/typologies` holds what every screen does with a course type over the base it is handed:
//   the course-type service's wrappers (a `TStatut` with the service's reason, never raising; the
//   name's creation (`TTypologieCreee`: the new type's number) and rename answer a `TStatutRefus`
//   saying whether the name was refused as another type's),
//   the deletion (`MessageSuppressionTypologiesCours` builds the text, `SupprimerTypologiesCours`
//   deletes and answers a `TStatut` with the service's reason; the screens ask and tell through
//   `SupprimerTypologiesCoursAvecConfirmation`, `screens/planning/traitements`), the compulsory
//   presence (`ModifierAppelObligatoireAvecReport` stores it and answers the count of types left
//   unchanged and the question that carries it over to the courses;
//   `ReporterAppelObligatoireSurCours` sets the courses' mandatory-call flag through the course
//   service; the screens tell and ask through `EditerAppelObligatoireTypologieCours` /
//   `ChoisirAppelObligatoireTypologiesCours`, `screens/parametres/typologies`), the texts and
//   durations of a type, and `DessinerNomEtCouleur` / `DessinerCelluleTypologieCours` on `TCanevas`,
//   the swatch and name that course lists, grids and printouts draw.

#include "data/sql/Couleur.h"
#include "data/acces/StatutRefus.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
enum class TypeAppelObligTypologieCours : uint8_t;

using TNumerosTypologie = std::vector<uint32_t>;

// A course type's name holds at most this many characters.
inline constexpr int LongueurMaxNomTypologieCours = 13;

// ---- service wrappers

// A course type's creation: the new type's number, or the refusal with its kind. It is a
// TStatutRefus, so that a caller that tells refusals alone takes it as one; the number is asked
// after the answer was looked at, as of a TStatutOu (the number of a refusal raises).
class [[nodiscard]] TTypologieCreee : public TStatutRefus
{
public:
    // Success with the new type's number.
    TTypologieCreee(uint32_t ANumero) : FNumero(ANumero) {}
    // A refusal; a success given here carries no number and becomes a failure.
    TTypologieCreee(TStatutRefus ARefus)
        : TStatutRefus(ARefus ? TStatutRefus(TStatut::Echec(MsgEchecSansValeur())) : std::move(ARefus))
    {
    }

    // The answer without the number, for a caller that tells refusals alone (named, since a copy
    // into a TStatutRefus would have two ways to take it: as itself or as its TStatut).
    const TStatutRefus& Refus() const { return *this; }
    // The new type's number; raises (EInvalidOperation, with the reason) for a refusal.
    uint32_t Valeur() const
    {
        if (!EstSucces())
            LeverValeurDeEchec(Message());
        return FNumero;
    }

private:
    uint32_t FNumero = 0;
};

// Creates the type and answers its number; every table cursor stays where it was. A refusal's
// kind says whether the service refused the name as held by another type (a duplicate), for the
// screen to tell its "already in the list" before the reason (any other refusal by its reason
// alone).
TTypologieCreee CreerTypologieCours(TBaseXiOV& ABase, const QString& ANom);
TStatutRefus ModifierNomTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie, const QString& ANom);
// The current type of ABase's course-type table.
TStatut ModifierNomTypologieCoursCourante(TBaseXiOV& ABase, const QString& ANom);
// ADuree: two-place steps.
TStatut ModifierDureeTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie, int32_t ADuree);
// The same duration on several types, each through the service: success when all took it;
// otherwise the count of those refused out of those given ("%d/%d types n'ont pas pu être
// modifiés.") with the distinct reasons on the lines after, for the screen to tell once.
TStatut ModifierDureeTypologiesCours(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies, int32_t ADuree);
TStatut ModifierCouleurTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie, TColor ACouleur);
TStatut ModifierCouleurTypologieCoursCourante(TBaseXiOV& ABase, TColor ACouleur);
TStatut ModifierAppelObligatoireTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie, TypeAppelObligTypologieCours AValeur);
// AModifies: every type when the service reports no failure, those that neither failed nor were
// cancelled otherwise, none when the call raised. Success when all were modified; otherwise the
// distinct reasons of the refused types, one a line (or what the call raised).
TStatut ModifierAppelObligatoireTypologiesCours(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies,
                                                TypeAppelObligTypologieCours AValeur, TNumerosTypologie& AModifies);
// Success for nothing to delete; otherwise a failure, with the service's reason, when it raises or
// answers an error (what went through stays deleted).
TStatut SupprimerTypologiesCours(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies);

// ---- the table

// The no-type article, which the table does not let change.
bool EstTypologieCoursParDefaut(TBaseXiOV& ABase, uint32_t ATypologie);
// The type may be renamed and given a presence (false for the default type and unknown ones).
bool TypologieCoursModifiable(TBaseXiOV& ABase, uint32_t ATypologie);
// Every type in name order, the default one among them.
TNumerosTypologie TypologiesCoursTriees(TBaseXiOV& ABase);
// Whether a course of one of the types exists, and those courses.
std::vector<uint32_t> CoursDesTypologies(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies);

// ---- texts

// The display name: empty for an unknown type, and for the default type with AVideSiAucun.
QString NomTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie, bool AVideSiAucun);
// The colour; the table's default colour for an unknown type.
TColor CouleurTypologieCours(TBaseXiOV& ABase, uint32_t ATypologie);
// The display name (empty for the default type) of the type of the course table's current course.
void DonnerTexteTypologieCoursCourant(TBaseXiOV& ABase, QString& ATexte);
// The same for a course; the course table's current course is kept. Empty for no such course.
void TexteTypologieCoursDuCours(TBaseXiOV& ABase, uint32_t ACours, QString& ATexte);
// Duree × 2 places as the time grid shows a duration; empty for an unknown type.
void DureeTypologieCoursEnChaine(TBaseXiOV& ABase, uint32_t ATypologie, QString& ATexte);
void DureeTypologieCoursCouranteEnChaine(TBaseXiOV& ABase, QString& ATexte);
// "Oui" or "Non".
QString StrOuiNon(bool AValeur);
// "Non renseigné", "Oui" or "Non".
QString TexteAppelObligatoire(TypeAppelObligTypologieCours AValeur);

// ---- confirmed deletion

// What the screens show before deleting course types: the text, whether it asks (else an
// information titled Titre) and the types to delete (the default type and those in use set
// aside). The question is asked and the deletion run by the screens' side
// (SupprimerTypologiesCoursAvecConfirmation, screens/planning/traitements).
struct TypeMessageSuppressionTypologiesCours
{
    QString Texte;
    QString Titre;
    bool Question = false;
    TNumerosTypologie ASupprimer;
};
TypeMessageSuppressionTypologiesCours MessageSuppressionTypologiesCours(TBaseXiOV& ABase,
                                                                        const TNumerosTypologie& ATypologies);

// ---- compulsory presence

// What a change of the compulsory presence leaves the screen to tell and ask: the types whose
// value was stored, the service's refusal (success when it refused none: its distinct reasons
// otherwise), the information to show first (empty for none: the count of types the service
// would not change, which the screen tells with the refusal's reasons) and, when courses of the stored types exist and the value is yes or
// no, the question that carries it over to them with those courses (empty Question: nothing to
// ask). The screen asks (AppelObligatoireConfirme, screens/parametres/typologies) and, on Yes,
// hands the answer to ReporterAppelObligatoireSurCours.
struct TypeReportAppelObligatoire
{
    TNumerosTypologie Modifies;
    TStatut Refus;
    QString Information;
    QString Question;
    std::vector<uint32_t> Cours;
    TypeAppelObligTypologieCours Valeur{};
};

// The question that carries the value over to the courses (one type or several).
QString QuestionReportAppelObligatoire(TypeAppelObligTypologieCours AValeur, bool APlusieursTypes);
// The value the presence dialog opens on: the first type's, not filled in for none or an unknown
// type.
TypeAppelObligTypologieCours AppelObligatoireInitial(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies);
// Stores the value on one type (nothing stored for the default type or a refusal of the service,
// whose reason is in Refus) and prepares the question for its courses.
TypeReportAppelObligatoire ModifierAppelObligatoireAvecReport(TBaseXiOV& ABase, uint32_t ATypologie,
                                                              TypeAppelObligTypologieCours AValeur);
// Stores the value on several types at once: those that could not be changed are counted in the
// information and their reasons kept in Refus, the question is prepared for the courses of the
// others.
TypeReportAppelObligatoire ModifierAppelObligatoireAvecReport(TBaseXiOV& ABase, const TNumerosTypologie& ATypologies,
                                                              TypeAppelObligTypologieCours AValeur);
// Sets the mandatory-call flag of the report's courses through the course service of ABase (false only
// for aotcNon); success too when there is nothing to carry over. A refusal of the service answers
// a failure that counts the courses left unchanged ("%d/%d cours n'ont pas pu être modifiés.")
// with the service's reason on its own line, which the screen tells once.
TStatut ReporterAppelObligatoireSurCours(TBaseXiOV& ABase, const TypeReportAppelObligatoire& AReport);

} // namespace orv
