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
#include "screens/impression/etiquettes/MondeImpressionEtiquette.h"

#include <QString>

#include <functional>
#include <utility>

namespace orv {

class TInfosPublipostage;

// A recipient kind of the mail merges as the label print names it.
TypeGenreRessourceGrilleImp GenreImpressionPublipostage(TypeGenreIndividuMessage AGenre);

class TFrameChoixDestinatairesEtiquette;

class TDestinatairesEtiquettesPublipostage final : public IDestinatairesEtiquettes
{
public:
    // The run outlives this object. AIdentifiantAffichage: the current display's identifier at
    // a level (0 tab group, 1 tab, 2 display), which tells the staff displays of promotions and
    // rooms apart.
    TDestinatairesEtiquettesPublipostage(TInfosPublipostage& AInfos, std::function<QString(int32_t)> AIdentifiantAffichage = {})
        : FInfos(AInfos), FIdentifiantAffichage(std::move(AIdentifiantAffichage))
    {
    }

    int32_t NombreAffichagesSource() const override;
    int32_t NombreFiltres() const override;
    int32_t ConstruireListeDestinataires(bool ASurSelection, TFiltre AFiltre) override;
    TypeRessourceImp Personne(int32_t ARang) const override;
    // The label frame of the run's recipients, in the mode of its list's genre.
    QWidget* CreerChoixDestinataires(QWidget* AParent) override;
    int32_t HauteurChoixDestinataires() const override;
    bool ChoixSurSelection() const override;
    TFiltre ChoixFiltre() const override;

private:
    TInfosPublipostage& FInfos;
    std::function<QString(int32_t)> FIdentifiantAffichage;
    TFrameChoixDestinatairesEtiquette* FCadre = nullptr;
};

} // namespace orv
