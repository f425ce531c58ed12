#pragma once
// TDestinatairesEtiquettesPublipostage: a mail-merge run handed to the label print dialog as its
// data (the print catalogue's data is an object; the run is not one): the dialog builds the run's
// recipients of the first source display for its filter and reads each one's number and print
// kind (teacher, student, parent), in the run's order.
//
//   TDestinatairesEtiquettesPublipostage destinataires(run);
//   catalogue->Imprimer({"SPECIAL", "ETIQUETTE"}, &destinataires);
//
// Threads: the user-interface thread only.

#include "domain/messages/EnumerationsMessages.h"
#include "printing/etiquettes/fiche/MondeImpressionEtiquette.h"

namespace orv {

class TInfosPublipostage;

// A recipient kind of the mail merges as the label print names it.
TypeGenreRessourceGrilleImp GenreImpressionPublipostage(TypeGenreIndividuMessage AGenre);

class TDestinatairesEtiquettesPublipostage final : public IDestinatairesEtiquettes
{
public:
    // The run outlives this object.
    explicit TDestinatairesEtiquettesPublipostage(TInfosPublipostage& AInfos) : FInfos(AInfos) {}

    int32_t NombreAffichagesSource() const override;
    int32_t NombreFiltres() const override;
    int32_t ConstruireListeDestinataires(bool ASurSelection, TFiltre AFiltre) override;
    TypeRessourceImp Personne(int32_t ARang) const override;

private:
    TInfosPublipostage& FInfos;
};

} // namespace orv
