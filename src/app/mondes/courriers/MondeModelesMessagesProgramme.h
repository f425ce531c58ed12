#pragma once
// TMondeModelesMessagesProgramme: the world of the letter-template and SMS-template displays over
// the open base: its letter-template table, the connected user's right to edit templates, the
// templates the display engine keeps selected (GL_Courrier), the letters read and stored through
// the letter-template service, the SMS templates through theirs (MondeModelesSMSProgramme.cpp),
// and the base's work session. Its family (CreerEcransCourriers)
// makes it when a base has opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"

namespace orv {

class TParametresUtilisateur;

class TMondeModelesMessagesProgramme : public THoteEcranProgramme<IMondeModelesMessages>
{
public:
    // Both arguments outlive this object.
    TMondeModelesMessagesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);

    // ---- ILettresTypesAffichees
    bool GestionParEleves() override;
    std::vector<uint32_t> NumerosLettresTypes(const TypeGenresIndividuMessage& AGenres,
                                              const TypeCategoriesMessage& ACategories) override;
    std::vector<uint32_t> NumerosLettresTypesDuGenre(TypeGenreIndividuMessage AGenre) override;
    bool LettreTypeExiste(uint32_t ANumero) override;
    TypeLettreType LettreType(uint32_t ANumero) override;
    bool FichierPresent(uint32_t ANumero) override;

    // ---- IMondeModelesMessages
    bool DroitModeles() override;
    bool LettreTypeModifiable(uint32_t ANumero) override;
    bool FichierEnregistre(uint32_t ANumero) override;
    TContexteRubriques ContexteRubriques() override;
    std::vector<uint32_t> LettresTypesSelectionnees() override;
    bool LireLettre(uint32_t ANumero, TCourrier& ACourrier) override;
    TStatut EnregistrerLettre(uint32_t ANumero, const QByteArray& AContenu) override;
    void SessionModifiee() override;
    void DefinirAffichageCourrier(TFicheAffichageCourrier* AAffichage) override { FAffichageCourrier = AAffichage; }
    TFicheAffichageCourrier* AffichageCourrier() override { return FAffichageCourrier; }
    void DefinirListeCourriers(TFicheListeCourriers* AListe) override { FListeCourriers = AListe; }
    TFicheListeCourriers* ListeCourriers() override { return FListeCourriers; }
    std::optional<size_t> ChoisirCategorie(const std::vector<TypeCategorieLettre>& ALignes) override;
    QStringList ChoisirFichiersLettres() override;
    uint32_t LettreTypeDeLibelle(const QString& ALibelle, int32_t AGenreDestinataire) override;
    TStatut ReenregistrerFichierLettreType(uint32_t ANumero, const QByteArray& AContenu) override;
    std::vector<TypeLettreTypeARestaurer> LettresTypesARestaurer() override;
    QString DossierLettresLivrees() override;
    std::optional<int32_t> LargeurCatalogueColonne(const QString& ANomColonne, uint8_t AGenreTaille) override;
    TCatalogueColonnes* CatalogueListes() override;
    TypeGenreResolution ClasseResolution() override;
    int32_t FiltreLettresTypes() override;
    void DefinirFiltreLettresTypes(int32_t ALigne) override;
    void PublierLettresTypesSelectionnees(const std::vector<uint32_t>& ANumeros) override;
    QString NomFichierLettreType(uint32_t ANumero) override;
    bool NomFichierPris(const QString& ANomFichier) override;
    TStatut RenommerFichierLettreType(uint32_t ANumero, const QString& ANomFichier) override;
    bool AbsenceRefereLettreType(uint32_t ANumero) override;
    TStatut SupprimerLettreType(uint32_t ANumero) override;
    QByteArray ContenuFichierLettreType(uint32_t ANumero) override;
    TStatutOu<uint32_t> CreerLettreType(const TypeLettreType& ALettre, const QString& ANomFichier,
                                        const QByteArray& AContenu) override;
    // The folder the import dialog of template files starts in: the root folder of the base's
    // letter-template files, when it exists; empty otherwise.
    QString DossierImportLettres();

    // ---- IModelesSMS (MondeModelesSMSProgramme.cpp)
    std::vector<std::pair<uint32_t, TypeSMSType>> ModelesSMS() override;
    bool SMSTypeExiste(uint32_t ANumero) override;
    TypeSMSType SMSType(uint32_t ANumero) override;
    bool AbsenceRefereSMSType(uint32_t ANumero) override;
    TStatutOu<uint32_t> CreerSMSType(TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie, const QString& ALibelle,
                                     const TypeOptionsVisibiliteMessage& AOptions) override;
    TStatut ModifierLibelleSMSType(uint32_t ANumero, const QString& ALibelle) override;
    TStatut ModifierTexteSMSType(uint32_t ANumero, const QString& ATexte) override;
    TStatut ModifierProposeParDefautSMSType(uint32_t ANumero, bool AParDefaut) override;
    TStatut ModifierProposeParDefautSMSTypes(const std::vector<uint32_t>& ANumeros, bool AParDefaut) override;
    TStatut SupprimerSMSType(uint32_t ANumero) override;
    int32_t FiltreSMSTypes() override;
    void DefinirFiltreSMSTypes(int32_t ALigne) override;
    std::optional<size_t> ChoisirGenreSMS(const QStringList& AChoix) override;
    void DefinirListeSMS(TFicheListeSMS* AListe) override { FListeSMS = AListe; }
    TFicheListeSMS* ListeSMS() override { return FListeSMS; }

private:
    TFicheAffichageCourrier* FAffichageCourrier = nullptr;
    TFicheListeCourriers* FListeCourriers = nullptr;
    TFicheListeSMS* FListeSMS = nullptr;
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
};

} // namespace orv
