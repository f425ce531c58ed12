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
    SetGestionnaireResultatVerrouillageFichiers(IPtr<IGestionResultatVerrouillageFichier>(
        CreerPartage<TGestionnaireResultatVerrouillageFichierRiredivod>(Environnement().Dialogues)));
}

TypeStrategiesOuverture TSupNetBaseRiredivod::StrategiesOuvertureParDefaut()
{
    using M = TypeModeOuvertureFichier;
    if (EtatActif(TypeEtatBase::ebEnCreation) || EtatActif(TypeEtatBase::ebCopiePourEnregistrerSous))
        return {M::GOF_LectureEcriture};
    const bool consultation =
        Environnement().EnConsultation ? Environnement().EnConsultation() : SessionEnConsultation();
    if (consultation)
        return {M::GOF_LectureSeule};
    return {M::GOF_LectureEcriture, M::GOF_LectureSeule};
}

IPtr<IErreur> TSupNetBaseRiredivod::FaireApresChargementBase(IProgression* AProgression)
{
    IPtr<IErreur> erreur = TSupNetBaseClientGraphique::FaireApresChargementBase(AProgression);
    FDerniereMigration = {};
    if (GetVersionLue().EstInferieureA(GetVersionEcriture(), 3) && Environnement().DestinationFichierUtilisateur)
        FDerniereMigration = MigrerFichiersUtilisateurs(GetNomBase(), Environnement().DestinationFichierUtilisateur);
    return erreur;
}

} // namespace orv
