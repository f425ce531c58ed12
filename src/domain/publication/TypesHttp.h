#pragma once
// The kinds of the values of the publication settings and the enumerations that name the parts
// of the published site: spaces, tabs, resources, the parts of a course shown, kinds of display.
// Their ordinals are the indexes of the nodes of the settings tree, so their order never
// changes. Beside them, the text styles and alignments the settings keep by name.

#include "domain/enums/EnsembleEnum.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TTypeInfo;

// The kind of a node of the settings tree: a category holds other nodes and has no value.
enum class TypeHttpVariable : uint8_t {
    TypeHttpCategorie,
    TypeHttpCardinal,
    TypeHttpBoolean,
    TypeHttpString,
    TypeHttpColor,
    TypeHttpAlignment,
    TypeHttpFontStyles,
    TypeHttpDateTime,
    TypeHttpDomaine,
    TypeHttpTraduction,
    TypeHttpNote,
    TypeHttpChampsDeBits,
    TypeHttpLongNote,
    TypeHttpDouble,
    TypeHttpArrondi,
    TypeHttpEnsemble,
    TypeHttpIP,
    TypeHttpUrl
};

// The kind's identifier as text ("TypeHttpCardinal"); empty for TypeHttpIP, TypeHttpUrl and any
// value outside the enumeration.
QString NomTypeHttpVariable(TypeHttpVariable AType);
const TTypeInfo* TypeInfoHttpVariable();

using TypeChampsDeBits = std::vector<bool>;

enum class TypeHttpRessourceInternet : uint8_t {
    RessourceInternetEnseignants,
    RessourceInternetDiplomes,
    RessourceInternetEtudiants,
    RessourceInternetSalles,
    RessourceInternetTD,
    RessourceInternetOption,
    RessourceInternetAdministratifs
};

enum class GenreTypeAffichageInternet : uint8_t {
    AffichageInternetGrille,
    AffichageInternetFiche,
    AffichageInternetListe,
    AffichageInternetDetailSeances
};

// How a timetable is shown.
enum class GenreTypeAffichageOZM : uint8_t {
    AffichageInternetOZM_EnGrille,
    AffichageInternetOZM_EnListe,
    AffichageInternetOZM_EnPlanning,
    AffichageInternetOZM_EnListeDeroulante
};

enum class TypeHttpEspace : uint8_t {
    HttpEspace_Enseignants,
    HttpEspace_Etudiants,
    HttpEspace_Invites,
    HttpEspace_Accueil,
    HttpEspace_OZM,
    HttpMobile_Enseignants,
    HttpMobile_Etudiants,
    HttpEspace_Administratifs
};

// Tabs of the site; the two values that begin with "_" are no longer shown but keep their rank.
enum class TypeHttpOngletInternet : uint8_t {
    OngletInternetMesDonnees,
    OngletInternetCompte,
    OngletInternetEnseignants,
    OngletInternetDiplomes,
    OngletInternetEtudiants,
    OngletInternetSalles,
    OngletInternetSaisieIndisponibilites,
    _OngletInternetMesDemandes,
    _OngletInternetSaisieReserverSalle,
    OngletInternetDemandesEnCours,
    OngletInternetSaisieProgramme,
    OngletInternetDebutDesCours,
    OngletInternetSallesLibres,
    OngletInternetSaisieAbsence,
    OngletInternetReleveAbsence,
    OngletInternetAucun,
    OngletInternetListeEtudiants,
    OngletInternetListeIntervenants,
    OngletAccueil,
    OngletInternetInformationsPersonnelles,
    OngletScolarite
};

// The parts of a course shown on the site.
enum class TypeHttpContenuCours : uint8_t {
    HttpContenuCours_Matiere,
    HttpContenuCours_Enseignant,
    HttpContenuCours_Public,
    HttpContenuCours_Salle,
    HttpContenuCours_Ponderation,
    HttpContenuCours_Memo,
    HttpContenuCours_NumSeance,
    HttpContenuCours_Typologie,
    HttpContenuCours_Dates,
    HttpContenuCours_Horaires,
    HttpContenuCours_Site,
    HttpContenuCours_Programme,
    HttpContenuCours_Groupe,
    HttpContenuCours_Classe,
    HttpContenuCours_TD,
    HttpContenuCours_Option
};

// The tab of the timetable space that shows a kind of resource: diplomas, students and rooms
// have their own, every other kind is under the teachers' tab.
TypeHttpOngletInternet OngletDeRessourceInternet(TypeHttpRessourceInternet ARessource);

// Text alignment and styles, kept by their names in the settings.
enum class TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum class TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TEnsembleEnum<TFontStyle, 1>;

// A set of the elements 1 to 87 (element v at bit v; bit 0 unused).
using TypeEnsemble = TEnsembleEnum<uint8_t, 11>;
inline constexpr uint32_t ElementMaxTypeEnsemble = 87;

} // namespace orv
