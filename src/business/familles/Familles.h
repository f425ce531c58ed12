#pragma once
// Families and sub-families over the open base: look-ups by name and rank, walks, counts and
// names for the lists, exports and printouts; whether a family or a sub-family is used or may be
// deleted; the client wrappers of the family service and the confirmed deletion of families;
// the copy of the classes' families onto their parts for bases older than 6.0.6.
//
// Families of a kind are those whose Genres hold the kind; they are visited in name order
// unless said otherwise. The operations that move a cursor for their own needs put it back,
// except those that say they position a table. The wrappers never raise and open no dialog: they
// answer a TStatut whose failure carries the service's reason (what it raised, else the message
// of its error result), for the screen or command that asked to tell.
// Threads: the user-interface thread only.

#include "business/parcours/DelegueParcours.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeVersion;

using TNumerosFamille = std::vector<uint32_t>;

// ---- kinds

// The kind of families of a resource genre: teachers, classes (groups, classes, TD, options
// alike) or rooms.
TypeGenreFamilles GenreFamillesDeGenreRessource(TypeGenreRessource AGenre);
// The translated caption of a kind.
QString LibelleGenreFamilles(TypeGenreFamilles AGenre);

// ---- service wrappers

// Creates a family of that single kind; the family table is positioned on it.
TStatut CreerFamille(TypeGenreFamilles AGenre, const QString& ANom);
// Files the element under the sub-family; the relation table is positioned on the new relation.
TStatut FamilleAjouterSousFamilleAElement(uint32_t ANumeroSousFamille, uint32_t ANumeroElement,
                                          TypeGenreFamilles AGenre);
// The elements get the green sub-families, keep the grey ones and lose every other one of the
// families of that kind.
TStatut FamilleAffecterSousFamillesElements(const TNumerosFamille& AElements, const TNumerosFamille& AVertes,
                                            const TNumerosFamille& AGrises, TypeGenreFamilles AGenre);
// Success for nothing to delete.
TStatut FamilleSupprimerRelations(const TNumerosFamille& ARelations);
TStatut ModifierPublicationFamille(uint32_t ANumeroFamille, bool AValeur);
// Success for nothing to delete; otherwise a failure, with the service's reason, when it raises or
// answers an error. On an error result listing the families not deleted, ANonSupprimees (when
// given) receives them.
TStatut SupprimerFamilles(const TNumerosFamille& AFamilles, TNumerosFamille* ANonSupprimees = nullptr);

// ---- families

// Positions the family table on the family of exactly that name when it holds the kind.
bool AccederFamilleParNom(const QString& ANom, TypeGenreFamilles AGenre);
uint32_t NumeroFamilleParNom(const QString& ANom);
uint32_t NumeroFamilleParNomEtGenre(const QString& ANom, TypeGenreFamilles AGenre);
bool ExisteFamilleDeGenre(TypeGenreFamilles AGenre);
uint32_t PremiereFamilleDeGenre(TypeGenreFamilles AGenre);
// Positions the family table on the N-th family of the kind (the last one when fewer).
void PositionnerSurFamilleDeRang(uint32_t ARang, TypeGenreFamilles AGenre);
// Positions on the N-th (from 1) family of the kind; true when it exists and has a name.
bool AccederFamilleDeRangPourGenre(uint32_t ARang, TypeGenreFamilles AGenre);
// The rank (from 1) of the current family among those of the kind; 0 when not one of them.
uint32_t RangFamilleCouranteDansGenre(TypeGenreFamilles AGenre);
bool ParcourirFamillesDeGenre(TypeGenreFamilles AGenre, const TMethodeParcours& AMethode, void* AParametre,
                              bool AbSauver);
// The families of the kind in creation order; answers their number.
uint32_t ListerFamillesDeGenre(TypeGenreFamilles AGenre, TNumerosFamille& AFamilles);
QString NomFamille(uint32_t ANumeroFamille);
QString NomFamilleCourante();
QString NomFamilleDeNumero(uint32_t ANumeroFamille);
TypeGenresFamilles GenresFamille(uint32_t ANumeroFamille);

