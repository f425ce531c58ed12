#pragma once
// Families and sub-families over the base handed in: look-ups by name and rank, walks, counts and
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
#include <utility>
#include <vector>

namespace orv {

class TBaseXiOV;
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
TStatut CreerFamille(TBaseXiOV& ABase, TypeGenreFamilles AGenre, const QString& ANom);
// Files the element under the sub-family; the relation table is positioned on the new relation.
TStatut FamilleAjouterSousFamilleAElement(TBaseXiOV& ABase, uint32_t ANumeroSousFamille, uint32_t ANumeroElement,
                                          TypeGenreFamilles AGenre);
// The elements get the green sub-families, keep the grey ones and lose every other one of the
// families of that kind.
TStatut FamilleAffecterSousFamillesElements(TBaseXiOV& ABase, const TNumerosFamille& AElements,
                                            const TNumerosFamille& AVertes,
                                            const TNumerosFamille& AGrises, TypeGenreFamilles AGenre);
// Success for nothing to delete.
TStatut FamilleSupprimerRelations(TBaseXiOV& ABase, const TNumerosFamille& ARelations);
TStatut ModifierPublicationFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille, bool AValeur);
// Success for nothing to delete; otherwise a failure, with the service's reason, when it raises or
// answers an error. On an error result listing the families not deleted, ANonSupprimees (when
// given) receives them.
TStatut SupprimerFamilles(TBaseXiOV& ABase, const TNumerosFamille& AFamilles,
                          TNumerosFamille* ANonSupprimees = nullptr);

// ---- families

// Positions the family table on the family of exactly that name when it holds the kind.
bool AccederFamilleParNom(TBaseXiOV& ABase, const QString& ANom, TypeGenreFamilles AGenre);
uint32_t NumeroFamilleParNom(TBaseXiOV& ABase, const QString& ANom);
uint32_t NumeroFamilleParNomEtGenre(TBaseXiOV& ABase, const QString& ANom, TypeGenreFamilles AGenre);
bool ExisteFamilleDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre);
uint32_t PremiereFamilleDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre);
// Positions the family table on the N-th family of the kind (the last one when fewer).
void PositionnerSurFamilleDeRang(TBaseXiOV& ABase, uint32_t ARang, TypeGenreFamilles AGenre);
// Positions on the N-th (from 1) family of the kind; true when it exists and has a name.
bool AccederFamilleDeRangPourGenre(TBaseXiOV& ABase, uint32_t ARang, TypeGenreFamilles AGenre);
// The rank (from 1) of the current family among those of the kind; 0 when not one of them.
uint32_t RangFamilleCouranteDansGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre);
bool ParcourirFamillesDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre, const TMethodeParcours& AMethode,
                              void* AParametre,
                              bool AbSauver);
// The families of the kind in creation order; answers their number.
uint32_t ListerFamillesDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre, TNumerosFamille& AFamilles);
QString NomFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille);
// The families of the kind in the table's order, each by its ident with its name (the choices of
// a list's family pop-up and of its printing).
std::vector<std::pair<uint32_t, QString>> IdentsEtNomsFamillesDuGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre);
QString NomFamilleCourante(TBaseXiOV& ABase);
QString NomFamilleDeNumero(TBaseXiOV& ABase, uint32_t ANumeroFamille);
TypeGenresFamilles GenresFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille);

// ---- relations

// The relation (element, family of the sub-family, kind, sub-family); 0 when none.
uint32_t NumeroRelationFamille(TBaseXiOV& ABase, uint32_t ANumeroSousFamille, uint32_t ANumeroElement,
                               TypeGenreFamilles AGenre);
// The relations, in creation order, whose family holds the kind.
void ListerRelationsFamilleDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre, TNumerosFamille& ARelations);
bool ParcourirRelationsDeFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille, const TMethodeParcours& AMethode,
                                 void* AParametre);
bool ParcourirRelationsDeFamilleCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
bool ParcourirRelationsDeSousFamilleCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);

// ---- sub-families

bool AccederSousFamilleParNom(TBaseXiOV& ABase, const QString& ANom, uint32_t ANumeroFamille);
// Exact name, case counted; 0 when none or when the family is 0.
uint32_t NumeroSousFamilleParNom(TBaseXiOV& ABase, const QString& ANom, uint32_t ANumeroFamille);
bool PositionnerSurSousFamilleDeRang(TBaseXiOV& ABase, uint32_t ARang, uint32_t ANumeroFamille);
uint32_t SousFamilleDeRang(TBaseXiOV& ABase, uint32_t ARang, uint32_t ANumeroFamille);
bool ParcourirSousFamillesDeFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille, const TMethodeParcours& AMethode,
                                    void* AParametre,
                                    bool AbSauver);
bool ParcourirSousFamillesDeFamilleCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
uint32_t NombreSousFamillesDeFamilleCourante(TBaseXiOV& ABase);
uint32_t NombreSousFamillesDeFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille);
uint32_t NombreTotalSousFamillesDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre);
uint32_t NombreMaxSousFamillesDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre);
uint32_t RangSousFamille(TBaseXiOV& ABase, uint32_t ANumeroSousFamille);
uint32_t NumeroFamilleDeSousFamille(TBaseXiOV& ABase, uint32_t ANumeroSousFamille);
QString NomSousFamilleDeNumero(TBaseXiOV& ABase, uint32_t ANumeroSousFamille);

// True when nothing is wanted; false when nothing is held; with AbToutes when every wanted
// sub-family is held, otherwise when one is.
bool SousFamillesCorrespondent(const TNumerosFamille& ADetenues, const TNumerosFamille& AVoulues, bool AbToutes);
bool RessourceCorrespondAuxSousFamilles(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TNumerosFamille& AVoulues,
                                        bool AbToutes);

// ---- usage

bool SousFamilleEstUtilisee(TBaseXiOV& ABase, uint32_t ANumeroSousFamille);
bool SousFamilleCouranteEstUtilisee(TBaseXiOV& ABase);
bool SousFamilleNonSupprimable(TBaseXiOV& ABase, uint32_t ANumeroSousFamille);
bool FamilleEstUtilisee(TBaseXiOV& ABase, uint32_t ANumeroFamille);
bool FamilleNonSupprimable(TBaseXiOV& ABase, uint32_t ANumeroFamille);
bool FamilleCouranteEstUtilisee(TBaseXiOV& ABase);
bool FamilleCouranteNonSupprimable(TBaseXiOV& ABase);

// ---- operations

// What the screens show before deleting families, and whether it asks (a confirmation) or only
// tells (nothing to delete).
struct TypeMessageSuppressionFamilles
{
    QString Texte;
    bool Question = false;
    TNumerosFamille ASupprimer;
};
TypeMessageSuppressionFamilles MessageSuppressionFamilles(TBaseXiOV& ABase, const TNumerosFamille& AFamilles);

// Whether a base of that version predates the copy of the classes' families onto their parts.
bool VersionAvantRecopieFamillesParties(const TypeVersion& AVersion);
// Every relation of a class in a family of classes is given to each of its TD and option parts
// that lacks it. The copy goes on past a refusal of the service; a failure tells how many
// relations were not given, with the first refusal's reason on its own line.
TStatut RecopierFamillesDesClassesSurLeursParties(TBaseXiOV& ABase);

} // namespace orv
