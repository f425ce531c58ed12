#include "app/mondes/publipostage/DestinatairesEtiquettesPublipostage.h"

#include "mail/publipostage/Destinataire.h"
#include "mail/publipostage/InfosPublipostage.h"

namespace orv {

TypeGenreRessourceGrilleImp GenreImpressionPublipostage(TypeGenreIndividuMessage AGenre)
{
    switch (AGenre) {
    case TypeGenreIndividuMessage::GIM_Etudiant: return TypeGenreRessourceGrilleImp::EleveImp;
    case TypeGenreIndividuMessage::GIM_Parent: return TypeGenreRessourceGrilleImp::ParentImp;
    default: return TypeGenreRessourceGrilleImp::ProfesseurImp;
    }
}

namespace {

TypeFiltrageAffichage FiltrePublipostage(IDestinatairesEtiquettes::TFiltre AFiltre)
{
    switch (AFiltre) {
    case IDestinatairesEtiquettes::TFiltre::Extraction: return TypeFiltrageAffichage::FA_Extraction;
    case IDestinatairesEtiquettes::TFiltre::Tous: return TypeFiltrageAffichage::FA_Tous;
    default: return TypeFiltrageAffichage::FA_Selection;
    }
}

} // namespace

int32_t TDestinatairesEtiquettesPublipostage::NombreAffichagesSource() const
{
    return FInfos.NombreAffichagesSource();
}

int32_t TDestinatairesEtiquettesPublipostage::NombreFiltres() const
{
    return FInfos.NombreAffichagesSource() > 0 ? FInfos.NombreFiltresAffichageSource(0) : 0;
}

int32_t TDestinatairesEtiquettesPublipostage::ConstruireListeDestinataires(bool, TFiltre AFiltre)
{
    if (FInfos.NombreAffichagesSource() == 0)
        return 0;
    return FInfos.ConstruireListeDestinataires(0, FiltrePublipostage(AFiltre));
}

TypeRessourceImp TDestinatairesEtiquettesPublipostage::Personne(int32_t ARang) const
{
    const TDestinataire* d = ARang >= 0 && ARang < FInfos.NombreDestinataires() ? FInfos.Destinataire(ARang) : nullptr;
    if (!d)
        return {};
    return {d->NumeroRessource(), GenreImpressionPublipostage(d->GenreDestinataireMessageConverti())};
}

} // namespace orv
