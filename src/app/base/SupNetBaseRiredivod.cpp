/*
 * Wraps the parent class's loading and closing steps with those of a single workstation. The
 * loading overrides let the parent go first and return its result unchanged; closing runs its own
 * steps first and the parent last. The hooks come from the environment, and an unset one is
 * skipped.
 */
#include "app/base/SupNetBaseRiredivod.h"

#include "app/base/GestionnaireResultatVerrouillageFichierRiredivod.h"

namespace orv {

void TSupNetBaseRiredivod::AfterConstruction()
{
    TSupNetBaseClientGraphique::AfterConstruction();
    PrendreGestionnaireVerrouillage();
}

void TSupNetBaseRiredivod::SetEnvironnement(const TEnvironnementBaseClient& AEnvironnement)
{
    TSupNetBaseClientGraphique::SetEnvironnement(AEnvironnement);
    PrendreGestionnaireVerrouillage();
}

void TSupNetBaseRiredivod::PrendreGestionnaireVerrouillage()
{
    // The manager receives the message box when it is made, so a new environment needs a new
    // manager.
    SetGestionnaireResultatVerrouillageFichiers(IPtr<IGestionResultatVerrouillageFichier>(
        CreerPartage<TGestionnaireResultatVerrouillageFichierRiredivod>(Environnement().Dialogues)));
}

TypeStrategiesOuverture TSupNetBaseRiredivod::StrategiesOuvertureParDefaut()
{
    using M = TypeModeOuvertureFichier;
    // Tested before the consultation: a base being created or copied must be written, even for a
    // user who only consults.
    if (EtatActif(TypeEtatBase::ebEnCreation) || EtatActif(TypeEtatBase::ebCopiePourEnregistrerSous))
        return {M::GOF_LectureEcriture};
    // The environment's hook decides alone when set; the session is asked only without it.
    const bool consultation =
        Environnement().EnConsultation ? Environnement().EnConsultation() : SessionEnConsultation();
    if (consultation)
        return {M::GOF_LectureSeule};
    return {M::GOF_LectureEcriture, M::GOF_LectureSeule};
}

IPtr<IErreur> TSupNetBaseRiredivod::FaireApresChargementBase(IProgression* AProgression)
{
    IPtr<IErreur> erreur = TSupNetBaseClientGraphique::FaireApresChargementBase(AProgression);
    // Cleared before the version test, so that a recent base does not show what an earlier loading
    // moved.
    FDerniereMigration = {};
    // Three numbers are compared: with a program writing 9.0.2, a base read as 9.0.1 goes on and
    // one read as 9.0.2 stops here.
    if (!GetVersionLue().EstInferieureA(GetVersionEcriture(), 3))
        return erreur;
    if (Environnement().DestinationFichierUtilisateur)
        FDerniereMigration = MigrerFichiersUtilisateurs(GetNomBase(), Environnement().DestinationFichierUtilisateur);
    if (Environnement().VerifierPublicationInternet && BaseXiOV())
        Environnement().VerifierPublicationInternet(*BaseXiOV());
    return erreur;
}

bool TSupNetBaseRiredivod::PreparerChargement(TypeOptionsChargement AOptions)
{
    const bool r = TSupNetBaseClientGraphique::PreparerChargement(AOptions);
    if (Environnement().ReinitialiserChoixSelection)
        Environnement().ReinitialiserChoixSelection();
    if (Environnement().MettreAJourObjetDomaine)
        Environnement().MettreAJourObjetDomaine();
    return r;
}

bool TSupNetBaseRiredivod::TerminerChargement(const TypeVersion& AVersionLue, TypeOptionsChargement AOptions,
                                              IProgression* AProgression)
{
    const bool r = TSupNetBaseClientGraphique::TerminerChargement(AVersionLue, AOptions, AProgression);
    if (Environnement().RearmerSauvegardeAutomatique)
        Environnement().RearmerSauvegardeAutomatique();
    if (Environnement().DonnerSemainesUtilisateurAuPanneau)
        Environnement().DonnerSemainesUtilisateurAuPanneau();
    return r;
}

void TSupNetBaseRiredivod::FermerBase()
{
    // The loaded state is read before the parent closes the base.
    if (GetEstChargee()) {
        if (Environnement().MettreAJourObjetDomaine)
            Environnement().MettreAJourObjetDomaine();
        if (Environnement().MasquerPanneauSemaines)
            Environnement().MasquerPanneauSemaines();
    }
    TSupNetBaseClientGraphique::FermerBase();
}

} // namespace orv
