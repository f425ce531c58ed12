#pragma once
// TMondeEmailProgramme: what the e-mail window, its frames and its sending ask of the program,
// answered over the open base and the connected user's settings: the people of each kind of
// recipient (teachers, students, room managers, parents, the users behind the base's user
// copies, their names and addresses read in the users base handed in), the members of a course
// over the whole year, a booking request's requester, the values of the course and
// booking-request tags, the e-mail templates through their service routines, the user's two
// settings of the window, the common e-mail options kept by the print catalogue, the mail
// settings' hidden-copy choice and the settings dialog a batch opens when they are incomplete,
// and the program's boxes (message box, confirmation with a check box, waiting box, file dialog).
//
//   TMondeEmailProgramme monde(base, parametres, [this] { return FEcranPrincipal.get(); });
//   TEnvoiMail::EnvoyerTout(monde, &professeurs, nullptr, false, {}, "Bonjour", "Réunion");
//
// Threads: the user-interface thread only.

#include "app/mondes/messagerie/UtilisateursEmail.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/email/MondeEmail.h"

#include <functional>
#include <memory>

class QWidget;

namespace orv {

class IFichePatience;
struct IDefinitionImpressionOV;
class TBaseXiOV;
class TDemandeParametresInternet;
class TParametresUtilisateur;

class TMondeEmailProgramme final : public IMondeEmail
{
public:
    // ABase and AParametres outlive the world; AFenetre gives the window the dialogs show over
    // (may answer null); AUtilisateurs the users base's table the users' addresses are in;
    // ACatalogue the application's print catalogue, whose common options hold the e-mail options
    // and the PDF folder (null: the options last the session, no folder).
    TMondeEmailProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, IPtr<IDefinitionImpressionOV> ACatalogue,
                         std::function<QWidget*()> AFenetre = {}, TTableUtilisateursEmail AUtilisateurs = {});
    ~TMondeEmailProgramme() override;

    TPersonneEmail Personne(TGenreDestinataire AGenre, uint32_t ANumero) override;
    bool ElevesGeres() override;
    std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource) override;
    TMembresCoursEmail MembresDuCours(uint32_t ACours) override;
    std::optional<TDemandeurEmail> Demandeur(uint32_t ADemande) override;
    QString ValeurBalise(TypeGenreBalise AGenre, TypeImpBalise AType, uint32_t ANumero) override;

    std::vector<uint32_t> ModelesEmail(TypeCategorieModeleMail ACategorie) override;
    std::optional<TModeleEmail> ModeleEmail(uint32_t ANumero) override;
    TStatutOu<uint32_t> CreerModeleEmail(TypeCategorieModeleMail ACategorie, const QString& ALibelle) override;
    TStatut SupprimerModeleEmail(uint32_t ANumero) override;
    TStatut ModifierLibelleModeleEmail(uint32_t ANumero, const QString& ALibelle) override;
    TStatut ModifierObjetModeleEmail(uint32_t ANumero, const QString& AObjet) override;
    TStatut ModifierTexteModeleEmail(uint32_t ANumero, const QString& ATexte) override;

    bool AfficherTestMailObjetVide() override;
    void SetAfficherTestMailObjetVide(bool AValeur) override;
    bool FermerFenetreEnvoiAlerteParEMail() override;
    void SetFermerFenetreEnvoiAlerteParEMail(bool AValeur) override;
    // Read from the print catalogue's tree at the first request, written back there by
    // EnregistrerOptionsEmail; without a catalogue, kept in memory only.
    TOptionsEmailCommun& OptionsEmail() override;
    void EnregistrerOptionsEmail() override;
    QString RepertoirePDF() override;

    bool TousEnCopieCachee() override;
    IDemandeParametresSmtp& DemandeParametresSmtp() override;

    void Informer(const QString& AMessage) override;
    void Alerter(const QString& AMessage) override;
    TypeReponseEmail ConfirmerAvecCase(const QString& ATitre, const QString& AMessage, const QString& ALibelleCase,
                                       bool& ACoche) override;
    void AfficherProgression(const QString& ATitre) override;
    void MasquerProgression() override;
    QStringList ChoisirFichiers(const QString& ATitre, const QString& AFiltre, const QString& ABouton,
                                const QString& ADossier) override;

private:
    QWidget* Fenetre() const { return FFenetre ? FFenetre() : nullptr; }
    // The texts of a course's resources of one genre, by name, each on its own line.
    QString RessourcesDuCours(uint32_t ACours, TypeGenreRessource AGenre) const;

    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    std::function<QWidget*()> FFenetre;
    TTableUtilisateursEmail FUtilisateurs;
    std::unique_ptr<TOptionsEmailCommun> FOptions;
    std::unique_ptr<TDemandeParametresInternet> FDemandeParametres;
    Possede<IFichePatience> FProgression;
};

} // namespace orv
