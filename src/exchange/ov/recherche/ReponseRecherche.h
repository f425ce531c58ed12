#pragma once
// What a look-up of an import answers (the routines of this library): the article the line
// names, found or created, whether this call created it and under which key of the import's
// report the kind counts the creation, and the reason of a service that refused.
//
//   const TypeReponseRecherche pays = TrouverOuCreerPays(contexte, texte);
//   if (pays.Numero == 0 && !pays.Statut)
//       return RefuserLigne(code, pays.Statut.Message(), ligne, handler);   // the service's reason
//   CompterCreation(pays.CleRapport, pays.Cree);                             // "Pays", other data
//
// A number of 0 is "none": the text named nothing (an empty text), the line contradicts what it
// names, or the creation failed (Statut then says why). A failure with a number is a change made
// after the creation that was refused (an identifier held by another article): the article exists
// and is counted created.

#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>

namespace orv {

struct TypeReponseRecherche
{
    uint32_t Numero = 0;
    bool Cree = false;
    // The report key of the creation ("Salle", "ProfHomonyme"...); empty when nothing was created.
    QString CleRapport;
    TStatut Statut;
};

// A teacher's look-up: a created teacher is a homonym when another of that name stood in the way.
struct TypeReponseEnseignant : TypeReponseRecherche
{
    bool Homonyme = false;
};

// A promotion, TD or option in the notation of names (promotion, partition, part): the answer,
// and what was found or created at each level (a level not reached answers 0).
struct TypeReponseDiplome
{
    uint32_t Numero = 0;
    TypeReponseRecherche Promotion;
    TypeReponseRecherche Partition;
    TypeReponseRecherche Partie;
    // The reason of the first level whose creation failed.
    TStatut Statut;
};

} // namespace orv
