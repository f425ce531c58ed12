#pragma once
// The import fields of one parent, shared by the parents' import (top-level fields "Nom",
// "Prenom"...) and the students' import (the sub-fields "R1_Nom", "R1_Civilite"... of "RESP1"
// and "RESP2"), and what both do with a line's values: the reference values the line names
// (civility, profession, situation, town, province, country) found or created, every given value
// put into the parent's record, and whether one of them differed from it.
//
//   TChampsImportResponsable champs;
//   AjouterChamps(champs.Declarer(QString(), false, versionItalienne));       // the parents' order
//   TypeResponsable r = ...;
//   if (champs.Porter(contexte, correspondance, r, compter)) ... // store r
//
// A field is given when it is mapped and its value filled; the two flags when they are mapped
// (an empty cell gives the boolean field's value for it).

#include "exchange/moteur/ChampImportExport.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <array>
#include <functional>

namespace orv {

class TChampImport;
class TChampImportBoolean;
class TChampImportString;
class TChampImportTelephone;
class TCorrespondanceImport;
struct TContexteRechercheImport;
struct TypeReponseRecherche;
struct TypeResponsable;

struct TChampsImportResponsable
{
    // The fields named APrefixe followed by "Nom", "Prenom", "Civilite"... in the parents'
    // import order, or, with AAvecParente, in the students' ("Nom", "Civilite", "Prenom",
    // "Parente", "Profession"...). The province only in the Italian version.
    TListeChampsPossedes Declarer(const QString& APrefixe, bool AAvecParente, bool AVersionItalienne);

    // The line names a parent: its name and first name are given.
    bool EstDonne(TCorrespondanceImport& ACorrespondance) const;
    // Resolves the given reference values (each answer to ACompter, which counts what was
    // created) and writes every given value into ARecord; AModifie tells whether one differed
    // from what ARecord held. A look-up that failed answers its reason (the record is then left
    // half written: the caller stores nothing).
    TStatut Porter(const TContexteRechercheImport& AContexte, TCorrespondanceImport& ACorrespondance,
                   TypeResponsable& ARecord, const std::function<void(const TypeReponseRecherche&)>& ACompter,
                   bool& AModifie) const;

    TChampImportString* Nom = nullptr;
    TChampImportString* Prenom = nullptr;
    TChampImportString* Civilite = nullptr;
    TChampImportString* Parente = nullptr;
    TChampImportString* Profession = nullptr;
    TChampImportString* Situation = nullptr;
    std::array<TChampImportString*, 4> Adresses{};
    TChampImportString* CodePostal = nullptr;
    TChampImportString* Ville = nullptr;
    TChampImportString* Province = nullptr;
    TChampImportString* Pays = nullptr;
    TChampImportString* Email = nullptr;
    TChampImportTelephone* Fixe = nullptr;
    TChampImportTelephone* Portable = nullptr;
    TChampImportTelephone* Bureau = nullptr;
    TChampImportBoolean* SMS = nullptr;
    TChampImportBoolean* Courrier = nullptr;
};

// Mapped and filled.
bool ChampEstDonne(TCorrespondanceImport& ACorrespondance, const TChampImport* AChamp);

} // namespace orv
