#pragma once
// What the editable pick lists (places, countries, admission modes, provinces) and the pickers of
// parents' references (parental links, professions, situations) ask outside themselves: the rows
// of a list in its order, the list services' creation, renaming and deletion (through the client
// wrappers in the program), whether an entry may be deleted and the base table's current entry;
// the questions, the boxes and the beep are the host's (IHoteEcran). Tests answer it with
// recording fakes.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"
#include "screens/hote/HoteEcran.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

// The list edited.
enum class TypeGenreListeEdition : uint8_t {
    EditionLieuNaissance,
    EditionNationalite,
    EditionModaliteAdmission,
    EditionProvince,
    // The pickers of the parents' references.
    EditionLienParente,
    EditionProfession,
    EditionSituation,
};

// One entry: its number and its texts (one a column: countries have code, name and nationality).
struct TypeEntreeEdition
{
    uint32_t Numero = 0;
    QStringList Textes;
};

struct IMondeListeEdition : IHoteEcran
{
    // The entries in the list's order.
    virtual std::vector<TypeEntreeEdition> Entrees(TypeGenreListeEdition AGenre) = 0;
    // The new entry's number, or the service's refusal (MsgEchecSansRaison() when it gave no
    // reason: the list then says the name is already in it).
    virtual TStatutOu<uint32_t> Creer(TypeGenreListeEdition AGenre, const QStringList& ATextes) = 0;
    // Changes one column's text; success, or the service's refusal (MsgEchecSansRaison() when it
    // gave no reason: the list then says the name is already in it).
    virtual TStatut Renommer(TypeGenreListeEdition AGenre, uint32_t ANumero, int AColonne, const QString& ATexte) = 0;
    // Nothing else refers to the entry.
    virtual bool EstSupprimable(TypeGenreListeEdition AGenre, uint32_t ANumero) = 0;
    // Success, or the service's reason (the list tells it).
    virtual TStatut Supprimer(TypeGenreListeEdition AGenre, uint32_t ANumero) = 0;
    // The entry becomes the current article of its base table, where the callers read it.
    virtual void RendreCourant(TypeGenreListeEdition AGenre, uint32_t ANumero) = 0;
};

} // namespace orv
