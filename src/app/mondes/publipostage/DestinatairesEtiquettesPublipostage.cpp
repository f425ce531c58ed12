/*
 * Presents a mail-merge run as the data of a label print, translating recipient genres and filters
 * between the two vocabularies. Building a list fills the run itself, and people are then read by
 * rank from whatever list the run holds at that moment, so a rebuild can change what a rank means.
 * The choice frame is optional: once created, it answers the questions about height, source and
 * filter, and without it those answers fall back to zero, the first source and the selection.
 */
#include "app/mondes/publipostage/DestinatairesEtiquettesPublipostage.h"

#include "mail/donnees/InfosPublipostageOV.h"
#include "mail/publipostage/Destinataire.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/email/FrameChoixDestinataires.h"

namespace orv {

// Any genre other than student or parent prints as a teacher, so a genre added to the enum later
// lands there without a warning.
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
    // The count is tested first because a run with no source has no entry 0 to ask.
    return FInfos.NombreAffichagesSource() > 0 ? FInfos.NombreFiltresAffichageSource(0) : 0;
}

int32_t TDestinatairesEtiquettesPublipostage::ConstruireListeDestinataires(bool ASurSelection, TFiltre AFiltre)
{
    // The display's own selection is the run's second source entry.
    const int index = ASurSelection ? 1 : 0;
    // With a single source, a request on the display's selection has index 1, and 1 <= 1 answers 0
    // recipients without rebuilding the run's list.
    if (FInfos.NombreAffichagesSource() <= index)
        return 0;
    return FInfos.ConstruireListeDestinataires(index, FiltrePublipostage(AFiltre));
}

QWidget* TDestinatairesEtiquettesPublipostage::CreerChoixDestinataires(QWidget* AParent)
{
    auto* infos = dynamic_cast<TInfosPublipostageOV*>(&FInfos);
    const TDonneesPublipostage* donnees = infos ? infos->GetDonneesPublipostage() : nullptr;
    // A frame appears when there is something to choose: one source with one filter gives null,
    // one source with two filters gives a frame.
    if (!donnees || (NombreAffichagesSource() <= 1 && NombreFiltres() <= 1))
        return nullptr;
    // Calling an empty std::function would throw, so a missing one answers an empty string, which
    // matches no staff display.
    const auto affichage = [this](int32_t ANiveau) { return FIdentifiantAffichage ? FIdentifiantAffichage(ANiveau) : QString(); };
    const auto intervenants = [&](const char* AOnglet) {
        return affichage(0) == u"PLANNINGS" && affichage(1) == QLatin1String(AOnglet) && affichage(2) == u"INTERVENANT";
    };
    using Mode = TFrameChoixDestinataires::TMode;
    Mode mode = Mode::eModeAucun;
    switch (donnees->GenreListe()) {
    case TypeGenreListe::GL_Professeur: mode = Mode::eModeProfesseur; break;
    case TypeGenreListe::GL_Classe: mode = intervenants("CLASSES") ? Mode::eModeDiplomeIntervenant : Mode::eModeDiplome; break;
    case TypeGenreListe::GL_Eleve: mode = Mode::eModeEleve; break;
    case TypeGenreListe::GL_Groupe: mode = Mode::eModeRegroupement; break;
    case TypeGenreListe::GL_Salle: mode = intervenants("SALLES") ? Mode::eModeSalleIntervenant : Mode::eModeSalle; break;
    case TypeGenreListe::GL_AbsenceEleve: mode = Mode::eModeAbsenceEleve; break;
    default: break;
    }
    // This object keeps a plain pointer it does not own; the height and choice methods read
    // through it, so they need the frame to be alive.
    FCadre = FairePossede<TFrameChoixDestinatairesEtiquette>(AParent).release();
    FCadre->setObjectName(QStringLiteral("FrameChoixDestinataire"));
    FCadre->SetMode(mode);
    // Labels go to every recipient, with an e-mail address or not.
    FCadre->Init(donnees, {}, false);
    return FCadre;
}

int32_t TDestinatairesEtiquettesPublipostage::HauteurChoixDestinataires() const
{
    return FCadre ? FCadre->height() - FCadre->GetHeightReduction() : 0;
}

bool TDestinatairesEtiquettesPublipostage::ChoixSurSelection() const
{
    return FCadre && FCadre->GetFiltrePublipostageSelectionne() == TypeFiltresPublipostage::eAffSelection;
}

IDestinatairesEtiquettes::TFiltre TDestinatairesEtiquettesPublipostage::ChoixFiltre() const
{
    switch (FCadre ? FCadre->GetFiltrePublipostageSelectionne() : TypeFiltresPublipostage::eListeSelection) {
    case TypeFiltresPublipostage::eListeExtraction: return TFiltre::Extraction;
    case TypeFiltresPublipostage::eListeTout: return TFiltre::Tous;
    // The display's own selection also ends here as Selection; ChoixSurSelection is what tells the
    // two apart.
    default: return TFiltre::Selection;
    }
}

TypeRessourceImp TDestinatairesEtiquettesPublipostage::Personne(int32_t ARang) const
{
    // A negative rank, or one at or past the count, gives an empty resource instead of reaching
    // the run.
    const TDestinataire* d = ARang >= 0 && ARang < FInfos.NombreDestinataires() ? FInfos.Destinataire(ARang) : nullptr;
    if (!d)
        return {};
    return {d->NumeroRessource(), GenreImpressionPublipostage(d->GenreDestinataireMessageConverti())};
}

} // namespace orv
