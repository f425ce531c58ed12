#pragma once
// The reader of the users files written before the single-file layout: four sections of fixed
// records, read from the first byte, little-endian:
//
//   section   u32 format t   i32 count n   u32 next ident   n records   u32 end marker
//   order     server profiles (555), users (666), user groups (666), assignments (555)
//
// The record sizes and fields per format are in the .cpp. Every count and every record is
// checked against the bytes left before it is read, and a short string's length never reaches
// past its field, so a hostile file ends the reading with a message, never past its end.
// Profiles of format 5 make users or groups of format 9 read as format 10 (files of the version
// that wrote 9 while writing records of 10).
//
//   TContenuAncienFichierUtilisateurs c = LireAncienFichierUtilisateurs(octets, interventions);
//   // raises EExceptionLectureStream with the section's message

#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"

#include <QByteArrayView>

#include <cstdint>
#include <vector>

namespace orv {

struct IInterventionsBaseUtilisateurs;

// An assignment as the old file holds it: idents, turned into numbers when it is loaded.
struct TypeAncienneAffectation
{
    uint32_t Ident = 0;
    uint32_t IdentProfilServeur = 0;
    uint32_t IdentGroupeUtilisateurs = 0;
    uint32_t IdentUtilisateur = 0;
};

struct TContenuAncienFichierUtilisateurs
{
    uint32_t FormatProfils = 0;
    uint32_t FormatUtilisateurs = 0;
    uint32_t FormatGroupes = 0;
    std::vector<TypeProfilServeur> Profils;
    std::vector<TypeUtilisateur> Utilisateurs;
    std::vector<TypeGroupeUtilisateurs> Groupes;
    std::vector<TypeAncienneAffectation> Affectations;
    // The next ident of each table, as stored.
    uint32_t IdentSuivantProfils = 0;
    uint32_t IdentSuivantUtilisateurs = 0;
    uint32_t IdentSuivantGroupes = 0;
    uint32_t IdentSuivantAffectations = 0;
};

// Reads the whole file; the interventions (none allowed) adapt the profiles and the groups' rights
// with version 1.0.0.t. Raises EExceptionLectureStream.
TContenuAncienFichierUtilisateurs LireAncienFichierUtilisateurs(QByteArrayView AOctets,
                                                                IInterventionsBaseUtilisateurs* AInterventions);

// The user's kind by his login text: "ZIR", "INV", "ENT", "SSO", else standard.
TypeGenreUtilisateur GenreDeLogin(const QString& ALogin);

} // namespace orv
