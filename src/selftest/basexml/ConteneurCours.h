#pragma once
// A course of an XML test base, element "Cours": subject, duration, weeks and potential weeks,
// placement state and place, variability, weightings, course type, head-count, memo, and one
// child element per resource (named by its kind, with "ref" and the weeks it takes part in when
// they are not the whole year), the resource on the whole year first. Its comparison records
// under "Cours" what differs from the counterpart; a non-evaluable course compares only its
// subject, weeks, calendar, alternation and resources.
//
//   <Cours id="3" matiere="1" duree="2" placement="place" place="14" ponderation="1">
//     <Professeur ref="1"/>
//     <Classe ref="2" domaine="[1..26]"/>
//   </Cours>
//
// The site and the alternation, on the course and on its resources, read back as 0: no
// container serves those kinds.

#include "selftest/basexml/Conteneur.h"
#include "values/temps/Domaine.h"

#include <vector>

namespace orv {

enum class TypePlacementAbs : uint8_t { Abs_NonPlace, Abs_Place, Abs_Verouille, Abs_Implacable };
enum class TypeVariabiliteAbs : uint8_t { Abs_Fixe, Abs_Variable, Abs_Mobile, Abs_Cumulable, Abs_FixMobile };

// The texts of the document; a text that is none of them reads as the first value.
QString TexteTypePlacementAbs(TypePlacementAbs AValeur);
TypePlacementAbs TypePlacementAbsDeTexte(const QString& ATexte);
QString TexteTypeVariabiliteAbs(TypeVariabiliteAbs AValeur);
TypeVariabiliteAbs TypeVariabiliteAbsDeTexte(const QString& ATexte);
bool EstFractionnable(TypeVariabiliteAbs AValeur);
bool EstMobile(TypeVariabiliteAbs AValeur);
bool EstCumulable(TypeVariabiliteAbs AValeur);

// One resource of a course: its abstract number and kind, the weeks it takes part in and, when
// read from a base, its base number and the number of its relation with the course.
struct TypeRessourceCours
{
    uint32_t Numero = 0;
    QString Genre;
    TypeDomaine Domaine = DomainePlein;
    uint32_t Alternance = 0;
    uint32_t Ponderation = 0;
    uint32_t Matiere = 0;
    uint32_t NumeroBase = 0;
    uint32_t NumeroRelation = 0;
};

class TConteneurCours : public TConteneur
{
public:
    using TConteneur::TConteneur;

    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    bool CompareInfo(const TConteneur& AConteneur) override;
    static QString NomNoeudXML();
    // The weeks on which the course is evaluated.
    virtual TypeDomaine DomaineEvalCours() const = 0;

    // The kinds a course resource may be of.
    static bool IsGenreRessource(const QString& AGenre);
    // Appends a resource; the first one on the whole year is written first.
    void AjouterRessourceCours(const QString& AGenre, uint32_t ANumero, uint32_t ANumeroRelation, uint32_t ANumeroBase,
                               uint32_t AMatiere, uint32_t APonderation, uint32_t AAlternance,
                               const TypeDomaine& ADomaine);
    // The position in FTabRess of the resource written at position APosition (from 1).
    size_t PositionEcrite(size_t APosition) const;

    std::vector<TypeRessourceCours> FTabRess;
    // Abstract number of kind "Matiere".
    uint32_t FMatiere = 0;
    size_t FPremierElement = 0;
    bool FHasPremierElement = false;
    uint32_t FDuree = 0;
    // The "semaines" text; "AB" when the document has none.
    QString FPeriode = QStringLiteral("AB");
    TypeDomaine FDomaineCours = DomainePlein;
    TypeDomaine FDomaine = DomainePlein;
    uint32_t FNumeroCalendrier = 0;
    uint32_t FPlace = 0;
    uint32_t FAlternance = 0;
    // Abstract numbers of kind "Ponderation".
    uint32_t FPonderation = 0;
    uint32_t FPonderationT2 = 0;
    // The base number once written.
    uint32_t FRes = 0;
    uint32_t FNombreSemaines = 0;
    // Abstract number of kind "Typologie".
    uint32_t FNumeroTypologie = 0;
    uint32_t FEffectif = 0;
    uint32_t FSite = 0;
    QString FMemo;
    QString FChoixSemaine;
    bool FAvecInterClasse = false;
    bool FNonEvaluable = false;
    bool FCoursVolatile = false;
    TypePlacementAbs FTypePlacement = TypePlacementAbs::Abs_NonPlace;
    TypeVariabiliteAbs FTypeVariabilite = TypeVariabiliteAbs::Abs_Fixe;

private:
    // The resource children and the two week texts.
    void LectureXML(QDomElement& ANode);
    void EcritureXML(QDomElement& ANode);
};

} // namespace orv