// ---- relations

// The relation (element, family of the sub-family, kind, sub-family); 0 when none.
uint32_t NumeroRelationFamille(uint32_t ANumeroSousFamille, uint32_t ANumeroElement, TypeGenreFamilles AGenre);
// The relations, in creation order, whose family holds the kind.
void ListerRelationsFamilleDeGenre(TypeGenreFamilles AGenre, TNumerosFamille& ARelations);
bool ParcourirRelationsDeFamille(uint32_t ANumeroFamille, const TMethodeParcours& AMethode, void* AParametre);
bool ParcourirRelationsDeFamilleCourante(const TMethodeParcours& AMethode, void* AParametre);
bool ParcourirRelationsDeSousFamilleCourante(const TMethodeParcours& AMethode, void* AParametre);

// ---- sub-families

bool AccederSousFamilleParNom(const QString& ANom, uint32_t ANumeroFamille);
// Exact name, case counted; 0 when none or when the family is 0.
uint32_t NumeroSousFamilleParNom(const QString& ANom, uint32_t ANumeroFamille);
bool PositionnerSurSousFamilleDeRang(uint32_t ARang, uint32_t ANumeroFamille);
uint32_t SousFamilleDeRang(uint32_t ARang, uint32_t ANumeroFamille);
bool ParcourirSousFamillesDeFamille(uint32_t ANumeroFamille, const TMethodeParcours& AMethode, void* AParametre,
                                    bool AbSauver);
bool ParcourirSousFamillesDeFamilleCourante(const TMethodeParcours& AMethode, void* AParametre);
uint32_t NombreSousFamillesDeFamilleCourante();
uint32_t NombreSousFamillesDeFamille(uint32_t ANumeroFamille);
uint32_t NombreTotalSousFamillesDeGenre(TypeGenreFamilles AGenre);
uint32_t NombreMaxSousFamillesDeGenre(TypeGenreFamilles AGenre);
uint32_t RangSousFamille(uint32_t ANumeroSousFamille);
uint32_t NumeroFamilleDeSousFamille(uint32_t ANumeroSousFamille);
QString NomSousFamilleDeNumero(uint32_t ANumeroSousFamille);

// True when nothing is wanted; false when nothing is held; with AbToutes when every wanted
// sub-family is held, otherwise when one is.
bool SousFamillesCorrespondent(const TNumerosFamille& ADetenues, const TNumerosFamille& AVoulues, bool AbToutes);
bool RessourceCorrespondAuxSousFamilles(uint32_t ANumeroRessource, const TNumerosFamille& AVoulues, bool AbToutes);

// ---- usage

bool SousFamilleEstUtilisee(uint32_t ANumeroSousFamille);
bool SousFamilleCouranteEstUtilisee();
bool SousFamilleNonSupprimable(uint32_t ANumeroSousFamille);
bool FamilleEstUtilisee(uint32_t ANumeroFamille);
bool FamilleNonSupprimable(uint32_t ANumeroFamille);
bool FamilleCouranteEstUtilisee();
bool FamilleCouranteNonSupprimable();

// ---- operations

// What the screens show before deleting families, and whether it asks (a confirmation) or only
// tells (nothing to delete).
struct TypeMessageSuppressionFamilles
{
    QString Texte;
    bool Question = false;
    TNumerosFamille ASupprimer;
};
TypeMessageSuppressionFamilles MessageSuppressionFamilles(const TNumerosFamille& AFamilles);

// Whether a base of that version predates the copy of the classes' families onto their parts.
bool VersionAvantRecopieFamillesParties(const TypeVersion& AVersion);
// Every relation of a class in a family of classes is given to each of its TD and option parts
// that lacks it. The copy goes on past a refusal of the service; a failure tells how many
// relations were not given, with the first refusal's reason on its own line.
TStatut RecopierFamillesDesClassesSurLeursParties();

} // namespace orv
