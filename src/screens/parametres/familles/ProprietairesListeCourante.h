#pragma once
// The owner change of the elements selected in the current list: the owner dialog opens on the
// selection with the kind of elements the list stands for (subjects, students, modules, cursus,
// or resources for every other list), and afterwards the teacher, class or group list, when it
// is the current one, is sorted again by the user's stored criterion, whether the dialog was
// validated or not. Nothing opens for an empty selection or in consultation mode.
//
//   TMondeProprietairesEssai monde;          // or the program's
//   ModifierProprietairesListeCourante(monde);
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

enum class TypeGenreListe : uint8_t;
enum class TypeRessourceProprio : uint8_t;

class IMondeProprietairesListe
{
public:
    IMondeProprietairesListe() = default;
    virtual ~IMondeProprietairesListe() = default;
    IMondeProprietairesListe(const IMondeProprietairesListe&) = delete;
    IMondeProprietairesListe& operator=(const IMondeProprietairesListe&) = delete;

    virtual TypeGenreListe GenreListeCourante() = 0;
    // How many elements the current list genre has selected.
    virtual int32_t NombreSelectionnes(TypeGenreListe AGenre) = 0;
    virtual bool ModeConsultation() = 0;
    // Shows the owner dialog on the current list's selection; an error raised there passes on.
    virtual void OuvrirProprietaire(TypeRessourceProprio AGenre) = 0;
    // Sorts that list by the user's stored criterion behind the waiting box "SupTriTriEnCours",
    // without refreshing the shown list.
    virtual void Trier(TypeGenreListe AGenre) = 0;
};

// The dialog's kind of elements for a list genre.
TypeRessourceProprio GenreProprioDeListe(TypeGenreListe AGenre);

void ModifierProprietairesListeCourante(IMondeProprietairesListe& AMonde);

} // namespace orv
