#pragma once
// The column sets that the catalogue builds itself (subjects, modules, parents, cursus, letters,
// SMS, teachers, promotions, groups, students, rooms, the four service lists, booking requests,
// their follow-up and course starts): each column's stored name, whether it is shown and
// mandatory by default in the display and in the print kind, and its eight default widths. The
// position of a column in its set is its value (the dummy first, at 0) and its default rank.
//
//   const TypeJeuColonnes* jeu = JeuColonnesDeListe(TypeEnumereListe::ListeAffichageSalle);
//   int32_t i = IndiceColonneJeu(*jeu, QStringLiteral("ColSalleNom"));        // 2
//
// Names compare with regard to case everywhere in this unit: a name that differs only by case
// is not the column.

#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <cstdint>
#include <span>

namespace orv {

enum class TypeColonneProf : uint8_t;
enum class TypeColonneClasse : uint8_t;
enum class TypeColonneGroupe : uint8_t;
enum class TypeColonneSalle : uint8_t;

// Flags of a column in one kind: shown by default, mandatory (ColSupprimable taken off).
enum : uint8_t {
    ColonneJeuVisible = 1,
    ColonneJeuObligatoire = 2,
};

struct TypeColonneJeu
{
    const char* Nom;
    uint8_t Affichage;
    uint8_t Impression;
    TypeTableauTaille Taille;
};

struct TypeJeuColonnes
{
    // The display kind, or the single kind of the sets that serve one kind only.
    TypeEnumereListe Liste;
    bool AvecImpression;
    // The kind of a set that serves one kind only (the course starts are a print kind).
    TypeGenreInfosColonne GenreSeul;
    TypeAttributsColonne AttributsInitiaux;
    std::span<const TypeColonneJeu> Colonnes;

    TypeEnumereListe ListeImpression() const { return TypeEnumereListe(uint8_t(Liste) + 1); }
    bool ServiListe(TypeEnumereListe AListe) const
    {
        return AListe == Liste || (AvecImpression && AListe == ListeImpression());
    }
};

// The sets in building order.
std::span<const TypeJeuColonnes> JeuxColonnes();
// The set that serves the kind; none for the kinds that helpers catalogue and beyond.
const TypeJeuColonnes* JeuColonnesDeListe(TypeEnumereListe AListe);
// The position of the name in the set, first match; 0 (the dummy) when unknown.
int32_t IndiceColonneJeu(const TypeJeuColonnes& AJeu, const QString& ANom);
// Whether the name is the dummy of one of these sets.
bool EstNomColonneBidonJeu(const QString& ANom);

// The name-to-index functions of the sets: 0, the dummy, for an unknown name.
int32_t IndiceColonneMatiere(const QString& ANom);
int32_t IndiceColonneModule(const QString& ANom);
int32_t IndiceColonneParents(const QString& ANom);
int32_t IndiceColonneCursus(const QString& ANom);
int32_t IndiceColonneArchiveCourrier(const QString& ANom);
TypeColonneProf IndiceColonneProfesseur(const QString& ANom);
TypeColonneClasse IndiceColonneClasse(const QString& ANom);
TypeColonneGroupe IndiceColonneGroupe(const QString& ANom);
int32_t IndiceColonneEleve(const QString& ANom);
TypeColonneSalle IndiceColonneSalle(const QString& ANom);
int32_t IndiceColonneDemandeReservation(const QString& ANom);
int32_t IndiceColonneSuiviDeDemandes(const QString& ANom);
int32_t IndiceColonneDebutCours(const QString& ANom);
int32_t IndiceColonneServiceMatiere(const QString& ANom);
int32_t IndiceColonneServiceProfesseur(const QString& ANom);
int32_t IndiceColonneServiceClasse(const QString& ANom);
int32_t IndiceColonneServiceSalle(const QString& ANom);

} // namespace orv
